/*
 * Plays the scenes in which the game moves the player: waking up in bed, the tutorial's walk to
 * town and the walk out of town at the end. WakeUp goes through timed steps of clip, blackout and
 * standing up. The two walks set everything up once through BeginWalk, after which navigation and
 * the camera's clip carry the scene. WakeUp and the tutorial hand control back with
 * MyCtrl_RunWithoutHorse, the tutorial when MyCtrl_TutorialFinished arrives.
 */
#include "game/player/player_status.h"
#include "game/player/states/gun_handling.h"
#include "game/player/states/states.h"
#include "game/services/windows.h"
#include "game/world/posts.h"

namespace dw::MyCtrlPlayerStates {
namespace {

using MoveType = Player::MoveType;

constexpr float kWakingSpeed = 0.5f;
constexpr float kAwakeAt = 0.95f;  // of the clip
constexpr float kStandUpFadeSeconds = 0.3f;
// From the cowboy, when the tutorial hands the camera back.
constexpr Vec3 kCameraHandOver{0, 1.5f, 1};

struct Pace {
  float speed;       // metres a second
  float cameraRate;  // of the camera's clip
};

// One scene with a pace for each way of travel; BeginWalk picks between them by whether he is
// riding.
struct Walk {
  ScenePosType from;
  ScenePosType to;
  CameraTBOrbitPos camera;
  Pace riding;
  Pace onFoot;
};

// Turns a failed lookup into an error that names the anchor. It takes the node already looked up,
// so that LieDown can use it with MissionPosCtrl while the walks go through ScenePosCtrl.
const Node& Anchor(Node* found, ScenePosType type) {
  if (!found) throw Error("the scene has no anchor {}", type);
  return *found;
}

const Node& Anchor(ScenePosType type) {
  return Anchor(ScenePosCtrl::GetInstance()->GetScenePos(type), type);
}

// Also called for a player already on foot, so that his horse does not stay active in the scene.
// The rider comes off before the horse is switched off.
void SendHorseAway(MyCtrlPlayer& ctrl) {
  ctrl.SetPlayerOffHorse();
  PlayerStatus::SetIsOnHorse(false);
  ctrl.myHorse->SetActive(false);
}

void BeginWalk(MyCtrlPlayer& ctrl, const Walk& walk) {
  const bool riding = Play().isOnHorse;
  if (riding) {
    ctrl.SetPlayerOnHorse();
    StopAction(*ctrl.myHorse);
  } else {
    SendHorseAway(ctrl);
  }
  StopAiming(ctrl);
  StopAction(*ctrl.ctrlPlayer);

  const Pace pace = riding ? walk.riding : walk.onFoot;
  // Asked only now that rider and horse are settled above, since this is the body that gets the
  // teleport and the route.
  Player& walker = ctrl.ControlledBody();
  // The teleport comes before the route, so the walk leads from walk.from to walk.to wherever he
  // stood before.
  Teleport(walker, Anchor(walk.from));
  walker.SetCurrentMoveStates(MoveType::NavAgentMove, pace.speed);
  walker.SetNavMesDestination(Anchor(walk.to).Position());
  PlayCamera().SetTarget(walk.camera, pace.cameraRate);
}

float WalkingSpeed(const Player& body) { return body.Move().m_dMaxSpeed.MaxWalkSpeed; }

void LieDown(Player& cowboy) {
  constexpr ScenePosType kBed = ScenePosType::Bar_PlayerWakeUp;
  cowboy.SetCurrentMoveStates(MoveType::Idle);
  SetCameraSituation(CameraTBOrbitPos::PlayWakeUpAni);
  Teleport(cowboy, Anchor(MissionPosCtrl::GetInstance()->GetMissionPosition(kBed), kBed));
  // No fade, so he lies there at once instead of blending down from his last pose. At half speed a
  // clip of 4 seconds takes 8, and Execute sees him awake at 0.95 of it, after 7.6.
  BodyClips(cowboy).Play(AnimationType::wakeUp, {.speed = kWakingSpeed, .fade = 0, .weight = 1});
}

void StandUp(MyCtrlPlayer& ctrl) {
  FadeTo(*ctrl.ctrlPlayer, AnimationType::bothHandsIdle_01_ForTransition, kStandUpFadeSeconds);
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  PlayCamera().cameraTBOrbit->Init();
  // Brings back the playing UI, now that the player is about to have control.
  services::Windows().HandleMessage(UI_Manage_Message::UMM_PlayingUI_Show, {});
  ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
}

}  // namespace

// Only the step is set here; the first Execute lays him down.
void WakeUp::Enter(MyCtrlPlayer& ctrl) const { ctrl.Data().curWakeUpStates = WakeUpStates::Init; }

void WakeUp::Execute(MyCtrlPlayer& ctrl) const {
  using enum WakeUpStates;
  WakeUpStates& step = ctrl.Data().curWakeUpStates;
  FlexibleTimeRegulator& timer = ctrl.Data().m_tTimeRegulator;
  switch (step) {
    case Init:
      step = WakingUp;
      return LieDown(*ctrl.ctrlPlayer);
    case WakingUp:
      if (BodyClips(*ctrl.ctrlPlayer).IsPast(AnimationType::wakeUp, kAwakeAt))
        step = Ready2PlayBlack;
      return;
    case Ready2PlayBlack:
      FlashBlack();
      timer.ResetPeriodTime(kBlackoutSeconds);
      step = PlayingBlack;
      return;
    case PlayingBlack:
      // StandUp changes pose and camera at a stroke, so it waits until the blackout time has run.
      if (timer.IsTimeEnd()) step = Finish;
      return;
    case Finish:
      // No further step follows: the command sent by StandUp is what ends the state.
      return StandUp(ctrl);
  }
}

void TutorialWalkToTown::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().curTutorialWalkToTownStates = ScriptedWalkStates::Init;
}

void TutorialWalkToTown::Execute(MyCtrlPlayer& ctrl) const {
  ScriptedWalkStates& step = ctrl.Data().curTutorialWalkToTownStates;
  if (step == ScriptedWalkStates::Walking) return;
  // Set before the work, so the scene is set up once. Should an anchor be missing and BeginWalk
  // throw, a later Execute does not try again.
  step = ScriptedWalkStates::Walking;
  // The pace follows the body's own limit: with a MaxWalkSpeed of 3, a horse goes at 1.5 and the
  // cowboy at 2.
  BeginWalk(ctrl,
            {.from = ScenePosType::NV_TutorialPlayerWalkFrom,
             .to = ScenePosType::NV_TutorialPlayerWalkTo,
             .camera = CameraTBOrbitPos::PlayWalkToTownAni,
             .riding = {.speed = WalkingSpeed(*ctrl.myHorse) / 2, .cameraRate = 0.05f},
             .onFoot = {.speed = WalkingSpeed(*ctrl.ctrlPlayer) / 1.5f, .cameraRate = 0.04f}});
}

bool TutorialWalkToTown::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::MyCtrl_TutorialFinished) return false;
  Player& cowboy = *ctrl.ctrlPlayer;
  // On foot the horse was already sent away by BeginWalk.
  if (Play().isOnHorse) SendHorseAway(ctrl);
  StopAction(cowboy);
  CutTo(cowboy, AnimationType::Idle_01);
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  LevelCamera(cowboy.Yaw());
  // The offset is along the world's axes and does not turn with his yaw: from (10, 0, 5) the
  // camera goes to (10, 1.5, 6).
  PlayCamera().SetPosition(cowboy.GetPosition() + kCameraHandOver);
  ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  return true;
}

void GameFinishWalkOutTown::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().curGameFinishWalkOutTownStates = ScriptedWalkStates::Init;
}

void GameFinishWalkOutTown::Execute(MyCtrlPlayer& ctrl) const {
  ScriptedWalkStates& step = ctrl.Data().curGameFinishWalkOutTownStates;
  if (step == ScriptedWalkStates::Walking) return;
  step = ScriptedWalkStates::Walking;
  // The gun goes to its holster first, as he may come here with it in his hands.
  ctrl.ctrlPlayer->MountGunToFoot();
  BeginWalk(ctrl, {.from = ScenePosType::NV_GameFinishWalkFrom,
                   .to = ScenePosType::NV_GameFinishWalkTo,
                   .camera = CameraTBOrbitPos::PlayWalkOutTownAni,
                   .riding = {.speed = 1.25f, .cameraRate = 0.07f},
                   .onFoot = {.speed = 1.1333333f, .cameraRate = 0.06f}});
}

}  // namespace dw::MyCtrlPlayerStates
