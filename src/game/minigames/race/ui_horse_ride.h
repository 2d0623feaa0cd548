// The window of the horse race: the stake at the post, the riding page with the clock, the next
// medal's limit, the sprint button and the give-up question, and the game over. It stays built
// between races.
//
//   UI_Manage::Send(UMM_HorseRide_Show, UIHrPara{HorseRideWindows::Ready2Enter,
//                                                UIWindows::PlayingUI});
#pragma once

#include <optional>

#include "game/core/regulators.h"
#include "game/core/windows.h"
#include "game/data/mini_games.h"
#include "game/minigames/frame/mini_game_window.h"
#include "game/minigames/frame/pages.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/words_hints.h"

namespace dw {

class UI_HorseRideEnter final : public MiniGameEnterPage {
 public:
  UI_HorseRideEnter() : MiniGameEnterPage(MiniGameType::HorseRide, kBet) {}
  static constexpr int kBet = 100;

 private:
  void OnAccepted() override;
  // The race is the game that takes the minimap over, so its way back also gives the HUD its
  // minimap with the icons.
  void OnBackToHud() override;
};

class UI_HorseRideGiveUp final : public MiniGameGiveUpPage {};

class UI_HorseRideRiding final : public MiniGamePlayingPage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  // The sprint button with the page's; the question keeps its own.
  void EnableButtons() override;
  void DisableButtons() override;

  void StartRideTime();
  void ArriveDestination();
  // Game seconds since "Go!" while the clock runs, else the time it stopped at.
  float GetCostTime() const;
  bool IsRunning() const { return RideStart; }
  void SetCurrentHorseSprint(float fill) { horseSprint->SetFillAmount(fill); }

 private:
  void BindButtons() override;
  void OnUpdate() override;
  void UpdateTimeShow();
  void GiveUp() override;
  void PressSprint(bool pressed);
  void BindJoystick();

  Ref<Button> buttonHorseSprint;
  Ref<Label> lUsedTime, lRewardTimeHint, lRewardTime;
  Ref<Sprite> horseSprint;
  FlexibleTimeRegulator m_tUpdateTime;
  bool RideStart = false;
  double StartTime = 0;
  float costTime = 0;
  std::optional<RideGameOriData> rideOriData;
};

class UI_HorseRideGameOver final : public MiniGameOverPage {
 public:
  void Describe(Fields& fields) override;

 private:
  void UpdateState() override { Settlement(); }
  void Settlement();
  void CheckMission() override;
  void Leave() override;
  void Retry() override;

  Ref<Label> Title, Describe1, Describe2;
};

class UI_HorseRide final
    : public MiniGameWindow<UI_HorseRide, HorseRideWindows, UIWindows::HorseRideUI,
                            UI_HorseRideEnter, UI_HorseRideRiding, UI_HorseRideGameOver> {
 public:
  UI_HorseRide() : MiniGameWindow(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Hide(const std::any& parameter) override;
  void SetCurrentWindow(HorseRideWindows window, UIWindows whichCallMe);

  void ShowReady();
  void ShowGo();
  UI_HorseRideRiding& RidingPage() const { return *playingPage; }

 private:
  Ref<UI_WordsHintAlpha> uiReady, uiGo;
};

// How the race's states reach the window, which may not exist: each call then does nothing, or
// gives the default named beside it.
struct UI_HorseRide_Creator {
  static PriceType GetBetType();  // gold
  static int GetBetNumber();      // 0
  static void SetCurrentWindow(HorseRideWindows window, UIWindows whichCallMe);
  static void ShowReady();
  static void ShowGo();
  static void StartRideTime();
  static float GetCostTime();  // 10000
  static void ArriveDestination();
  static void SetCurrentHorseSprint(float fill);
};

}  // namespace dw
