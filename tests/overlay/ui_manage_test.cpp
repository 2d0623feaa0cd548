/*
 * Checks how UI_Manage opens, stacks, closes and destroys windows, using two small dialogs in
 * place of the real pause and dart windows. Launch wires the game, registers the dialogs, supplies
 * templates under the real paths and creates the manager for a given device tier. Tests then send
 * show and hide messages or press Back, and look at the windows, at the creators' state and at the
 * time scale, which is 0 while a dialog is open.
 */
#include "game/overlay/ui_manage.h"

#include "app/wiring.h"
#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "game/core/device_tier.h"
#include "game/device/audio_controller.h"
#include "support/support.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using test::StepFrames;
using test::StepSeconds;

int finishedFades = 0;

// The hide message is a template parameter so that Lower and Upper are separate types, each with
// its own instance and creator. A click on the button and the back key lead to the same message.
template <UI_Manage_Message kHide>
class Dialog final : public WindowOf<Dialog<kHide>> {
 public:
  Dialog() : WindowOf<Dialog>(UIAnimationType::Alpha, UI_Window::Play::Frozen) {}

  void AnimationOutFinished() override {
    // The count is a global, so nothing of the window itself is touched after the base class has
    // finished with it.
    UI_Window::AnimationOutFinished();
    ++finishedFades;
  }

 private:
  void BindButtons() override {
    // The base class depends on kHide, so its members are found only through this->, and Require
    // needs the word template before its angle bracket.
    this->OnBack(this->GetNode().template Require<Button>(), [] { UI_Manage::Send(kHide); });
  }
};
using Lower = Dialog<UMM_Pause_Hide>;
using Upper = Dialog<UMM_Dart_Hide>;

void Launch(SystemPerformance tier) {
  WireGame({});
  // The templates name these types as components, so they must be registered before a window is
  // built.
  RegisterComponent("Lower", &MakeComponent<Lower>);
  RegisterComponent("Upper", &MakeComponent<Upper>);
  // The fade lasts 0.25 seconds, so a wait of 0.3 in the tests outlasts it.
  const auto window = [](std::string type) {
    return R"({"components": {"Panel": {}, "Button": {"size": 50}, "UI_AnimationCtrl": {},
        "TweenAlpha": {"duration": 0.25, "enabled": false}, ")" +
           type + R"(": {}}})";
  };
  test::AddResources(
      {{"UIPrefab/UI_Pause.json", window("Lower")}, {"UIPrefab/UI_Dart.json", window("Upper")}});
  DeviceTier::systemPerformance = SystemPerformance::low;
  Node::Create("audio").Add<AudioController>();
  UI_Manage& manager = Node::Create("manager").Add<UI_Manage>();
  // Only these two windows are of interest, so no other is built.
  if (tier != SystemPerformance::low) manager.CreatorOf(UMM_Pause_Show).willDestroy = false;
}

void PressBack() {
  Input::KeyDown(Key::Back);
  Input::KeyUp(Key::Back);
  // Two frames are far shorter than the fade, so a window that fades is still showing when this
  // returns.
  StepFrames(2);
}

TEST(WindowManager, TheBackKeyClosesOneWindowAtATimeAndPlayResumesAfterTheLast) {
  Launch(SystemPerformance::High);
  UI_Manage::Send(UMM_Pause_Show);
  UI_Manage::Send(UMM_Dart_Show);
  PressBack();
  EXPECT_TRUE(Lower::GetInstance()->IsOpen());
  // The closing window takes no more clicks, though it shows until its fade is over.
  EXPECT_FALSE(Upper::GetInstance()->GetNode().Require<Button>().IsEnabled());
  EXPECT_TRUE(WindowCreator<Upper>::IsShowing());
  StepSeconds(0.3);
  EXPECT_FALSE(WindowCreator<Upper>::IsShowing());
  // The lower dialog is still open and holds time at 0.
  EXPECT_EQ(Time::Scale(), 0);

  PressBack();
  // Play resumes as soon as the last window closes, without waiting for the fade.
  EXPECT_EQ(Time::Scale(), 1);
  UI_Manage::Send(UMM_Pause_Show);  // during its fade-out, which must not switch it off
  StepSeconds(0.3);
  EXPECT_TRUE(WindowCreator<Lower>::IsShowing());
}

TEST(WindowManager, AWindowShownTwiceClosesAtOneBackAndLetsPlayRun) {
  Launch(SystemPerformance::High);
  UI_Manage::Send(UMM_Pause_Show);
  // A second show must not put the window on the back stack twice, or freeze time twice.
  UI_Manage::Send(UMM_Pause_Show);
  PressBack();
  EXPECT_FALSE(Lower::GetInstance()->IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(WindowManager, TheWeakestTierDestroysAWindowInItsOwnClickButKeepsMiniGames) {
  Launch(SystemPerformance::low);
  EXPECT_FALSE(Lower::GetInstance());
  // With no instance to ask, Forward answers false.
  EXPECT_FALSE(WindowCreator<Lower>::Forward(&Lower::IsOpen));
  for (int round = 1; round <= 2; ++round) {
    UI_Manage::Send(UMM_Pause_Show);
    PressBack();
    EXPECT_FALSE(Lower::GetInstance());
    // No wait for a fade here: on this tier the finish comes within PressBack, and once a round.
    EXPECT_EQ(finishedFades, round);
  }
  UI_Manage::Send(UMM_Dart_Show);
  PressBack();
  EXPECT_TRUE(Upper::GetInstance());
}

TEST(WindowManager, AListenerBeneathTheTopStaysAndDoesNothingOnceItsWindowIsGone) {
  Launch(SystemPerformance::low);
  UI_Manage::Send(UMM_Pause_Show);
  UI_Manage::Send(UMM_Dart_Show);
  // Closes the lower window while the upper one is on top, so its back listener is left buried in
  // the stack.
  UI_Manage::Send(UMM_Pause_Hide);
  PressBack();
  EXPECT_FALSE(Upper::GetInstance()->IsOpen());
  // This press meets the listener of the window that is gone.
  PressBack();
  // No expectation follows: the messages only have to be taken without harm.
  UI_Manage::Send(UMM_NULL);
  UI_Manage::Send(static_cast<UI_Manage_Message>(53));
}

TEST(WindowManager, AMissingTemplateIsOnlyAWarning) {
  const test::LogCapture log;
  UICreator creator(Node::Create("manager"), "UI_Nothing");
  // Both calls must get by without a window, since the template cannot be loaded.
  creator.Show({});
  creator.Hide({});
  EXPECT_TRUE(log.Has("forget make a UIPrefab/UI_Nothing prefab in Resources folder"));
}

}  // namespace
}  // namespace dw
