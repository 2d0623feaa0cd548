// What a player does when the interstitial covers the screen: waits out its countdown and taps the
// close button, then lifts the finger. Tests that tap their way through windows call it first.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_instance.h"
#include "game/ads/interstitial_panel.h"
#include "platform/host/host_sheets.h"
#include "support/support.h"

namespace dw::test {

inline void CloseInterstitial() {
  if (!AdsInstance::IsFullInterstitialShowing()) return;
  const Ref<ImmersiveInterstitialPanelCanvas> panel =
      AdsInstance::Instance()->interstitialPanelCanvas;
  const auto closable = [&] {
    return panel && panel->closeButton && panel->closeButton->IsRunning() &&
           panel->closeButton->IsTopHit();
  };
  // A sheet of the host's own, such as a purchase, lies over everything: he answers it first.
  const auto answerSheetThenClosable = [&] {
    if (IsSheetShowing()) {
      Input::KeyDown(Key::Back);
      Input::KeyUp(Key::Back);
    }
    return closable();
  };
  EXPECT_TRUE(StepUntil(answerSheetThenClosable, 10))
      << "the interstitial never offered its close button";
  if (!closable()) return;
  constexpr int kFinger = 7;
  Input::FingerDown(kFinger, panel->closeButton->CentreInPixels());
  StepFrames();
  Input::FingerUp(kFinger);
  EXPECT_TRUE(StepUntil([] { return Ui::IsInputEnabled(); }, 2));
}

}  // namespace dw::test
