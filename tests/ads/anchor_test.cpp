/*
 * Puts an anchor on a scene node and checks when it takes an ad, swaps it and lets it go. The ad
 * comes from the inventory, either at one of the anchor's own polls or through a direct
 * TryTakeAndShow, and then hangs below the anchor's node. Switching ads off reaches the anchor
 * through the facade.
 */
#include "adlib/ad_anchor.h"

#include "adlib/ad_fixture.h"
#include "adlib/pellarkit_ads.h"
#include "engine/base/clock.h"

namespace dw {
namespace {

using test::AdConfig;
using test::AdLibrary;
using test::LogCapture;
using test::StepSeconds;

// Members are built in the order written: the library, then the node, then the anchor added to it.
// The anchor's fields are filled in before a test starts the library.
struct Board {
  Board() : library({AdConfig("board", ImmersiveAdType::SCENE_3D)}) {
    test::AddPosters({"1x1"});
    library.inventory.replaceAfterShowWithoutClickSeconds = 0;  // only a click swaps an ad
    anchor.adName = "board";
    anchor.adScale = 3;
    anchor.adLocalPosition = {0, 1, 0};
  }

  AdLibrary library;
  Node& node = Node::Create("Board");
  ImmersiveAdAnchor& anchor = node.Add<ImmersiveAdAnchor>();
};

TEST(ImmersiveAdAnchor, TakesItsAdAtTheFirstPollOnceReadyButNotWhilePlayIsFrozen) {
  Board board;
  board.library.Start();
  // Loading goes on while game time stands still, so the ad becomes ready and only the anchor's
  // poll is held up.
  Time::SetScale(0);
  ASSERT_TRUE(board.library.WaitReady("board"));
  StepSeconds(2);
  EXPECT_FALSE(board.anchor.HasAd()) << "its polling runs on game time";

  Time::SetScale(1);
  StepSeconds(0.55);
  ASSERT_TRUE(board.anchor.HasAd());
  const Node* shown = board.anchor.AdObject();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Parent(), &board.node);
  EXPECT_TRUE(shown->Name().starts_with(ads::DisplayAd::kObjectPrefix));
  EXPECT_TRUE(test::Near(shown->LocalScale(), {3, 3, 3}));
  EXPECT_TRUE(test::Near(shown->LocalPosition(), {0, 1, 0}));
  // The manager's list holds the anchor's node, not the ad's object beneath it.
  EXPECT_EQ(ImmersiveInGameAdMgr::Instance()->AdRoots(), std::vector<Node*>{&board.node});
}

TEST(ImmersiveAdAnchor, AClickedAdIsSwappedWhenTheBoardComesBackOn) {
  Board board;
  board.library.Start();
  ASSERT_TRUE(board.library.WaitReady("board"));
  ASSERT_TRUE(board.anchor.TryTakeAndShow());
  const std::shared_ptr<ads::DisplayAd> first = board.anchor.Ad();
  // The next ad has to be ready beforehand, because the swap below happens without a frame in
  // which to wait for one.
  ASSERT_TRUE(board.library.WaitReady("board"));
  board.library.sdk.Click(*first);
  test::StepFrames(2);
  EXPECT_EQ(board.anchor.Ad(), first) << "a click swaps the ad at its next show, not at once";

  LogCapture log;
  board.node.SetActive(false);
  // Coming back on counts as a next show, so the clicked ad is replaced within this call.
  board.node.SetActive(true);
  EXPECT_NE(board.anchor.Ad(), first);
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_TRUE(log.Has("[ImmersiveAdAnchor] Replaced adName=board clicked=True isNextShow=True"));
}

TEST(ImmersiveAdAnchor, AdsSwitchedOffDropTheBoardsAdAndTakeNoOther) {
  Board board;
  board.library.Start();
  ASSERT_TRUE(board.library.WaitReady("board"));
  ASSERT_TRUE(board.anchor.TryTakeAndShow());
  const std::shared_ptr<ads::DisplayAd> shown = board.anchor.Ad();
  PellarkitAds::SetAdsEnabled(false);
  EXPECT_FALSE(board.anchor.HasAd());
  EXPECT_TRUE(shown->IsDestroyed());
  EXPECT_EQ(board.node.ChildCount(), 0) << "the ad's object left at once";
  EXPECT_FALSE(board.anchor.Refresh());
  EXPECT_FALSE(board.anchor.IsAdValid());
  // One second is longer than the 0.55 in which a poll took an ad above, so a poll has passed and
  // must have taken nothing.
  StepSeconds(1);
  EXPECT_FALSE(board.anchor.HasAd());
}

}  // namespace
}  // namespace dw
