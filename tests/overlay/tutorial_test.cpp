/*
 * Checks the tutorial layer on a 1024 by 768 screen: which banners a step shows, whether they fit,
 * and where the pointing finger goes. Tests set a step with SetTutorialShow, let frames run, and
 * then look up nodes by name below the overlay's root. The live children of "Words" are the
 * banners on show.
 */
#include "overlay/overlay_fixture.h"

namespace dw {
namespace {

using namespace test;
using testing::ElementsAre;
using enum TutorialStep;

class TutorialOverlay : public OverlayTest {
 protected:
  TutorialOverlay() : OverlayTest({1024, 768}) {}

  static UI_Common_Tutorial& Tutorial() { return *Overlay().uiTutorial; }
  // Gives the names in child order, which the ElementsAre checks rely on.
  std::vector<std::string> Banners() const {
    std::vector<std::string> names;
    for (const Node* banner : Named("Words").Children()) {
      if (banner->IsLive()) names.push_back(banner->Name());
    }
    return names;
  }
};

TEST_F(TutorialOverlay, EveryStepKeepsItsBannersOnANarrowScreen) {
  const Rect screen = Ui::ScreenRect();
  for (int step = 0; step <= static_cast<int>(ClickSideMission); ++step) {
    Tutorial().SetTutorialShow(static_cast<TutorialStep>(step));
    StepFrames(2);
    for (const Sprite* plate : Named("Words").GetAllInSubtree<Sprite>()) {
      // Only the plates of banners on show count; a hidden one may lie anywhere.
      if (!plate->IsRunning() || plate->GetNode().Name() != "Plate") continue;
      const Rect box = plate->WorldRect();
      // Two opposite corners are enough, since both boxes are upright.
      EXPECT_TRUE(screen.Contains(box.low) && screen.Contains(box.high)) << plate->Description();
    }
  }
}

TEST_F(TutorialOverlay, TheFingerFindsBackWhichRespondsOnlyOnceLiftedOverTheBackdrop) {
  Overlay().Show(UICommonType::Back);
  Tutorial().SetTutorialShow(MapClickBack);
  StepFrames();
  Button& back = *Overlay().uiBackMoneyBlood->buttonBack;
  const Vec2 finger = Ui::ToPixels(Vec2(Named("Finger").Position()));
  EXPECT_NE(Ui::TopHit(finger), &back);
  // A panel of its own at this depth lifts the button above what covered it, so the same point now
  // reaches it.
  back.GetNode().Add<Panel>().SetDepth(22);
  EXPECT_EQ(Ui::TopHit(finger), &back);
}

TEST_F(TutorialOverlay, BannersAreSetAsideBroughtBackAndReplaced) {
  Tutorial().SetTutorialShow(ShootTheEnemy);
  Tutorial().HideAllWordsTemp();
  // "Reload" is not among the banners set aside, so it stays.
  EXPECT_THAT(Banners(), ElementsAre("Reload"));
  Tutorial().RecoverWordsList();
  EXPECT_THAT(Banners(), ElementsAre("ShootTheEnemy", "DrawYourGun", "Reload"));
  Tutorial().SetTutorialShow(GoPickDrops);
  Tutorial().SetTutorialShow(PickdedBlood);
  // Only the last of the two steps leaves its banner.
  EXPECT_THAT(Banners(), ElementsAre("GetBlood"));

  Tutorial().SetTutorialShow(Walk_WordsThisWest);
  StepSeconds(1);
  Tutorial().SetTutorialShow(Walk_WordsYouNotNew);
  StepSeconds(1);
  EXPECT_EQ(Named("ThisWest").Require<Widget>().Alpha(), 0);
  EXPECT_EQ(Named("YouNotNew").Require<Widget>().Alpha(), 1);
}

// If asking again restarted the swipe, the finger would never get away from its start.
TEST_F(TutorialOverlay, AskingToSteerOnEveryFrameLetsTheSwipeRun) {
  for (int frame = 0; frame < 60; ++frame) {
    Tutorial().SetTutorialShow(QuickDraw_MoveLeft);
    StepFrames();
  }
  // The screen is 640 units wide here against 800 at the fixture's default size, hence 0.8: the
  // finger ends within a unit of -286.4.
  EXPECT_TRUE(Near(Named("Finger").Position(), {-358 * 0.8f, -127, 0}, 1));
}

}  // namespace

}  // namespace dw
