// The window of a mini-game that shows one of three pages at a time: the enter page, the page it is
// played on and the game over, named by the game's own enum in that order. The back key goes to the
// page on show, the three pages take clicks together with the window, and the top bar's gold and
// gem
// "+" open the store over it. Showing it freezes play and opens the page that the parameter names,
// through the game's own `SetCurrentWindow`. The game keeps its own pages, how each is opened and
// how the window is hidden:
//
//   class UI_Dart final : public MiniGameWindow<UI_Dart, DartWindows, UIWindows::DartUI,
//                                                UI_DartEnter, UI_DartShooting, UI_DartGameOver> {
#pragma once

#include <any>

#include "game/core/play_state.h"
#include "game/core/windows.h"
#include "game/minigames/frame/game_road.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_window.h"

namespace dw {

template <class Self, class Which, UIWindows kWindow, class Enter, class Playing, class Over>
class MiniGameWindow : public WindowOf<Self> {
  static_assert(static_cast<int>(Which::Ready2Enter) == 0 && static_cast<int>(Which::GameOver) == 2,
                "the pages in the order enter, playing, game over");

 public:
  void Show(const std::any& parameter) override {
    UI_Window::Show(parameter);
    PlayState::SetTimeScale(0);
    uiPara = RequireParameter<MiniGamePara<Which>>(parameter);
    static_cast<Self&>(*this).SetCurrentWindow(uiPara.showWhich, uiPara.whichCallMe);
  }
  void KeyEscapeClicked() override {
    if (!this->GetNode().IsActive()) return;
    switch (static_cast<int>(uiPara.showWhich)) {
      case 0:
        return enterPage->KeyEscapeClicked();
      case 1:
        return playingPage->KeyEscapeClicked();
      default:
        return overPage->KeyEscapeClicked();
    }
  }
  // Only the enter page has a way on that Enter stands in for.
  void KeyEnterClicked() override {
    if (this->GetNode().IsActive() && static_cast<int>(uiPara.showWhich) == 0) {
      enterPage->KeyEnterClicked();
    }
  }
  void EnableButtons() override {
    UI_Window::EnableButtons();
    SetPagesEnabled({enterPage.Get(), playingPage.Get(), overPage.Get()}, true);
  }
  void DisableButtons() override {
    UI_Window::DisableButtons();
    SetPagesEnabled({enterPage.Get(), playingPage.Get(), overPage.Get()}, false);
  }

  const MiniGamePara<Which>& Para() const { return uiPara; }
  // The bet on its enter page.
  PriceType GetBetType() const { return enterPage->GetBetType(); }
  int GetBetNumber() const { return enterPage->GetBetNumber(); }
  // The bet's currency; gold while there is no window.
  static PriceType BetType() {
    const Self* window = Self::GetInstance();
    return window ? window->GetBetType() : PriceType::Gold;
  }

 protected:
  MiniGameWindow(UIAnimationType animation, UI_Window::Play play)
      : WindowOf<Self>(animation, play) {}

  // The banners too: activating the window has switched them on with everything else.
  void HideEveryPage() {
    for (Node* child : this->GetNode().Children()) child->SetActive(false);
    this->GetNode().SetActive(true);
  }
  static void CommonButtonClicked(UICommonButtons button) { OpenStoreFromTopBar(button, kWindow); }

  // The bet, under the top bar's gold and gems.
  void ShowEnterPage(UIWindows whichCallMe) {
    Overlay().Show(UICommonType::Coin_Gem, TopBarListener(CommonButtonClicked));
    enterPage->Show(whichCallMe);
  }
  // The window is hidden from its enter page or its game over: that page animates out if it is
  // on show, and else the window goes at once; the other of the two goes at once.
  void HideFromEnterPage() {
    if (enterPage->IsShown()) {
      enterPage->Hide();
    } else {
      this->GetNode().SetActive(false);
    }
    if (overPage->IsShown()) overPage->Hide(true);
  }
  // `enforce`: the game over goes at once even while it is on show.
  void HideFromGameOver(bool enforce) {
    if (overPage->IsShown()) {
      overPage->Hide(enforce);
    } else {
      this->GetNode().SetActive(false);
    }
    if (enterPage->IsShown()) enterPage->Hide();
  }

  MiniGamePara<Which> uiPara;
  Ref<Enter> enterPage;
  Ref<Playing> playingPage;
  Ref<Over> overPage;
};

}  // namespace dw
