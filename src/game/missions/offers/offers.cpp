/*
 * Puts missions up for acceptance in the current scene and takes them down again. InitMissionMain
 * and InitMissionBranch choose what is due, and Offer clears the post, places marker and icon, and
 * starts the routine that brings the giver. The two marker maps record which mission is shown at
 * which post; branch offers and tracked missions consult them so as not to be set up twice.
 * InitNextMission handles the main mission first, since a branch mission gives way to a main one
 * at the same post.
 */
#include "game/missions/offers/offers.h"

#include <algorithm>

#include "game/characters/logic/enemy_factory.h"
#include "game/core/device_tier.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/services/hud.h"
#include "game/world/effects/effect_pool.h"

namespace dw {
namespace {

using enum MissionUnlockType;

Effects MarkerFor(MissionUnlockType kind) {
  return kind == Main ? Effects::MissionMainEffect : Effects::MissionBranchEffect;
}

MiniMapHintsType IconFor(MissionUnlockType kind) {
  return kind == Main ? MiniMapHintsType::MissionMainPos : MiniMapHintsType::MissionBranchPos;
}

bool IsGivenHere(const MissionBaseOriData& mission) {
  return mission.missionReceiveScene == SceneStatus::currentScene;
}

bool StandsAt(const Player* body, ScenePosType post) {
  return body && body->m_player->AI().scenePosType == post;
}

// The IDs are copied out, so a caller may erase from the map while it goes through the result, as
// DestroyNpcEffct does.
std::vector<int> MissionsAt(const std::map<int, ScenePosType>& markers, ScenePosType post) {
  std::vector<int> missionIDs;
  for (const auto& [missionID, markerPost] : markers) {
    if (markerPost == post) missionIDs.push_back(missionID);
  }
  return missionIDs;
}

// An icon that is already there is left alone, so this can be called again for a standing offer,
// for example to bring back what RemoveOfferIcons took away.
void ShowIcon(const MissionBaseOriData& mission) {
  const MiniMapHintsType icon = IconFor(MissionCtrl::KindOf(mission));
  if (MiniMapIcons().ContainMissionHint(icon, mission.ID)) return;
  if (const std::optional<Vec3> position = FindPost(mission.missionRecPosType)) {
    MiniMapIcons().GenerateMiniMapHints({icon, *position, mission.ID});
  }
}

}  // namespace

void Offers::InitMissionMain() {
  if (!DeviceTier::ShouldShowMainMission()) return;
  if (GameDataSave::ReceivedCurMissionMain) return ctrl_.ParseMission();

  // Runs before MissionMainID is read below, so the row is that of the mission the save has
  // advanced to.
  MissionCtrl::AdvanceMainMission();
  const MissionBaseOriData& mission = MissionCtrl::MissionRow(Main, GameDataSave::MissionMainID);
  if (MissionCtrl::IsInMission() || MissionCtrl::RecordOf(mission).hasFinished) return;
  if (IsGivenHere(mission)) {
    Offer(mission);
    if (!GameDataSave::HasPlayedTutorial) {
      MiniMapIcons().SetHintsActive(MiniMapHintsType::MissionMainPos, nullptr, false);
    }
  }
  // Also reached when the mission is given in another scene, and then it points the way to the
  // exit.
  ctrl_.CheckMissionMainNav();
}

void Offers::InitMissionBranch() {
  if (!DeviceTier::ShouldShowBranchMission() || MissionCtrl::IsInMissionKillAllPeople()) return;
  if (GameDataSave::ReceivedCurMissionBranch) return ctrl_.ParseMission();
  if (MissionCtrl::IsInMission()) return;

  for (const MissionBranchOriData& mission : MissionBranchLoader::Rows()) {
    if (!IsOnOffer(mission)) continue;
    // A mission that has its marker only needs its icon. One without a marker is offered unless a
    // main marker holds the post, and is passed over for now if one does. Where two branch
    // missions share a post, the later row wins, because Offer clears what the earlier one has
    // just placed.
    if (missionBranchEffect.contains(mission.ID)) {
      ShowIcon(mission);
    } else if (MissionsAt(missionMainEffect, mission.missionRecPosType).empty()) {
      Offer(mission);
    }
  }
}

bool Offers::IsOnOffer(const MissionBranchOriData& mission) const {
  // A main giver blocks the post as long as his body stands there, even if his marker is gone. The
  // opposite case, a main marker whose giver has yet to come, is caught by the check of
  // missionMainEffect in InitMissionBranch.
  const auto holdsItsPost = [&](const auto& giver) {
    return StandsAt(giver.second, mission.missionRecPosType);
  };
  return IsGivenHere(mission) && !MissionBranchLoader::IfMissionFinished(mission.ID) &&
         MissionBranchLoader::IfMissionUnlock(mission.ID) &&
         std::ranges::none_of(missionMainPlayer, holdsItsPost);
}

void Offers::InitNextMission() {
  InitMissionMain();
  InitMissionBranch();
  // InitMissionMain has several early returns that skip its own check of the route, so it is made
  // here in any case.
  ctrl_.CheckMissionMainNav();
}

void Offers::GenerateAppointMissionNPC(MissionUnlockType kind, int missionID) {
  // A standing marker means that the giver has come or is on his way. Offering again would delete
  // him and start over.
  if (kind == Daily || MarkersOf(kind).contains(missionID)) return;
  Offer(MissionCtrl::MissionRow(kind, missionID));
}

bool Offers::IsMissionMainBeCoverd() const {
  const MissionBaseOriData* next = MissionCtrl::NextMainMission();
  return next && IsGivenHere(*next) && !missionMainEffect.contains(next->ID);
}

void Offers::RemoveOfferIcons() {
  for (const MissionUnlockType kind : {Main, Branch}) {
    MiniMapIcons().DestroyHint(IconFor(kind), nullptr, true);
  }
}

void Offers::Offer(const MissionBaseOriData& mission) {
  const ScenePosType post = mission.missionRecPosType;
  const std::optional<Vec3> position = FindPost(post);
  if (!position) return;

  // The post is cleared before it is claimed. DestroyNpcEffct takes one entry out of
  // AllMissionPoss for each marker it removes, so the new entry would be lost if it were added
  // first.
  DestroyNPCPlayer(post);
  DestroyNpcEffct(post);
  AllMissionPoss.push_back(post);
  PlaceMarker(mission, post, *position);
  ShowIcon(mission);
  // Of two offers made for one post in the same frame, only the later may send its giver.
  const std::string routine = fmt::format("Giver at {}", post);
  ctrl_.StopRoutines(routine);
  ctrl_.StartRoutine(GenerateGiver(mission, post, false), routine);
}

// This is not a coroutine itself. It reads the row at once and returns the routine that
// GenerateMissionPerson makes, so no suspended frame of this function holds the reference to the
// mission.
Routine Offers::GenerateGiver(const MissionBaseOriData& mission, ScenePosType post,
                              bool isReceiver) {
  const int giver = mission.mission_animal_ID;
  const MissionNpcType role =
      mission.isMissionMain ? MissionNpcType::MainMissionNPC : MissionNpcType::BranchMissionNPC;
  return ctrl_.GenerateMissionPerson(giver, post, isReceiver, mission.ID, role,
                                     NonTaskNpcLoader::GetNPCenemyOriData(giver).animalType);
}

void Offers::PlaceMarker(const MissionBaseOriData& mission, ScenePosType post, Vec3 position) {
  const MissionUnlockType kind = MissionCtrl::KindOf(mission);
  // A mission has one marker at most, so an earlier one goes first, even if it stands at another
  // post. This must precede the write to the map below, since it erases the mission's entry.
  DestroyMissionEffect(kind, mission.ID);
  listEffects.insert(MarkerFor(kind));
  GunParticalEffectsCtrl::GetInstance()->PlayEffect(
      MarkerFor(kind),
      {.pos = position, .duration = EffectParam::kUntilDeleted, .scenePosType = post},
      ColliderMissionParam{kind, mission.ID});
  MarkersOf(kind)[mission.ID] = post;
}

void Offers::DestroyMissionEffect(MissionUnlockType kind, int missionID) {
  // The erase returns 0 for a mission without a marker, and then neither the effects nor the HUD
  // are touched.
  if (kind == Daily || !MarkersOf(kind).erase(missionID)) return;
  GunParticalEffectsCtrl::GetInstance()->DeleteEffect(MarkerFor(kind), missionID);
  // A zone that is switched off reports no exit.
  services::Hud().SetUIFollowActive(false);
}

void Offers::DestroyNPCPlayer(ScenePosType post) {
  // Bodies are first taken off all the lists and destroyed only afterwards, so that no list is
  // being walked while a body goes.
  std::vector<Ref<Player>> leaving;
  const auto leaves = [&](const Ref<Player>& body) {
    if (!StandsAt(body, post)) return false;
    leaving.push_back(body);
    return true;
  };
  for (auto* givers : {&missionMainPlayer, &missionBranchPlayers}) {
    std::erase_if(*givers, [&](const auto& giver) { return leaves(giver.second); });
  }
  std::erase_if(ctrl_.nonTaskPerNpcPlayers, leaves);

  for (Player* body : leaving) {
    // StandsAt lets no null into this list, so a null here is a reference that has emptied since
    // it was collected.
    if (!body) continue;
    EnemyFactory::GetInstance()->DeletePlayerBase(*body->m_player);
    Destroy(body->GetNode());
  }
}

void Offers::DestroyNpcEffct(ScenePosType post) {
  for (const MissionUnlockType kind : {Main, Branch}) {
    for (const int missionID : MissionsAt(MarkersOf(kind), post)) {
      DestroyMissionEffect(kind, missionID);
      MiniMapIcons().DestroyMissionHint(IconFor(kind), missionID);
      // One entry goes for each marker, not every entry for the post. If the post is listed twice
      // and has one marker, one entry remains.
      const auto taken = std::ranges::find(AllMissionPoss, post);
      if (taken != AllMissionPoss.end()) AllMissionPoss.erase(taken);
    }
  }
}

// Markers are hidden by kind and not by mission. A kind stays in listEffects once it has been
// placed, even after its last marker is deleted.
void Offers::DisableEffect() const {
  for (const Effects marker : listEffects)
    GunParticalEffectsCtrl::GetInstance()->HideEffect(marker);
}

void Offers::EnableEffect() const {
  for (const Effects marker : listEffects) {
    GunParticalEffectsCtrl::GetInstance()->RecoverEffect(marker);
  }
}

Player* Offers::GetMissionPlayer(MissionUnlockType kind, int missionID) const {
  if (kind == Daily) return nullptr;
  const auto& givers = kind == Main ? missionMainPlayer : missionBranchPlayers;
  const auto giver = givers.find(missionID);
  // Null also covers a giver who has not arrived yet or whose body is gone.
  return giver == givers.end() ? nullptr : giver->second.Get();
}

void Offers::PlayerEnterMissionRegion(MissionUnlockType kind, int missionID) const {
  TellGiver(kind, missionID, FSMMessageType::EnterMissionArea);
}

void Offers::PlayerExitMissionRegion(MissionUnlockType kind, int missionID) const {
  TellGiver(kind, missionID, FSMMessageType::ExitMissionArea);
}

void Offers::TellGiver(MissionUnlockType kind, int missionID, FSMMessageType message) const {
  // The marker stands before its giver does, so the player can enter the zone while there is
  // nobody to tell. The message is then dropped.
  if (const Player* giver = GetMissionPlayer(kind, missionID)) {
    MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, giver->m_player->ID(),
                                   message);
  }
}

// Any kind but Main gets the branch map, Daily included, so callers have to rule out Daily first.
std::map<int, ScenePosType>& Offers::MarkersOf(MissionUnlockType kind) {
  return kind == Main ? missionMainEffect : missionBranchEffect;
}

}  // namespace dw
