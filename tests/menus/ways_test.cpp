/*
 * Walks through the windows of the menu and of play in one long session for each tier, and checks
 * after each way that nothing is left open or frozen. A table lists the ways as steps, with the
 * place where they end and the gems they cost. Take turns a step into a key press, a touch, a
 * message or a tap on a node path, and ExpectAtEase then tests the place with the back key. Since
 * a way starts where the last one ended, the order of the table matters.
 */
#include "engine/base/clock.h"
#include "engine/shell/application.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum UI_Manage_Message;

// What a step may be, other than a button to tap.
constexpr std::string_view kBack = "the back key";
// Like the others of its kind this is a plain phrase, so that it can share a list with node paths
// and reads well in the trace of a failure.
constexpr std::string_view kDie = "die";
constexpr std::string_view kBackAsPlayEnds = "leave for the menu, and press back at once";
constexpr std::string_view kAwardsAsPlayEnds = "leave for the menu, and tap the awards at once";
constexpr std::string_view kSitThroughCredits = "sit through the credits";
constexpr std::string_view kAskForRating = "ask for a rating";
constexpr std::string_view kWarn = "warn";
constexpr std::string_view kOfferDownload = "offer a download";
constexpr std::string_view kShowVip = "show the VIP window";
constexpr std::string_view kOpenQuestLog =
    "open the quest log";  // the weakest phones lack its button
constexpr std::string_view kCloseAnOffer = "close the special offers, if they came";
// The store's button, and the back key to leave the shop where the tier has one.
constexpr std::string_view kVisitShop = "visit the shop";

// Where a way ends; it decides which dialog the back key should open there.
enum class Place { Menu, Play };

struct Way {
  std::vector<std::string_view> steps;
  Place to;
  // The exact price of the way. Left at 0, it also asserts that the way costs nothing.
  int gemsPaid = 0;
};

using enum Place;

// Each begins where the one before it ends.
const Way kWays[] = {
    {{kBack, "Exit/No"}, Menu},
    {{kBack, "Exit/MoreGames", kBack}, Menu},
    {{"MainMenu/MoreGames"}, Menu},
    {{kVisitShop}, Menu},
    {{"MainMenu/Offer", "SaleOffer/Close"}, Menu},
    {{"MainMenu/Offer", kBack}, Menu},
    {{"MainMenu/Awards", "Achievement/Close"}, Menu},
    {{"MainMenu/Awards", kBack}, Menu},
    // The calendar is followed by the rate dialog, the first time.
    {{"MainMenu/Bonus", "SevenDaily/Close", "Rate/Close"}, Menu},
    {{"MainMenu/Bonus", kBack}, Menu},
    {{"MainMenu/Settings", "Setting/Close"}, Menu},
    {{"MainMenu/Settings", "Setting/Reminders/Switch", kBack}, Menu},
    {{"MainMenu/Settings", "Setting/Credits", "Credits/Back"}, Menu},
    {{"MainMenu/Settings", "Setting/Credits", kBack}, Menu},
    {{"MainMenu/Settings", "Setting/Credits", kSitThroughCredits}, Menu},
    {{kAskForRating, "Rate/Close"}, Menu},
    {{kAskForRating, "Rate/Rate"}, Menu},
    {{"MainMenu/Start"}, Play},
    {{kBack, "Pause/Close"}, Play},
    {{kBack, "Pause/Sound/Switch", "Pause/Resume"}, Play},
    {{kBack, "Pause/Awards", "Achievement/Close", "Pause/Resume"}, Play},
    {{kBack, "Pause/Awards", kBack, kBack}, Play},
    {{kBack, "Pause/Characters", "Character/Close", "Pause/Resume"}, Play},
    {{kBack, "Pause/Characters", kBack, kBack}, Play},
    {{kOpenQuestLog, "ReplayMission/Close"}, Play},
    {{kOpenQuestLog, "ReplayMission/SideTab", kBack}, Play},
    {{kShowVip, "VipWindow/Close"}, Play},
    {{kShowVip, kBack}, Play},
    {{kAskForRating, kBack}, Play},
    {{kWarn, "Warnning/Ok"}, Play},
    {{kWarn, kBack}, Play},
    {{kOfferDownload, "Downloading/Close"}, Play},
    {{kOfferDownload, kBack}, Play},
    {{kOfferDownload, "Downloading/Download", "Downloading/Enter"}, Play},
    {{kDie, kBack, "DiedRecover/Continue"}, Play, 5},
    {{kDie, "DiedRecover/Store", kBack, "DiedRecover/Video"}, Play},
    // A death may bring the special offers in place of an ad, as the ads' spacing falls.
    {{kDie, kCloseAnOffer, "DiedRecover/Rest"}, Play},
    {{kBack, "Pause/MainMenu"}, Menu},
    {{"MainMenu/Start"}, Play},
    // No pause can freeze the way to the menu.
    {{kBack, kBackAsPlayEnds}, Menu},
    {{"MainMenu/Start"}, Play},
    {{kBack, kAwardsAsPlayEnds}, Menu},
    {{"MainMenu/Start"}, Play},
};

class EveryWay : public MenuTest, public testing::WithParamInterface<TierSetting> {
 protected:
  static void Take(std::string_view step) {
    // The helpers called with return do their own waiting, so these steps skip the second of
    // stepping at the end.
    if (step == kBack) return PressBack();
    if (step == kDie) return Die();
    if (step == kBackAsPlayEnds || step == kAwardsAsPlayEnds) {
      // The frame after the tap, as the scene is being left and the pause fades out.
      const Vec2 awards = Find("Pause/Awards")->Require<TouchArea>().CentreInPixels();
      // The centre of the awards button was taken before this tap, while the pause was still fully
      // shown; the later touch uses the point alone and needs no live button.
      Input::FingerDown(0, Find("Pause/MainMenu")->Require<TouchArea>().CentreInPixels());
      StepFrames();
      Input::FingerUp(0);
      StepFrames();
      if (step == kBackAsPlayEnds) return PressBack();
      Input::FingerDown(0, awards);
      StepFrames();
      Input::FingerUp(0);
      return StepSeconds(1);
    }
    if (step == kCloseAnOffer) {
      // The offers come only at times, so their absence is no failure here.
      if (Shows("SaleOffer")) Tap("SaleOffer/Close");
      return;
    }
    if (step == kVisitShop) {
      Tap("MainMenu/Store");
      // On a tier whose store button opens no shop window there is nothing to leave, and a press
      // of back would open the exit dialog.
      return Shows("Shop") ? PressBack() : void();
    }
    if (step == kSitThroughCredits) {
      // Nothing is tapped: the credits must close by themselves within the limit of 60.
      EXPECT_TRUE(StepUntil([] { return !Shows("Credits"); }, 60));
    } else if (step == kAskForRating) {
      UI_Manage::Send(UMM_Rate_Show);
    } else if (step == kOpenQuestLog) {
      UI_Manage::Send(UMM_ReplayMission_Show, UIWindows::PlayingUI);
    } else if (step == kShowVip) {
      UI_Manage::Send(UMM_VipWindow_Show);
    } else if (step == kWarn) {
      UI_Manage::Send(UMM_Warnning_Show);
    } else if (step == kOfferDownload) {
      UI_Manage::Send(UMM_Downloading_Show, UIDownloadPara{GameScenes::Bar, SceneState::ForFighting,
                                                           DownloadingCall::GamePlaying});
    } else {
      // Whatever is none of the phrases is taken as the path of a button.
      return Tap(step);
    }
    StepSeconds(1);
  }

  // Nothing is left open or frozen, and the back key still opens and closes the place's dialog.
  static void ExpectAtEase(Place place) {
    ASSERT_NO_FATAL_FAILURE(place == Menu ? AwaitMenu() : AwaitPlay());
    if (place == Play) {
      // After a death the player needs time to come back, and the checks below would fail while he
      // is still dead.
      ASSERT_TRUE(StepUntil(
          [] { return Shows("PlayingUI") && !GameCtrl::GetInstance()->isPlayerDead; }, 30));
    }
    EXPECT_EQ(Time::Scale(), 1);
    // Tests both that the right place is reached and, in the menu, that no window covers its
    // button.
    EXPECT_EQ(CanTap("MainMenu/Settings"), place == Menu);
    const std::string_view dialog = place == Menu ? "Exit" : "Pause";
    PressBack();
    EXPECT_TRUE(Shows(dialog));
    // The exit dialog lets time run in the menu, while the pause stops it.
    EXPECT_EQ(Time::Scale(), place == Menu ? 1 : 0);
    PressBack();
    EXPECT_FALSE(Shows(dialog));
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_P(EveryWay, InAndOutOfTheWindowsLeavesTheGameRunningAndTheBackKeyAlive) {
  Launch(Save::PastTutorial, GetParam());
  // Enough for the one way that pays, which takes 5 for going on after a death.
  GameDataSave::Gem = 100;
  // Makes the video count as watched, which the way through DiedRecover/Video needs to get back
  // into play.
  app->GetHost().knobs.video = DesktopHost::VideoOutcome::Watch;
  for (const Way& way : kWays) {
    SCOPED_TRACE(testing::PrintToString(way.steps));
    const int gems = GameDataSave::Gem;
    // Stops the whole walk at the first fatal failure, since the ways after it would start from
    // the wrong place.
    for (const std::string_view step : way.steps) ASSERT_NO_FATAL_FAILURE(Take(step));
    ASSERT_NO_FATAL_FAILURE(ExpectAtEase(way.to));
    EXPECT_EQ(gems - GameDataSave::Gem, way.gemsPaid);
  }
  // The back key has opened the exit dialog many times by now, and none of those visits may have
  // asked the game to quit.
  EXPECT_FALSE(Application::IsQuitRequested());
}

// The story ends in the village, which the weakest tier never enters.
class Ending : public EveryWay {};

// A suite of its own over the same helpers, so that it can be run with fewer tiers than the walk
// above.
TEST_P(Ending, LeadsThroughTheCreditsToTheMenu) {
  Launch(Save::PastTutorial, GetParam());
  Take("MainMenu/Start");
  ASSERT_NO_FATAL_FAILURE(ExpectAtEase(Play));
  // Tells the flow directly that the game is finished, which spares the test from playing the
  // story through.
  GameCtrl::GetInstance()->TellFlow(FSMMessageType::GameFinish);
  StepSeconds(1);
  Take("Credits/Back");
  ExpectAtEase(Menu);
}

INSTANTIATE_TEST_SUITE_P(InTheVillage, Ending, testing::Values(TierSetting::high));
// The last argument names each run after its tier, so that a failure shows the tier and not an
// index.
INSTANTIATE_TEST_SUITE_P(Tiers, EveryWay, testing::Values(TierSetting::high, TierSetting::low),
                         [](const auto& tier) { return std::string(EnumName(tier.param)); });

}  // namespace
}  // namespace dw::test
