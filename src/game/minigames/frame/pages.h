// The pages that the five mini-games' windows share: a base for any page, the enter page with its
// bet, the give-up question and the base of the game-over pages. A game derives a thin type from
// each, so that its template names its own pages:
//
//   class UI_ShootPracticeEnter final : public MiniGameEnterPage {
//    public:
//     UI_ShootPracticeEnter() : MiniGameEnterPage(MiniGameType::ShootPractice, 50) {}
//   };
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/audio_names.h"
#include "game/core/item_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/core/regulators.h"
#include "game/core/windows.h"
#include "game/overlay/ui_animation_ctrl.h"
#include "game/overlay/ui_window.h"

namespace dw {

class MiniGamePage : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  void EnableButtons() override;
  void DisableButtons() override;
  bool IsShown() const { return GetNode().IsActive(); }

 protected:
  void OnCreate() override;
  // Binds its buttons when it is first shown.
  virtual void BindButtons() {}
  // The sound, if any, comes before the action.
  void OnClick(TouchArea& button, std::function<void()> action,
               std::optional<AudioName> sound = AudioName::ui_button_normal);

  // Activates it with all its children and animates it in; its way out ends hidden.
  void ShowPage(UIAnimationType animation);
  // At once, or animated out. `gone` is called once it has gone; showing it again, or hiding it
  // at once, before its way out has ended drops the call.
  void HidePage(bool enforce, std::function<void()> gone = {});

  Ref<UI_AnimationCtrl> uiAnimationCtrl;
  bool buttonEnable = false;

 private:
  std::vector<Ref<TouchArea>> buttons_;
  std::function<void()> gone_;
};

// The bet, and the way into the game or back to free play.
class MiniGameEnterPage : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  // Freezes play and offers the bet anew, with the top bar's store open beside it.
  void Show(UIWindows whichCallMe);
  void Hide() { HidePage(false); }
  // Back, but only while its buttons can be used: once the bet is paid it is too late.
  void KeyEscapeClicked();
  // Accept, where a tap on it would press it; a game begun by other buttons has none.
  void KeyEnterClicked();

  PriceType GetBetType() const { return priceType; }
  int GetBetNumber() const { return curBet; }

 protected:
  MiniGameEnterPage(MiniGameType game, int bet) : game_(game), initBet(bet), curBet(bet) {}
  // After the bet was paid and the game was begun; for the game's analytics.
  virtual void OnAccepted() {}
  // Back to the HUD that opened it, beside its common parts and buttons.
  virtual void OnBackToHud() {}
  // A page that starts its game by other buttons than Accept binds them too.
  void BindButtons() override;
  // Pays the bet, or opens the store on a short purse, and begins the game.
  void Accept();

 private:
  void UpdateBet();
  void Back();
  void ChangeBet(int steps);

  const MiniGameType game_;
  UIWindows whichCallMe_ = UIWindows::PlayingUI;
  Ref<TouchArea> buttonBack, buttonAccept, buttonSub, buttonAdd;
  Ref<Label> lBetNum;
  Ref<Sprite> sBetType;
  PriceType priceType = PriceType::Gold;
  // Every game may be played for as little as 50, whatever it first offers.
  int initBet, minBet = 50, maxBet = 500, addNum = 50, curBet;
};

// "Give up?" over a game that is being played. It holds the back key while it shows, for No.
class MiniGameGiveUpPage : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  // Yes or no.
  std::function<void(bool giveUp)> answer;

  void Show();
  void Hide(bool enforce, std::function<void()> gone = {});
  void KeyEscapeClicked();

 private:
  void BindButtons() override;
  void Answer(bool giveUp);

  Ref<TouchArea> buttonYes, buttonNo;
};

// The page the duel, the practice, darts or the race is played on: its back button, and the back
// key, freeze play and ask "Give up?"; No lets play run on where it was, and Yes ends the game the
// game's own way. The question's buttons go with the page's, and after No the page's come back
// only once the question has faded out, so that no tap meant for it reaches the game.
class MiniGamePlayingPage : public MiniGamePage {
 public:
  void Describe(Fields& fields) override;

  void KeyEscapeClicked();
  void EnableButtons() override;
  void DisableButtons() override;

 protected:
  void BindButtons() override;
  virtual void AskToGiveUp();
  // The answer was Yes: the question is still up, and play still stands.
  virtual void GiveUp() {}

  Ref<MiniGameGiveUpPage> uiGiveUp;
  Ref<TouchArea> buttonBack;

 private:
  void UIGiveUpButton(bool giveUp);
};

// What every game-over page does beside showing its result: the bet and the winnings in the
// bet's currency, Leave and Retry, and the ads. The duel, the practice, darts and the race show it
// the same way; twenty-one keeps its own way in and its own buttons.
class MiniGameOverPage : public MiniGamePage {
 public:
  // Shared by the duel, the practice, darts and the race; twenty-one has its own.
  static inline int MiniGameFinishedTimesForAds = 0;

  void Describe(Fields& fields) override;

  // Freezes play, brings the page in with the result and the winnings paid, and then counts the
  // game for the missions and for the ads.
  virtual void Show();
  void Hide(bool enforce);
  // Closes the host's full-screen ad if that is up, and does nothing else.
  void KeyEscapeClicked();

 protected:
  // What comes between the game's missions and its ads: the playing page's ads are taken down,
  // or a poor purse may be offered the free reward.
  enum class BeforeAds { HidePlayingAds, OfferFreeReward };
  explicit MiniGameOverPage(UIAnimationType animation = UIAnimationType::Alpha_Scale,
                            BeforeAds beforeAds = BeforeAds::HidePlayingAds)
      : animation_(animation), beforeAds_(beforeAds) {}

  // The game's result on the page, its payout among it.
  virtual void UpdateState() {}
  // The daily quests, achievements, analytics and mission of a finished game.
  virtual void CheckMission() {}
  // Back to free play, and the same game anew; play runs again before either.
  virtual void Leave() {}
  virtual void Retry() {}
  void BindButtons() override;

  // Pays what was won into the purse the bet came from, keeping in `winNumber` what was paid, and
  // shows it beside the bet.
  void ShowPayout(PriceType currency, int& winNumber, int betNumber);
  // Counts a finished game, and from `firstAdAt` finished games on asks for the host's full-screen
  // ad; the page's own ad slot stands in when there is none.
  void ShowGameOverAds(int& finishedTimes, int firstAdAt);
  static void PlayResultSound(int winNumber, int betNumber);
  // Where the free reward may be offered, a moment later a poor purse is shown it.
  void OfferFreeReward();
  // A page that waits on more than the ad calls this from its own.
  void OnUpdate() override;

  Ref<TouchArea> buttonLeave, buttonRetry;
  Ref<Label> lBetNum, lWinNum;
  Ref<Sprite> sBetType, sWinType;

 private:
  const UIAnimationType animation_;
  const BeforeAds beforeAds_;
  FlexibleRealTimeRegulator adWait_;
  int* waitingCounter_ = nullptr;
};

}  // namespace dw
