/*
 * Checks the bridge between the game and the phone against a simulated host. Each test adds the
 * component to a node, calls its static functions or sends a scene event, and reads what the host
 * has recorded. Time is stepped by hand and the calendar is simulated, so waiting times and
 * reminder dates can be checked exactly.
 */
#include "game/device/android_interact.h"

#include <set>

#include "engine/base/clock.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/device/cutout_fix.h"
#include "platform/host/desktop_host.h"
#include "support/support.h"

namespace dw {
namespace {

using testing::ElementsAre;

// The host is a member and so is built before the constructor's body, which adds the component
// that needs it.
class HostBridge : public testing::Test {
 protected:
  HostBridge() { Node::Create("bridge").Add<AndroidInteract>(); }

  DesktopHost host;
};

TEST_F(HostBridge, EventsGoOutByCategoryAndGuideStepsByNumber) {
  AndroidInteract::FlurryTouched(FlurryType::gun_buy, 3);
  // Number 805 goes out as guide step 6, and its argument 42 is dropped. 900 has no name, so its
  // category stays empty and the number stands in.
  AndroidInteract::FlurryTouched(static_cast<FlurryType>(805), 42);
  AndroidInteract::FlurryTouched(static_cast<FlurryType>(900), 1);
  AndroidInteract::isDebugMode = true;
  AndroidInteract::showMoreGames();
  EXPECT_THAT(host.Recorded().events, ElementsAre("store/gun_buy/3", "guide/guide/6", "/900/1"));
}

TEST_F(HostBridge, TheDebugSwitchAnswersLikeNoHost) {
  test::StepFrames(2);
  EXPECT_TRUE(MathfVec::ServeTimeReady());
  EXPECT_TRUE(AndroidInteract::IsVideoAdsReady());
  AndroidInteract::isDebugMode = true;
  EXPECT_FALSE(MathfVec::ServeTimeReady());
  EXPECT_FALSE(AndroidInteract::IsVideoAdsReady());
  EXPECT_EQ(AndroidInteract::GetCurrentRunTime(), 100);
}

TEST_F(HostBridge, InterstitialsAreSpacedInRealTime) {
  EXPECT_TRUE(AndroidInteract::CanShowFullScreen());
  AndroidInteract::ResetFullScreenTime();
  // Game time stands still from here on. The pause of about 18 seconds must pass all the same.
  Time::SetScale(0);
  test::StepSeconds(17.9);
  EXPECT_FALSE(AndroidInteract::CanShowFullScreen());
  test::StepSeconds(0.2);
  EXPECT_TRUE(AndroidInteract::CanShowFullScreen());
}

TEST_F(HostBridge, QuittingSchedulesNineEveningsFromTodayOrAfterEightFromTomorrow) {
  for (const auto& [hour, firstDay] : {std::pair(19, 0), {20, 1}}) {
    const DateTime now{2025, 12, 30, hour, 59, 30};
    Calendar::Simulate(now);
    Scene::SendQuit();

    std::vector<int64_t> days;
    std::set<std::string> lateTexts;
    for (const auto& [id, reminder] : host.Recorded().reminders) {
      // Adding seconds to the simulated time carries the dates over the end of the year.
      const DateTime due = DateTime::FromSeconds(now.ToSeconds() + reminder.delaySeconds);
      EXPECT_TRUE(due.hour == 19 && due.minute >= 1 && due.minute <= 58 && due.second == 0);
      days.push_back((due.ToSeconds() - DateTime{2025, 12, 30}.ToSeconds()) / 86400 - firstDay);
      if (id >= 4) lateTexts.insert(reminder.text);
    }
    // Exactly nine entries after the second quit too, so a new schedule replaces the old one.
    EXPECT_THAT(days, ElementsAre(0, 1, 2, 3, 6, 13, 27, 48, 76));
    EXPECT_EQ(lateTexts.size(), 5u);
  }

  GameDataSave::IsNotificationOn = false;
  Scene::SendQuit();
  // Quitting with notifications off also removes the reminders scheduled earlier.
  EXPECT_TRUE(host.Recorded().reminders.empty());
}

TEST_F(HostBridge, TheCutoutIsAvoidedFromLevel35On) {
  // One level on each side of the limit, the lower one first, while no mode has been set yet.
  for (const auto& [level, mode] : {std::pair(34, 0), {35, 2}}) {
    host.knobs.apiLevel = level;
    Node::Create("fix").Add<CutoutFix>();
    test::StepFrames();
    EXPECT_EQ(host.Recorded().cutoutMode, mode);
  }
}

}  // namespace
}  // namespace dw
