/*
 * Moves the cowboy between the ground and the saddle by re-hanging his model on the horse while
 * his body stays behind. A button press becomes a command, and GetOnHorse or GetOffHorse then
 * advances one sub-step per call, with the step, the timer and the chosen side kept in the
 * controller's shared data. The side is judged once at the start and picks both the clip and the
 * test for its end. Colliders, navigation agents, shadows and the hit flag are switched off on the
 * way and must be put back by the settling methods, which also serve to cut a procedure short.
 */
#include "game/player/riding/mounting.h"

#include "engine/physics/rigid_body.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/figure_lighting.h"
#include "game/characters/rigs/character_shadow.h"
#include "game/core/device_tier.h"
#include "game/core/input_pool.h"
#include "game/core/mathf_vec.h"
#include "game/data/texts/mission_string.h"
#include "game/device/audio_controller.h"
#include "game/overlay/ui_common.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/player_status.h"
#include "game/player/staging.h"

namespace dw {
namespace {

using MoveType = Player::MoveType;

constexpr float kRefusalSeconds = 4;
// Distance behind the cowboy at which a called horse appears.
constexpr float kCalledFromDistance = 2;
constexpr float kCallSeconds = 0.7f;
constexpr float kMountSoundDelay = 0.5f;
// Fractions of a mounting or dismounting clip.
constexpr float kNearlyOver = 0.9f;
constexpr float kOver = 0.99f;
// A foot that lands nearer than this to walkable ground needs no better side.
constexpr float kGoodFooting = 0.1f;

// A horse is mounted where it stands from within this distance, by the angle off its nose.
constexpr float kBehindAngle = 150;
float MountingReach(float angle) {
  if (angle > kBehindAngle) return 4;
  if (angle > 120) return 3.2f;
  if (angle > 90) return 2.4f;
  return 2;
}

// The sample moves the point onto the navigation mesh, so the result may lie some way off the
// node; empty means that no ground was found.
std::optional<Vec3> GroundAt(const Node& point) {
  Vec3 ground = point.Position();
  if (!MathfVec::SampleNavMesh(ground, PlayState::NavMeshAllMask)) return std::nullopt;
  return ground;
}

void SetKinematic(Player& body, bool isKinematic) {
  if (auto* rigidBody = body.GetNode().Get<RigidBody>()) rigidBody->isKinematic = isKinematic;
}

// Both clips are cut in together without a fade, so that rider and horse start the idle in step.
void SitStill(Player& cowboy, Player& horse) {
  StopAction(cowboy);
  StopAction(horse);
  CutTo(cowboy, AnimationType::horseRideIdle01);
  CutTo(horse, AnimationType::horseRideIdle01_horse);
  cowboy.DisableMoveCollider();
}

}  // namespace

bool Mounting::TakeMountRequest() {
  if (!InputPool::buttonOnHorse) return false;
  std::string refusal;
  // Ground matters only to a horse that must be called; one within reach is mounted without the
  // check. The order of the test also leaves the refusal empty unless it will be shown.
  if (JudgePlayerGetOnHorseType() != GetOnHorseType::OutFromBack || CanRideHorse(refusal)) {
    ctrl_.Command(FSMMessageType::GetOnHorse);
  } else {
    Overlay().uiWordHints->PlayDisappearAni(refusal, kRefusalSeconds);
  }
  // The press is used up even by a refusal, or it would be answered again on the next frame.
  InputPool::ClearHorseButtons();
  return true;
}

bool Mounting::TakeDismountRequest() {
  if (!InputPool::buttonOnHorse) return false;
  ctrl_.Command(FSMMessageType::GetOffHorse);
  InputPool::ClearHorseButtons();
  return true;
}

bool Mounting::CanRideHorse() const {
  int area = 0;
  // The area is read under the cowboy and not under the horse, because a called horse comes to
  // him.
  MathfVec::SampleNavMesh(ctrl_.ctrlPlayer->GetPosition(), PlayState::NavMeshAllMask, area);
  return area != PlayState::NavMeshJumpMask;
}

// The string is left untouched when the answer is yes.
bool Mounting::CanRideHorse(std::string& str) const {
  if (CanRideHorse()) return true;
  str = MissionString::CanNotRideHorse;
  return false;
}

GetOnHorseType Mounting::JudgePlayerGetOnHorseType() const {
  const Player& horse = *ctrl_.myHorse;
  // An inactive horse has no place to be measured from, so it is called whatever its last
  // position.
  if (!horse.IsActive()) return GetOnHorseType::OutFromBack;
  const Vec3 toCowboy = Flattened(ctrl_.ctrlPlayer->GetPosition() - horse.GetPosition());
  // The angle is signed, negative on the horse's left. Reach and the back sector use its size, and
  // the sign is needed only to tell left from right.
  const float angle = MathfVec::GetAngleBetweenVec3(horse.Heading(), toCowboy);
  if (glm::length(toCowboy) > MountingReach(std::abs(angle))) return GetOnHorseType::OutFromBack;
  if (std::abs(angle) > kBehindAngle) return GetOnHorseType::HorseBack;
  return angle < 0 ? GetOnHorseType::Horseleft : GetOnHorseType::HorseRight;
}

GetOnHorseType Mounting::JudgePlayerGetOffHorseType() const {
  const Node& leftPoint = *ctrl_.myHorse->TakeOffLeftHorse;
  const Node& rightPoint = *ctrl_.myHorse->TakeOffRightHorse;
  const std::optional<Vec3> left = GroundAt(leftPoint);
  const std::optional<Vec3> right = GroundAt(rightPoint);
  // With no ground on either side this line decides first, and he gets off to the left.
  if (!right) return GetOnHorseType::Horseleft;
  if (!left) return GetOnHorseType::HorseRight;
  // Height counts only against the right side, so he prefers the left on a slope.
  const float leftGap = glm::length(Flattened(*left - leftPoint.Position()));
  const float rightGap = glm::distance(*right, rightPoint.Position());
  // A left gap of 0.05 keeps the left whatever the right offers. A left gap of 0.3 against a right
  // gap of 0.2 sends him right, and equal gaps leave him on the left.
  return leftGap > kGoodFooting && rightGap < leftGap ? GetOnHorseType::HorseRight
                                                      : GetOnHorseType::Horseleft;
}

Vec3 Mounting::GetGetOnHorsePos() const {
  constexpr Vec3 kOutOfReach{1000};
  const Player& horse = *ctrl_.myHorse;
  const Vec3 cowboy = ctrl_.ctrlPlayer->GetPosition();
  // The search starts from a point 1000 away on each axis, so a mounting point with ground near
  // the cowboy replaces it. If none has ground, that far point itself is returned.
  Vec3 nearest = cowboy + kOutOfReach;
  for (const Ref<Node>& point :
       {horse.TakeOnLeftHorse, horse.TakeOnRightHorse, horse.TakeOnBackHorse}) {
    const std::optional<Vec3> ground = GroundAt(*point);
    if (ground && SquaredLength(*ground - cowboy) < SquaredLength(nearest - cowboy))
      nearest = *ground;
  }
  return nearest;
}

bool Mounting::GetOnHorse() {
  using enum MyCtrlPlayerStates::GetOnHorseStates;
  MyCtrlPlayerData& data = ctrl_.Data();
  // A reference into the controller's data, so that an assignment here is what the next call
  // resumes from.
  auto& step = data.currentGetOnHorseStates;
  FlexibleTimeRegulator& timer = data.m_tTimeRegulator;
  switch (step) {
    case Null:
      BeginMount();
      step = data.m_dHorseOnType == GetOnHorseType::OutFromBack ? GetOnFromBackOutInit
                                                                : GetOnDirectInit;
      break;
    case GetOnFromBackOutInit:
      CallHorse();
      timer.ResetPeriodTime(kCallSeconds);
      step = PlayerAdjustPos;
      break;
    case GetOnDirectInit:
      // No horse has to walk in, so the period is zero and the shared waiting step is not held up
      // by it.
      timer.ResetPeriodTime(0);
      step = PlayerAdjustPos;
      break;
    case PlayerAdjustPos:
      // The horse's arrival or the end of the time is enough, so a horse that cannot reach its
      // mark does not hold up the mount.
      if (!ctrl_.myHorse->IsArriveXZ() && !timer.IsTimeEnd()) break;
      FlashBlack();
      timer.ResetPeriodTime(kBlackoutSeconds);
      step = ReadyGetOnHorse;
      break;
    case ReadyGetOnHorse:
      // The models jump to their mounting poses in SwingUp, so it waits until the flash has
      // covered the screen.
      if (!timer.IsTimeEnd()) break;
      timer.DisableRegulator();
      SwingUp();
      step = PlayingGetOnHorse;
      break;
    case PlayingGetOnHorse:
      if (ctrl_.GetOnHorseAnmationFinished(kNearlyOver, data.m_dHorseOnType)) step = Finished;
      break;
    case Finished:
      // A second, later mark on the same clip: for a clip of 2 seconds the step changes at 1.8 and
      // he is seated at 1.98.
      if (!ctrl_.GetOnHorseAnmationFinished(kOver, data.m_dHorseOnType)) break;
      SettleInSaddle();
      return true;
  }
  return false;
}

// Frees both bodies from collision, and the cowboy from his agent, before they are brought
// together. The side is judged here, while he still stands where he pressed the button, and is
// kept because later steps move him.
void Mounting::BeginMount() {
  Player& cowboy = *ctrl_.ctrlPlayer;
  Play().canHitPlayer = false;
  ctrl_.myHorse->DisableMoveCollider();
  cowboy.DisableMoveCollider();
  cowboy.SetNavMesEnable(false);
  cowboy.SetCurrentMoveStates(MoveType::Idle);
  cowboy.EnableGun();
  if (Loadout().isUsingGun) cowboy.MountGunToFoot();
  StopAction(cowboy);
  ctrl_.Data().m_dHorseOnType = JudgePlayerGetOnHorseType();
}

// The horse walks in from behind the cowboy, as the camera sees it, and he steps aside for it.
void Mounting::CallHorse() {
  Player& cowboy = *ctrl_.ctrlPlayer;
  Player& horse = *ctrl_.myHorse;
  const Vec3 spot = cowboy.GetPosition();
  const Vec3 ahead = Normalised(Flattened(spot - PlayCamera().GetPosition()));

  ctrl_.EnableMyHorse();
  // The walk below goes straight to its mark without navigation, so the agent is off until SwingUp
  // turns it on again.
  horse.SetNavMesEnable(false);
  horse.SetPosition(spot - kCalledFromDistance * ahead);
  horse.SetRotation(ahead);
  // The model may sit forward of its body. With an offset of 0.5 the body halts 0.5 short of the
  // spot, which puts the model on it.
  const Vec3 halt = spot - horse.Root->LocalPosition().z * ahead;
  horse.SetCurrentMoveStates(MoveType::ArriveNoNav,
                             ArriveParam{halt, Deceleration::fast, SpeedType::Walk});

  // He steps aside by as much as the left mounting point stands off the horse, since a called
  // horse is mounted from the left.
  const float aside =
      glm::length(Flattened(horse.TakeOnLeftHorse->Position() - horse.GetPosition()));
  // A quarter turn on the ground: for ahead (0, 0, 1) this gives (-1, 0, 0).
  const Vec3 left{-ahead.z, 0, ahead.x};
  cowboy.SetCurrentMoveStates(MoveType::ArriveBackNoNav,
                              ArriveParam{spot + aside * left, Deceleration::fast, SpeedType::Run});
}

void Mounting::SwingUp() {
  AudioController::GetInstance()->PlaySoundDelay(AudioName::horse_up, kMountSoundDelay, 1);
  ctrl_.myHorse->SetNavMesEnable(true);
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse2On);
  // Neither body may move by itself from here on, as the clips lead both.
  ctrl_.ctrlPlayer->SetCurrentMoveStates(MoveType::Null);
  ctrl_.myHorse->SetCurrentMoveStates(MoveType::Null);
  ctrl_.PlayGetOnHorseAnmation(ctrl_.Data().m_dHorseOnType);
  CastRiderShadow(true);
}

void Mounting::SettleInSaddle() {
  Player& cowboy = *ctrl_.ctrlPlayer;
  Player& horse = *ctrl_.myHorse;
  // The model goes from the mounting point of the clip to the seat, and the riding idle is cut in
  // at once so that the change of parent does not show.
  HangModel(cowboy, *horse.HumanHangParent);
  SitStill(cowboy, horse);
  // A press made during the mount would otherwise be taken as a wish to get off again.
  InputPool::ClearHorseButtons();
  SetCameraSituation(CameraTBOrbitPos::RunWithHorse);

  if (horse.navMeshAgent) horse.navMeshAgent->Stop();
  horse.SetCurrentMoveStates(MoveType::RockCtrl);
  // The horse's body now carries the two and answers to physics; SetPlayerOffHorse makes it
  // kinematic again.
  SetKinematic(horse, false);
  horse.EnableMoveCollider();
  PlayerStatus::SetIsOnHorse(true);
  Play().canHitPlayer = true;
}

// Needs no timer or blackout, as the model already hangs on the horse when the clip starts.
bool Mounting::GetOffHorse() {
  using enum MyCtrlPlayerStates::GetOffHorseStates;
  MyCtrlPlayerData& data = ctrl_.Data();
  auto& step = data.currentGetOffHorseStates;
  switch (step) {
    case Null:
      BeginDismount();
      step = PlayingGetOffAnimation;
      break;
    case PlayingGetOffAnimation:
      if (ctrl_.GetOffHorseAnmationFinished(kNearlyOver, data.m_dHorseOnType)) step = Finished;
      break;
    case Finished:
      if (!ctrl_.GetOffHorseAnmationFinished(kOver, data.m_dHorseOnType)) break;
      StepDown();
      return true;
  }
  return false;
}

void Mounting::BeginDismount() {
  Play().canHitPlayer = false;
  ctrl_.myHorse->StopRotate();
  StopAction(*ctrl_.ctrlPlayer);
  ctrl_.myHorse->SetCurrentMoveStates(MoveType::Idle);
  if (Loadout().isUsingGun) ctrl_.ctrlPlayer->MountGunToFoot();
  SetCameraSituation(CameraTBOrbitPos::RunWithHorse2Off);
  // The field that held the mounting side is reused for the dismounting side, and must be set
  // before the clip is chosen from it.
  ctrl_.Data().m_dHorseOnType = JudgePlayerGetOffHorseType();
  PlaySound(AudioName::horse_down);
  ctrl_.PlayGetOffHorseAnmation(ctrl_.Data().m_dHorseOnType);
}

void Mounting::StepDown() {
  Player& cowboy = *ctrl_.ctrlPlayer;
  // The body has to be fetched to the model before the idle clips and the controls take over, or
  // he would move from where he once mounted.
  SetPlayerOffHorse();
  InputPool::ClearHorseButtons();
  CutTo(cowboy, AnimationType::bothHandsIdle_01_ForTransition);
  CutTo(cowboy, AnimationType::Idle_01);
  FadeTo(*ctrl_.myHorse, AnimationType::horseRideIdle01_horse);
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  cowboy.SetCurrentMoveStates(MoveType::RockCtrl);
  PlayerStatus::SetIsOnHorse(false);
  Play().canHitPlayer = true;
}

void Mounting::SettleOnGround() {
  Player& cowboy = *ctrl_.ctrlPlayer;
  Player& horse = *ctrl_.myHorse;
  // The model hangs outside his own node once the clip of a mount has begun. A procedure stopped
  // before that has nothing to take down, and only the switches below need restoring.
  if (!cowboy.Root->IsWithin(cowboy.GetNode())) StepDown();
  // A mount switches these off before it has touched the model.
  cowboy.EnableMoveCollider();
  cowboy.SetNavMesEnable(true);
  horse.EnableMoveCollider();
  horse.SetNavMesEnable(true);
  horse.SetCurrentMoveStates(MoveType::Idle);
  cowboy.SetCurrentMoveStates(MoveType::RockCtrl);
  Play().canHitPlayer = true;
}

void Mounting::SetPlayerOnHorse() {
  Player& horse = *ctrl_.myHorse;
  HangModel(*ctrl_.ctrlPlayer, *horse.HumanHangParent);
  // Showing a body shows all that hangs under it, the rider's sheathed knife included.
  horse.SetActive(true);
  ctrl_.ctrlPlayer->DisableKnife();
  SetKinematic(horse, false);
  horse.EnableMoveCollider();
  CastRiderShadow(true);
}

void Mounting::SetPlayerOffHorse() {
  Player& cowboy = *ctrl_.ctrlPlayer;
  // The order matters: the model's position in the world tells where he got off, and it is lost as
  // soon as the model hangs under his own body again.
  Teleport(cowboy, *cowboy.Root);
  HangModel(cowboy, cowboy.GetNode());
  cowboy.EnableMoveCollider();
  SetKinematic(*ctrl_.myHorse, true);
  CastRiderShadow(false);
  ctrl_.myHorse->SetCurrentMoveStates(MoveType::Idle);
}

void Mounting::InitPlayerHorseRide(const Node& start) {
  constexpr float kRigFadeSeconds = 0.5f;
  Player& cowboy = *ctrl_.ctrlPlayer;
  Player& horse = *ctrl_.myHorse;
  // A cowboy who rides already is not seated again, but poses, weapons and place are still reset.
  if (!Play().isOnHorse) {
    SetPlayerOnHorse();
    PlayerStatus::SetIsOnHorse(true);
  }
  cowboy.SetCurrentMoveStates(MoveType::Idle);
  horse.SetCurrentMoveStates(MoveType::Idle);
  SitStill(cowboy, horse);
  cowboy.MountGunToFoot();
  cowboy.DisableKnife();
  cowboy.DisableLook(LookType::head_and_gun_look, kRigFadeSeconds);
  // The horse alone is moved, and the model in the saddle travels with it.
  Teleport(horse, start);
}

void Mounting::RecoverPlayerHorseRide() {
  CutTo(*ctrl_.ctrlPlayer, AnimationType::horseRideIdle01);
}

// In the saddle the two have one shadow, the horse's.
void Mounting::CastRiderShadow(bool withRider) {
  Player& horse = *ctrl_.myHorse;
  ctrl_.ctrlPlayer->SetShadowEnable(false);
  horse.SetShadowEnable(false);
  if (horse.shadowTest) {
    LayerMask& casters = horse.shadowTest->shadowCasterLayer;
    // Sets or clears just the player's bits and leaves the other casters alone: casters 0100 with
    // a player mask of 1000 become 1100, and go back to 0100.
    casters =
        withRider ? casters | PlayState::PlayerLayerMask : casters & ~PlayState::PlayerLayerMask;
  }
  horse.SetShadowEnable(true);
  ctrl_.ctrlPlayer->SetShadowEnable(!withRider);
}

void Mounting::ChangeMyHorse(Player* newHorse) {
  Player& horse = *ctrl_.myHorse;
  // Without both models there is nothing to swap, and taking over his own horse would destroy the
  // model to be kept.
  if (!newHorse || newHorse == &horse || !newHorse->Root || !horse.Root) return;
  Destroy(horse.Root);
  // The horse object itself survives and changes only place and model, so references to it stay
  // good.
  Teleport(horse, newHorse->GetNode());

  Node& model = *newHorse->Root;
  // The model must leave the other horse before that node is destroyed below, or it would be
  // removed along with its parent.
  HangModel(*newHorse, horse.GetNode());
  horse.SetUpModel(model, AnimalType::Horse1);
  model.SetLayerWithChildren(PlayState::MyHorseLayer);
  SetFigureLighting(model, DeviceTier::ShouldPlayerUseLightProbe());
  ctrl_.EnableMyHorse();

  // Reads the other horse's record, so it has to come before the node is destroyed. The caller's
  // pointer must not be used afterwards.
  EnemyFactory::GetInstance()->DeletePlayerBase(*newHorse->m_player);
  Destroy(newHorse->GetNode());
}

}  // namespace dw
