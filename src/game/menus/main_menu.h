// The title menu, over the village. The first one of a run also plays the launch sequence: the
// music, the launch interstitial, and then the seven-day bonus or a special offer.
#pragma once

#include "engine/ui/panel.h"
#include "game/overlay/common/logo_scroll.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_MainMenu final : public WindowOf<UI_MainMenu> {
 public:
  UI_MainMenu() : WindowOf(UIAnimationType::Alpha, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override;
  void KeyEscapeClicked() override;

  // Enters the saved scene, or offers its download.
  void ButtonStartClicked();
  // Shows the offer's button only while there is an offer, and says whether there is.
  bool CheckSaleOffer();
  void UpdateAchievementPoint();
  void UpdateSevenBonusPoint();
  static bool CanRewardDailyBonus();

  // The banner makes room for whatever opens over the menu.
  static void OnOverlayShow();
  static void OnOverlayHide();
  static bool ShowMainAd();

  // A new run shows the fake loading, the launch's advertisement and the day's bonus again.
  static void ForgetRun();

 private:
  enum class MainMenuStates {
    ShowingFakeLoading,
    Null,
    ShowingFullScreen,
    ShowingSevenDaily,
    ShowingSaleOffer
  };
  enum class UIMianMenuTutorialStep { Setp_ClickStart, Finish };

  void BindButtons() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Like OnClick, but deaf for a moment after any of the menu's buttons has acted.
  void OnSpacedClick(Button& button, std::function<void()> action,
                     std::optional<AudioName> sound = AudioName::ui_button_normal);
  std::function<void()> Spaced(std::function<void()> action, std::optional<AudioName> sound);
  void OpenMoreGames();
  void OpenShop();
  void SetTutorialStep(UIMianMenuTutorialStep step);
  Routine RetryMainAd();

  void EndFakeLoading();
  void OpenDailyWindow();

  Ref<UI_LogoScroll> uiLogoScroll;
  Ref<Button> buttonSetting, buttonDailyBonus, buttonSaleOffer, buttonStart, buttonMoreGame,
      buttonAchievement, buttonStore;
  Ref<Node> MoregamePoint, AchievementPoint, SevenBonusPoint;
  Ref<Node> objectButtoNStart;

  Ref<Panel> lift_;  // holds Start above the backdrop of the first-launch hint
  MainMenuStates curState = MainMenuStates::Null;
  FlexibleRealTimeRegulator m_tTimeRegulator;
  double LastButtonClickedTime = -1;

  static inline bool ShouldShowBigAds = true;
  static inline bool ShouldShowDailyBonues = true;
  static inline bool FirstLoadingGame = true;
  static inline bool isMenuShowing = false;
  static inline bool isOverlayOpen = false;
};

using UI_MainMenu_Creator = WindowCreator<UI_MainMenu>;

}  // namespace dw
