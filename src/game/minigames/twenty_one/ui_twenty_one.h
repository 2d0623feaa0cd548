// The window of the card table. Its enter face greets the player at the table, with a help page;
// its playing face stays up for the whole game and holds the panels of a hand: the stake, the
// score, hit, stand and double-down, insurance with its first-time hint, the give-up question and
// the game over. It pays the stake, the double-down and the insurance, and the prize at the end.
//
//   UI_Manage::Send(UMM_TwentyOne_Show, UIToPara{TwentyOneWindows::Ready2Enter,
//                                                UIWindows::PlayingUI});
//   UI_TwentyOne_Creator::Forward(&UI_TwentyOne::SetWindowState, TwentyOneWindowState::ShowHSD);
#pragma once

#include "engine/ui/slider.h"
#include "game/core/windows.h"
#include "game/minigames/frame/pages.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/words_hints.h"

namespace dw {

NAMED_ENUM(TwentyOneWindowState, HideBetShowScore, ShowHSD, ShowHS, ShowS, ShowInsurance, HideHSD,
           HideInsurance, ShowGameOver);

class UI_TwentyOneHelp final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;
  void Show();
  void KeyEscapeClicked();

 private:
  void BindButtons() override;
  void Close();

  Ref<TouchArea> buttonBack;
};

class UI_TwentyOneEnter final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  void Show(UIWindows whichCallMe);
  void Hide() { HidePage(false); }
  // Back, but only while its buttons can be used: not once Play has been pressed.
  void KeyEscapeClicked();

 private:
  void BindButtons() override;
  void Back();
  void PlayGame();

  UIWindows whichCallMe_ = UIWindows::PlayingUI;
  Ref<UI_TwentyOneHelp> uiHelp;
  Ref<TouchArea> buttonBack, buttonPlay, buttonHelp;
};

// The stake of the next hand, which is offered again at the next.
class UI_TwentyOneBet final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  PriceType GetBetType() const { return priceType; }
  int GetBetNumber() const { return curBet; }

 private:
  void BindButtons() override;
  void UpdateBet(bool moveKnob);
  void ChangeBet(int steps);
  void KnobMoved(float value);
  void PayBet();

  Ref<TouchArea> buttonAdd, buttonSub, buttonBet;
  Ref<Label> lBetNum;
  Ref<Sprite> sBetType;
  Ref<Slider> uiScrollBar;
  bool ShouldChangeBar = true;
  PriceType priceType = PriceType::Gold;
  int minBet = 100, maxBet = 2000, addNum = 100, curBet = 100;
};

// The totals of both hands, and under the player's the stake that rides on his.
class UI_TwentyOneScore final : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateScore(bool finish);

 private:
  Ref<Label> lPlayerScore, lDealerScore, lStakeNum;
  Ref<Sprite> sStakeType;
};

class UI_TwentyOnePlaying_HSD final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;
  void Show(TwentyOneWindowState state);

 private:
  void BindButtons() override;
  static void Hit();
  static void Double();

  Ref<TouchArea> buttonStand, buttonHit, buttonDouble;
  Ref<Node> doubleCost;
  Ref<Label> lCost;
  Ref<Sprite> sCostType;
};

// Explains insurance the first time that it is offered, and holds play until it is read.
class UI_TwentyOneInsuranceHints final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;
  void Show();
  void KeyEscapeClicked();

 private:
  void BindButtons() override;
  void Close();

  Ref<TouchArea> buttonBack, buttonGet;
};

class UI_TwentyOneInsurance final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;
  void Show();

 private:
  void BindButtons() override;
  static void Buy();

  Ref<UI_TwentyOneInsuranceHints> uiInsuranceHints;
  Ref<TouchArea> buttonYes, buttonNo;
  Ref<Label> lCost;
  Ref<Sprite> sCostType;
};

class UI_TwentyOneGiveUp final : public MiniGameGiveUpPage {};

class UI_TwentyOneGameOver final : public MiniGameOverPage {
 public:
  // Its own count of finished hands, for the full-screen ad from the third on.
  static inline int TwentyOnFinishedTimesForAds = 0;
  static constexpr int kFirstAdAt = 3;

  void Describe(Fields& fields) override;
  void Show() override;
  void Hide(bool enforce);

 private:
  void BindButtons() override;
  void UpdateState() override;
  static void Report();

  Ref<Label> lDescribe;
  Ref<Sprite> sTitle;
};

class UI_TwentyOnePlaying final : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  void Show(TwentyOneWindows face);
  void Hide();
  void SetWindowState(TwentyOneWindowState state);
  void UpdateScore(bool finish) { uiScore->UpdateScore(finish); }
  PriceType GetBetType() const { return uiBet->GetBetType(); }
  void KeyEscapeClicked();
  void EnableButtons() override;
  void DisableButtons() override;

 private:
  void BindButtons() override;
  void AskToGiveUp();
  void GiveUpAnswered(bool giveUp);
  std::array<UIBase*, 5> Panels() const {
    return {uiGiveUp, uiBet, uiInsurance, uiHSD, uiCalculate};
  }

  Ref<UI_TwentyOneGiveUp> uiGiveUp;
  Ref<UI_TwentyOneBet> uiBet;
  Ref<UI_TwentyOneInsurance> uiInsurance;
  Ref<UI_TwentyOneScore> uiScore;
  Ref<UI_TwentyOnePlaying_HSD> uiHSD;
  Ref<UI_TwentyOneGameOver> uiCalculate;
  Ref<TouchArea> buttonGiveUp;
};

class UI_TwentyOne final : public WindowOf<UI_TwentyOne> {
 public:
  UI_TwentyOne() : WindowOf(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void SetCurrentWindow(TwentyOneWindows face, UIWindows whichCallMe);
  void SetWindowState(TwentyOneWindowState state);
  void UpdateScore(bool finish) { uiTwentyOneShooting->UpdateScore(finish); }
  PriceType GetBetType() const { return uiTwentyOneShooting->GetBetType(); }
  void ShowBlackjack() { uiBlackjack->PlayAppearAni(kBannerSeconds); }
  void ShowBust() { uiBust->PlayAppearAni(kBannerSeconds); }
  void KeyEscapeClicked() override;
  void EnableButtons() override;
  void DisableButtons() override;

  const UIToPara& Para() const { return uiPara; }
  // The top bar's add buttons open the store, for this window.
  static void CommonButtonClicked(UICommonButtons button);

 private:
  static constexpr float kBannerSeconds = 1;

  UIToPara uiPara;
  Ref<UI_TwentyOneEnter> uiTwentyOneEnter;
  Ref<UI_TwentyOnePlaying> uiTwentyOneShooting;
  Ref<UI_WordsHintAlpha> uiBlackjack, uiBust;
};

using UI_TwentyOne_Creator = WindowCreator<UI_TwentyOne>;

}  // namespace dw
