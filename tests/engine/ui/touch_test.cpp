/*
 * Checks which touch area a finger reaches and which events it then gets. Most tests use two
 * overlapping buttons, press and move fingers over them, and compare the recorded events with one
 * string, so the order counts as well. Positions are given in units but drags are reported in
 * pixels, two to the unit. The switch that turns input off is shared by the whole interface, so
 * tests that go on to use it must turn it back on.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"

namespace dw::test {
namespace {

class Touches : public UiTest {
 protected:
  // B lies over the right half of A.
  Touches() {
    Build(R"({"name": "A", "components": {"Widget": {"size": [200, 100]}, "Button": {}}},
             {"name": "B", "position": [100, 0], "components": {"Button": {"size": [200, 100]}}})");
    Listen({"A", "B"});
  }

  // Gives the name of the topmost area at a point in units, or an empty string if there is none.
  static std::string HitAt(Vec2 point) {
    const TouchArea* hit = Ui::TopHit(Ui::ToPixels(point));
    return hit ? hit->GetNode().Name() : "";
  }
};

TEST_F(Touches, EachFingerStaysWithTheAreaThatItPressed) {
  Down({-50, 0}, 0);
  Down({50, 0}, 1);
  // Finger 0 ends over B, yet its events still go to A. It has moved 200 units, reported as 400
  // pixels, which is too far for a click; finger 1 moves 4 pixels and still clicks.
  Move({150, 0}, 0);
  Move({52, 0}, 1);
  StepFrames(3);
  Up(0);
  Up(1);
  EXPECT_EQ(TakeEvents(), "A down, B down, A by 400, B by 4, A up, B up, B click");
}

TEST_F(Touches, TheTopHitFollowsDepthClippingAndSwitches) {
  EXPECT_EQ(HitAt({50, 0}), "B");
  Panel& panel = Named("A").Add<Panel>();
  panel.SetDepth(22);
  EXPECT_EQ(HitAt({50, 0}), "A");
  EXPECT_FALSE(Get<Button>("B").IsTopHit());
  // The clip reaches 30 from the middle of A, so the point at 50 is cut off and falls through to
  // B, though A's panel is still the higher one.
  panel.clipSize = {60, 60};
  EXPECT_EQ(HitAt({50, 0}), "B");
  Destroy(panel);
  EXPECT_EQ(HitAt({10, 0}), "B");

  Get<Button>("B").SetEnabled(false);
  EXPECT_EQ(HitAt({50, 0}), "A");
  // The point lies inside the rectangle of 200 by 100, near its corner, but outside the round
  // shape.
  Get<Button>("A").round = true;
  EXPECT_EQ(HitAt({90, 45}), "");
  // An area scaled to nothing cannot be hit, even at a point that it covered before.
  Named("A").SetLocalScale(Vec3(0));
  EXPECT_EQ(HitAt({50, 0}), "");
}

TEST_F(Touches, WhatIsReachableIsWhatEachAreaSaysOfItselfInTheOrderOfTheTree) {
  const auto reachable = [] {
    std::string names;
    for (const TouchArea* area : Ui::Reachable()) names += area->GetNode().Name();
    return names;
  };
  const auto topHits = [&] {
    std::string names;
    for (const char* name : {"A", "B"}) {
      if (Named(name).Require<TouchArea>().IsTopHit()) names += name;
    }
    return names;
  };
  // The changes add up, each starting from what the last one left. That is why B, moved clear of A
  // in the third, stays reachable in the fourth although it is put at a lower depth.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"B", [] {}},  // the edge of B covers the middle of A
      {"A", [&] { Named("A").Add<Panel>().SetDepth(22); }},
      {"AB", [&] { Named("B").SetLocalPosition(Vec3(300, 0, 0)); }},
      {"AB", [&] { Named("B").Add<Panel>().SetDepth(10); }},  // beneath A, but later in the tree
      {"A", [&] { Get<Button>("B").touchable = false; }},
      {"", [] { Ui::SetInputEnabled(false); }}};
  for (const auto& [expected, change] : changes) {
    change();
    EXPECT_EQ(reachable(), expected);
    // The list of reachable areas and the question put to each area must agree after each change.
    EXPECT_EQ(reachable(), topHits());
  }
  Ui::SetInputEnabled(true);

  // One spot on A, one on B, which is no longer touchable, and one off the screen, so the joint
  // answer is compared for hits and misses alike.
  const std::vector<Vec2> spots{Ui::ToPixels({-50, 0}), Ui::ToPixels({300, 0}), {-1, -1}};
  std::vector<TouchArea*> oneByOne;
  for (const Vec2& spot : spots) oneByOne.push_back(Ui::TopHit(spot));
  EXPECT_EQ(Ui::TopHits(spots), oneByOne);
  EXPECT_EQ(oneByOne[0], &Get<Button>("A"));
}

TEST_F(Touches, AnInterruptedPressIsReleasedWithoutAClick) {
  // Each entry interrupts the press when given true and undoes that when given false. Lifting the
  // fingers has nothing to undo.
  const std::pair<const char*, std::function<void(bool)>> interruptions[] = {
      {"deactivated", [&](bool on) { Named("A").SetActive(!on); }},
      {"input off", [](bool on) { Ui::SetInputEnabled(!on); }},
      {"focus lost", [](bool) { Input::LiftAll(); }}};
  for (const auto& [name, interrupt] : interruptions) {
    Down({-50, 0});
    interrupt(true);
    StepFrames();
    EXPECT_EQ(TakeEvents(), "A down, A up") << name;
    interrupt(false);
    // The press has already ended, so the real lifting of the finger must add no second up and no
    // click.
    Up();
    EXPECT_EQ(TakeEvents(), "") << name;
  }

  Down({-50, 0});
  // Unlike the interruptions above, switching the button off does not cut the press short: the
  // move and the up still arrive, but there is no click.
  Get<Button>("A").SetEnabled(false);
  Move({-49, 0});
  Up();
  EXPECT_EQ(TakeEvents(), "A down, A by 2, A up");
}

TEST_F(Touches, AHandlerMayDestroyItsOwnWindow) {
  // The handler destroys the node while its press is still being delivered, and no up may follow
  // from the button that is gone.
  Get<Button>("A").pressed.Connect(*root_, [&](bool) { Destroy(Named("A")); });
  Tap({-50, 0});
  EXPECT_EQ(TakeEvents(), "A down");
}

TEST_F(Touches, ACanvasIgnoresTheSwitchAndASheetShutsOutBoth) {
  Named("A").Add<Canvas>();
  Ui::SetInputEnabled(false);
  // The canvas lies above B and is not stopped by the switch. B is, and so is not hit at 150, but
  // the question about windows finds it all the same.
  EXPECT_EQ(HitAt({50, 0}), "A");
  EXPECT_EQ(HitAt({150, 0}), "");
  EXPECT_EQ(Ui::TopWindowHit(Ui::ToPixels({50, 0})), &Get<Button>("B"));

  Named("B").Add<Sheet>();
  Tap({-50, 0});
  Down({50, 0});
  // The finger is down on the sheet, yet the game's own input counts no touches.
  EXPECT_EQ(Input::Now().TouchCount(), 0);
  Up();
  EXPECT_EQ(TakeEvents(), "B down, B up, B click");
  Named("B").SetActive(false);
  EXPECT_EQ(HitAt({50, 0}), "A");
}

TEST_F(UiTest, ASliderFollowsTheFingerAndEchoesEverySetting) {
  Build(R"({"name": "S", "components": {"Slider": {"size": [220, 20], "inset": 10, "knob": "K"}},
            "children": [{"name": "K"}]})");
  std::vector<float> values;
  Get<Slider>("S").changed.Connect(*root_, [&](float value) { values.push_back(value); });
  // The inset of 10 at both ends leaves a track from -100 to 100, so 50 is 150 / 200, or 0.75. The
  // move to 500 is held to 1, and setting 1 again is still announced.
  Drag({50, 0}, {500, 200}, 1);
  Get<Slider>("S").SetValue(1);
  EXPECT_THAT(values, testing::ElementsAre(0.75f, 1, 1));
  EXPECT_TRUE(Near(Named("K").Position(), {100, 0, 0}));
}

TEST_F(UiTest, TheSamplePagesControlsCanAllBeReached) {
  Build(R"({"include": "Sandbox/Widgets"})");
  for (const char* name : {"Buy", "Close", "Reset", "Slider", "Drover"}) {
    EXPECT_TRUE(Get<TouchArea>(name).IsTopHit()) << name;
  }
  EXPECT_FALSE(Get<TouchArea>("Thunder").IsTopHit());
}

TEST_F(UiTest, CanvasRectanglesFollowTheirAnchorsEvenWhileInactive) {
  Build(R"({"name": "Host", "active": false, "components": {"Canvas": {},
              "CanvasRect": {"anchorMin": 0, "anchorMax": 1, "sizeDelta": [-100, 0]}},
            "children": [{"name": "Ad", "components": {"Widget": {}, "CanvasRect": {
              "anchorMin": 1, "anchorMax": 1, "pivot": 1, "anchoredPosition": [-10, 0],
              "sizeDelta": [300, 50]}}}]})");
  // The screen is 1000 by 480 units at this size, and the host takes off 100 of width. Its top
  // right corner is then at (450, 240); the child's right edge is 10 inside that, at 440, and its
  // 300 by 50 reach back to 140 and 190.
  Screen::SetSize({2000, 960});
  EXPECT_EQ(Get<CanvasRect>("Host").Size(), Vec2(900, 480));
  // The host is inactive, so the layout is asked for directly instead of being left to a frame.
  Get<Canvas>("Host").LayOut();
  EXPECT_EQ(Get<Widget>("Ad").WorldRect(), (Rect{{140, 190}, {440, 240}}));
}

}  // namespace
}  // namespace dw::test
