/*
 * Gives the mini-game windows their shared page behaviour: binding and switching buttons, fading
 * in and out, taking the bet, asking before giving up, and closing a game with its payout and ads.
 * Buttons bound through OnClick land in one list, which EnableButtons and DisableButtons walk, so
 * a page goes live or dead as a whole. Back keys emit the button's own clicked signal and so take
 * the same path as a tap, sound included. Pages that stop play set the time scale to 0, and the
 * answer No or Leave sets it back to 1.
 */
#include "game/minigames/frame/pages.h"

#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/menus/seven_day/seven_day.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/frame/mini_game_info.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/hud.h"

namespace dw {
namespace {

constexpr std::string_view kGameOverAd = "ad_ui_smallgame_over";

}  // namespace

// --- Any page

void MiniGamePage::Describe(Fields& fields) { fields.Optional("uiAnimationCtrl", uiAnimationCtrl); }

void MiniGamePage::OnCreate() {
  if (!uiAnimationCtrl) uiAnimationCtrl = GetNode().Get<UI_AnimationCtrl>();
  BindButtons();
}

void MiniGamePage::OnClick(TouchArea& button, std::function<void()> action,
                           std::optional<AudioName> sound) {
  // Registration is what ties a button to the page's EnableButtons and DisableButtons; one
  // connected directly to its signal would stay live while the rest are off.
  buttons_.push_back(button);
  button.clicked.Connect(*this, [action = std::move(action), sound] {
    if (sound) PlayUiSound(*sound);
    action();
  });
}

void MiniGamePage::EnableButtons() {
  buttonEnable = true;
  for (TouchArea* button : buttons_) {
    if (button) button->SetEnabled(true);
  }
}

void MiniGamePage::DisableButtons() {
  buttonEnable = false;
  for (TouchArea* button : buttons_) {
    if (button) button->SetEnabled(false);
  }
}

void MiniGamePage::ShowPage(UIAnimationType animation) {
  // A call still waiting from an interrupted way out must not run at the end of this showing.
  gone_ = nullptr;
  GetNode().SetActiveWithChildren(true);
  if (uiAnimationCtrl) {
    // This callback runs when a later Hide has played out, so the page may be gone by then; the
    // Ref is tested first.
    uiAnimationCtrl->Show(animation, {}, [page = Ref(*this)] {
      if (!page) return;
      page->GetNode().SetActive(false);
      // gone_ is emptied before the call, so that gone may itself show or hide the page and set a
      // new gone_ without losing it.
      if (const std::function<void()> gone = std::exchange(page->gone_, nullptr)) gone();
    });
  }
}

void MiniGamePage::HidePage(bool enforce, std::function<void()> gone) {
  // With no animation to play, or a page already hidden, no end callback would come to run gone;
  // it is called here instead, before HidePage returns.
  if (enforce || !uiAnimationCtrl || !IsShown()) {
    gone_ = nullptr;
    if (uiAnimationCtrl) uiAnimationCtrl->Stop();
    GetNode().SetActive(false);
    if (gone) gone();
    return;
  }
  // Stored before Hide starts, for the callback given in ShowPage to pick up. A second animated
  // hide during the way out replaces the first one's call.
  gone_ = std::move(gone);
  uiAnimationCtrl->Hide(false);
}

// --- The enter page

void MiniGameEnterPage::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonBack", buttonBack).Optional("buttonAccept", buttonAccept)("buttonSub", buttonSub);
  fields("buttonAdd", buttonAdd)("lBetNum", lBetNum)("sBetType", sBetType);
  fields.Optional("priceType", priceType).Optional("initBet", initBet).Optional("minBet", minBet);
  fields.Optional("maxBet", maxBet).Optional("addNum", addNum);
}

void MiniGameEnterPage::BindButtons() {
  OnClick(
      *buttonBack, [this] { Back(); }, AudioName::ui_button_close);
  if (buttonAccept) OnClick(*buttonAccept, [this] { Accept(); });
  OnClick(*buttonSub, [this] { ChangeBet(-1); });
  OnClick(*buttonAdd, [this] { ChangeBet(1); });
}

void MiniGameEnterPage::Show(UIWindows whichCallMe) {
  whichCallMe_ = whichCallMe;
  PlayState::SetTimeScale(0);
  // Each showing starts from initBet again, so a bet raised last time is not carried over.
  curBet = initBet;
  ShowPage(UIAnimationType::Alpha_Scale);
  UpdateBet();
  // Comes after ShowPage because the first showing is what binds the buttons; before that the list
  // is empty and nothing would be enabled.
  EnableButtons();
  Overlay().uiBackMoneyBlood->EnableButtons();
}

void MiniGameEnterPage::UpdateBet() {
  sBetType->SetSprite(CurrencySprite(priceType));
  lBetNum->SetText(std::to_string(curBet));
}

void MiniGameEnterPage::KeyEscapeClicked() {
  if (buttonEnable && buttonBack->GetNode().IsLive() && buttonBack->IsEnabled())
    buttonBack->clicked.Emit();
}

void MiniGameEnterPage::KeyEnterClicked() {
  if (buttonEnable && buttonAccept && buttonAccept->IsTopHit()) buttonAccept->clicked.Emit();
}

void MiniGameEnterPage::Back() {
  const MiniGameInfo& info = InfoOf(game_);
  UI_Manage::Send(info.hide);
  Overlay().Hide(UICommonType::Coin_Gem);
  // The HUD's common parts and buttons come back just for a page opened from it; info.leave() runs
  // whoever opened it.
  if (whichCallMe_ == UIWindows::PlayingUI) {
    OnBackToHud();
    services::Hud().ShowUICommon();
    services::Hud().EnableButtons();
  }
  info.leave();
}

void MiniGameEnterPage::ChangeBet(int steps) {
  // With the default limits 50 to 500 and steps of 50, a minus at 50 gives 0 and is held at 50,
  // and a plus at 500 stays at 500. minBet must not exceed maxBet, or std::clamp is undefined.
  curBet = std::clamp(curBet + steps * addNum, minBet, maxBet);
  UpdateBet();
}

void MiniGameEnterPage::Accept() {
  const MiniGameInfo& info = InfoOf(game_);
  // An unpaid bet ends it here, with the page and its buttons as they were. Everything below
  // relies on the bet being paid, UpdateMoney included, which shows the purse after payment.
  if (!PayBet(priceType, curBet, info.window)) return;
  // The top bar stays up through the cut to the game, but its store is shut from here on, until
  // the HUD or this page comes back.
  UI_Manage::GetInstance()->CreatorOf(info.show).DisableButtons();
  Overlay().uiBackMoneyBlood->DisableButtons();
  Overlay().uiBackMoneyBlood->UpdateMoney();
  info.accept();
  OnAccepted();
}

// --- The give-up question

void MiniGameGiveUpPage::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonYes", buttonYes)("buttonNo", buttonNo);
}

void MiniGameGiveUpPage::BindButtons() {
  OnClick(*buttonYes, [this] { Answer(true); });
  OnClick(*buttonNo, [this] { Answer(false); });
}

void MiniGameGiveUpPage::Show() {
  ShowPage(UIAnimationType::Alpha_Scale);
  EnableButtons();
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &MiniGameGiveUpPage::KeyEscapeClicked});
}

void MiniGameGiveUpPage::Hide(bool enforce, std::function<void()> gone) {
  // The manager may already be gone when a page is hidden. The listener popped must name the same
  // object and method that Show pushed.
  if (UI_Manage* manager = UI_Manage::GetInstance())
    manager->PopInputEscapeLisener({*this, &MiniGameGiveUpPage::KeyEscapeClicked});
  HidePage(enforce, std::move(gone));
}

void MiniGameGiveUpPage::KeyEscapeClicked() {
  if (IsShown() && buttonEnable) buttonNo->clicked.Emit();
}

void MiniGameGiveUpPage::Answer(bool giveUp) {
  // Off before the answer is passed on, so a second tap or the back key during the fade cannot
  // answer again.
  DisableButtons();
  if (answer) answer(giveUp);
}

// --- The page a game is played on

void MiniGamePlayingPage::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("uiGiveUp", uiGiveUp)("buttonBack", buttonBack);
}

void MiniGamePlayingPage::BindButtons() {
  OnClick(
      *buttonBack, [this] { AskToGiveUp(); }, AudioName::ui_button_close);
  uiGiveUp->answer = [this](bool giveUp) { UIGiveUpButton(giveUp); };
}

void MiniGamePlayingPage::KeyEscapeClicked() {
  if (buttonEnable && buttonBack->GetNode().IsLive()) buttonBack->clicked.Emit();
}

void MiniGamePlayingPage::AskToGiveUp() {
  PlayState::SetTimeScale(0);
  // Must come before uiGiveUp->Show(): this page's DisableButtons switches off the question's
  // buttons too, and Show then turns them on again.
  DisableButtons();
  uiGiveUp->Show();
}

void MiniGamePlayingPage::UIGiveUpButton(bool giveUp) {
  // Yes returns with the time scale still 0 and the question still up; the game's GiveUp takes
  // over from there.
  if (giveUp) return GiveUp();
  PlayState::SetTimeScale(1);
  uiGiveUp->Hide(false, [page = Ref(*this)] {
    // By the time the question has faded, the page may be destroyed or hidden, and a hidden page
    // must keep its buttons off.
    if (page && page->IsShown()) page->EnableButtons();
  });
}

void MiniGamePlayingPage::EnableButtons() {
  MiniGamePage::EnableButtons();
  if (uiGiveUp) uiGiveUp->EnableButtons();
}

void MiniGamePlayingPage::DisableButtons() {
  MiniGamePage::DisableButtons();
  if (uiGiveUp) uiGiveUp->DisableButtons();
}

// --- Game over

void MiniGameOverPage::Describe(Fields& fields) {
  MiniGamePage::Describe(fields);
  fields("buttonLeave", buttonLeave)("buttonRetry", buttonRetry);
  fields("lBetNum", lBetNum)("lWinNum", lWinNum)("sBetType", sBetType)("sWinType", sWinType);
}

void MiniGameOverPage::BindButtons() {
  OnClick(*buttonLeave, [this] {
    PlayState::SetTimeScale(1);
    Leave();
  });
  OnClick(*buttonRetry, [this] { Retry(); });
}

void MiniGameOverPage::Show() {
  PlayState::SetTimeScale(0);
  ShowPage(animation_);
  // Where the payout is part of UpdateState, it is in the purse before the missions are counted
  // and before OfferFreeReward looks at the gold.
  UpdateState();
  EnableButtons();
  CheckMission();
  if (beforeAds_ == BeforeAds::OfferFreeReward) {
    OfferFreeReward();
  } else {
    services::Ads().HideAllUIAds(true);
  }
  ShowGameOverAds(MiniGameFinishedTimesForAds, 1);
}

void MiniGameOverPage::Hide(bool enforce) {
  services::Ads().HideAllUIAds(true);
  HidePage(enforce);
}

void MiniGameOverPage::ShowPayout(PriceType currency, int& winNumber, int betNumber) {
  // winNumber goes in as the sum won and comes out as the sum paid, so the label and the game's
  // own record agree with the purse.
  winNumber = PayWinnings(currency, winNumber);
  Overlay().uiBackMoneyBlood->UpdateMoney();
  sBetType->SetSprite(CurrencySprite(currency));
  sWinType->SetSprite(CurrencySprite(currency));
  lBetNum->SetText(std::to_string(betNumber));
  lWinNum->SetText(std::to_string(winNumber));
}

void MiniGameOverPage::KeyEscapeClicked() {
  if (!services::Ads().IsFullInterstitialShowing() && AndroidInteract::isFullScreenSmallShowing())
    AndroidInteract::hideFullScreenSmall();
}

void MiniGameOverPage::PlayResultSound(int winNumber, int betNumber) {
  // Getting the bet back counts as a win: 50 won on a bet of 50 plays win, 50 won on a bet of 100
  // plays lose.
  PlayUiSound(winNumber < betNumber ? AudioName::lose : AudioName::win);
}

void MiniGameOverPage::OfferFreeReward() {
  if (!UI_FreeReward::ShouldOffer()) return;
  // The lambda captures nothing on purpose: it is a temporary, destroyed while the routine is
  // still suspended, and captures would go with it.
  StartRoutine([]() -> Routine {
    // Real seconds, since play is frozen under this page. The purse is read after the wait, so
    // gold gained meanwhile can call the offer off.
    co_await RealSeconds(UI_FreeReward::kDelaySeconds);
    if (GameDataSave::Gold <= UI_FreeReward::kPurseAtMost)
      UI_Manage::Send(UI_Manage_Message::UMM_FreeReward_Show);
  }());
}

void MiniGameOverPage::ShowGameOverAds(int& finishedTimes, int firstAdAt) {
  constexpr float kAdDelay = 0.1f;
  ++finishedTimes;
  if (finishedTimes >= firstAdAt && AndroidInteract::CanShowFullScreen()) {
    // A pointer to the caller's counter is kept until OnUpdate resets it, so the counter must
    // outlive the wait; a static one does. With firstAdAt 1, the very first finished game
    // qualifies. While no full-screen ad can be shown, the count keeps rising.
    waitingCounter_ = &finishedTimes;
    adWait_.ResetPeriodTime(kAdDelay);
  } else {
    services::Ads().ShowUIAds(kGameOverAd);
  }
}

void MiniGameOverPage::OnUpdate() {
  if (!adWait_.IsTimeEnd()) return;
  adWait_.DisableRegulator();
  if (waitingCounter_) *std::exchange(waitingCounter_, nullptr) = 0;
  // The count is already back at 0 here, whether or not the ad appears. If it does not, the page's
  // slot is filled instead, unless the page was hidden during the wait.
  if (!AndroidInteract::showFullScreenSmall() && IsShown()) services::Ads().ShowUIAds(kGameOverAd);
}

}  // namespace dw
