// The window of the shooting practice: the bet, the shooting page with its give-up question, and
// the game over. It stays built between games.
//
//   UI_Manage::Send(UMM_ShootPractice_Show, UISpPara{ShootPracticeWindows::Ready2Enter,
//                                                    UIWindows::PlayingUI});
#pragma once

#include "game/core/windows.h"
#include "game/minigames/frame/mini_game_window.h"
#include "game/minigames/frame/pages.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/words_hints.h"

namespace dw {

// The page where the stake of 50 is placed. kBet is a static constant, so it can be handed to the
// base constructor before any member of this class exists.
class UI_ShootPracticeEnter final : public MiniGameEnterPage {
 public:
  UI_ShootPracticeEnter() : MiniGameEnterPage(MiniGameType::ShootPractice, kBet) {}
  static constexpr int kBet = 50;

 private:
  void OnAccepted() override;
};

// Adds nothing to the shared give-up page beyond a type of its own.
class UI_ShootPracticeGiveUp final : public MiniGameGiveUpPage {};

// Two clocks work together here: one measures the round, the other decides when the label is
// refreshed. The end of the round is noticed at a refresh, not at the instant the countdown runs
// out.
class UI_ShootPracticeShooting final : public MiniGamePlayingPage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  void UpdateScore();
  // Restarts the countdown, shows it once and holds its display still.
  void SetRoundTimeLeft(float time);
  void SetRoundEnable(bool enable);

 private:
  void BindButtons() override;
  void OnUpdate() override;
  void UpdateTime();
  void GiveUp() override;

  FlexibleTimeRegulator m_tTimeRegulator;  // the round's countdown
  FlexibleTimeRegulator m_tUpdateTime;     // the refresh of its display
  Ref<TouchArea> buttonShoot;
  Ref<Label> lRountNum, lTimeLeft, lTargetScore, lCurScore;
};

class UI_ShootPracticeGameOver final : public MiniGameOverPage {
 public:
  UI_ShootPracticeGameOver() : MiniGameOverPage(UIAnimationType::Null) {}
  void Describe(Fields& fields) override;

 private:
  void UpdateState() override;
  void CheckMission() override;
  void Leave() override;
  void Retry() override;

  Ref<Label> lScore;
};

// The base is given the three page types, and its enterPage, playingPage and overPage are bound to
// them in Describe.
class UI_ShootPractice final
    : public MiniGameWindow<UI_ShootPractice, ShootPracticeWindows, UIWindows::ShootPracticeUI,
                            UI_ShootPracticeEnter, UI_ShootPracticeShooting,
                            UI_ShootPracticeGameOver> {
 public:
  UI_ShootPractice() : MiniGameWindow(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Hide(const std::any& parameter) override;
  void SetCurrentWindow(ShootPracticeWindows window, UIWindows whichCallMe);

  void ShowShootingRound();
  void ShowHeadshot();
  void ShowCombos();
  void ShowScoreAdd();
  void UpdateScore() { playingPage->UpdateScore(); }
  // ResetRoundTimeLeft shows the full time and freezes the display; SetRoundEnable(true) must
  // follow for the seconds to count down on screen and for the round to run out.
  void ResetRoundTimeLeft(float time) { playingPage->SetRoundTimeLeft(time); }
  void SetRoundEnable(bool enable) { playingPage->SetRoundEnable(enable); }

 private:
  Ref<UI_WordsHintAlpha> uiRounding, uiHeadshot, uiCombo, uiScoreAdd;
};

}  // namespace dw
