/*
 * Draws the twenty-one window and turns its taps into payments and messages. The window shows
 * either the enter page or the playing face, and the playing face switches its stake, score,
 * decision, insurance and result panels as the player's state asks through SetWindowState. Money
 * is taken here before the state hears of it, and the amounts live in the shared rules, where the
 * score and the payout read them. Pages that stop time or catch the back key have to undo both on
 * their way out, so showing and hiding must stay paired.
 */
#include "game/minigames/twenty_one/ui_twenty_one.h"

#include "game/core/device_tier.h"
#include "game/core/play_state.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/twenty_one/twenty_one_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_states.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using enum TwentyOneWindowState;
using Rules = TwentyOneCtrl;
using Result = TwentyOneVSresult;

constexpr std::string_view kPlayingAd = "ad_mini_21";

// Without a running game the message is dropped.
void TellPlayer(FSMMessageType message) {
  if (const GameCtrl* game = GameCtrl::GetInstance()) game->TellPlayer(message);
}

// No currency at all while there is no table.
PriceType StakeCurrency() {
  const UI_TwentyOne* window = UI_TwentyOne::GetInstance();
  return window ? window->GetBetType() : PriceType::Null;
}

// Takes a second stake, or the insurance, in the stake's currency. A short purse opens the store.
bool PayExtra(int amount) {
  if (!PayBet(StakeCurrency(), amount, UIWindows::TwentyOneUI)) return false;
  Overlay().uiBackMoneyBlood->UpdateMoney();
  return true;
}

void ShowPrice(Label& label, Sprite& icon, int amount) {
  label.SetText(std::to_string(amount));
  icon.SetSprite(CurrencySprite(StakeCurrency()));
}

// "7 / 17" for a soft hand; the dealer's face-down card shows as "?+".
std::string Points(const PokerPoints& points, bool hidden) {
  // With the second card face down, a visible 10 reads "?+10", and a visible soft 7 / 17 reads
  // "?+7 / ?+17".
  const std::string_view unseen = hidden ? "?+" : "";
  if (!points.soft) return fmt::format("{}{}", unseen, points.hard);
  return fmt::format("{}{} / {}{}", unseen, points.hard, unseen, points.best);
}

// One number for the end of the hand: a hand of 7 / 17 gives 17, and the hard total is shown when
// the best one is over 21.
std::string FinalPoints(const PokerPoints& points) {
  return std::to_string(points.best <= Rules::kTwentyOne ? points.best : points.hard);
}

struct Verdict {
  std::string_view title, describe;
  FlurryType event;
};

// A bought insurance has its own title and event, and counts as neither a win nor a loss.
Verdict VerdictOf(Result result) {
  switch (result) {
    case Result::PlayerBlackJack:
    case Result::DealerBust:
    case Result::PlayerWin:
      return {"UI_YouWin", "Well played, cowboy, here's your prize!",
              FlurryType::blackjack_game_win};
    case Result::DealerBlackJack_NoIns:
    case Result::PlayerBust:
    case Result::DealerWin:
      return {"UI_YouLose", "It's just a little lose! Come try again!",
              FlurryType::blackjack_game_lose};
    case Result::DealerBlackJack_BuyedIns:
      return {"UI_Insuranced", "Phew! That's some bad luck, try again!",
              FlurryType::blackjack_game_insurance};
    case Result::NoBodyWin:
      break;
  }
  return {"UI_YouPush", "Nobody wins, try again!", FlurryType::blackjack_game_push};
}

// Has to name the same results as the "UI_YouWin" group in VerdictOf, since the mission message
// goes by this test.
bool IsWin(Result result) {
  return result == Result::PlayerBlackJack || result == Result::DealerBust ||
         result == Result::PlayerWin;
}

}  // namespace

// --- The help page

void UI_TwentyOneHelp::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonBack", buttonBack);
}

void UI_TwentyOneHelp::BindButtons() {
  OnClick(
      *buttonBack, [this] { Close(); }, AudioName::ui_button_close);
}

void UI_TwentyOneHelp::Show() {
  ShowPage(UIAnimationType::Alpha_Scale);
  EnableButtons();
  // Close pops this same pair of object and method; the two calls have to match.
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &UI_TwentyOneHelp::KeyEscapeClicked});
}

void UI_TwentyOneHelp::Close() {
  DisableButtons();
  if (UI_Manage* manager = UI_Manage::GetInstance())
    manager->PopInputEscapeLisener({*this, &UI_TwentyOneHelp::KeyEscapeClicked});
  HidePage(false);
}

void UI_TwentyOneHelp::KeyEscapeClicked() {
  // Goes through the button, so the back key gets the same sound and the same Close as a tap.
  if (IsShown() && buttonEnable) buttonBack->clicked.Emit();
}

// --- The enter page

void UI_TwentyOneEnter::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("uiHelp", uiHelp)("buttonBack", buttonBack)("buttonPlay", buttonPlay);
  fields("buttonHelp", buttonHelp);
}

void UI_TwentyOneEnter::BindButtons() {
  OnClick(
      *buttonBack, [this] { Back(); }, AudioName::ui_button_close);
  OnClick(*buttonPlay, [this] { PlayGame(); });
  OnClick(*buttonHelp, [this] { uiHelp->Show(); });
}

void UI_TwentyOneEnter::Show(UIWindows whichCallMe) {
  whichCallMe_ = whichCallMe;
  GetNode().SetActiveWithChildren(true);
  // SetActiveWithChildren has just switched the help page on with the rest, so it is switched off
  // again here.
  uiHelp->GetNode().SetActive(false);
  EnableButtons();
  uiAnimationCtrl->Show(
      UIAnimationType::Alpha_Scale,
      [page = Ref(*this)] {
        // Once the page is in view, the rules open by themselves the first time and never again,
        // as the flag is part of the save. The reference is tested because the page may be gone by
        // the time the animation calls back.
        if (!page || GameDataSave::HasShow21Help) return;
        GameDataSave::HasShow21Help = true;
        page->uiHelp->Show();
      },
      [page = Ref(*this)] {
        if (page) page->GetNode().SetActive(false);
      });
}

// The rules take the back key until they have faded out: a second press closes nothing more.
void UI_TwentyOneEnter::KeyEscapeClicked() {
  if (uiHelp->IsShown()) return;
  if (IsShown() && buttonEnable && buttonBack->IsEnabled()) buttonBack->clicked.Emit();
}

void UI_TwentyOneEnter::Back() {
  DisableButtons();
  UI_Manage::Send(UMM_TwentyOne_Hide);
  Overlay().Hide(UICommonType::Coin_Gem);
  // The HUD comes back only if the window was opened from it.
  if (whichCallMe_ == UIWindows::PlayingUI) {
    services::Hud().ShowUICommon();
    services::Hud().EnableButtons();
  }
  GameCtrl::TwentyOneGameOverLeave();
}

// No stake is taken here: each hand has its own.
void UI_TwentyOneEnter::PlayGame() {
  // The page does not hide itself. The flow's OpenTable hides the window once the screen is black.
  DisableButtons();
  GameCtrl::AcceptTwentyOneGame();
  AndroidInteract::FlurryTouched(FlurryType::blackjack_game_play, 1);
}

// --- The stake

void UI_TwentyOneBet::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonAdd", buttonAdd)("buttonSub", buttonSub)("buttonBet", buttonBet);
  fields("lBetNum", lBetNum)("sBetType", sBetType)("uiScrollBar", uiScrollBar);
  fields.Optional("priceType", priceType).Optional("minBet", minBet).Optional("maxBet", maxBet);
  fields.Optional("addNum", addNum).Optional("curBet", curBet);
}

void UI_TwentyOneBet::BindButtons() {
  OnClick(*buttonAdd, [this] { ChangeBet(1); });
  OnClick(*buttonSub, [this] { ChangeBet(-1); });
  // No click sound is given to the button, because PayBet plays its own.
  OnClick(
      *buttonBet, [this] { PayBet(); }, std::nullopt);
  uiScrollBar->changed.Connect(*this, [this](float value) { KnobMoved(value); });
}

void UI_TwentyOneBet::Show() {
  if (DeviceTier::IsVeryBadPhone()) {
    constexpr int kSmallStake = 50, kSmallLimit = 500;
    // On these phones each showing sets the stake back to 50, with steps of 50 up to 500. On
    // others the last stake stays chosen for the next hand.
    minBet = addNum = curBet = kSmallStake;
    maxBet = kSmallLimit;
  }
  GetNode().SetActiveWithChildren(true);
  UpdateBet(true);
  EnableButtons();
}

// Redraws the stake and, unless the knob itself was the cause, puts the knob where the stake is.
void UI_TwentyOneBet::UpdateBet(bool moveKnob) {
  sBetType->SetSprite(CurrencySprite(priceType));
  lBetNum->SetText(std::to_string(curBet));
  if (!moveKnob) return;
  float value = 0;
  // The limits are tested first, so the division runs only when maxBet is above minBet. With
  // limits of 50 and 500, a stake of 275 gives 225 / 450 = .5.
  if (curBet >= maxBet) {
    value = 1;
  } else if (curBet > minBet) {
    value = static_cast<float>(curBet - minBet) / static_cast<float>(maxBet - minBet);
  }
  ShouldChangeBar = false;  // the knob tells of its own setting at once
  uiScrollBar->SetValue(value);
}

void UI_TwentyOneBet::ChangeBet(int steps) {
  // A step past a limit stops at it: 500 plus 50 stays 500.
  curBet = std::clamp(curBet + steps * addNum, minBet, maxBet);
  UpdateBet(true);
}

void UI_TwentyOneBet::KnobMoved(float value) {
  constexpr float kEnds = .02f;
  // Skips the one signal that UpdateBet causes and arms the flag again. Without this the rounding
  // below could change a stake that the buttons or the first showing had set.
  if (!std::exchange(ShouldChangeBar, true)) return;
  if (value < kEnds) {
    curBet = minBet;
  } else if (value > 1 - kEnds) {
    curBet = maxBet;
  } else {
    // Rounds down to a whole step above minBet. With 50 to 500 in steps of 50, a value of .5 gives
    // a = 225, less 25, so the stake is 250. Rounding down would reach maxBet only at the very end
    // of the bar, hence the .02 margin at both ends. addNum must not be 0.
    const int a = static_cast<int>(value * static_cast<float>(maxBet - minBet));
    curBet = minBet + a - a % addNum;
  }
  // The knob is left where the finger holds it, though the stake has been rounded.
  UpdateBet(false);
}

void UI_TwentyOneBet::PayBet() {
  // The prefix picks the shared payment function; the plain name would mean this method.
  if (dw::PayBet(priceType, curBet, UIWindows::TwentyOneUI)) {
    // Set before the message, because the score panel that the message brings up reads it. If the
    // payment fails, the stake stays open and no card is dealt.
    Rules::BetNumber = curBet;
    Overlay().uiBackMoneyBlood->UpdateMoney();
    TellPlayer(FSMMessageType::MyCtrl_TwentyOneFinishBet);
  }
  PlayUiSound(AudioName::game_jack_bet);
}

// --- The score

void UI_TwentyOneScore::Describe(Fields& fields) {
  fields("lPlayerScore", lPlayerScore)("lDealerScore", lDealerScore);
  fields("lStakeNum", lStakeNum)("sStakeType", sStakeType);
}

// During the hand a soft total shows both its values and the dealer's hidden card is marked; at
// the end each side gets one final number.
void UI_TwentyOneScore::UpdateScore(bool finish) {
  ShowPrice(*lStakeNum, *sStakeType, Rules::BetNumber);
  const PokerPoints player = Rules::GetPlayerPokerPoints();
  const PokerPoints dealer = Rules::GetDealerPokerPoints();
  if (finish) {
    lPlayerScore->SetText(FinalPoints(player));
    lDealerScore->SetText(FinalPoints(dealer));
    return;
  }
  lPlayerScore->SetText(Points(player, false));
  // The mark waits for the dealer's second card, the face-down one. While the dealer has a single
  // card, its points show plainly.
  lDealerScore->SetText(Points(dealer, !Rules::dealerShowCards && Rules::dealerIndex > 1));
}

// --- Hit, stand and double-down

void UI_TwentyOnePlaying_HSD::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonStand", buttonStand)("buttonHit", buttonHit)("buttonDouble", buttonDouble);
  fields("doubleCost", doubleCost)("lCost", lCost)("sCostType", sCostType);
}

void UI_TwentyOnePlaying_HSD::BindButtons() {
  OnClick(*buttonStand, [] { TellPlayer(FSMMessageType::MyCtrl_TwentyOneStand); });
  OnClick(*buttonHit, [] { Hit(); });
  OnClick(*buttonDouble, [] { Double(); });
}

void UI_TwentyOnePlaying_HSD::Show(TwentyOneWindowState state) {
  GetNode().SetActiveWithChildren(true);
  // All the buttons have just been switched on with the panel, so each state takes away what it
  // lacks: ShowHS the double and its price, ShowS the hit as well.
  if (state != ShowHSD) {
    buttonDouble->GetNode().SetActive(false);
    doubleCost->SetActive(false);
  }
  if (state == ShowS) buttonHit->GetNode().SetActive(false);
  // The price of a double is the stake once more.
  ShowPrice(*lCost, *sCostType, Rules::BetNumber);
  EnableButtons();
}

// While a doubled hand takes its card, neither a hit nor a second double is taken, nor paid for.
void UI_TwentyOnePlaying_HSD::Hit() {
  if (MyCtrlPlayerStates::TwentyOne::TakesHitOrDouble())
    TellPlayer(FSMMessageType::MyCtrl_TwentyOneHit);
}

void UI_TwentyOnePlaying_HSD::Double() {
  // The step is tested before the payment, so a refused tap costs nothing.
  if (!MyCtrlPlayerStates::TwentyOne::TakesHitOrDouble() || !PayExtra(Rules::BetNumber)) return;
  // Doubled after paying: a stake of 100 takes another 100 and then stands at 200, which is what
  // the payout sees.
  Rules::BetNumber *= 2;
  TellPlayer(FSMMessageType::MyCtrl_TwentyOneDouble);
}

// --- Insurance

void UI_TwentyOneInsuranceHints::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonBack", buttonBack)("buttonGet", buttonGet);
}

void UI_TwentyOneInsuranceHints::BindButtons() {
  OnClick(
      *buttonBack, [this] { Close(); }, AudioName::ui_button_close);
  OnClick(
      *buttonGet, [this] { Close(); }, AudioName::ui_button_close);
}

void UI_TwentyOneInsuranceHints::Show() {
  // Play halts while the hint is read. The callback below lets it go on once the page has faded
  // out, and drops the back-key handler at the same moment.
  PlayState::SetTimeScale(0);
  UI_Manage::GetInstance()->PushInputEscapeLisener(
      {*this, &UI_TwentyOneInsuranceHints::KeyEscapeClicked});
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  uiAnimationCtrl->Show(UIAnimationType::Alpha_Scale, {}, [page = Ref(*this)] {
    if (!page) return;
    PlayState::RecoverTimeScale();
    page->GetNode().SetActive(false);
    if (UI_Manage* manager = UI_Manage::GetInstance())
      manager->PopInputEscapeLisener({*page, &UI_TwentyOneInsuranceHints::KeyEscapeClicked});
  });
}

void UI_TwentyOneInsuranceHints::Close() {
  // Off at once, so that no tap during the fade closes the page a second time.
  DisableButtons();
  HidePage(false);
}

void UI_TwentyOneInsuranceHints::KeyEscapeClicked() {
  if (IsShown() && buttonEnable) buttonGet->clicked.Emit();
}

void UI_TwentyOneInsurance::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("uiInsuranceHints", uiInsuranceHints)("buttonYes", buttonYes)("buttonNo", buttonNo);
  fields("lCost", lCost)("sCostType", sCostType);
}

void UI_TwentyOneInsurance::BindButtons() {
  OnClick(*buttonYes, [] { Buy(); });
  OnClick(*buttonNo, [] { TellPlayer(FSMMessageType::MyCtrl_TwentyOneInsuranceNo); });
}

void UI_TwentyOneInsurance::Show() {
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  // Half the stake in whole numbers, so 25 gives 12. Buy works out the same sum and has to be
  // changed with it.
  ShowPrice(*lCost, *sCostType, Rules::BetNumber / 2);
  if (!GameDataSave::Has21InsuranceHints) {
    // The explanation comes up the first time only; the flag is kept with the save.
    GameDataSave::Has21InsuranceHints = true;
    uiInsuranceHints->Show();
  } else {
    // Needed because SetActiveWithChildren switched the hint on along with the panel.
    uiInsuranceHints->GetNode().SetActive(false);
  }
}

void UI_TwentyOneInsurance::Buy() {
  // With a short purse no answer is sent, so the panel stays and the hand goes on waiting for a
  // yes or a no.
  if (PayExtra(Rules::BetNumber / 2)) TellPlayer(FSMMessageType::MyCtrl_TwentyOneInsuranceYes);
}

// --- Game over

void UI_TwentyOneGameOver::Describe(Fields& fields) {
  MiniGameOverPage::Describe(fields);
  fields("lDescribe", lDescribe)("sTitle", sTitle);
}

void UI_TwentyOneGameOver::BindButtons() {
  OnClick(*buttonLeave, [this] {
    DisableButtons();
    // Show stopped time, and both ways off this page have to start it again.
    PlayState::SetTimeScale(1);
    GameCtrl::TwentyOneGameOverLeave();
  });
  OnClick(*buttonRetry, [this] {
    DisableButtons();
    PlayState::SetTimeScale(1);
    // The fade runs while the player's state blacks out the screen and clears the table for the
    // next hand.
    Hide(false);
    TellPlayer(FSMMessageType::MyCtrl_TwentyOneRetry);
  });
}

// The hand is over: play stands still until he deals again or leaves.
void UI_TwentyOneGameOver::Show() {
  PlayState::SetTimeScale(0);
  // Must run once for each hand, because it also counts the hand in the statistics through Report.
  UpdateState();
  EnableButtons();
  ShowPage(UIAnimationType::Alpha_Scale);
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &MiniGameOverPage::KeyEscapeClicked});
  OfferFreeReward();
  services::Ads().HideAllUIAds(true);
  ShowGameOverAds(TwentyOnFinishedTimesForAds, kFirstAdAt);
}

void UI_TwentyOneGameOver::UpdateState() {
  // The state has run CalculateGold by now, so both numbers are final; BetNumber includes a
  // double.
  ShowPayout(StakeCurrency(), Rules::WinNumber, Rules::BetNumber);
  PlayResultSound(Rules::WinNumber, Rules::BetNumber);
  Report();
  const Result result = Rules::GetTwentyOneVSresult();
  const Verdict verdict = VerdictOf(result);
  sTitle->SetSprite(verdict.title);
  sTitle->MakeNativeSize();
  lDescribe->SetText(verdict.describe);
  AndroidInteract::FlurryTouched(verdict.event, 1);
  if (IsWin(result) && GameCtrl::GetInstance()) {
    if (const MissionCtrl* missions = MissionCtrl::GetInstance()) {
      // Sent for wins alone: a push or an insured loss does not count for the mission.
      MessageDispatcher::DispatchMsg(-1, missions->Entity().ID(),
                                     FSMMessageType::Mission_SmallGameWin, MiniGameType::TwentyOne);
    }
  }
}

// Counts the finished hand for the daily quest, the achievements and the missions, whether it was
// won or lost. The blackjack achievement grows only when the player's blackjack won the hand.
void UI_TwentyOneGameOver::Report() {
  ++DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayBlackjack;
  AchievementRealtimeData& achievements = AchievementLoader::GetAchievementRealtimeData();
  ++achievements.play_blackjack_num;
  if (Rules::GetTwentyOneVSresult() == Result::PlayerBlackJack) ++achievements.get_blackjack_num;
  services::Hud().CheckButtonMissionScale();
  if (MissionCtrl* missions = MissionCtrl::GetInstance()) {
    missions->m_dMissionSpecialData.AddWinGoldNumber(Rules::WinNumber);
    missions->m_dMissionSpecialData.AddFinishRound(1, false);
  }
}

void UI_TwentyOneGameOver::Hide(bool enforce) {
  services::Ads().HideAllUIAds(true);
  if (UI_Manage* manager = UI_Manage::GetInstance())
    manager->PopInputEscapeLisener({*this, &MiniGameOverPage::KeyEscapeClicked});
  HidePage(enforce);
}

// --- The playing face

void UI_TwentyOnePlaying::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("uiGiveUp", uiGiveUp)("uiBet", uiBet)("uiInsurance", uiInsurance)("uiScore", uiScore);
  fields("uiHSD", uiHSD)("uiCalculate", uiCalculate)("buttonGiveUp", buttonGiveUp);
}

void UI_TwentyOnePlaying::BindButtons() {
  OnClick(*buttonGiveUp, [this] { AskToGiveUp(); });
  // The question box reports its answer through this callback: true to give up, false to play on.
  uiGiveUp->answer = [this](bool giveUp) { GiveUpAnswered(giveUp); };
}

void UI_TwentyOnePlaying::Show(TwentyOneWindows face) {
  PlayState::SetTimeScale(1);
  GetNode().SetActiveWithChildren(true);
  // Switching the frame on also switched on its panels. They go off again, and the stake panel
  // returns only for Playing_Bet; with the Null face the frame stays bare while the camera flies.
  for (Node* panel :
       {&uiScore->GetNode(), &uiBet->GetNode(), &uiInsurance->GetNode(), &uiHSD->GetNode()})
    panel->SetActive(false);
  uiGiveUp->Hide(true);
  uiCalculate->Hide(true);
  Overlay().Show(UICommonType::Coin_Gem, TopBarListener(UI_TwentyOne::CommonButtonClicked));
  if (face == TwentyOneWindows::Playing_Bet) uiBet->Show();
  EnableButtons();
  services::Ads().ShowUIAds(kPlayingAd);
}

void UI_TwentyOnePlaying::Hide() {
  // Their back-key handlers go with them.
  if (uiCalculate->IsShown()) uiCalculate->Hide(true);
  if (uiGiveUp->IsShown()) uiGiveUp->Hide(true);
  services::Ads().HideAllUIAds(true);
  // Leaves time stopped. The window's own Hide, which calls this, sets it running again as its
  // last step.
  PlayState::SetTimeScale(0);
  Overlay().Hide(UICommonType::Coin_Gem);
  GetNode().SetActive(false);
}

// Changes one part of the table at a time. Hiding one panel shows no other, except that
// HideBetShowScore swaps the stake for the score and ShowGameOver swaps the score for the result.
void UI_TwentyOnePlaying::SetWindowState(TwentyOneWindowState state) {
  switch (state) {
    case HideBetShowScore:
      uiBet->GetNode().SetActive(false);
      uiScore->GetNode().SetActiveWithChildren(true);
      // Draws the score at once with the stake just paid, before the first card arrives.
      return uiScore->UpdateScore(false);
    case ShowHSD:
    case ShowHS:
    case ShowS:
      return uiHSD->Show(state);
    case ShowInsurance:
      return uiInsurance->Show();
    case HideHSD:
      return uiHSD->GetNode().SetActive(false);
    case HideInsurance:
      return uiInsurance->GetNode().SetActive(false);
    case ShowGameOver:
      uiScore->GetNode().SetActive(false);
      return uiCalculate->Show();
  }
}

void UI_TwentyOnePlaying::KeyEscapeClicked() {
  // The back key only asks about giving up, and does nothing while the buttons are off, so it
  // cannot open the question twice.
  if (IsShown() && buttonEnable && buttonGiveUp->GetNode().IsLive()) buttonGiveUp->clicked.Emit();
}

void UI_TwentyOnePlaying::AskToGiveUp() {
  // The hand halts while the question is open; GiveUpAnswered starts time again for either answer.
  PlayState::SetTimeScale(0);
  DisableButtons();
  uiGiveUp->Show();
}

void UI_TwentyOnePlaying::GiveUpAnswered(bool giveUp) {
  if (giveUp) {
    services::Ads().HideAllUIAds(true);
    // Time has to run again before the flow is told, as the way out is played in timed steps.
    PlayState::SetTimeScale(1);
    uiGiveUp->Hide(true);
    // Nothing on the table may be played on the way out.
    UI_TwentyOne_Creator::Forward(&UI_TwentyOne::DisableButtons);
    GameCtrl::TwentyOneGameGiveUp();
    return;
  }
  // The table takes taps again once the question has faded out, not through it.
  PlayState::SetTimeScale(1);
  uiGiveUp->Hide(false, [frame = Ref(*this)] {
    // The table may have been hidden or removed during the fade, and then its buttons stay off.
    if (frame && frame->IsShown()) frame->EnableButtons();
  });
}

// All the panels of the hand, with the frame.
void UI_TwentyOnePlaying::EnableButtons() {
  MiniGamePage::EnableButtons();
  for (UIBase* panel : Panels()) {
    if (panel) panel->EnableButtons();
  }
}

void UI_TwentyOnePlaying::DisableButtons() {
  MiniGamePage::DisableButtons();
  // Goes over the panels as well as the frame, so a hidden panel cannot come back with live
  // buttons unless its own Show enables them.
  for (UIBase* panel : Panels()) {
    if (panel) panel->DisableButtons();
  }
}

// --- The window

void UI_TwentyOne::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiTwentyOneEnter", uiTwentyOneEnter)("uiTwentyOneShooting", uiTwentyOneShooting);
  fields("uiBlackjack", uiBlackjack)("uiBust", uiBust);
}

void UI_TwentyOne::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  PlayState::SetTimeScale(0);
  // The window must be opened with a UIToPara, which names the face and the window that asked for
  // it.
  uiPara = RequireParameter<UIToPara>(parameter);
  // Clears what an earlier showing left on; SetCurrentWindow then brings up the one face that is
  // wanted.
  for (Node* child : GetNode().Children()) child->SetActive(false);
  GetNode().SetActive(true);
  SetCurrentWindow(uiPara.showWhich, uiPara.whichCallMe);
}

void UI_TwentyOne::SetCurrentWindow(TwentyOneWindows face, UIWindows whichCallMe) {
  uiPara = {face, whichCallMe};
  // The enter page gets its top bar here, while the playing face puts up its own in Show.
  if (face == TwentyOneWindows::Ready2Enter) {
    Overlay().Show(UICommonType::Coin_Gem, TopBarListener(CommonButtonClicked));
    return uiTwentyOneEnter->Show(whichCallMe);
  }
  uiTwentyOneShooting->Show(face);
}

void UI_TwentyOne::SetWindowState(TwentyOneWindowState state) {
  uiPara.whichCallMe = UIWindows::TwentyOneUI;
  uiTwentyOneShooting->SetWindowState(state);
}

void UI_TwentyOne::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  // The enter page needs the window's node active to play its fade, so the node stays on in that
  // case. Otherwise the window goes off at once.
  if (uiPara.showWhich == TwentyOneWindows::Ready2Enter && uiTwentyOneEnter->IsShown()) {
    uiTwentyOneEnter->Hide();
  } else {
    GetNode().SetActive(false);
  }
  if (uiTwentyOneShooting->IsShown()) uiTwentyOneShooting->Hide();
  // Comes last because hiding the playing face stops time.
  PlayState::SetTimeScale(1);
}

void UI_TwentyOne::KeyEscapeClicked() {
  if (!GetNode().IsActive()) return;
  // The key goes to the face that is in view, and each face decides whether its button may answer.
  if (uiPara.showWhich == TwentyOneWindows::Ready2Enter)
    return uiTwentyOneEnter->KeyEscapeClicked();
  uiTwentyOneShooting->KeyEscapeClicked();
}

void UI_TwentyOne::CommonButtonClicked(UICommonButtons button) {
  OpenStoreFromTopBar(button, UIWindows::TwentyOneUI);
}

void UI_TwentyOne::EnableButtons() {
  UI_Window::EnableButtons();
  uiTwentyOneEnter->EnableButtons();
  uiTwentyOneShooting->EnableButtons();
}

void UI_TwentyOne::DisableButtons() {
  UI_Window::DisableButtons();
  uiTwentyOneEnter->DisableButtons();
  uiTwentyOneShooting->DisableButtons();
}

}  // namespace dw
