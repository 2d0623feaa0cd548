/*
 * Runs the duel as two step machines, one for the game flow and one for the player, which meet
 * through telegrams and the shared stage. The flow sorts its current step into entrance, round or
 * ending by its place in the enum, and most steps wait for a timer before they act. The player's
 * machine is moved on by the flow's messages, by touches and by the progress of clips. A hit goes
 * to the flow, which scores it and tells the one who was shot. Further rounds re-enter the
 * entrance at Ready2Blacking, so that a new opponent is made behind the black.
 */
#include "game/minigames/duel/quick_draw_states.h"

#include "engine/base/random.h"
#include "game/characters/animation/clip_timing.h"
#include "game/core/input_pool.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/param_data.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/duel/quick_draw_opponent.h"
#include "game/minigames/duel/quick_draw_pos_ctrl.h"
#include "game/minigames/duel/ui_quick_draw.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/frame/own_gun.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"
#include "game/world/effects/effect_pool.h"

namespace dw {
namespace {

using enum FSMMessageType;
using enum UI_Manage_Message;
using Window = WindowCreator<UI_QuickDraw>;
using Rules = QuickDrawCtrl;

QuickDrawPosCtrl* Stage() { return QuickDrawPosCtrl::GetInstance(); }

void ShowTutorial(TutorialStep step) {
  if (UI_Common_Tutorial* tutorial = Overlay().uiTutorial) tutorial->SetTutorialShow(step);
}

void ShowTapHint() {
  if (UI_Common_Tutorial* tutorial = Overlay().uiTutorial)
    tutorial->ShowWords(TutorialWords::MiniTapTheRightTime);
}

bool TutorialPending() { return !GameDataSave::HasPlayedQuickDrawTutorial; }

// With no opponent in the scene the message is dropped, so callers need not check for him.
void TellOpponent(FSMMessageType message, int sender) {
  if (const Player* opponent = GetQdEnemyPlayer(); opponent && opponent->m_player)
    MessageDispatcher::DispatchMsg(sender, opponent->m_player->ID(), message);
}

// The steps of the duel that both duellists take together.
void TellBoth(GameCtrlEntity& flow, FSMMessageType message) {
  flow.gameCtrl.TellPlayer(message);
  TellOpponent(message, flow.ID());
}

}  // namespace

// --- The game flow's half

namespace GameCtrlStates {
namespace {

using enum QDstates;

constexpr float kEnterSeconds = 2.8f, kRoundBannerWait = 1, kRoundBannerSeconds = 1.5f;
constexpr float kColourPeriod = .5f, kReadySeconds = .5f, kReadyPoll = .1f;
constexpr float kFireMinWait = .5f, kFireMaxWait = 2, kFireSoundWait = .1f, kFallSeconds = 3.5f;
// Used where the next step waits on the timer but has nothing left to wait for.
constexpr float kNextFrame = -1;
constexpr int kTutorialRounds = 2;
// Compared with `>`: a win in round 4 leaves the tutorial pending and one in round 5 ends it; a
// loss in round 1 leaves it pending and one in round 2 ends it.
constexpr int kWinEndsTutorialAfter = 4, kLossEndsTutorialAfter = 1;

// Timer paces the steps themselves. Poll runs beside it, so that the marker can be refreshed while
// Timer still counts towards the next step.
FlexibleTimeRegulator& Timer(GameCtrlEntity& flow) { return flow.m_dGCEdata.m_tTimeRegulator; }
FlexibleTimeRegulator& Poll(GameCtrlEntity& flow) { return flow.m_dGCEdata.m_tTimeRegulator2; }

// Whether a shot now would hit, shown by the marker's colour.
void UpdateCanShoot(bool withHints) {
  QuickDrawPosCtrl* stage = Stage();
  const Player* opponent = GetQdEnemyPlayer();
  const Player* me = Player::User();
  if (!stage || !opponent || !me) return;
  // This writes stage->canShootAI, which Shoot reads when the player fires. The call therefore
  // settles hit or miss as well as the marker's colour.
  stage->UpdateCanShootAi(*opponent, me->GetPosition(), withHints);
  Window::Forward(&UI_QuickDraw::SetCanShootUiCanShoot, stage->canShootAI);
}

// Refreshes the answer about every tenth of a second from ShowReady until the fire banner. The
// last one stands for the shot, since ShowFire and WaitingGunFire do not ask again.
void PollCanShoot(GameCtrlEntity& flow) {
  if (!Poll(flow).IsTimeEnd()) return;
  Poll(flow).ResetPeriodTime(kReadyPoll);
  UpdateCanShoot(false);
}

void MarkOpponent() {
  QuickDrawPosCtrl* stage = Stage();
  const Player* opponent = GetQdEnemyPlayer();
  Window::Forward(&UI_QuickDraw::SetCanShootUiTarget, opponent ? opponent->UpperArm.Get() : nullptr,
                  stage ? stage->DrawCamera() : nullptr);
  Window::Forward(&UI_QuickDraw::SetCanShootUiActive, true);
  Window::Forward(&UI_QuickDraw::SetCanShootUiCanShoot, true);
  // The flag is set along with the marker, so the two agree until the first real test, half a
  // second later.
  if (stage) stage->canShootAI = true;
}

void BookTutorial(int threshold) {
  if (!TutorialPending()) return;
  if (Rules::currentRound > threshold) GameDataSave::HasPlayedQuickDrawTutorial = true;
  // The hint is taken down after the shot whether or not the tutorial has just been completed.
  ShowTutorial(TutorialStep::FinishedAll);
}

void ShowFall(bool opponentFalls) {
  const QuickDrawPosCtrl* stage = Stage();
  if (!stage) return;
  stage->SetEnterCamEnable(false);
  stage->SetDrawCamEnable(true);
  opponentFalls ? stage->PlayAIDieAni() : stage->PlayPlayerDieAni();
}

void Shot(GameCtrlEntity& flow, bool mine) {
  // Booked before SetNextRound, so the threshold is compared with the round just fought.
  BookTutorial(mine ? kWinEndsTutorialAfter : kLossEndsTutorialAfter);
  Window::Forward(&UI_QuickDraw::SetMyJoystickEnable, false);
  if (mine) Rules::SetNextRound();
  Rules::SetCurRoundMyWin(mine);
  // From here StepEnding takes over, and Timer gives the fall its 3.5 seconds before the duel goes
  // on.
  QuickDrawState::m_sCurQdState = AfterGunFire;
  ShowFall(mine);
  Timer(flow).ResetPeriodTime(kFallSeconds);
  // The message goes to the one who was hit. The player answers GameQuickDrawAIFire by falling.
  if (mine) {
    TellOpponent(GameQuickDrawMyFire, flow.ID());
  } else {
    flow.gameCtrl.TellPlayer(GameQuickDrawAIFire);
  }
}

// Ends the sidestepping: called when GameQuickDrawCanFire reaches the flow, it moves the duel from
// AIMove to ShowReady and starts both timers.
void Ready(GameCtrlEntity& flow) {
  Window::Forward(&UI_QuickDraw::ShowReady);
  Timer(flow).ResetPeriodTime(kReadySeconds);
  Poll(flow).ResetPeriodTime(kReadyPoll);
  QuickDrawState::m_sCurQdState = ShowReady;
  if (!TutorialPending()) return;
  // The stepping hints from AIMove are cleared before the tap hint is put up.
  ShowTutorial(TutorialStep::FinishedAll);
  ShowTapHint();
}

void PlayMusic() { AudioController::GetInstance()->PlaySound(AudioName::game_draw_bgm, 1); }

void Finish() {
  // Takes the duel camera's rig off the player, where StandReady hung it, and turns both rigs off
  // before the ordinary camera is chosen.
  if (const QuickDrawPosCtrl* stage = Stage()) stage->FinishGame();
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  DestroyQdEnemyPlayer();
  LeaveMiniGame(MiniGameType::QuickDraw, true);
}

// The stage is set, the opponent made and the pair walk out; then, between rounds, he is made
// again.
void StepEntrance(GameCtrlEntity& flow, bool due) {
  // A reference to the shared static: assigning `step` moves the duel on, and the next Execute
  // starts from there.
  QDstates& step = QuickDrawState::m_sCurQdState;
  switch (step) {
    case Null:
      Rules::InitQD(Window::Forward(&UI_QuickDraw::GetBetNumber));
      // This message brings the player into his QuickDraw state, by the entry made in
      // RegisterQuickDrawStates.
      flow.gameCtrl.TellPlayer(MyCtrl_AcceptDrawGame);
      BeginBlackout(flow);
      step = PlayingBlack;
      return;
    case PlayingBlack:
      if (!due) return;
      if (const QuickDrawPosCtrl* stage = Stage()) stage->Init();
      // The people go first, so that the opponent is not hidden with them.
      OpenMiniGameStage(true);
      GenerateDrawEnemy(Rules::currentRound);
      SetCameraSituation(CameraTBOrbitPos::MiniGame_QuickDraw);
      if (const QuickDrawPosCtrl* stage = Stage()) {
        stage->SetEnterCamEnable(true);
        stage->PlayEnterAni();
      }
      step = GenerateAi;
      return;
    case GenerateAi:
      // Making the opponent can take several frames, so this step asks again each frame and does
      // not look at the timer.
      if (!GetGenerateEnemySuccess()) return;
      step = PlayingEnterAni;
      TellBoth(flow, GameQuickDrawPlayEnterAni);
      Timer(flow).ResetPeriodTime(kEnterSeconds);
      // A touch left over from before the entrance would otherwise skip it at once.
      InputPool::HasTouchedScreen = false;
      PlayMusic();
      return;
    case PlayingEnterAni:
      // The walk in ends after 2.8 seconds or at the first touch, whichever comes first.
      if (!InputPool::HasTouchedScreen && !due) return;
      BeginBlackout(flow);
      step = Ready2Blacking;
      return;
    case Ready2Blacking:
      if (!due) return;
      PlayMusic();
      step = GeneratingAI;
      // In the first round the opponent made under PlayingBlack is still there and is kept. In
      // later rounds ResetPlayerState has removed him, and he is made here.
      if (!GetGenerateEnemySuccess()) GenerateDrawEnemy(Rules::currentRound);
      return;
    case GeneratingAI:
      if (!GetGenerateEnemySuccess()) return;
      step = Waiting2ShowRound;
      Timer(flow).ResetPeriodTime(kRoundBannerWait);
      // The player answers with StandReady, which puts him at his draw anchor and hangs the duel
      // camera on him.
      TellBoth(flow, GameQuickDrawFinishEnterAni);
      if (const QuickDrawPosCtrl* stage = Stage()) {
        stage->SetEnterCamEnable(false);
        stage->SetDrawCamEnable(true);
        stage->PlayDrawAni();
      }
      return;
    default:
      return;
  }
}

// A round: its banner, the sidestepping, the wait for the call to draw, the call.
void StepRound(GameCtrlEntity& flow, bool due) {
  QDstates& step = QuickDrawState::m_sCurQdState;
  switch (step) {
    case Waiting2ShowRound:
      if (!due) return;
      Window::Forward(&UI_QuickDraw::UpdateShowingState);
      Window::Forward(&UI_QuickDraw::ShowShootingRound);
      Timer(flow).ResetPeriodTime(kRoundBannerSeconds);
      Window::Forward(&UI_QuickDraw::SetMyJoystickEnable, true);
      // A stick still held from before must not count as a step in this round.
      InputPool::ClearRockButton();
      step = ShowRounding;
      return;
    case ShowRounding:
      if (!due) return;
      step = AIMove;
      TellBoth(flow, GameQuickDrawMove);
      MarkOpponent();
      Timer(flow).ResetPeriodTime(kColourPeriod);
      if (TutorialPending()) ShowTapHint();
      return;
    case AIMove:
      if (!due) return;
      // The timer only paces the colour here. The step itself has no end of its own and lasts
      // until a message, normally GameQuickDrawCanFire, moves the duel on.
      Timer(flow).ResetPeriodTime(kColourPeriod);
      // Stepping hints are asked for in this step alone, as it is the one given over to
      // sidestepping; the later polls pass false.
      UpdateCanShoot(true);
      return;
    case ShowReady:
      PollCanShoot(flow);
      if (!due) return;
      // A new wait between 0.5 and 2 seconds is drawn each round, so the moment of the call
      // varies.
      Timer(flow).ResetPeriodTime(Random::Shared().Range(kFireMinWait, kFireMaxWait));
      step = WaitingToShowFire;
      return;
    case WaitingToShowFire:
      PollCanShoot(flow);
      if (!due) return;
      Window::Forward(&UI_QuickDraw::ShowShootingFire);
      // The banner comes first. The sound and the permission to draw follow together a tenth of a
      // second later, in ShowFire.
      Timer(flow).ResetPeriodTime(kFireSoundWait);
      Window::Forward(&UI_QuickDraw::SetCanShootUiActive, false);
      step = ShowFire;
      return;
    case ShowFire:
      if (!due) return;
      PlaySound(AudioName::game_draw);
      step = WaitingGunFire;
      // The same message has two senses: sent to the flow it ends the sidestepping, sent from here
      // to the duellists it is the call to draw.
      TellBoth(flow, GameQuickDrawCanFire);
      // The tap hint is given up to and including round 2; from round 3 the player gets the call
      // alone.
      if (TutorialPending() && Rules::currentRound <= kTutorialRounds) {
        ShowTutorial(TutorialStep::QuickDrawTap);
        ShowTapHint();
      }
      return;
    case WaitingGunFire:  // for the shots, which come by telegram
    default:
      return;
  }
}

// After a shot: the next round, or the game over and the way out.
void StepEnding(GameCtrlEntity& flow, bool due) {
  QDstates& step = QuickDrawState::m_sCurQdState;
  switch (step) {
    case AfterGunFire:
      if (!due) return;
      if (Rules::IsGameFinished()) {
        // The step changes in the same frame, so the result is worked out once and not again on
        // the next Execute.
        Rules::Calculate();
        step = ShowFinishUI;
        return;
      }
      BeginBlackout(flow);
      step = ResetPlayerState;
      return;
    case ResetPlayerState:
      if (!due) return;
      // The screen is already black and Ready2Blacking waits on this same timer, so it is given no
      // further delay.
      Timer(flow).ResetPeriodTime(kNextFrame);
      step = Ready2Blacking;
      // Sent while the opponent still exists; after the next line TellOpponent would find nobody
      // to tell.
      TellBoth(flow, GameQuickDrawResetState);
      DestroyQdEnemyPlayer();
      return;
    case ShowFinishUI:
      // Set along with the opening of the window, so that it opens once. WaitingClickFinish then
      // does nothing until a telegram arrives.
      step = WaitingClickFinish;
      Window::Forward(&UI_QuickDraw::SetCurrentWindow, QuickDrawWindows::GameOver,
                      UIWindows::QuickDrawUI);
      return;
    case FinishedPlayingBlack:
      if (due) step = FinishedGame;
      return;
    case FinishedGame:
      return Finish();
    default:
      return;
  }
}

}  // namespace

// The step is static and outlives the duel; without this a second duel would start from the step
// where the last one ended.
void QuickDrawState::Enter(GameCtrlEntity&) const { m_sCurQdState = Null; }

void QuickDrawState::Exit(GameCtrlEntity&) const {
  // Finish has already done this on the ordinary way out; here it also covers a state left by
  // another way.
  DestroyQdEnemyPlayer();
  AudioController::GetInstance()->ClearMusic(AudioName::game_draw_bgm);
  InputPool::ClearAll();
  if (TutorialPending()) ShowTutorial(TutorialStep::FinishedAll);
}

void QuickDrawState::Execute(GameCtrlEntity& flow) const {
  const bool due = Timer(flow).IsTimeEnd();
  // The order of QDstates matters: steps before Waiting2ShowRound belong to the entrance, those
  // from there up to AfterGunFire to the round, the rest to the ending. AIMove stands after
  // ShowFire in the enum though it is played earlier, which does no harm within its range. A new
  // step must be placed in the range that handles it, and those from ShowFinishUI on also count as
  // decided.
  if (m_sCurQdState < Waiting2ShowRound) return StepEntrance(flow, due);
  if (m_sCurQdState < AfterGunFire) return StepRound(flow, due);
  StepEnding(flow, due);
}

bool QuickDrawState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  QDstates& step = m_sCurQdState;
  // Once the duel is decided, a late draw or shot changes nothing: it would reopen the game over
  // and pay again.
  const bool decided = step >= ShowFinishUI;
  switch (telegram.msg) {
    case GameQuickDrawCanFire:
      if (!decided) Ready(flow);
      return false;
    case GameQuickDrawMyFire:
      if (!decided) Shot(flow, true);
      return true;
    case GameQuickDrawAIFire:
      if (!decided) Shot(flow, false);
      return true;
    case GameQuickDrawGiveUp:
      Rules::Calculate();
      step = ShowFinishUI;
      return true;
    case GameQuickDrawRetry:
      // Nothing restarts here: the entry window is shown, and the flow goes on waiting for a
      // telegram.
      step = WaitingClickFinish;
      Window::Forward(&UI_QuickDraw::SetCurrentWindow, QuickDrawWindows::Ready2Enter,
                      UIWindows::QuickDrawUI);
      return true;
    case GameQuickDrawLeave:
      BeginBlackout(flow);
      // Finish has to wait for this blackout, so the stage is taken down behind a black screen.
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

using enum QuickDrawStates;

constexpr float kStepDecideWait = .15f, kStepClipSpeed = 1.5f, kStepOverAt = .95f;
constexpr float kShotOverAt = .98f, kSlowMotion = .5f, kGunLookRelease = .5f;

FlexibleTimeRegulator& Timer(MyCtrlPlayer& ctrl) { return ctrl.Data().m_tTimeRegulator; }

void FaceCentre(Player& body) {
  // The direction is flattened so that a difference in height does not tilt the body.
  if (const QuickDrawPosCtrl* stage = Stage(); stage && stage->CenterPos())
    body.SetRotation(Flattened(stage->CenterPos()->Position() - body.GetPosition()));
}

// One who carries no pistol duels with the character's own, drawn from the right foot.
Routine GenereQdGun(Ref<Player> cowboy) {
  return GenerateOwnGun(std::move(cowboy), Player::GunMountPos::RightFoot);
}

void InitPlayerQuickDraw(MyCtrlPlayer& ctrl) {
  // He is taken off the horse, and the horse put away, before he is placed at the start anchor.
  if (Play().isOnHorse) {
    ctrl.SetPlayerOffHorse();
    GameCtrl::SetIsOnHorse(false);
  }
  ctrl.DisableMyHorse();
  Player& cowboy = *ctrl.ctrlPlayer;
  if (const QuickDrawPosCtrl* stage = Stage(); stage && stage->PlayerStart())
    Teleport(cowboy, *stage->PlayerStart());
  cowboy.DisableLook(LookType::gun_look, kGunLookRelease);
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  CutTo(cowboy, AnimationType::duelIdle01);
  if (cowboy.gunL) cowboy.gunL->SetActive(false);
  if (cowboy.gunM) cowboy.gunM->SetActive(false);
  cowboy.DisableKnife();
  // Only the right pistol is shown in the duel. If he has none, the stage runs the routine that
  // makes one.
  if (cowboy.gunR) {
    cowboy.gunR->SetActive(true);
    cowboy.SetGunMount(Player::GunMountPos::RightFoot);
  } else if (QuickDrawPosCtrl* stage = Stage()) {
    stage->StartRoutine(GenereQdGun(cowboy));
  }
}

void RecoverPlayerQuickDraw(MyCtrlPlayer& ctrl) {
  Player& cowboy = *ctrl.ctrlPlayer;
  // Root goes back under the body's own node with no offset or turn, and keeps its scale.
  cowboy.Root->SetParent(&cowboy.GetNode(), Keep::LocalPose);
  cowboy.Root->SetLocalPose(Vec3(0), kNoRotation, cowboy.Root->LocalScale());
  CutTo(cowboy, AnimationType::Idle_01);
  CutTo(cowboy, AnimationType::bothHandsIdle_01_ForTransition);
  // Undoes the hiding of gunL and gunM in InitPlayerQuickDraw.
  cowboy.ShowAllGun();
  cowboy.DisableKnife();
  cowboy.MountGunToFoot();
  cowboy.SetGunMount(Player::GunMountPos::DoubleFoots);
  cowboy.SetGunMount(Player::GunMountPos::MiddleBack);
}

void StandReady(MyCtrlPlayer& ctrl) {
  Player& cowboy = *ctrl.ctrlPlayer;
  if (QuickDrawPosCtrl* stage = Stage()) {
    if (stage->PlayerDraw()) Teleport(cowboy, *stage->PlayerDraw());
    // The teleport has to come first: the rig is hung at a fixed world pose, and a teleport after
    // that would carry the camera away with the body.
    stage->SetDrawCamFollow(&cowboy.GetNode());
  }
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  CutTo(cowboy, AnimationType::duelIdle01);
  cowboy.SetGunMount(Player::GunMountPos::RightFoot);
  QuickDraw::curQDStates = IdleWaiting;
}

// A step round the duel circle, if the stick asks for one and that side is open.
void DecideStep(Player& cowboy) {
  using Move = QuickDrawPosCtrl::MoveType;
  const QuickDrawPosCtrl* stage = Stage();
  if (!stage || !InputPool::IsTouchingRock) return;
  const float x = InputPool::RockTouchingPos.x;
  const bool left = x < 0;
  // A stick exactly in the middle asks for nothing. On the way out here the step stays MoveDecide,
  // so the stick is read again next frame.
  if (x == 0 || !stage->CanMove(cowboy.GetPosition(), left ? Move::MyMoveLeft : Move::MyMoveRight))
    return;
  // Left turns by a positive angle and right by a negative one, the same signs that CanMove tests
  // against its limit.
  const float angle = left ? ParamData::QuickDrawMoveAngleL : -ParamData::QuickDrawMoveAngleR;
  const float speed = left ? ParamData::QuickDrawMoveSpeedL : ParamData::QuickDrawMoveSpeedR;
  // The body is moved without a walking clip of its own; the sidestep clip is played separately
  // below.
  cowboy.SetCurrentMoveStates(
      Player::MoveType::ArriveNoAnimation,
      ArriveParam{.destination = stage->GetCircleMovePos(cowboy.GetPosition(), angle),
                  .deceleration = Deceleration::normal,
                  .speedType = SpeedType::UserDefined,
                  .speed = speed});
  BodyClips(cowboy).Play(left ? AnimationType::duelMove_L : AnimationType::duelMove_R,
                         {.speed = kStepClipSpeed});
  QuickDraw::curQDStates = left ? MoveLeft : MoveRight;
}

void Shoot(MyCtrlPlayer& ctrl) {
  // An ID of 0 is a real pistol; only a negative one falls back to the character's own gun.
  const int pistol =
      Loadout().pistol_ID >= 0 ? Loadout().pistol_ID : MyPlayerLoader::GetMyPlayerOriData().gun_ID;
  ctrl.PlayGunShootEffect(pistol, true);
  // Hit or miss rests on the flow's last poll; nothing is traced through the scene here. After a
  // miss the flow is not told, so it stays in WaitingGunFire for the opponent's shot.
  if (const QuickDrawPosCtrl* stage = Stage(); stage && stage->canShootAI) {
    MessageDispatcher::DispatchMsg(ctrl.ID(), Play().gameFlowID, GameQuickDrawMyFire);
    // Half speed lasts until AfterShoot ends or the state is left; both set the scale back to 1.
    PlayState::SetTimeScale(kSlowMotion);
  } else {
    Window::Forward(&UI_QuickDraw::ShowMissShoot);
  }
}

void Fall(Player& cowboy) {
  cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
  FadeTo(cowboy, AnimationType::duelFailed);
  PlaySound(AudioName::player_dead);
  if (!cowboy.UpperArm) return;
  Random& random = Random::Shared();
  // The height range leans downwards, from half a unit below the arm to a fifth above it.
  const Vec3 offset{random.Range(-.1f, .1f), random.Range(-.5f, .2f), random.Range(-.1f, .1f)};
  GunParticalEffectsCtrl::GetInstance()->PlayEffect(Effects::GunHitBlood,
                                                    {.pos = cowboy.UpperArm->Position() + offset});
}

// After the touch: the pistol out, the shot, the pistol back and the win, each at its moment of the
// draw's clip.
void FollowTheDraw(MyCtrlPlayer& ctrl) {
  QuickDrawStates& step = QuickDraw::curQDStates;
  Player& cowboy = *ctrl.ctrlPlayer;
  const BodyClips clips(cowboy);
  // The steps are all timed by this one clip, and at most one is taken per frame. If a long frame
  // passes both the draw and the shot moments, the pistol reaches the hand in that frame and fires
  // in the next.
  const auto past = [&](float moment) { return clips.IsPast(AnimationType::duelShoot, moment); };
  // The pistol drawn from the holster into the hand, or put back.
  const auto movePistol = [&](float moment, AudioName sound, Player::GunMountPos to,
                              QuickDrawStates next) {
    if (!past(moment)) return;
    PlaySound(sound);
    cowboy.SetGunMount(to);
    step = next;
  };
  switch (step) {
    case Shoot_BeforePullOutGun:
      return movePistol(ClipTiming::QuickDrawPullOutTime, AudioName::player_draw_pistol,
                        Player::GunMountPos::RightHand, Shoot_BeforeReachShoot);
    case Shoot_BeforeReachShoot:
      if (!past(ClipTiming::QuickDrawShootTime)) return;
      // Moved on before firing, so that the shot goes off once per draw.
      step = Shoot_BeforePullInGun;
      Shoot(ctrl);
      return;
    case Shoot_BeforePullInGun:
      return movePistol(ClipTiming::QuickDrawPullInTime, AudioName::player_hold_pistol,
                        Player::GunMountPos::RightFoot, AfterShoot);
    case AfterShoot:
      if (!past(kShotOverAt)) return;
      PlayState::SetTimeScale(1);
      FadeTo(cowboy, AnimationType::duelWin);
      step = PlayWinAni;
      return;
    default:
      return;
  }
}

}  // namespace

void QuickDraw::Enter(MyCtrlPlayer&) const { curQDStates = Null; }

// Covers a state left in the middle of the slow motion, which would otherwise go on after the
// duel.
void QuickDraw::Exit(MyCtrlPlayer&) const { PlayState::SetTimeScale(1); }

void QuickDraw::Execute(MyCtrlPlayer& ctrl) const {
  QuickDrawStates& step = curQDStates;
  Player& cowboy = *ctrl.ctrlPlayer;
  const BodyClips clips(cowboy);
  switch (step) {
    case Null:
      // Kept off for the whole duel; the Finished step turns it on again.
      Play().canHitPlayer = false;
      // Nothing more happens until MyCtrl_IsBlackInitPlayer arrives, so the windows and the player
      // are changed behind the black.
      step = WaitingBlackEffect;
      return;
    case IsBlackInitPlayer:
      Timer(ctrl).DisableRegulator();
      UI_Manage::Send(UMM_PlayingUI_Hide);
      UI_Manage::Send(UMM_QuickDraw_Show,
                      UIQrPara{QuickDrawWindows::Shooting, UIWindows::PlayingUI});
      InitPlayerQuickDraw(ctrl);
      step = WaitingPlayEnterAni;
      return;
    case PlayEnterAni:
      // Only the ground distance counts, so an anchor a little above or below the floor does not
      // keep him walking.
      if (!cowboy.IsArriveXZ()) return;
      cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
      FadeTo(cowboy, AnimationType::duelIdle01);
      step = WaitingPlayEnterAni;
      return;
    case MoveStart:
      if (!InputPool::IsTouchingRock) return;
      // The wait of 0.15 seconds gives the stick time to move to one side before DecideStep reads
      // it.
      Timer(ctrl).ResetPeriodTime(kStepDecideWait);
      step = MoveDecide;
      return;
    case MoveDecide:
      if (Timer(ctrl).IsTimeEnd()) DecideStep(cowboy);
      return;
    case MoveLeft:
    case MoveRight:
      // Repeated each frame, because the direction to the centre changes as he goes round the
      // circle.
      FaceCentre(cowboy);
      // The step is over when its clip is 0.95 through, not when the body arrives; then the next
      // step can be asked for.
      if (!clips.IsPast(step == MoveLeft ? AnimationType::duelMove_L : AnimationType::duelMove_R,
                        kStepOverAt))
        return;
      CutTo(cowboy, AnimationType::duelIdle01);
      step = MoveStart;
      return;
    case CanShoot:
      // The flag was cleared when the call came, so a tap made before it does not draw.
      if (!InputPool::HasTouchedScreen) return;
      clips.Play(AnimationType::duelShoot);
      step = Shoot_BeforePullOutGun;
      return;
    case Shoot_BeforePullOutGun:
    case Shoot_BeforeReachShoot:
    case Shoot_BeforePullInGun:
    case AfterShoot:
      return FollowTheDraw(ctrl);
    case Finished:
      RecoverPlayerQuickDraw(ctrl);
      Play().canHitPlayer = true;
      // Comes last, after the guns and the pose are restored, as it hands the player over to the
      // ordinary state on foot.
      ctrl.Command(MyCtrl_RunWithoutHorse);
      return;
    case WaitingBlackEffect:
    case WaitingPlayEnterAni:
    case IdleWaiting:
    case ResetState:
    case PlayWinAni:
    case PlayFailedAni:
      return;
  }
}

bool QuickDraw::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  // Messages set the step whatever it was before, so the flow can cut short a sidestep or a draw
  // at any moment.
  QuickDrawStates& step = curQDStates;
  Player& cowboy = *ctrl.ctrlPlayer;
  switch (telegram.msg) {
    case MyCtrl_IsBlackInitPlayer:
      step = IsBlackInitPlayer;
      return true;
    case GameQuickDrawPlayEnterAni:
      // He stops what he is doing and walks from the start anchor to the draw anchor while the
      // enter camera flies in.
      StopAction(cowboy);
      if (const QuickDrawPosCtrl* stage = Stage(); stage && stage->PlayerDraw()) {
        cowboy.SetNavMesDestination(stage->PlayerDraw()->Position());
        cowboy.SetCurrentMoveStates(Player::MoveType::NavAgentMove,
                                    cowboy.Move().m_dMaxSpeed.MaxWalkSpeed);
      }
      step = PlayEnterAni;
      return true;
    case GameQuickDrawResetState:
    case GameQuickDrawFinishEnterAni:
      // The end of the entrance and the reset between rounds are answered alike, so each round
      // starts from the same place and pose.
      StandReady(ctrl);
      return true;
    case GameQuickDrawMove:
      step = MoveStart;
      return false;
    case GameQuickDrawCanFire:
      // Stops a sidestep that is still under way. The idle clip is faded in only if it is not
      // already playing, so it does not start over.
      cowboy.SetCurrentMoveStates(Player::MoveType::Idle);
      if (!(cowboy.animationCtrl && cowboy.animationCtrl->IsPlaying(AnimationType::duelIdle01)))
        FadeTo(cowboy, AnimationType::duelIdle01);
      InputPool::HasTouchedScreen = false;
      step = CanShoot;
      return true;
    case GameQuickDrawAIFire:
      Fall(cowboy);
      // This takes him out of the steps of the draw, so if he is hit before his own shot's moment
      // he does not fire.
      step = PlayFailedAni;
      return true;
    case GameQuickDrawLeave:
      step = Finished;
      return false;
    default:
      return false;
  }
}

}  // namespace MyCtrlPlayerStates

void RegisterQuickDrawStates() {
  // The two machines are entered differently: the flow's state by GameQuickDrawBegin, the player's
  // by the MyCtrl_AcceptDrawGame that the flow then sends.
  GameCtrlStates::GlobalPlayerState().Route(GameQuickDrawBegin,
                                            GameCtrlStates::QuickDrawState::Instance());
  MyCtrlPlayer::RegisterState(MyCtrl_AcceptDrawGame, MyCtrlPlayerStates::QuickDraw::Instance());
  RegisterQuickDrawOpponent();
}

}  // namespace dw
