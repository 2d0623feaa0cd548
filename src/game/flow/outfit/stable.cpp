/*
 * Loads the horse's model, fits it to the horse's body, and fills in its speeds, blood and sprint
 * figures from the horse table. OrderHorse starts the load, and FitHorse waits for it, fits the
 * model and may seat the player. InitHorse leaves the body hidden and sets no figures, so its
 * callers follow it with SetHorseParam. Very bad phones get no horse model.
 */
#include "game/flow/outfit/stable.h"

#include "engine/anim/animator.h"
#include "game/data/horses.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/outfit/fitting.h"

namespace dw {
namespace {

using namespace fitting;

std::string CoatOf(int horseID) {
  return CharacterGenerate::GetHorseConfig(HorseLoader::GetHorseOriDataID(horseID).src_index);
}

}  // namespace

void Stable::OrderHorse() {
  if (!DeviceTier::IsVeryBadPhone()) game_.StartRoutine(Models().GenerateHorse());
}

Routine Stable::FitHorse() {
  if (DeviceTier::IsVeryBadPhone()) {
    game_.horseNode->SetActiveWithChildren(false);
  } else {
    co_await Models().GenerateHorse();
    InitHorse(Models().GetHorseGO(CoatOf(Loadout().horse_ID)));
    SetHorseParam(Loadout().horse_ID);
    // The mission overrules the save: a player who was saved in the saddle starts on foot where a
    // horse is to be found.
    if (GameDataSave::PlayerIsOnHorse && game_.m_pCtrlPlayer->CanRideHorse() &&
        !game_.missions.SeeksHorseHere()) {
      SetPlayerOnHorse();
    }
  }
  // Reached with or without a horse, so that IsHorseSettled comes true on very bad phones as well.
  isSettled_ = true;
}

void Stable::InitHorse(Node& horse) {
  // The body turns about the horse's shoulders.
  constexpr Vec3 kModelOffset{0, 0, -0.75f};
  Player& body = *game_.myHorse;
  horse.SetParent(&body.GetNode());
  // Position and rotation are reset, but the model keeps its own scale.
  horse.SetLocalPose(kModelOffset, kNoRotation, horse.LocalScale());
  Prepare(horse, PlayState::MyHorseLayer);
  body.SetUpModel(horse, AnimalType::Horse1);
  body.FindSkinMeshRenders();
  body.animationCtrl->PlayAnimation(1, AnimationType::horseRideIdle01_horse, true);
  body.GetNode().SetActiveWithChildren(false);
}

void Stable::SetHorseParam(int horseID) {
  const HorseOriData& row = HorseLoader::GetHorseOriDataID(horseID);
  Player& body = *game_.myHorse;

  MaxSpeedSprint& speeds = body.Move().m_dMaxSpeed;
  speeds.CanSprint = true;
  speeds.MaxRunSpeed = row.run_speed;
  speeds.MaxWalkSpeed = row.walk_speed;
  speeds.NormalAcc = row.acc;
  speeds.SprintAcc = row.sprintAcc;
  speeds.Dec = row.dec;
  // The row's max_run figures are the horse's sprint, and its run_speed is the slower pace below
  // that.
  speeds.MaxSprintSpeed = row.max_run_speed;
  speeds.MaxSprintTime = row.max_run_time;
  speeds.SprintRecoverTime = row.max_run_recover_time;
  body.Steering().m_dSteerData.SetMaxSpeed(speeds);

  PlayerBaseProperty& health = body.m_player->Property();
  // Each call also heals: a horse at 40 given a row with 300 blood ends at 300 of 300.
  health.m_dMaxBlood = health.m_dCurrentBlood = row.blood;
  game_.m_pCtrlPlayer->m_dMyCtrlPlayerData.m_tHorseTimeCtrl.InitHorseParam(row);
}

void Stable::ChangeHorse(int horseID) {
  // Stored before the mission check, so the choice is kept even when the horse being ridden stays
  // as it is.
  Loadout().horse_ID = horseID;
  if (game_.missions.IsBringingHorseBack()) return;
  SetHorseParam(horseID);
  // There is no model while the first one is loading. FitHorse reads horse_ID after its wait, so
  // it picks up a choice made in the meantime.
  if (Node* model = game_.myHorse->Root) {
    Models().ChangeHorseMaterial(*model, CoatOf(horseID));
    SetFigureLighting(*model, DeviceTier::ShouldPlayerUseLightProbe());
  }
}

void Stable::SetPlayerOnHorse() {
  game_.m_pCtrlPlayer->InitPlayerHorseRide(*game_.playerNode);
  game_.cameraCtrl->SetTarget(CameraTBOrbitPos::RunWithHorse);
  game_.myHorse->SetCurrentMoveStates(Player::MoveType::RockCtrl);
}

void Stable::MyHorseDie() {
  constexpr float kFadeSeconds = 0.3f;
  constexpr float kLyingSeconds = 3;
  Node& old = *game_.myHorse->Body;
  old.SetParent(nullptr);
  // Cloned before the hit boxes are switched off and the fall begins, so that the fresh horse
  // inherits neither.
  InitHorse(old.Clone());
  SetHorseParam(Loadout().horse_ID);

  // Its hit boxes would pass further shots on to the fresh horse.
  for (BoxCollider* box : old.GetAllInSubtree<BoxCollider>()) box->SetEnabled(false);
  old.GetInSubtree<Animator>()->CrossFade(
      AnimationCtrl::AnimationName(AnimationType::horseFallOff_horse), kFadeSeconds);
  game_.StartRoutine(GCMyhorse(kLyingSeconds, old));
}

// The Ref is taken by value because the coroutine goes on after MyHorseDie has returned, and its
// frame must hold the node itself.
Routine Stable::GCMyhorse(float seconds, Ref<Node> deadHorse) {
  co_await GameSeconds(seconds);
  Destroy(deadHorse);
}

}  // namespace dw
