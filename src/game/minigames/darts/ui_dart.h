// The window of darts: the bet with the choice of one or two players, the shooting page with its
// score panels and give-up question, and the game over. Presses and drags on its own full-screen
// area, under the shooting page, are the finger that holds and throws the dart.
//
//   UI_Manage::Send(UMM_Dart_Show, UIDartPara{DartWindows::Ready2Enter, UIWindows::PlayingUI});
#pragma once

#include "game/core/windows.h"
#include "game/minigames/darts/dart_ctrl.h"
#include "game/minigames/frame/mini_game_window.h"
#include "game/minigames/frame/pages.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/words_hints.h"
#include "game/overlay/controls/camera_drag.h"

namespace dw {

class UI_DartEnter final : public MiniGameEnterPage {
 public:
  UI_DartEnter() : MiniGameEnterPage(MiniGameType::Dart, kBet) {}
  void Describe(Fields& fields) override;
  static constexpr int kBet = 100;

  int GetPlayerNumber() const { return curPlayersNum; }

 private:
  void BindButtons() override;
  void OnAccepted() override;
  void Choose(int players);

  Ref<TouchArea> buttonOnePlayer, buttonTwoPlayer;
  int curPlayersNum = 1;
};

class UI_DartGiveUp final : public MiniGameGiveUpPage {};

// One player's score: what is still to make, and this turn's darts.
class UI_DartShootingPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateState(TeamColor color);

 private:
  Ref<Label> lLeftNum, lScore1, lScore2, lScore3;
};

class UI_DartShooting final : public MiniGamePlayingPage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  void UpdateState();
  // The finger on the full-screen area.
  void OnPress(bool pressed);
  void OnDrag(Vec2 delta);

 private:
  void AskToGiveUp() override;
  void GiveUp() override;

  Ref<UI_DartShootingPlayer> uiRedPlayer, uiBluePlayer;
  Ref<Label> lRound;
};

class UI_DartGameOver final : public MiniGameOverPage {
 public:
  UI_DartGameOver() : MiniGameOverPage(UIAnimationType::Alpha_Scale, BeforeAds::OfferFreeReward) {}
  void Describe(Fields& fields) override;

 private:
  void UpdateState() override;
  void CheckMission() override;
  void Leave() override;
  void Retry() override;

  Ref<Label> lTitle, lDescribe;
};

class UI_Dart final : public MiniGameWindow<UI_Dart, DartWindows, UIWindows::DartUI, UI_DartEnter,
                                            UI_DartShooting, UI_DartGameOver> {
 public:
  UI_Dart() : MiniGameWindow(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Hide(const std::any& parameter) override;
  void SetCurrentWindow(DartWindows window, UIWindows whichCallMe);

  int GetPlayerNumber() const { return enterPage->GetPlayerNumber(); }
  // One player while there is no window.
  static int PlayerNumber() { return GetInstance() ? GetInstance()->GetPlayerNumber() : 1; }
  void ShowShootingRound();
  void ShowCurrentScore();
  void ShowRoundScore();
  void UpdateShootingState() { playingPage->UpdateState(); }

 private:
  Ref<UI_WordsHintAlpha> uiRounding, uiCurrentScore, uiRoundScore;
  Ref<UI_ForCameraRotate> uiForDrag;
};

}  // namespace dw
