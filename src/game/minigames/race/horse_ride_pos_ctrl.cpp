/*
 * Leads the rider through a row of gates in order. A gate that is touched reports its index to the
 * course, which accepts it only if it is the first one standing, then shows the next gates and
 * hides the one passed. curReachIndex is the state behind this: the gates on show and the route on
 * the minimap both follow from it. Passing the last gate sends GameHorseRideArrive to the game
 * flow.
 */
#include "game/minigames/race/horse_ride_pos_ctrl.h"

#include "engine/physics/box_collider.h"
#include "game/core/entity.h"
#include "game/core/play_state.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/player/staging.h"
#include "game/world/scene_references.h"

namespace dw {

// --- A gate

void HorseRidePathPos::Describe(Fields& fields) {
  fields.Optional("pathCtrl", pathCtrl).Optional("index", index);
}

void HorseRidePathPos::OnCreate() {
  GetNode().Require<BoxCollider>().Contacts().entered.Connect(*this, &HorseRidePathPos::OnEntered);
}

// The rider's hit boxes trip it: the horse is on a layer of its own.
void HorseRidePathPos::OnEntered(BoxCollider& other) {
  if (other.GetNode().Layer() != PlayState::PlayerLayer || !IsShown()) return;
  if (HorseRidePosCtrl* course = HorseRidePosCtrl::GetInstance()) course->TriggerEnter(index);
}

// --- The row of gates

const std::vector<Ref<HorseRidePathPos>>& HorseRidePath::Gates() {
  if (built_) return listPath;
  built_ = true;
  for (Node* marker : GetNode().Children()) {
    // Created inactive, so that the index is in place before the gate can be touched; the size of
    // the list before the append is the gate's own position in it.
    Node& built = gate.InstantiateInactive(marker);
    HorseRidePathPos& pos = built.Require<HorseRidePathPos>();
    pos.pathCtrl = *this;
    pos.index = static_cast<int>(listPath.size());
    listPath.emplace_back(pos);
    built.SetActiveWithChildren(false);
  }
  return listPath;
}

int HorseRidePath::GetMinShowingIndex() {
  const std::vector<Ref<HorseRidePathPos>>& gates = Gates();
  for (size_t i = 0; i < gates.size(); ++i) {
    if (gates[i] && gates[i]->IsShown()) return static_cast<int>(i);
  }
  // An empty row gives -1, which no gate's index equals.
  return static_cast<int>(gates.size()) - 1;
}

// --- The course

void HorseRidePosCtrl::Describe(Fields& fields) {
  MiniGamePosCtrl::Describe(fields);
  fields("PlayerPos", PlayerPos)("CamPos", CamPos)("paths", paths);
  fields.Optional("ShowPathPointsNum", ShowPathPointsNum);
}

void HorseRidePosCtrl::ShowFence(bool show) {
  const NoviceVillageSceneReference* village = NoviceVillageSceneReference::GetInstance();
  if (village && village->objectFence) village->objectFence->SetActiveWithChildren(show);
}

void HorseRidePosCtrl::Init() {
  ResetPath();
  ShowFence(true);
}

void HorseRidePosCtrl::ResetPath() {
  // -1 means no gate passed yet, so the next gates are counted from 0.
  curReachIndex = -1;
  paths->GetNode().SetActive(true);
  for (const Ref<HorseRidePathPos>& gate : paths->Gates()) {
    if (gate) gate->Hide();
  }
}

void HorseRidePosCtrl::SetPathPoint() {
  const std::vector<Ref<HorseRidePathPos>>& gates = paths->Gates();
  const int count = static_cast<int>(gates.size());
  // With two gates on show, -1 raises gates 0 and 1; passing gate 0 raises 1 and 2 and takes 0
  // down. The bound on `count` lets the window shrink to nothing at the end of the row.
  for (int i = curReachIndex + 1; i <= curReachIndex + ShowPathPointsNum && i < count; ++i) {
    if (gates[i]) gates[i]->Show();
  }
  if (curReachIndex >= 0 && curReachIndex < count && gates[curReachIndex])
    gates[curReachIndex]->Hide();
}

void HorseRidePosCtrl::TriggerEnter(int index) {
  if (index != paths->GetMinShowingIndex()) return;
  PlaySound(AudioName::game_ride);
  // Must be set before SetPathPoint, which works from it.
  curReachIndex = index;
  SetPathPoint();
  if (index == static_cast<int>(paths->Gates().size()) - 1) {
    MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT,
                                   PlayState::GetInstance()->gameFlowID,
                                   FSMMessageType::GameHorseRideArrive);
  }
}

void HorseRidePosCtrl::UpdateMinMipPath(Vec3 playerPos) {
  MiniMapCtrl* map = MiniMapCtrl::GetInstance();
  if (!map) return;
  const std::vector<Ref<HorseRidePathPos>>& gates = paths->Gates();
  // The route starts at the rider; after the last gate that point is all that is left.
  std::vector<Vec3> points{playerPos};
  const int count = static_cast<int>(gates.size());
  for (int i = curReachIndex + 1; i <= curReachIndex + ShowPathPointsNum && i < count; ++i) {
    if (gates[i]) points.push_back(gates[i]->GetPosition());
  }
  map->DrawPath(points);
}

void HorseRidePosCtrl::FinishHorseRide() {
  ShowFence(false);
  ResetPath();
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->ClearPath();
}

}  // namespace dw
