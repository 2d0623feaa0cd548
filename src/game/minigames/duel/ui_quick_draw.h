// The window of the quick-draw duel: the bet, the shooting page with its tap area, can-shoot marker
// and give-up question, and the game over. It stays built between duels.
//
//   UI_Manage::Send(UMM_QuickDraw_Show, UIQrPara{QuickDrawWindows::Ready2Enter,
//                                                UIWindows::PlayingUI});
#pragma once

#include "game/core/windows.h"
#include "game/minigames/frame/mini_game_window.h"
#include "game/minigames/frame/pages.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/common/words_hints.h"
#include "game/overlay/widgets/ui_following.h"

namespace dw {

// The bet page: the constructor hands the shared enter page this game and its fixed bet, and only
// the analytics on acceptance are added.
class UI_QuickDrawEnter final : public MiniGameEnterPage {
 public:
  UI_QuickDrawEnter() : MiniGameEnterPage(MiniGameType::QuickDraw, kBet) {}
  static constexpr int kBet = 100;

 private:
  void OnAccepted() override;
};

class UI_QuickDrawGiveUp final : public MiniGameGiveUpPage {};

class UI_QuickDrawShooting final : public MiniGamePlayingPage {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  // The label is written only here, so this has to be called again whenever currentRound changes
  // during play.
  void UpdateShowingState();

  void SetCanShootUiActive(bool active);
  void SetCanShootUiTarget(Node* target, Camera* worldCamera);
  void SetCanShootUiCanShoot(bool canShoot);
  void SetMyJoystickEnable(bool enable);

 private:
  void BindButtons() override;
  void GiveUp() override;

  Ref<TouchArea> buttonFullScreen;
  Ref<Label> lRountNum;
  Ref<Sprite> SpriteCanShoot;
  Ref<UIFollowing> canShootFollow;
};

// The private overrides are hooks for the shared game-over page, filled here with the duel's
// figures and its GameCtrl commands.
class UI_QuickDrawGameOver final : public MiniGameOverPage {
 public:
  UI_QuickDrawGameOver() : MiniGameOverPage(UIAnimationType::Null) {}
  void Describe(Fields& fields) override;

 private:
  void UpdateState() override;
  void CheckMission() override;
  void Leave() override;
  void Retry() override;

  Ref<Label> lRound;
};

// Outside code reaches the shooting page through the forwarding methods here, as the page itself
// is a protected member of the base.
class UI_QuickDraw final
    : public MiniGameWindow<UI_QuickDraw, QuickDrawWindows, UIWindows::QuickDrawUI,
                            UI_QuickDrawEnter, UI_QuickDrawShooting, UI_QuickDrawGameOver> {
 public:
  UI_QuickDraw() : MiniGameWindow(UIAnimationType::Null, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Hide(const std::any& parameter) override;
  // The opener is kept in uiPara for every page, but only the enter page is handed it.
  void SetCurrentWindow(QuickDrawWindows window, UIWindows whichCallMe);

  void ShowShootingRound();
  void UpdateShowingState() { playingPage->UpdateShowingState(); }
  void ShowReady();
  void ShowShootingFire();
  void ShowMissShoot();
  // Opening the shooting page hides this marker, so it has to be switched on after
  // SetCurrentWindow(Shooting), not before.
  void SetCanShootUiActive(bool active) { playingPage->SetCanShootUiActive(active); }
  void SetCanShootUiTarget(Node* target, Camera* worldCamera) {
    playingPage->SetCanShootUiTarget(target, worldCamera);
  }
  void SetCanShootUiCanShoot(bool canShoot) { playingPage->SetCanShootUiCanShoot(canShoot); }
  // Hiding the shooting page takes the joystick away, but showing the page does not bring it: it
  // has to be asked for here.
  void SetMyJoystickEnable(bool enable) { playingPage->SetMyJoystickEnable(enable); }

 private:
  // HideEveryPage switches the banners off along with the pages, so a banner must be played after
  // the page change.
  Ref<UI_WordsHintAlpha> uiRounding, uiFire, uiReady, uiTouchResult, uiShootMiss;
};

}  // namespace dw
