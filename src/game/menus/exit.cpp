/*
 * Asks whether to leave the game, in a window made of two halves. OnUpdate polls for a small
 * full-screen ad, and SetTopDownState slides the halves apart while one shows and together when it
 * has gone.
 */
#include "game/menus/exit.h"

#include "engine/shell/application.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/services/banners.h"

namespace dw {
namespace {

// Starts from wherever the half is now, so a change in mid-slide causes no jump. With atOnce both
// ends are the target and the tween is left disabled, so nothing slides.
void MoveHalf(TweenPosition& tween, Vec2 target, bool atOnce) {
  tween.from = atOnce ? target : Vec2(tween.GetNode().LocalPosition());
  tween.to = target;
  tween.Restart();
  tween.SetEnabled(!atOnce);
}

}  // namespace

void UI_Exit::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonNo", buttonNo)("buttonYes", buttonYes)("buttonMoreGame", buttonMoreGame);
  fields("topPosTween", topPosTween)("topTopPos", topTopPos)("topMidPos", topMidPos);
  fields("downPosTween", downPosTween)("downDownPos", downDownPos)("downMidPos", downMidPos);
}

void UI_Exit::BindButtons() {
  // It closes without the window manager, so it takes back the manager's notice itself.
  OnBack(*buttonNo, [this] {
    services::Banners().OnOverlayHide();
    Hide({});
  });
  OnClick(*buttonYes, [] {
    GameDataSave::SaveDatas();
    Application::Quit();
  });
  OnClick(*buttonMoreGame, AndroidInteract::showMoreGames);
}

void UI_Exit::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  // The halves may still be apart from the last showing, so they are put together without a slide.
  SetTopDownState(TopDownPosState::Middle, true);
}

void UI_Exit::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  AndroidInteract::hideFullScreenSmall();
}

void UI_Exit::OnUpdate() {
  const TopDownPosState wanted = AndroidInteract::isFullScreenSmallShowing()
                                     ? TopDownPosState::TopDown
                                     : TopDownPosState::Middle;
  // Only a change starts the tweens; restarting them every frame would keep them from getting
  // anywhere.
  if (wanted != topDownState) SetTopDownState(wanted, false);
}

void UI_Exit::SetTopDownState(TopDownPosState state, bool enforce) {
  const bool together = state == TopDownPosState::Middle;
  MoveHalf(*topPosTween, together ? topMidPos : topTopPos, enforce);
  MoveHalf(*downPosTween, together ? downMidPos : downDownPos, enforce);
  topDownState = state;
}

}  // namespace dw
