/*
 * Checks small overlay widgets on a 1024 by 768 screen, which is 640 by 480 units: screen
 * adaptors, a button with a click limit, a wrapping carousel, and followers that track a world
 * point. Each test builds its widget from a short JSON template under the overlay's root, then
 * acts on it through fingers, direct calls or time. Positions are compared in units, with the
 * middle of the screen as the origin.
 */
#include "game/overlay/widgets/scrolling.h"
#include "game/overlay/widgets/small_widgets.h"
#include "game/overlay/widgets/ui_following.h"
#include "overlay/overlay_fixture.h"

namespace dw {
namespace {

using namespace test;

class SmallWidgets : public OverlayTest {
 protected:
  SmallWidgets() : OverlayTest({1024, 768}) {}

  // Steps frames after building, so the components have run before a test touches them.
  Node& Build(std::string_view json) {
    Node& node = Template::FromText(json).Instantiate(root_);
    StepFrames();
    return node;
  }

  // Five items of 100 in a view of 100.
  Node& BuildCarousel() {
    return Build(R"({"components": {"Panel": {"clipSize": 100}, "ScrollView": {}}, "children": [
        {"name": "List", "components": {"UIWrapContentMy": {}, "UIScrollViewFits": {}},
         "children": [{}, {}, {}, {}, {}]}]})");
  }
  // Reads the items in child order and not from left to right, so wrapping shows as a jump in the
  // numbers.
  std::vector<float> Places() const {
    std::vector<float> places;
    for (const Node* item : Named("List").Children()) places.push_back(item->LocalPosition().x);
    return places;
  }
};

TEST_F(SmallWidgets, AdaptorsFitANarrowScreen) {
  const Node& stretched = Build(R"({"components": {"ScreenAdaptorRoot": {}}, "children": [
      {"components": {"ScreenAdaptorRootSquareForParent": {}}}]})");
  const Node& square = Build(R"({"position": [300, 50],
      "components": {"ScreenAdaptorRootSquare": {}, "ScreenPositionAdaptorX": {}}})");
  EXPECT_TRUE(Near(stretched.LocalScale(), {0.808f, 1, 1}));
  EXPECT_TRUE(Near(stretched.Child(0).LocalScale(), {1.01f, 0.808f, 1}));
  EXPECT_TRUE(Near(square.LocalScale(), Vec3(0.808f)));
  // Only x is adapted: 300 times 640/800 is 240, and y stays 50.
  EXPECT_TRUE(Near(square.Position(), {240, 50, 0}));
}

TEST_F(SmallWidgets, ALimitedButtonRecoversEvenIfItWasHiddenMeanwhile) {
  Node& button = Build(R"({"components": {"Button": {"size": 50}, "UIButtonLimitClickTime": {}}})");
  int clicks = 0;
  button.Require<UIButtonLimitClickTime>().OnClick = [&clicks](Node&) { ++clicks; };
  Tap({0, 0});
  // Falls within the limit and is not counted.
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // Switching the node off while the limit runs must not leave the button dead for good.
  button.SetActive(false);
  button.SetActive(true);
  StepSeconds(1.1);
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(SmallWidgets, ACarouselWrapsAsItIsTurned) {
  BuildCarousel();
  // Five items of 100 make a loop of 500. The fourth would stand at 300 and the fifth at 400, but
  // each is nearer the middle one loop back, at -200 and -100.
  EXPECT_THAT(Places(), testing::ElementsAre(0, 100, 200, -200, -100));
  Node& third = Named("List").Child(2);
  // Centring the item at 200 moves the middle of the loop there, so its span becomes 0 to 400 and
  // the last two items jump forward by 500.
  Named("List").Require<UIScrollViewFits>().CenterOn(&third);
  StepSeconds(2);
  EXPECT_NEAR(third.Position().x, 0, 0.5);
  EXPECT_THAT(Places(), testing::ElementsAre(0, 100, 200, 300, 400));
}

TEST_F(SmallWidgets, ALimitedListStopsWrappingAtItsEnds) {
  auto& view = BuildCarousel().Require<ScrollView>();
  auto& list = Named("List").Require<UIWrapContentMy>();
  // The limit has to be in place before Init, which lays the items out.
  list.maxIndex = 4;
  list.Init(4);
  EXPECT_FALSE(view.restrictWithinPanel);
  // Plain wrapping about 400 would send the first two items on to 500 and 600. The limit keeps
  // them at 0 and 100, and the view holds to its panel again.
  view.GetPanel().ScrollTo({400, 0});
  EXPECT_THAT(Places(), testing::ElementsAre(0, 100, 200, 300, 400));
  EXPECT_TRUE(view.restrictWithinPanel);
}

TEST_F(SmallWidgets, AFollowerHangsOverADoorAndOutlivesIt) {
  Node& door = Node::Create("door");
  // The follower ends at the middle of the screen, level with the camera, so for this kind of zone
  // it hangs 1.5 above the point.
  door.SetPosition({0, -1.5f, 10});
  auto& follower =
      Build(R"({"position": [9, 9], "components": {"UIFollowing": {}}})").Require<UIFollowing>();
  const ColliderParam zone{ColliderType::SceneInOut_Bar, {}, Node::Create("point", &door)};
  follower.SetTarget(std::make_shared<ColliderParam>(zone), &Node::Create("eye").Add<Camera>());
  // The point is a child of the door and goes with it, so the next frames run with no target left.
  Destroy(door);
  StepFrames();
  EXPECT_TRUE(Near(follower.GetNode().Position(), Vec3(0)));
}

// The world point lies straight ahead, at the middle of a screen of 640 by 480 units. The follower
// is 20 units square and keeps 4 units off each control's box; a hidden control gives way.
TEST_F(SmallWidgets, AFollowerStandsAsideToTheNearestPlaceClearOfEveryControl) {
  // A control given by its middle and its full size, in units.
  struct Control {
    Vec2 at;
    Vec2 size;
    bool hidden = false;
  };
  struct Case {
    const char* what;
    std::vector<Control> controls;
    Vec2 follower;
  };
  // The follower's half size of 10 and the clearance of 4 keep its middle 14 off an edge. In the
  // second case the control's left edge is at 0, hence -14. In the fourth, -14 would be too near
  // the second control, whose right edge at -20 allows nothing below -6, so the way out is
  // downward: 5 - 20 - 14 = -29. In the last, the top gives 232, and 10 more passes the screen's
  // edge at 240.
  const Case cases[] = {
      {"far enough already", {{{200, 0}, {40, 40}}}, {0, 0}},
      {"out to the near side", {{{20, 0}, {40, 40}}}, {-14, 0}},
      {"up from one below", {{{0, -25}, {40, 40}}}, {0, 9}},
      {"not into a second one", {{{20, 5}, {40, 40}}, {{-40, 0}, {40, 40}}}, {0, -29}},
      {"a hidden one gives way", {{{20, 0}, {40, 40}, true}}, {0, 0}},
      // Out of the top, 232 away, would leave the screen: the right side, 290 away, does not.
      {"kept on the screen", {{{-5, -14}, {562, 464}}}, {290, 0}},
  };
  Node& target = Node::Create("target");
  target.SetPosition({0, 0, 10});
  Camera& eye = Node::Create("eye").Add<Camera>();
  for (const Case& c : cases) {
    auto& follower = Build(R"({"components": {"UIFollowing": {"clearance": 4}},
                               "children": [{"components": {"Sprite": {"size": 20}}}]})")
                         .Require<UIFollowing>();
    for (const Control& wanted : c.controls) {
      Node& control = Build(R"({"components": {"Widget": {}}})");
      control.Require<Widget>().SetSize(wanted.size);
      control.SetPosition(Vec3(wanted.at, 0));
      control.SetActive(!wanted.hidden);
      // The list must be full before SetTarget, because the position is checked with no frame in
      // between.
      follower.keepsClearOf.emplace_back(&control);
    }
    follower.SetTarget(&target, &eye);
    EXPECT_TRUE(Near(follower.GetNode().Position(), Vec3(c.follower, 0), 0.01f)) << c.what;
    for (const Ref<Node>& control : follower.keepsClearOf) Destroy(*control);
    Destroy(follower.GetNode());
  }
}

// A door just beside the player projects below the bottom of the screen: its button comes up until
// the whole of it shows, and goes no further.
TEST_F(SmallWidgets, AFollowerOfAPointBeyondTheScreensEdgeShowsWhole) {
  Node& target = Node::Create("target");
  // Twice as far down as ahead, so it projects well below the screen. The bottom edge is at -240
  // and half the sprite is 10, which leaves the follower at -230.
  target.SetPosition({0, -20, 10});
  auto& follower = Build(R"({"components": {"UIFollowing": {}},
                             "children": [{"components": {"Sprite": {"size": 20}}}]})")
                       .Require<UIFollowing>();
  follower.SetTarget(&target, &Node::Create("eye").Add<Camera>());
  EXPECT_TRUE(Near(follower.GetNode().Position(), Vec3(0, -230, 0), 0.01f))
      << follower.GetNode().Position().y;
}

}  // namespace

}  // namespace dw
