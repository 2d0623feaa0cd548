// The window of the shooting practice: the bet, the shooting page with its give-up question, and
// the game over. It stays built between games.
//
//   UI_Manage::Send(UMM_ShootPractice_Show, UISpPara{ShootPracticeWindows::Ready2Enter,
//                                                    UIWindows::PlayingUI});
#pragma once

#include "game/core/windows.h"
#include "game/minigames/frame/pages.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/words_hints.h"

namespace dw {

class UI_ShootPracticeEnter final : public MiniGameEnterPage {
 public:
  UI_ShootPracticeEnter() : MiniGameEnterPage(MiniGameType::ShootPractice, kBet) {}
  static constexpr int kBet = 50;

 private:
  void OnAccepted() override;
};

class UI_ShootPracticeGiveUp final : public MiniGameGiveUpPage {};

class UI_ShootPracticeShooting final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  void UpdateScore();
  // Restarts the countdown, shows it once and holds its display still.
  void SetRoundTimeLeft(float time);
  void SetRoundEnable(bool enable);
  void KeyEscapeClicked();
  void EnableButtons() override;
  void DisableButtons() override;

 private:
  void BindButtons() override;
  void OnUpdate() override;
  void UpdateTime();
  void AskToGiveUp();
  void UIGiveUpButton(bool giveUp);

  FlexibleTimeRegulator m_tTimeRegulator;  // the round's countdown
  FlexibleTimeRegulator m_tUpdateTime;     // the refresh of its display
  Ref<UI_ShootPracticeGiveUp> uiGiveUp;
  Ref<TouchArea> buttonBack, buttonShoot;
  Ref<Label> lRountNum, lTimeLeft, lTargetScore, lCurScore;
};

class UI_ShootPracticeGameOver final : public MiniGameOverPage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide(bool enforce);

 private:
  void BindButtons() override;
  void UpdateState();
  static void CheckMission();
  void Retry();

  Ref<TouchArea> buttonLeave, buttonRetry;
  Ref<Label> lBetNum, lWinNum, lScore;
  Ref<Sprite> sBetType, sWinType;
};

class UI_ShootPractice final : public WindowOf<UI_ShootPractice> {
 public:
  UI_ShootPractice() : WindowOf(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void SetCurrentWindow(ShootPracticeWindows window, UIWindows whichCallMe);
  void KeyEscapeClicked() override;
  void EnableButtons() override;
  void DisableButtons() override;

  PriceType GetBetType() const { return uiSpReady->GetBetType(); }
  int GetBetNumber() const { return uiSpReady->GetBetNumber(); }
  void ShowShootingRound();
  void ShowHeadshot();
  void ShowCombos();
  void ShowScoreAdd();
  void UpdateScore() { uiSpShooting->UpdateScore(); }
  void ResetRoundTimeLeft(float time) { uiSpShooting->SetRoundTimeLeft(time); }
  void SetRoundEnable(bool enable) { uiSpShooting->SetRoundEnable(enable); }

  const UISpPara& Para() const { return uiPara; }

 private:
  void HideEveryPage();
  static void CommonButtonClicked(UICommonButtons button);

  UISpPara uiPara;
  Ref<UI_ShootPracticeEnter> uiSpReady;
  Ref<UI_ShootPracticeShooting> uiSpShooting;
  Ref<UI_ShootPracticeGameOver> uiSpGameOver;
  Ref<UI_WordsHintAlpha> uiRounding, uiHeadshot, uiCombo, uiScoreAdd;
};

}  // namespace dw
