/*
 * Runs the title menu: its buttons, its red points, its banner and the launch sequence. OnUpdate
 * drives the launch as a small state machine: fake loading, then the full-screen ad, then the
 * daily bonus or the sale offer, with static flags that let each part happen once in a run. The
 * banner depends on two more static flags, whether the menu is showing and whether something lies
 * over it, which Show, Hide and the overlay hooks keep up to date. Buttons share one click clock,
 * so that two quick presses cannot open two windows.
 */
#include "game/menus/main_menu.h"

#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/achievements.h"
#include "game/data/limited_offers.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/device/scene_ctrl.h"
#include "game/device/scene_download.h"
#include "game/menus/availability.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

constexpr std::string_view AdUIMain = "ad_ui_main";

// Names the menu as the caller in the message, as each window opened over it expects.
void OpenOverMenu(UI_Manage_Message show) { UI_Manage::Send(show, UIWindows::MainMenu); }

void OpenSaleOffer() {
  AndroidInteract::FlurryTouched(FlurryType::LTO_show, 1);
  OpenOverMenu(UMM_SaleOffer_Show);
}

// By then the menu has been drawn behind it.
Routine HideFakeLoadingNextFrame() {
  co_await NextFrame();
  AndroidInteract::disableFakeLoading();
}

}  // namespace

void UI_MainMenu::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiLogoScroll", uiLogoScroll)("objectButtoNStart", objectButtoNStart);
  fields("buttonSetting", buttonSetting)("buttonDailyBonus", buttonDailyBonus);
  fields("buttonSaleOffer", buttonSaleOffer)("buttonStart", buttonStart);
  fields("buttonMoreGame", buttonMoreGame)("buttonAchievement", buttonAchievement);
  fields("buttonStore", buttonStore)("MoregamePoint", MoregamePoint);
  fields("AchievementPoint", AchievementPoint)("SevenBonusPoint", SevenBonusPoint);
}

// These flags are static and outlive the window, so destroying the menu does not reset them.
void UI_MainMenu::ForgetRun() {
  ShouldShowBigAds = ShouldShowDailyBonues = FirstLoadingGame = true;
  isMenuShowing = isOverlayOpen = false;
}

// --- Coming and going

// Not in OnCreate: every window is built during the boot, long before the menu is seen.
void UI_MainMenu::OnStart() {
  if (!GameDataSave::HasPlayedTutorial) {
    SetTutorialStep(UIMianMenuTutorialStep::Setp_ClickStart);
    AndroidInteract::FlurryTouched(FlurryType::guide_1_enter_game, 1);
  }
  // Cleared as it is read, so a menu built later in the same run stays in Null and skips the
  // launch.
  if (std::exchange(FirstLoadingGame, false)) curState = MainMenuStates::ShowingFakeLoading;
  if (!MathfVec::ServeTimeReady()) AndroidInteract::ResetServeTime();
}

void UI_MainMenu::OnDestroy() {
  // The flag is static: left true, it would let the overlay hooks bring up the banner for a menu
  // that is gone.
  isMenuShowing = false;
  WindowOf::OnDestroy();
}

void UI_MainMenu::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  CheckSaleOffer();
  // The point invites a first press, so it goes once the button has been used, and also before the
  // tutorial or without a network.
  if (GameDataSave::ClickedMoregames || !GameDataSave::HasPlayedTutorial || !IsNetworkReachable()) {
    MoregamePoint->SetActive(false);
  }
  UpdateAchievementPoint();
  UpdateSevenBonusPoint();
  uiLogoScroll->ResetScrolling();

  isMenuShowing = true;
  isOverlayOpen = false;
  // Before the tutorial is played ShowMainAd refuses every time, so there is no sense in retrying.
  if (!ShowMainAd() && GameDataSave::HasPlayedTutorial) {
    // Showing the menu again replaces a retry still under way instead of adding a second.
    StopRoutines("RetryMainAd");
    StartRoutine(RetryMainAd(), "RetryMainAd");
  }
}

void UI_MainMenu::Hide(const std::any& parameter) {
  isMenuShowing = false;
  services::Ads().HideAllUIAds(true);
  UI_Window::Hide(parameter);
}

void UI_MainMenu::AnimationOutFinished() {
  // lift_ is set only while the hint is up, so for a player past the tutorial this does nothing.
  if (lift_) SetTutorialStep(UIMianMenuTutorialStep::Finish);
  UI_Window::AnimationOutFinished();
}

void UI_MainMenu::SetTutorialStep(UIMianMenuTutorialStep step) {
  constexpr int kAboveBackdrop = 22;
  if (step == UIMianMenuTutorialStep::Setp_ClickStart) {
    Overlay().uiTutorial->SetTutorialShow(TutorialStep::MainMenuStart);
    // A panel of its own gives the button a depth apart from the rest of the menu; destroying it
    // in the Finish step undoes that.
    lift_ = objectButtoNStart->Add<Panel>();
    lift_->SetDepth(kAboveBackdrop);
  } else {
    Overlay().uiTutorial->Hide();
    Destroy(lift_);
  }
}

// --- Buttons

void UI_MainMenu::BindButtons() {
  OnSpacedClick(*buttonSetting, [] { OpenOverMenu(UMM_Setting_Show); });
  OnSpacedClick(*buttonDailyBonus, [] {
    AndroidInteract::ResetServeTime();
    OpenOverMenu(UMM_SevenDaily_Show);
  });
  OnSpacedClick(*buttonSaleOffer, OpenSaleOffer);
  // Start is wired without a sound because ButtonStartClicked plays one itself, after it knows
  // that no download is needed.
  OnConfirm(*buttonStart, Spaced([this] { ButtonStartClicked(); }, std::nullopt), std::nullopt);
  OnSpacedClick(*buttonMoreGame, [this] { OpenMoreGames(); });
  OnSpacedClick(*buttonAchievement, [] { OpenOverMenu(UMM_Achievement_Show); });
  OnSpacedClick(
      *buttonStore, [this] { OpenShop(); }, std::nullopt);
}

void UI_MainMenu::OnSpacedClick(Button& button, std::function<void()> action,
                                std::optional<AudioName> sound) {
  OnClick(button, Spaced(std::move(action), sound), std::nullopt);
}

std::function<void()> UI_MainMenu::Spaced(std::function<void()> action,
                                          std::optional<AudioName> sound) {
  constexpr double kDeafSeconds = 0.1;
  return [this, action = std::move(action), sound] {
    // Real time, so a frozen or slowed game does not stretch the wait. After a press at 10.00, one
    // at 10.05 on any spaced button is dropped and one at 10.20 acts. The clock's starting value
    // of -1 lets a press at time 0 through.
    if (Time::Real() - LastButtonClickedTime < kDeafSeconds) return;
    LastButtonClickedTime = Time::Real();
    if (sound) PlayUiSound(*sound);
    action();
  };
}

void UI_MainMenu::ButtonStartClicked() {
  GameScenes scene = GameSceneCtrl::GetSceneFromID(GameDataSave::CurrentSceneID);
  // Leaves before anything has changed: the menu stays up behind the download window.
  if (GameSceneDownload::NeedDownloadScene(scene)) {
    UI_Manage::Send(UMM_Downloading_Show,
                    UIDownloadPara{scene, SceneState::ForFighting, DownloadingCall::MainMenu});
    return;
  }
  if (!GameDataSave::HasPlayedTutorial) {
    AndroidInteract::FlurryTouched(FlurryType::guide_2_press_start, 1);
  }
  PlayState::SetTimeScale(1);
  services::Ads().SetLogGameTimeTypeStart(LogGameTimeType::MainGame);
  PlayUiSound(AudioName::ui_button_normal);
  // The menu goes and the loading screen comes up before the scene is asked for, so the change of
  // scene happens behind it.
  UI_Manage::Send(UMM_MainMenu_Hide);
  Overlay().Show(UICommonType::Loading);
  // The weakest phones are sent to the bar whatever scene was saved, with the village noted as the
  // last fighting scene. The download check above was made for the saved scene.
  if (DeviceTier::IsVeryBadPhone()) {
    GameSceneCtrl::lastFightingScene = GameScenes::NoviceVillage;
    scene = GameScenes::Bar;
  }
  GameSceneCtrl::LoadingScene(scene, SceneState::ForFighting);
}

void UI_MainMenu::OpenMoreGames() {
  if (MoregamePoint->IsActive()) {
    MoregamePoint->SetActive(false);
    GameDataSave::ClickedMoregames = true;
  }
  AndroidInteract::showMoreGames();
}

void UI_MainMenu::OpenShop() {
  // Both refusals come before the menu is hidden; otherwise the player would be left with neither
  // menu nor shop.
  if (DeviceTier::IsVeryBadPhone()) return ApologiseForShop();
  if (!CheckShopExists()) return;
  PlayUiSound(AudioName::ui_button_normal);
  UI_Manage::Send(UMM_MainMenu_Hide);
  UI_Manage::Send(UMM_Shop_Show, ShopParam{ShopWindow::Clothes, UIWindows::MainMenu, {}});
}

void UI_MainMenu::KeyEscapeClicked() {
  // One press does one thing: it closes a host ad if there is one, else it goes to the host during
  // the fake loading, else it asks whether to quit.
  if (!GetNode().IsActive() || ClosedHostAd()) return;
  if (curState == MainMenuStates::ShowingFakeLoading) return AndroidInteract::hideFullScreenSmall();
  OpenOverMenu(UMM_Exit_Show);
}

// --- What waits for the player

bool UI_MainMenu::CheckSaleOffer() {
  if (!GetNode().IsActive()) return false;
  const bool onSale = LimitedOfferLoader::CanShowSaleOffer();
  buttonSaleOffer->GetNode().SetActiveWithChildren(onSale);
  return onSale;
}

void UI_MainMenu::UpdateAchievementPoint() {
  if (!buttonAchievement->GetNode().IsActive()) return;
  AchievementPoint->SetActive(AchievementLoader::GetCanReward());
}

void UI_MainMenu::UpdateSevenBonusPoint() {
  if (!buttonDailyBonus->GetNode().IsActive()) return;
  SevenBonusPoint->SetActive(CanRewardDailyBonus() && GameDataSave::HasPlayedTutorial);
}

bool UI_MainMenu::CanRewardDailyBonus() {
  // The server's day is compared only once its time is known. Until then no bonus is due.
  return MathfVec::ServeTimeReady() &&
         GameDataSave::DailuBonusRewardDay != MathfVec::GetServeDayTime();
}

// --- The banner

void UI_MainMenu::OnOverlayShow() {
  if (!isMenuShowing) return;
  // Set before the banner is hidden, so that a running RetryMainAd cannot bring it back over the
  // opened window.
  isOverlayOpen = true;
  services::Ads().HideAllUIAds(true);
}

void UI_MainMenu::OnOverlayHide() {
  isOverlayOpen = false;
  if (isMenuShowing) ShowMainAd();
}

bool UI_MainMenu::ShowMainAd() {
  // The ad call stands last because it is the one that puts the banner up; the tests before it
  // must all pass first. The result tells RetryMainAd whether to go on.
  return GameDataSave::HasPlayedTutorial && !UI_Common_Loading::IsLoadingActive && !isOverlayOpen &&
         services::Ads().ShowUIAds(AdUIMain);
}

Routine UI_MainMenu::RetryMainAd() {
  constexpr int kAttempts = 20;
  constexpr float kSecondsBetween = 1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    co_await GameSeconds(kSecondsBetween);
    // Ends as soon as the menu is left or the banner is up, and gives up after 20 tries a second
    // apart.
    if (!isMenuShowing || ShowMainAd()) co_return;
  }
}

// --- The launch sequence

void UI_MainMenu::OnUpdate() {
  constexpr float kFakeLoadingSeconds = 5;
  if (curState == MainMenuStates::ShowingFakeLoading) {
    // Measured on the host's run time rather than from the menu's start, so time already spent
    // booting counts towards the 5 seconds.
    if (AndroidInteract::GetCurrentRunTime() >= kFakeLoadingSeconds) EndFakeLoading();
  } else if (curState == MainMenuStates::ShowingFullScreen && m_tTimeRegulator.IsTimeEnd()) {
    // The game's own interstitial freezes play outside the stack; a window opened beneath it
    // would restore that frozen scale when it closes.
    if (AndroidInteract::isFullScreenSmallShowing() ||
        services::Ads().IsFullInterstitialShowing()) {
      // Something still covers the screen, so the timer is started again and the question is put
      // once more at its next end.
      return m_tTimeRegulator.ReEnableRegulator();
    }
    m_tTimeRegulator.DisableRegulator();
    // The polling is switched off first, and the flag is spent by this one attempt, even if no
    // window opens.
    if (std::exchange(ShouldShowDailyBonues, false)) OpenDailyWindow();
  }
}

void UI_MainMenu::EndFakeLoading() {
  constexpr float kAdPollSeconds = 0.4f;
  PlayUiSound(AudioName::music_main);
  StartRoutine(HideFakeLoadingNextFrame());
  // Leaving the loading state here keeps OnUpdate from ending it again on the next frame.
  curState = MainMenuStates::Null;
  // The flag is spent even when the tutorial has not been played. The state then stays Null, so
  // this run's launch brings neither the ad nor the daily window.
  if (std::exchange(ShouldShowBigAds, false) && GameDataSave::HasPlayedTutorial) {
    AndroidInteract::showFullScreenSmall();
    curState = MainMenuStates::ShowingFullScreen;
    m_tTimeRegulator.ResetPeriodTime(kAdPollSeconds);
  }
}

void UI_MainMenu::OpenDailyWindow() {
  // A quick Start may have left the menu while the launch's ad was up: a window opened now would
  // freeze the play that is loading, behind its loading screen.
  if (!isMenuShowing) return;
  const int today = MathfVec::GetNativeDayTime();
  // The bonus goes first, and the offer gets its turn only when no bonus is due.
  if (CanRewardDailyBonus()) {
    OpenOverMenu(UMM_SevenDaily_Show);
    curState = MainMenuStates::ShowingSevenDaily;
  } else if (GameDataSave::LTO_ShowDay != today && CheckSaleOffer()) {
    // Noted only when the offer really opens, so a day on which there was none to show is not used
    // up. The device's day counts here, the server's for the bonus.
    GameDataSave::LTO_ShowDay = today;
    OpenSaleOffer();
    curState = MainMenuStates::ShowingSaleOffer;
  }
}

}  // namespace dw
