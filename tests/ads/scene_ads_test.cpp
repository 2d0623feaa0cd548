#include "game/ads/scene_ads.h"

#include "adlib/ad_anchor.h"
#include "adlib/ad_fixture.h"
#include "engine/render/camera.h"

namespace dw {
namespace {

using test::AdConfig;
using test::AdLibrary;

// Boards in front of a camera at the origin that looks along +z; a board faces its own -z, so an
// unturned one faces the camera. Nothing is decided until the test hands the placer its camera.
class SceneBoards : public testing::Test {
 protected:
  SceneBoards() : library({AdConfig("a", Type), AdConfig("b", Type), AdConfig("c", Type)}) {
    test::AddPosters({"1x1"});
    library.Start();
    for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(library.WaitReady(name));
    placerNode.SetActive(false);
    eye.Add<Camera>();
  }

  // A board of this side, this far ahead and this far to the right, turned by `yaw` degrees.
  ImmersiveAdAnchor& AddBoard(const std::string& name, float side, Vec3 at, float yaw = 0) {
    Node& node = Node::Create(name, &placerNode);
    node.SetLocalPose(at, FromEuler({0, yaw, 0}), Vec3(side));
    ImmersiveAdAnchor& anchor = node.Add<ImmersiveAdAnchor>();
    anchor.adName = name;
    return anchor;
  }

  // Brings the placer to life: every board takes its ad as it comes on.
  AdsSetCamera& Start() {
    AdsSetCamera& placer = placerNode.Add<AdsSetCamera>();
    placerNode.SetActive(true);
    return placer;
  }

  static bool On(const ImmersiveAdAnchor& anchor) { return anchor.GetNode().IsActive(); }

  static constexpr ImmersiveAdType Type = ImmersiveAdType::SCENE_3D;
  AdLibrary library;
  Node& eye = Node::Create("Eye");
  Node& placerNode = Node::Create("Placer");
};

TEST_F(SceneBoards, ShowingBoardsComeFirstThenTheLargestUpToTwo) {
  ImmersiveAdAnchor& large = AddBoard("a", 4, {-5, 0, 12});
  ImmersiveAdAnchor& small = AddBoard("b", 3, {0, 0, 12});
  ImmersiveAdAnchor& middle = AddBoard("c", 3.5f, {5, 0, 12});
  AdsSetCamera& placer = Start();
  ASSERT_TRUE(large.HasAd() && small.HasAd() && middle.HasAd());
  large.GetNode().SetActive(false);
  middle.GetNode().SetActive(false);

  placer.SetCamera(eye.Get<Camera>());
  placer.ForceRefresh();
  EXPECT_TRUE(On(small)) << "a board that shows keeps its place over larger ones";
  EXPECT_TRUE(On(large));
  EXPECT_FALSE(On(middle));
  EXPECT_TRUE(large.HasAd() && middle.HasAd()) << "a board that is off keeps its ad";
}

TEST_F(SceneBoards, ABoardNeedsMoreToComeOnThanToStayOn) {
  struct Case {
    float yaw;
    bool wasOn, staysOn;
  };
  ImmersiveAdAnchor& board = AddBoard("a", 3, {0, 0, 8});
  AdsSetCamera& placer = Start();
  placer.SetCamera(eye.Get<Camera>());
  for (const Case& c : {Case{52, false, false}, Case{52, true, true}, Case{56, true, false},
                        Case{45, false, true}}) {
    board.GetNode().SetLocalEuler({0, c.yaw, 0});
    board.GetNode().SetActive(c.wasOn);
    placer.ForceRefresh();
    EXPECT_EQ(On(board), c.staysOn) << "turned " << c.yaw << " and " << (c.wasOn ? "on" : "off");
  }
}

TEST_F(SceneBoards, ASmallOrHalfBehindBoardStaysOff) {
  AdsSetCamera& placer = Start();
  placer.SetCamera(eye.Get<Camera>());
  const std::optional<float> near = placer.ViewableArea(AddBoard("a", 4, {0, 0, 8}), false);
  ASSERT_TRUE(near);
  // The same board twice as far covers a quarter of the screen's share: between the thresholds.
  const float quarter = *near / 4;
  ASSERT_GT(quarter, placer.minScreenAreaRatio);
  placer.minScreenAreaRatio = quarter / 1.1f;
  ImmersiveAdAnchor& far = AddBoard("b", 4, {0, 0, 16});
  EXPECT_FALSE(placer.ViewableArea(far, false)) << "off, it needs 1.2 times the least share";
  EXPECT_TRUE(placer.ViewableArea(far, true)) << "on, the least share keeps it";

  // Facing the camera well enough, but one edge reaches behind it.
  ImmersiveAdAnchor& beside = AddBoard("c", 6, {0, 0, 2}, 45);
  EXPECT_FALSE(placer.ViewableArea(beside, true));
  EXPECT_FALSE(placer.ViewableArea(AddBoard("a", 3, {0, 0, 8}, 180), true)) << "from behind";
}

TEST_F(SceneBoards, APauseSwitchesEveryBoardOffAtOnceAndItsEndDecidesAtOnce) {
  ImmersiveAdAnchor& board = AddBoard("a", 3, {0, 0, 8});
  AdsSetCamera& placer = Start();
  placer.SetCamera(eye.Get<Camera>());
  placer.ForceRefresh();
  ASSERT_TRUE(On(board));

  AdsSetCamera::SetPauseBlocked(true);
  EXPECT_FALSE(On(board));
  test::StepSeconds(1);
  EXPECT_FALSE(On(board)) << "it stays off while play is paused";
  AdsSetCamera::SetPauseBlocked(false);
  EXPECT_TRUE(On(board)) << "without waiting for the next decision";
}

TEST_F(SceneBoards, CoversAreHiddenFromTheStart) {
  Node& cover = Node::Create("Cover", &Node::Create("Wall", &placerNode));
  Start();
  EXPECT_FALSE(cover.IsActive());
}

TEST_F(SceneBoards, OnPointsAnAnchorDroppedFromItsPointWaitsASecondToBePlacedAgain) {
  ImmersiveAdAnchor& board = AddBoard("a", 1, {0, 0, 0});
  AdsSetCamera& placer = placerNode.Add<AdsSetCamera>();
  placer.points = {{.name = "ahead", .localPosition = {0, 0, 8}, .localScale = Vec3(3)},
                   {.name = "behind",
                    .localPosition = {0, 0, -8},
                    .localRotation = {0, 180, 0},
                    .localScale = Vec3(3)}};
  placerNode.SetActive(true);
  placer.SetCamera(eye.Get<Camera>());
  placer.ForceRefresh();
  ASSERT_TRUE(On(board));
  EXPECT_TRUE(test::Near(board.GetNode().Position(), {0, 0, 8}));

  eye.SetEuler({0, 180, 0});  // the point ahead is now behind the camera, and the other ahead
  placer.ForceRefresh();
  EXPECT_FALSE(On(board)) << "dropped, and too soon to stand anywhere else";
  test::StepSeconds(0.6);
  EXPECT_FALSE(On(board));
  test::StepSeconds(0.7);
  EXPECT_TRUE(On(board)) << "at the first decision a second after it was placed";
  EXPECT_TRUE(test::Near(board.GetNode().Position(), {0, 0, -8}));
}

}  // namespace
}  // namespace dw
