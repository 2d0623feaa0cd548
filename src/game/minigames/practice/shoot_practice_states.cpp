/*
 * Runs a shooting practice as two state machines, one in the game flow and one in the player. The
 * flow's steps wait on its timer to raise, hold and score targets; the player's steps place the
 * body, fire and cast the shot's ray. They meet through ShootPracticeCtrl's static state and
 * through messages: the flow tells the player that a game was accepted, and a hit tells the flow
 * to score at once. The leave message ends both, the flow after a blackout and the player on its
 * next Execute.
 */
#include "game/minigames/practice/shoot_practice_states.h"

#include "game/characters/body/body_clips.h"
#include "game/core/input_pool.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/frame/own_gun.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/minigames/practice/shoot_practice_pos_ctrl.h"
#include "game/minigames/practice/ui_shoot_practice.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"

namespace dw {
namespace {

using enum FSMMessageType;
using enum UI_Manage_Message;
using Window = WindowCreator<UI_ShootPractice>;

constexpr float kWorldHiddenSeconds = 1;
constexpr float kRoundHintSeconds = 1.5f;
constexpr float kFirstTargetWait = .5f;
constexpr float kNextRoundWait = 1;
// A period below zero has already run out, so the step that follows is due on the next Execute.
constexpr float kNextFrame = -1;
constexpr float kShotRange = 300;
constexpr float kShotOverAt = .9f;
constexpr float kAimFade = .2f;
constexpr float kGunLookRelease = .5f;

}  // namespace

void ShootPracticeGunHit(ShootTargetCollider& zone) {
  using Rules = ShootPracticeCtrl;
  // A target counts one hit per rise, since the flag stays set until the next GenerateShootTarget;
  // more shots into it while it falls are ignored, and do not break the combo.
  if (Rules::currentTargetHitSuccess || zone.shootTarget.Get() != Rules::currentShootTarget.Get())
    return;
  Rules::shootTargetCollider = zone;
  // Both fields are set before the flow is told, because HitCalculate reads them to score the hit.
  Rules::currentTargetHitSuccess = true;
  GameCtrl::GetInstance()->TellFlow(GameShootPracticeHitSuccess);
}

void GunShootPracticeTarget() {
  const std::optional<RayHit> hit = Gunfire::GetCameraRaycast(kShotRange, PlayState::GunHitLayer);
  if (!hit) return ShootPracticeCtrl::ClearCombo();
  // Shown on whatever the ray struck; scenery gets the effect too, but then counts as a miss and
  // clears the combo.
  ShowHitEffect(Effects::GunHitWood, hit->point);
  Node* struck = hit->collider ? &hit->collider->GetNode() : nullptr;
  ShootTargetCollider* zone = struck && struck->Layer() == PlayState::ShootTargetLayer
                                  ? struck->Get<ShootTargetCollider>()
                                  : nullptr;
  if (!zone) return ShootPracticeCtrl::ClearCombo();
  ShootPracticeGunHit(*zone);
}

// --- The game flow's half

namespace GameCtrlStates {
namespace {

using enum SPstates;
using Rules = ShootPracticeCtrl;

FlexibleTimeRegulator& Timer(GameCtrlEntity& flow) { return flow.m_dGCEdata.m_tTimeRegulator; }

void ShowFinish(GameCtrlEntity&) {
  // Moving on at once makes the game-over window open one time and not on every Execute.
  ShootPracticeState::m_sCurSpState = WaitingClickFinish;
  Window::Forward(&UI_ShootPractice::SetCurrentWindow, ShootPracticeWindows::GameOver,
                  UIWindows::ShootPracticeUI);
}

void ScoreTarget(GameCtrlEntity& flow) {
  SPstates& step = ShootPracticeState::m_sCurSpState;
  Rules::SetIsFirstTarget(false);
  Rules::DownShootTarget();
  Rules::HitCalculate();
  // The end of the countdown does not cut a standing target short: it is looked at here, once the
  // target is scored. Time left and goal not reached brings the next target.
  if (!Rules::isRoundTimeOver && !Rules::ScoreReachNextRound()) {
    Timer(flow).ResetPeriodTime(kNextFrame);
    // CalculateSPRound also advances the round, so it is asked just once. A goal reached with the
    // last target counts even if time has run out; without it the game is over.
    step = Waiting2StartFirstTarget;
  } else if (Rules::CalculateSPRound()) {
    Timer(flow).ResetPeriodTime(kNextRoundWait);
    step = Waiting2ShowRound;
  } else {
    Rules::CalculateWin();
    step = ShowFinishUI;
  }
}

void Finish() {
  if (const ShootPracticePosCtrl* range = ShootPracticePosCtrl::GetInstance())
    range->FinishShootPractice();
  LeaveMiniGame(MiniGameType::ShootPractice, false);
}

}  // namespace

// The step is static and outlives a game, so each entry has to start it over.
void ShootPracticeState::Enter(GameCtrlEntity&) const { m_sCurSpState = Null; }

void ShootPracticeState::Exit(GameCtrlEntity&) const { InputPool::ClearAll(); }

void ShootPracticeState::Execute(GameCtrlEntity& flow) const {
  SPstates& step = m_sCurSpState;
  const bool due = Timer(flow).IsTimeEnd();
  switch (step) {
    case Null:
      // The bet is read from the window and the rules are reset before the player hears of the
      // game.
      Rules::InitSP(Window::Forward(&UI_ShootPractice::GetBetNumber));
      flow.gameCtrl.TellPlayer(MyCtrl_AcceptShootGame);
      BeginBlackout(flow);
      step = PlayingBlack;
      return;
    case PlayingBlack:
      if (!due) return;
      if (const ShootPracticePosCtrl* range = ShootPracticePosCtrl::GetInstance())
        range->InitShootPos();
      OpenMiniGameStage(false);
      Timer(flow).ResetPeriodTime(kWorldHiddenSeconds);
      step = Waiting2ShowRound;
      return;
    // Reached at the start and again after every completed round. AddSpRound has already set the
    // new goal, so UpdateScore has it to show before the round hint appears.
    case Waiting2ShowRound:
      if (!due) return;
      Window::Forward(&UI_ShootPractice::UpdateScore);
      Window::Forward(&UI_ShootPractice::ShowShootingRound);
      Window::Forward(&UI_ShootPractice::ResetRoundTimeLeft, Rules::GetRoundTime());
      Timer(flow).ResetPeriodTime(kRoundHintSeconds);
      step = ShowRounding;
      return;
    case ShowRounding:
      if (!due) return;
      Window::Forward(&UI_ShootPractice::SetRoundEnable, true);
      // A round can be won with its last target after time ran out, which leaves this flag set;
      // uncleared, it would end the new round at its first target.
      Rules::isRoundTimeOver = false;
      Timer(flow).ResetPeriodTime(kNextFrame);
      step = Waiting2StartFirstTarget;
      return;
    // Every target passes through here, not just the first: the first of a round waits half a
    // second, later ones a random time from the round's row.
    case Waiting2StartFirstTarget:
      if (!due) return;
      Timer(flow).ResetPeriodTime(Rules::IsFirstTarget() ? kFirstTargetWait
                                                         : Rules::GetWaitingTime());
      step = Waiting2ShowTarget;
      return;
    case Waiting2ShowTarget:
      if (!due) return;
      // Also clears the hit flag, so from here on a shot can score. The holding time then decides
      // when a target nobody hits comes down.
      Rules::GenerateShootTarget();
      Timer(flow).ResetPeriodTime(Rules::GetHoldingTime());
      step = ShowingTarget;
      return;
    case ShowingTarget:
      // Due either because the holding time is over or because a hit has reset the timer to run
      // out at once; ScoreTarget handles both.
      if (due) ScoreTarget(flow);
      return;
    case ShowFinishUI:
      return ShowFinish(flow);
    case WaitingClickFinish:
      return;
    case FinishedPlayingBlack:
      if (due) step = FinshedSP;
      return;
    case FinshedSP:
      return Finish();
  }
}

bool ShootPracticeState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  SPstates& step = m_sCurSpState;
  switch (telegram.msg) {
    case GameShootPracticeHitSuccess:
      // A shot that lands once the game is over, or on its way out, scores nothing.
      if (step >= ShowFinishUI) return true;
      Timer(flow).ResetPeriodTime(kNextFrame);
      step = ShowingTarget;
      return true;
    case GameShootPracticeGiveUp:
      // Giving up still pays for completed rounds; the target standing at that moment is not
      // scored.
      Rules::CalculateWin();
      step = ShowFinishUI;
      return true;
    case GameShootPracticeLeave:
      BeginBlackout(flow);
      step = FinishedPlayingBlack;
      return true;
    default:
      return false;
  }
}

}  // namespace GameCtrlStates

// --- The player's half

namespace MyCtrlPlayerStates {
namespace {

using enum ShootingPracticeStates;

void PlayAim(Player& body, float fade) { FadeTo(body, AnimationType::rightHandIdle_02_game, fade); }

void PlayShootPracticeGunEffect(MyCtrlPlayer& ctrl) {
  const GunOriData* gun = GunLoader::GetOwnedGunLevelData(Loadout().gun_kind_ID);
  const bool pistol = gun && (static_cast<GunType>(gun->gun_type) == GunType::RightGun ||
                              static_cast<GunType>(gun->gun_type) == GunType::DoubleGun);
  // The effect matches the player's own gun when that is a one-handed or double gun in use.
  // Otherwise, or with no owned gun found, it is that of the character's own gun.
  const int kind = pistol && Loadout().isUsingGun ? Loadout().gun_kind_ID
                                                  : MyPlayerLoader::GetMyPlayerOriData().gun_ID;
  ctrl.PlayGunShootEffect(kind, false);
}

// One who carries only a long gun practises with the character's own pistol, held in the hand.
Routine GenereSpGun(Ref<Player> cowboy) {
  return GenerateOwnGun(std::move(cowboy), Player::GunMountPos::RightHand);
}

// The body turns with the view. It stands back a little, so that the camera looks out from in front
// of his face, over his arm and gun, and not through his head. After a retry the model is still
// under the camera: it goes back onto the body first, or each new game would push it further back,
// until the gun is behind the eye.
void HoldBeforeEye(Player& cowboy, Node& camera) {
  constexpr float kBehindEye = .32f;
  cowboy.Root->SetParent(&cowboy.GetNode(), Keep::LocalPose);
  cowboy.Root->SetLocalPose(Vec3(0), kNoRotation, cowboy.Root->LocalScale());
  cowboy.Root->SetParent(&camera);
  // The step back is level: a camera tilted down would otherwise push the body up as well as back.
  cowboy.Root->SetPosition(cowboy.Root->Position() - Flattened(camera.Forward()) * kBehindEye);
}

void InitPlayerShootPractice(MyCtrlPlayer& ctrl) {
  GameCtrl& game = *GameCtrl::GetInstance();
  if (game.isOnHorse) {
    ctrl.SetPlayerOffHorse();
    GameCtrl::SetIsOnHorse(false);
  }
  ctrl.DisableMyHorse();
  Player& cowboy = *ctrl.ctrlPlayer;
  if (const ShootPracticePosCtrl* range = ShootPracticePosCtrl::GetInstance();
      range && range->GetShootPracticePos()) {
    Teleport(cowboy, *range->GetShootPracticePos());
  }
  cowboy.DisableLook(LookType::gun_look, kGunLookRelease);
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  CutTo(cowboy, AnimationType::Idle_01);
  PlayAim(cowboy, 0);
  // All guns are shown first, then the left and middle ones hidden, so the right hand's is the one
  // left whatever was visible before.
  cowboy.ShowAllGun();
  if (cowboy.gunL) cowboy.gunL->SetActive(false);
  if (cowboy.gunM) cowboy.gunM->SetActive(false);
  cowboy.DisableKnife();
  if (cowboy.gunR) {
    cowboy.SetGunMount(Player::GunMountPos::RightHand);
  } else if (ShootPracticePosCtrl* range = ShootPracticePosCtrl::GetInstance()) {
    // Run on the range, which can carry a routine, while the player's state goes on without
    // waiting for the gun. With no range there is nothing to run it on.
    range->StartRoutine(GenereSpGun(cowboy));
  }
}

void RecoverPlayerShootPractice(MyCtrlPlayer& ctrl) {
  Player& cowboy = *ctrl.ctrlPlayer;
  // Undoes HoldBeforeEye: as a child of the camera the model would go on following the view. The
  // zero pose takes out the step back, and the scale is kept.
  cowboy.Root->SetParent(&cowboy.GetNode(), Keep::LocalPose);
  cowboy.Root->SetLocalPose(Vec3(0), kNoRotation, cowboy.Root->LocalScale());
  CutTo(cowboy, AnimationType::Idle_01);
  FadeTo(cowboy, AnimationType::horseIdleForTransition);
  cowboy.ShowAllGun();
  cowboy.MountGunToFoot();
  cowboy.SetGunMount(Player::GunMountPos::DoubleFoots);
  cowboy.SetGunMount(Player::GunMountPos::MiddleBack);
}

}  // namespace

void ShootingPractice::Enter(MyCtrlPlayer&) const { currentShootPracticeStates = Null; }

void ShootingPractice::Execute(MyCtrlPlayer& ctrl) const {
  ShootingPracticeStates& step = currentShootPracticeStates;
  Player& cowboy = *ctrl.ctrlPlayer;
  const BodyClips clips(cowboy);
  switch (step) {
    case Null:
      // A tap made before the game must not fire the first shot.
      InputPool::buttonShootClicked = false;
      Play().canHitPlayer = false;
      step = WaitingBlackEffect;
      return;
    case WaitingBlackEffect:
      // Nothing here ends the wait; OnMessage does, when MyCtrl_IsBlackInitPlayer arrives.
      return;
    case IsBlackInitPlayer:
      UI_Manage::Send(UMM_PlayingUI_Hide);
      UI_Manage::Send(UMM_ShootPractice_Show,
                      UISpPara{ShootPracticeWindows::Shooting, UIWindows::PlayingUI});
      ctrl.Data().m_tTimeRegulator.DisableRegulator();
      InitPlayerShootPractice(ctrl);
      SetCameraSituation(CameraTBOrbitPos::MiniGame_ShootPractice);
      step = SetParentToCamera;
      return;
    // A step of its own, so that the model is hung on the camera one Execute after the new camera
    // situation was set; HoldBeforeEye reads the camera's direction.
    case SetParentToCamera:
      if (Camera* camera = PlayCamera().MainCamera) HoldBeforeEye(cowboy, camera->GetNode());
      step = GunOnHandsAimed;
      return;
    case GunOnHandsAimed:
      if (!InputPool::buttonShootClicked) return;
      PlayShootPracticeGunEffect(ctrl);
      CutTo(cowboy, AnimationType::rightHandShoot_game);
      step = GunOnReadToShoot_BeforeShoot;
      return;
    case GunOnReadToShoot_BeforeShoot:
      PlaySound(AudioName::shoot_pistol);
      // Cleared as the shot is fired, so taps up to now make one shot. A later tap during the clip
      // is not cleared here and is read once the aim is back.
      InputPool::buttonShootClicked = false;
      GunShootPracticeTarget();
      step = GunOnReadToShoot_AfterShoot;
      return;
    case GunOnReadToShoot_AfterShoot:
      // Holds back the next shot until the clip is nearly over, which sets the rate of fire.
      if (!clips.IsPast(AnimationType::rightHandShoot_game, kShotOverAt)) return;
      PlayAim(cowboy, kAimFade);
      step = GunOnHandsAimed;
      return;
    case Finished:
      UI_Manage::Send(UMM_ShootPractice_Hide);
      UI_Manage::Send(UMM_PlayingUI_Show);
      RecoverPlayerShootPractice(ctrl);
      Play().canHitPlayer = true;
      SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
      // Comes last, as it commands the player on to free running: body, camera and the
      // canHitPlayer flag are restored before that.
      ctrl.Command(MyCtrl_RunWithoutHorse);
      return;
  }
}

bool ShootingPractice::OnMessage(MyCtrlPlayer&, const Telegram& telegram) const {
  if (telegram.msg == MyCtrl_IsBlackInitPlayer) {
    // Taken at any step, so a retry places the player afresh even though this state was never
    // left.
    currentShootPracticeStates = IsBlackInitPlayer;
    return true;
  }
  // Not reported as handled: nothing else wants it.
  if (telegram.msg == GameShootPracticeLeave) currentShootPracticeStates = Finished;
  return false;
}

}  // namespace MyCtrlPlayerStates

// Must run before a game can begin: it ties the begin message to the flow's state, and the message
// that state sends in its first step to the player's.
void RegisterShootPracticeStates() {
  GameCtrlStates::GlobalPlayerState().Route(GameShootPracticeBegin,
                                            GameCtrlStates::ShootPracticeState::Instance());
  MyCtrlPlayer::RegisterState(MyCtrl_AcceptShootGame,
                              MyCtrlPlayerStates::ShootingPractice::Instance());
}

}  // namespace dw
