/*
 * Gives the overlay tests a wired game with the UI_Manage template under one root, and helpers
 * that act on it. Each finger helper takes a point in units, converts it to pixels, and steps
 * frames before it returns, so a test can check the outcome on its next line.
 */
#pragma once

#include "app/wiring.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui.h"
#include "game/core/device_tier.h"
#include "game/device/audio_controller.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "support/support.h"

namespace dw::test {

// The shipped overlay, with no window built. Points are in units.
class OverlayTest : public testing::Test {
 protected:
  explicit OverlayTest(IVec2 screen = {800, 480}) {
    Screen::SetSize(screen);
    WireGame({});
    DeviceTier::systemPerformance = SystemPerformance::low;
    Node::Create("audio").Add<AudioController>();
    root_ = Template::Load("UIPrefab/UI_Manage").Instantiate();
    StepFrames();
  }

  static UI_Manage& Manager() { return *UI_Manage::GetInstance(); }
  // The result is dereferenced at once, so the name must exist somewhere below the root.
  Node& Named(std::string_view name) const { return *Ref(root_->FindInSubtree(name)); }
  Node& Add(std::string_view path) const { return Template::Load(path).Instantiate(root_); }
  // The texts that show at and below a node, with a blank between them.
  static std::string TextsIn(Node& node) {
    std::string texts;
    for (const Label* label : node.GetAllInSubtree<Label>()) {
      // Labels that are not running are left out, so an empty result means that no text shows.
      if (label->IsRunning()) texts += (texts.empty() ? "" : " ") + label->Text();
    }
    return texts;
  }

  static void Down(Vec2 point, int finger = 0) {
    Input::FingerDown(finger, Ui::ToPixels(point));
    StepFrames();
  }
  static void Move(Vec2 point, int finger = 0) {
    Input::FingerMove(finger, Ui::ToPixels(point));
    StepFrames();
  }
  static void Up(int finger = 0) {
    Input::FingerUp(finger);
    StepFrames();
  }
  static void Tap(Vec2 point) {
    Down(point);
    Up();
  }
  static void PlayFor(float gameSeconds) {
    // Moves the play clock in one jump; the frames after it let components notice.
    GameCtrlData::Advance(gameSeconds);
    StepFrames();
  }

  Ref<Node> root_;
};

}  // namespace dw::test
