/*
 * Runs a game of twenty-one as two step machines that talk by messages. The flow's half blacks out
 * the screen, opens the window, waits for the camera flight and tells the player's half to begin;
 * later it fades out and leaves the mini-game. The player's half clears the table, waits for a
 * stake, deals four cards, takes the player's choices, plays the dealer's hand and shows the
 * result, then loops on a retry. Both keep their step in a static variable that Enter resets.
 * Timed steps set the machine's timer on entry and do nothing until it is due; the others wait for
 * a message or run in the next frame.
 */
#include "game/minigames/twenty_one/twenty_one_states.h"

#include "game/core/input_pool.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/bar_table.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/twenty_one/twenty_one_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_pos_ctrl.h"
#include "game/minigames/twenty_one/ui_twenty_one.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"

namespace dw {
namespace {

using enum FSMMessageType;
using enum UI_Manage_Message;
using Rules = TwentyOneCtrl;
using Window = UI_TwentyOne_Creator;

// Also the time between opening the table and the message that lets the first hand begin.
constexpr float kCameraFlightSeconds = 2;

}  // namespace

// --- The game flow's half

namespace GameCtrlStates {
namespace {

using enum TwentyOnestates;

FlexibleTimeRegulator& Timer(GameCtrlEntity& flow) { return flow.m_dGCEdata.m_tTimeRegulator; }

void OpenTable(GameCtrlEntity& flow) {
  // The window may still be on its enter page, so it is hidden before it is shown again with the
  // Null face. That face brings up the frame without the stake panel, which follows when
  // ResetPoker asks for Playing_Bet.
  UI_Manage::Send(UMM_TwentyOne_Hide);
  UI_Manage::Send(UMM_PlayingUI_Hide);
  UI_Manage::Send(UMM_TwentyOne_Show, UIToPara{TwentyOneWindows::Null, UIWindows::PlayingUI});
  Timer(flow).ResetPeriodTime(kCameraFlightSeconds);
  OpenMiniGameStage(true);
}

void LeaveTable(GameCtrlEntity& flow) {
  BeginBlackout(flow);
  // From this step on IsLeaving() is true, which stops the player's half from dealing or paying
  // while the screen goes dark.
  TwentyOneState::m_sCurToState = FinishedPlayingBlack;
}

}  // namespace

// The static step still holds FinishedGame from the game before. Without the reset IsLeaving()
// would stay true, and the player's half would stand still in the new game.
void TwentyOneState::Enter(GameCtrlEntity&) const { m_sCurToState = Null; }

void TwentyOneState::Exit(GameCtrlEntity&) const { InputPool::ClearAll(); }

void TwentyOneState::Execute(GameCtrlEntity& flow) const {
  const bool due = Timer(flow).IsTimeEnd();
  switch (m_sCurToState) {
    case Null:
      SetBarAmbience(false);
      // This message brings the player into the TwentyOne state, under which
      // RegisterTwentyOneStates lists it.
      flow.gameCtrl.TellPlayer(MyCtrl_AcceptTwentyOneGame);
      BeginBlackout(flow);
      m_sCurToState = PlayingBlack;
      return;
    case PlayingBlack:
      if (!due) return;
      m_sCurToState = WaitingCamFlying;
      return OpenTable(flow);
    case WaitingCamFlying:
      if (!due) return;
      m_sCurToState = Playing;
      return flow.gameCtrl.TellPlayer(MyCtrl_TwentyOneBeginPlay);
    case Playing:
      return;
    case FinishedPlayingBlack:
      if (due) m_sCurToState = FinishedGame;
      return;
    case FinishedGame:
      LeaveMiniGame(MiniGameType::TwentyOne, true);
      return SetBarAmbience(true);
  }
}

// Leave and give-up start the same way out; they differ in the return value alone.
bool TwentyOneState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  switch (telegram.msg) {
    case GameTwentyOneLeave:
      LeaveTable(flow);
      return true;
    case GameTwentyOneGiveUp:
      // The stake of the hand on the table is lost.
      LeaveTable(flow);
      return false;
    default:
      return false;
  }
}

}  // namespace GameCtrlStates

// --- The player's half

namespace MyCtrlPlayerStates {
namespace {

using enum TwentyOneStates;

FlexibleTimeRegulator& Timer(MyCtrlPlayer& ctrl) { return ctrl.Data().m_tTimeRegulator; }
TwentyOnePosCtrl& Table() {
  TwentyOnePosCtrl* table = TwentyOnePosCtrl::GetInstance();
  if (!table) throw Error("twenty-one is played in a scene without a card table");
  return *table;
}

// The period for a step that should not wait: it is over as soon as the timer is looked at.
constexpr float kNow = -1;
constexpr float kBeforeFirstCard = .5f;
constexpr float kBetweenCards = .8f;
constexpr float kAfterHit = .5f;
constexpr float kBetweenDealerCards = 1;
constexpr float kBeforeResult = 2;

// The card is dealt and saved before the score is redrawn, so the label already counts it.
void Deal(bool toPlayer, bool faceUp = true) {
  Table().DealCard(Rules::GetDealPlusPlus(), toPlayer, faceUp);
  Window::Forward(&UI_TwentyOne::UpdateScore, false);
}

// Entry to the steps that test the timer. A step that tests it but is set through curTOStates
// alone would go by whatever period was left from the step before.
void Then(MyCtrlPlayer& ctrl, TwentyOneStates next, float seconds) {
  Timer(ctrl).ResetPeriodTime(seconds);
  TwentyOne::curTOStates = next;
}

void SetWindowState(TwentyOneWindowState state) {
  Window::Forward(&UI_TwentyOne::SetWindowState, state);
}

// A player's blackjack leaves nothing to decide, so the hand goes straight to the dealer's
// face-down card. Otherwise the offer of insurance comes before the decision panel, which Answer
// opens later.
void AfterFourCards(MyCtrlPlayer& ctrl) {
  if (Rules::GetPlayerPokerIsBlackjack()) {
    TwentyOne::curTOStates = DealerJudge;
  } else if (Rules::NeedHintInsurance()) {
    SetWindowState(TwentyOneWindowState::ShowInsurance);
    TwentyOne::curTOStates = WaitingInsurance;
  } else {
    SetWindowState(TwentyOneWindowState::ShowHSD);
    TwentyOne::curTOStates = WaitingHitStandDouble;
  }
  Window::Forward(&UI_TwentyOne::UpdateScore, false);
  (void)ctrl;
}

// Judges the hand once a hit card has had time to land. A hard total of 22 goes right to the
// showdown, so the dealer neither turns nor draws; a best total of 21 leaves the stand button
// alone; anything lower keeps the panel as it is.
void AfterHit() {
  const PokerPoints player = Rules::GetPlayerPokerPoints();
  TwentyOne::curTOStates = WaitingHitStandDouble;
  if (player.hard > Rules::kTwentyOne) {
    SetWindowState(TwentyOneWindowState::HideHSD);
    TwentyOne::curTOStates = TwentyOneVS;
  } else if (player.best == Rules::kTwentyOne) {
    SetWindowState(TwentyOneWindowState::HideHSD);
    SetWindowState(TwentyOneWindowState::ShowS);
  }
}

void Showdown(MyCtrlPlayer& ctrl) {
  Window::Forward(&UI_TwentyOne::UpdateScore, true);
  // The order matters: the comparison comes before the gold is worked out, and both before the
  // result is read below.
  Rules::TwentyOneVS();
  Rules::CalculateGold();
  Then(ctrl, ReadyToShowResult, kBeforeResult);
  switch (Rules::GetTwentyOneVSresult()) {
    case TwentyOneVSresult::PlayerBlackJack:
    case TwentyOneVSresult::DealerBlackJack_NoIns:
    case TwentyOneVSresult::DealerBlackJack_BuyedIns:
      return Window::Forward(&UI_TwentyOne::ShowBlackjack);
    case TwentyOneVSresult::PlayerBust:
      return Window::Forward(&UI_TwentyOne::ShowBust);
    default:
      return;
  }
}

// Undoes what the first steps of Execute did to the table, the player and canHitPlayer, then
// commands the player out of this state.
void Finish(MyCtrlPlayer& ctrl) {
  Table().RecoverTwentyOnePos();
  RecoverPlayerDart(ctrl);
  Play().canHitPlayer = true;
  SetCameraSituation(CameraTBOrbitPos::RunWithoutHorse);
  ctrl.Command(MyCtrl_RunWithoutHorse);
}

// The price was already taken by the window when insured is true. A dealer's blackjack ends the
// hand here, before the player can hit or double.
void Answer(MyCtrlPlayer& ctrl, bool insured) {
  SetWindowState(TwentyOneWindowState::HideInsurance);
  Rules::buyedInsurance = insured;
  if (Rules::GetDealerPokerIsBlackjack()) {
    TwentyOne::curTOStates = DealerJudge;
  } else {
    SetWindowState(TwentyOneWindowState::ShowHSD);
    TwentyOne::curTOStates = WaitingHitStandDouble;
  }
  (void)ctrl;
}

bool InHand(std::initializer_list<TwentyOneStates> steps) {
  return std::ranges::find(steps, TwentyOne::curTOStates) != steps.end();
}

}  // namespace

void TwentyOne::Enter(MyCtrlPlayer&) const { curTOStates = Null; }

void TwentyOne::Execute(MyCtrlPlayer& ctrl) const {
  // Once the table is being left the hand stands still, so that it can pay nothing.
  if (GameCtrlStates::TwentyOneState::IsLeaving() && curTOStates != GameFinish) return;
  const bool due = Timer(ctrl).IsTimeEnd();
  switch (curTOStates) {
    case Null:
      Play().canHitPlayer = false;
      curTOStates = WaitingBlackEffect;
      return;
    case WaitingBlackEffect:
    // The steps in this group move on through OnMessage.
    case WaitingToStart:
    case WaitingSetBet:
    case WaitingInsurance:
    case WaitingHitStandDouble:
    case ClickedStand:
    case ShowingResult:
      return;
    case IsBlackInitPlayer:
      InitPlayerDart(ctrl);
      Then(ctrl, WaitingToStart, kNow);
      // Comes before the flight because it switches on the camera that the clip moves.
      Table().InitTwentyOnePos();
      Table().PlayCamFly2TwentyOne();
      return SetCameraSituation(CameraTBOrbitPos::MiniGame_TwentyOne);
    case ResetPoker:
      // After a retry this wait lasts as long as the blackout, so the old cards vanish while the
      // screen is dark.
      if (!due) return;
      Rules::ResetPokers();
      Table().InitTwentyOnePos();
      Window::Forward(&UI_TwentyOne::SetCurrentWindow, TwentyOneWindows::Playing_Bet,
                      UIWindows::TwentyOneUI);
      curTOStates = WaitingSetBet;
      return;
    case DealFirst4Card_Waiting:
      if (!due) return;
      Deal(true);
      return Then(ctrl, DealFirst4Card_One, kBetweenCards);
    case DealFirst4Card_One:
      if (!due) return;
      Deal(false);
      return Then(ctrl, DealFirst4Card_Two, kBetweenCards);
    case DealFirst4Card_Two:
      if (!due) return;
      Deal(true);
      return Then(ctrl, DealFirst4Card_Three, kBetweenCards);
    case DealFirst4Card_Three:
      if (!due) return;
      // The one face-down card. It is the fourth dealt, so it has place 3, which DealerJudge turns
      // over; a change in the order of these steps has to change that number too.
      Deal(false, false);
      return Then(ctrl, DealFirst4Card_Four, kBetweenCards);
    case DealFirst4Card_Four:
      if (due) AfterFourCards(ctrl);
      return;
    case ClickedHit:
      if (due) AfterHit();
      return;
    case ClickedDouble:
      if (!due) return;
      SetWindowState(TwentyOneWindowState::HideHSD);
      // A bust ends the hand without the dealer; with any other total the dealer plays next, as
      // the doubled hand gets no further card.
      curTOStates =
          Rules::GetPlayerPokerPoints().hard > Rules::kTwentyOne ? TwentyOneVS : DealerJudge;
      return;
    case DealerJudge:
      Table().TurnDealerPoker(3);
      return Then(ctrl, DealerTurnCard, kBetweenCards);
    case DealerTurnCard:
      if (!due) return;
      // The step re-enters itself, one card a second, until the dealer need not draw. Against a
      // player's blackjack the dealer takes no card.
      if (!Rules::GetPlayerPokerIsBlackjack() && Rules::DealerMustDraw()) {
        Deal(false);
        return Then(ctrl, DealerTurnCard, kBetweenDealerCards);
      }
      curTOStates = TwentyOneVS;
      return;
    case TwentyOneVS:
      return Showdown(ctrl);
    case ReadyToShowResult:
      if (!due) return;
      SetWindowState(TwentyOneWindowState::ShowGameOver);
      curTOStates = ShowingResult;
      return;
    case GameFinish:
      return Finish(ctrl);
  }
}

bool TwentyOne::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  TwentyOneStates& step = curTOStates;
  // Handled ahead of the IsLeaving() test, which would otherwise swallow the very message that
  // ends the game.
  if (telegram.msg == GameTwentyOneLeave) {
    step = GameFinish;
    return true;
  }
  if (GameCtrlStates::TwentyOneState::IsLeaving()) return false;
  switch (telegram.msg) {
    case MyCtrl_IsBlackInitPlayer:
      step = IsBlackInitPlayer;
      return true;
    case MyCtrl_TwentyOneBeginPlay:
      // Ends the fly-in and puts the camera at its resting pose before the first hand.
      Table().InitCameraPos();
      Then(ctrl, ResetPoker, kNow);
      return true;
    case MyCtrl_TwentyOneFinishBet:
      // A stake that arrives at another step is taken as handled and starts no second deal.
      if (step != WaitingSetBet) return true;
      SetWindowState(TwentyOneWindowState::HideBetShowScore);
      Then(ctrl, DealFirst4Card_Waiting, kBeforeFirstCard);
      return true;
    case MyCtrl_TwentyOneInsuranceYes:
    case MyCtrl_TwentyOneInsuranceNo:
      if (step == WaitingInsurance) Answer(ctrl, telegram.msg == MyCtrl_TwentyOneInsuranceYes);
      return true;
    case MyCtrl_TwentyOneHit:
      // A second tap within the half second after a hit draws no card. Afterwards ShowHS leaves
      // the double button out, since a double is offered on the first decision only.
      if (step == ClickedHit || !TakesHitOrDouble()) return true;
      SetWindowState(TwentyOneWindowState::ShowHS);
      Deal(true);
      Then(ctrl, ClickedHit, kAfterHit);
      return true;
    case MyCtrl_TwentyOneDouble:
      // The window has taken the second stake and doubled BetNumber before it sends this.
      if (!TakesHitOrDouble()) return true;
      Deal(true);
      Then(ctrl, ClickedDouble, kBetweenCards);
      return true;
    case MyCtrl_TwentyOneStand:
      // A stand may cut short the wait after a hit or a double; the step set below replaces the
      // one the timer was for.
      if (!InHand({WaitingHitStandDouble, ClickedHit, ClickedDouble})) return true;
      SetWindowState(TwentyOneWindowState::HideHSD);
      step = DealerJudge;
      return true;
    case MyCtrl_TwentyOneRetry:
      FlashBlack();
      Then(ctrl, ResetPoker, kBlackoutSeconds);
      return true;
    default:
      return false;
  }
}

}  // namespace MyCtrlPlayerStates

// GameTwentyOneBegin starts the flow's half, whose first step sends the message that starts the
// player's half.
void RegisterTwentyOneStates() {
  GameCtrlStates::GlobalPlayerState().Route(GameTwentyOneBegin,
                                            GameCtrlStates::TwentyOneState::Instance());
  MyCtrlPlayer::RegisterState(MyCtrl_AcceptTwentyOneGame,
                              MyCtrlPlayerStates::TwentyOne::Instance());
}

}  // namespace dw
