/*
 * Puts the overlay's parts through their paces: money, back button, loading screen, toast, screen
 * flash, shining logo and countdown. Each test shows a part, moves time on by frames or seconds,
 * and reads the texts, sprites and flags that result. Many checks sit just before and just after a
 * moment of change, so the lengths of the steps matter and add up within a test. Saved data, the
 * time scale and the window service are reached globally, so a test sets the values it depends on
 * first.
 */
#include "game/core/entity.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/common/logo_scroll.h"
#include "game/overlay/common/time_left.h"
#include "game/services/windows.h"
#include "overlay/overlay_fixture.h"

namespace dw {
namespace {

using namespace test;
using CommonOverlay = OverlayTest;

TEST_F(CommonOverlay, MoneyCountsUpFromTheLastRiseAndFallsAtOnce) {
  // Sets the gold, tells the overlay and lets the frames pass. With zero frames, the text shows
  // what UpdateMoney did by itself.
  const auto change = [this](int gold, int frames) {
    GameDataSave::Gold = gold;
    Overlay().uiBackMoneyBlood->UpdateMoney();
    StepFrames(frames);
    return TextsIn(Named("Gold"));
  };
  GameDataSave::Gold = 300;
  Overlay().Show(UICommonType::Coin_Gem);
  StepFrames();
  // From 300, ten frames reach 310, and thirty more are enough for 330. The fall to 280 needs no
  // frame at all, while the rise to 6330 shows 430 after one, so large rises go in larger steps.
  EXPECT_EQ(change(330, 10), "310");
  EXPECT_EQ(change(330, 30), "330");
  EXPECT_EQ(change(280, 0), "280");
  EXPECT_EQ(change(6330, 1), "430");
}

TEST_F(CommonOverlay, BackMayHideItselfAndItsKeyWaitsForTheTutorial) {
  int clicks = 0;
  // Hides the button from within its own click, which the overlay must survive while it is still
  // calling the listener.
  const TopBarListener leave = [&clicks](UICommonButtons button) {
    Overlay().Hide(UICommonType::Back);
    clicks += button == UICommonButtons::Back;
  };
  const auto pressBack = [] {
    Input::KeyDown(Key::Back);
    Input::KeyUp(Key::Back);
    StepFrames(2);
  };
  Overlay().Show(UICommonType::Back, leave);
  pressBack();
  // The single check below covers two refusals: the key before the tutorial is done, and the tap
  // while buttons are disabled.
  Overlay().DisableButtons();
  Tap({-329, 201});
  EXPECT_EQ(clicks, 0);

  Overlay().EnableButtons();
  Tap({-329, 201});
  EXPECT_EQ(clicks, 1);

  GameDataSave::HasPlayedTutorial = true;
  // Shown again because the tap made the listener hide it. Of the two key presses only the first
  // counts, as it hides the button once more: clicks goes from 1 to 2, not 3.
  Overlay().Show(UICommonType::Back, leave);
  pressBack();
  pressBack();
  EXPECT_EQ(clicks, 2);
}

TEST_F(CommonOverlay, TheLoadingBarWaitsForTheSceneAndBlocksTouches) {
  services::WindowService& windows = services::Windows();
  EXPECT_TRUE(windows.GetLoadingFinished());  // the first menu relies on this
  Overlay().Show(UICommonType::Back);
  Overlay().Show(UICommonType::Loading);
  EXPECT_FALSE(Overlay().uiBackMoneyBlood->buttonBack->IsTopHit());
  EXPECT_THAT(TextsIn(Named("Tips")), testing::StartsWith("Tips: "));

  windows.SetCurrentProgress(LoadingVecolity::slow, 0.5f);
  StepSeconds(5);
  // The slow bar creeps on past the 0.5 it was given and stops at 0.9, leaving the rest for the
  // scene's own report of 1.
  EXPECT_FLOAT_EQ(Named("Progress").Require<Sprite>().FillAmount(), 0.9f);
  windows.SetCurrentProgress(LoadingVecolity::quick, 1);
  StepFrames();
  EXPECT_TRUE(windows.GetLoadingFinished());
  windows.HideLoading();
  StepSeconds(0.3);
  EXPECT_TRUE(Overlay().uiBackMoneyBlood->buttonBack->IsTopHit());
}

TEST_F(CommonOverlay, AnEarlyHideOfTheLoadingScreenWaitsAndANewShowCancelsIt) {
  // With the time scale at zero, the loading screen can only go away if its clock ignores the
  // scale.
  Time::SetScale(0);
  Overlay().Show(UICommonType::Loading);
  Overlay().Hide(UICommonType::Loading);
  StepSeconds(1.5);
  Overlay().Show(UICommonType::Loading);
  StepSeconds(1);
  Overlay().Hide(UICommonType::Loading);
  // Counted from the second Show, the screen is still there after 1.9 s and gone after 2.1 s. Had
  // the first Hide stayed pending, it would have gone earlier.
  StepSeconds(0.9);
  EXPECT_TRUE(UI_Common_Loading::IsLoadingActive);
  StepSeconds(0.2);
  EXPECT_FALSE(UI_Common_Loading::IsLoadingActive);
}

TEST_F(CommonOverlay, ASecondToastGetsItsFullTimeEvenWhilePaused) {
  Time::SetScale(0);
  Overlay().uiWordHints->PlayDisappearAni("first");
  StepSeconds(2.6);  // on its way out
  Overlay().uiWordHints->PlayDisappearAni("second");
  // At 2.4 s the second text still stands and at 2.9 s it is gone. If it had inherited the first
  // toast's clock, it would have vanished much sooner.
  StepSeconds(2.4);
  EXPECT_EQ(TextsIn(Named("Toast")), "second");
  StepSeconds(0.5);
  EXPECT_EQ(TextsIn(Named("Toast")), "");
}

TEST_F(CommonOverlay, TheBlackFlashCoversTheMomentOfACutAndThenGoes) {
  Overlay().uiScreenEffect->ShowScreenEffect(ScreenColorEffect::Black);
  // Already fully black after 0.2 s, so that a cut made then is hidden, and only the colour asked
  // for is live.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Named("Black").Require<Sprite>().FinalAlpha(), 1);
  EXPECT_FALSE(Named("Red").IsLive());
  StepSeconds(1);
  EXPECT_FALSE(Named("Black").IsLive());
}

TEST_F(CommonOverlay, TheLogoShinesAfterTwoSecondsAndThenRestsForThree) {
  Node& logo =
      Template::FromText(R"({"components": {"Sprite": {}, "UI_LogoScroll": {"uiTexture": "."}}})")
          .Instantiate(root_);
  logo.Require<UI_LogoScroll>().ResetScrolling();
  // The waits add up to looks at 1.9, 2.7, 6.2 and 7.1 s. The shine is halfway 0.7 s after its
  // start at 2 s, stays at 1 through the rest, and is halfway again in the second sweep.
  const std::pair<double, float> shineAfter[] = {{1.9, 0}, {0.8, 0.5f}, {3.5, 1}, {0.9, 0.5f}};
  for (const auto& [seconds, shine] : shineAfter) {
    StepSeconds(seconds);
    EXPECT_NEAR(logo.Require<Sprite>().shine, shine, 0.08);
  }
}

// Counts every telegram whatever it says; the count is never zero when returned, so each is
// reported as handled.
struct Mission : BaseEntity {
  bool HandleMessage(const Telegram&) override { return ++telegrams; }
  int telegrams = 0;
};

TEST_F(CommonOverlay, TheCountdownRoundsRunsOnGameTimeAndReportsItsEndOnce) {
  const auto mission = MakeEntity<Mission>();
  EntityManager::GetInstance().RegisterEntity(*mission);
  // The mission is registered and its ID set before the countdown starts, so that the report of
  // the end has somebody to reach.
  Node::Create("play").Add<PlayState>().missionID = mission->ID();
  Node& node = Add("UIPrefab/Parts/TimeLeft");
  auto& countdown = node.Require<UI_TimeLeft>();
  // A remainder of 0.2 or 0.5 goes up to the next second, while 0.05 is dropped: 3600.2 shows as
  // 3601 s. The 1.5 s stepped before each look take nothing off, since only PlayFor runs the game
  // time.
  const std::pair<float, std::string> cases[] = {
      {3600.2f, ": : 01 00 01"}, {59.5f, ": : 00 01 00"}, {59.05f, ": : 00 00 59"}};
  for (const auto& [seconds, shown] : cases) {
    countdown.SetTimeLeft(seconds);
    StepSeconds(1.5);
    EXPECT_EQ(TextsIn(node), shown);
  }
  PlayFor(60);
  // One second more after the end, in which the display must stay at zero and no second telegram
  // may be sent.
  PlayFor(1);
  EXPECT_EQ(TextsIn(node), ": : 00 00 00");
  StepSeconds(1.1);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(mission->telegrams, 1);
}

}  // namespace

}  // namespace dw
