/*
 * Checks the pooled pieces of the overlay: health bars, damage numbers and drop notices. Each test
 * takes a factory from the manager, asks it for items, moves time on, and reads the texts that
 * still show below the factory's node. Counting that node's children then tells whether items were
 * used again or newly made.
 */
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/pools/damage_numbers.h"
#include "game/overlay/pools/drop_notices.h"
#include "game/services/blood_bars.h"
#include "overlay/overlay_fixture.h"

namespace dw {
namespace {

using namespace test;

class Pools : public OverlayTest {
 protected:
  Pools() {
    Node::Create("camera").Add<Camera>().isMain = true;
    // With the camera left where it was created, this point lies straight ahead of it.
    neck_->SetPosition({0, 0, 10});
  }

  Ref<Node> neck_ = Node::Create("neck");
};

TEST_F(Pools, AHealthBarShowsForFiveSecondsOfPlayAfterAHitAndIsUsedAgain) {
  UI_PlayingUI_BloodFactory& bars = *Manager().uiPlayingUIBloods;
  bars.GenerateEnemyBlood(neck_);
  // Full health alone brings up no bar; the drop to 40 does.
  services::BloodBars().SetCurrentBlood(neck_, 100, 100);
  EXPECT_EQ(TextsIn(bars.GetNode()), "");
  services::BloodBars().SetCurrentBlood(neck_, 40, 100);
  // 4.9 seconds keep the bar, and 0.2 more, 5.1 in all, take it past its five.
  PlayFor(4.9f);
  EXPECT_EQ(TextsIn(bars.GetNode()), "40");
  // The bar hangs half a unit above the neck, in world space.
  EXPECT_TRUE(Near(bars.GetNode().FindInSubtree("Bar")->Position(), {0, 0.5f, 10}));
  PlayFor(0.2f);
  EXPECT_EQ(TextsIn(bars.GetNode()), "");

  bars.DestroyBloodPrefab(neck_);
  bars.SetCurrentBlood(neck_, 10, 100);
  EXPECT_EQ(TextsIn(bars.GetNode()), "");
  bars.GenerateEnemyBlood(neck_);
  // Still one child: the second bar for this neck took over the node of the first.
  EXPECT_EQ(bars.GetNode().ChildCount(), 1);

  Destroy(neck_);  // its bar must not now answer to "no node"
  bars.SetCurrentBlood(nullptr, 10, 100);
  EXPECT_EQ(TextsIn(bars.GetNode()), "");
}

TEST_F(Pools, DamageNumbersSlideDownAndReturn) {
  UI_PlayingUI_SubBloodFactory& numbers = *Manager().uiPlayingUISubBloods;
  // The second round has to manage with the numbers that the first gave back, hence two children
  // at the end and not four.
  for (int round = 0; round < 2; ++round) {
    numbers.ShowMyBloodSub(-12);
    // This one goes through the service, yet its number appears under the same factory.
    services::BloodBars().GenerateEnemySubBlood(-30, neck_);
    StepSeconds(0.85);
    for (Node* number : numbers.GetNode().Children()) {
      const bool isMine = TextsIn(*number) == "-12";
      EXPECT_TRUE(Near(number->Position(), isMine ? Vec3(-121, 163, 0) : Vec3(0, -27, 0)));
    }
    StepSeconds(0.2);
    EXPECT_EQ(TextsIn(numbers.GetNode()), "");
  }
  EXPECT_EQ(numbers.GetNode().ChildCount(), 2);
}

// A fight takes a little from the player again and again, so his own loss must never hide the
// health figure that he reads it from.
TEST_F(Pools, HisOwnLossDropsFromBelowHisHealthFigure) {
  Overlay().Show(UICommonType::Blood);
  StepFrames();
  Node& health = *Overlay().uiBackMoneyBlood->GetNode().FindInSubtree("Health");
  const Rect figure = health.FindInSubtree("Amount")->Get<Label>()->WorldRect();
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
  };
  UI_PlayingUI_SubBloodFactory& numbers = *Manager().uiPlayingUISubBloods;
  numbers.ShowMyBloodSub(-12);
  // 50 frames of 1/60 are 0.83 seconds, a span in which the number still shows.
  for (int frame = 0; frame < 50; ++frame) {
    StepSeconds(1.0 / 60);
    for (const Label* loss : numbers.GetNode().GetAllInSubtree<Label>()) {
      // A number back in the pool keeps its label, whose box is of no interest.
      if (!loss->IsRunning()) continue;
      const Rect box = loss->WorldRect();
      ASSERT_LT(box.Size().y, 3 * figure.Size().y) << "the loss has a text's height";
      EXPECT_FALSE(overlaps(box, figure)) << "frame " << frame;
      EXPECT_LT(box.high.y, figure.high.y) << "it shows below the figure";
    }
  }
}

TEST_F(Pools, EveryKindOfGoodsHasANoticeThatWaitsWhilePlayIsFrozen) {
  UI_PlayingUI_DropList& notices = *Manager().ui_PlayingUIDropList;
  for (int kind = 1; kind <= static_cast<int>(DropGoodsType::Diamond); ++kind) {
    notices.GenerateDropItem(static_cast<DropGoodsType>(kind), kind);
  }
  // Long enough for the first notices to go. The one made next must then outlast 4 seconds with
  // time at a standstill.
  StepSeconds(3.1);
  notices.GenerateDropItem(DropGoodsType::RifleAmmo, 3);
  Time::SetScale(0);
  StepSeconds(4);
  // Texts are joined with blanks, so a bare "x3" also proves that no earlier notice still shows.
  EXPECT_EQ(TextsIn(notices.GetNode()), "x3");
  EXPECT_EQ(notices.GetNode().ChildCount(), 17);
}

}  // namespace

}  // namespace dw
