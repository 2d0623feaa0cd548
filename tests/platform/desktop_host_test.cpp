#include "platform/host/desktop_host.h"

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/shell/messages.h"
#include "engine/ui/button.h"
#include "platform/host/host_sheets.h"
#include "support/support.h"

namespace dw {
namespace {

using Sale = DesktopHost::SaleOutcome;
using Video = DesktopHost::VideoOutcome;
using Lines = std::vector<std::string>;
using test::StepFrames;

const Lines kNothing;
// The reward comes before the end of the flow, and a video that was not watched sends the end
// alone.
const Lines kWatched{"VideoAdsCallBack", "OnRewardedVideoFlowEnded"};
const Lines kNotWatched{"OnRewardedVideoFlowEnded"};

class Inbox final : public Component, public MessageReceiver {
 public:
  bool OnPlatformMessage(std::string_view method, const std::string& argument) override {
    // An argument follows the method after a blank; without one the line is the bare method name.
    lines.push_back(std::string(method) + (argument.empty() ? "" : " " + argument));
    return true;
  }

  Lines lines;
};

class DesktopHostTest : public testing::Test {
 protected:
  DesktopHostTest() {
    RegisterHostComponents();
    // Game time stands still for all these tests, so sheets, cards and messages have to work
    // without it.
    Time::SetScale(0);
    // The first request has no answer yet and gives -1. The message a frame later says that the
    // time is there.
    EXPECT_EQ(host.GetServeTime(), -1);
    EXPECT_EQ(Delivered(), Lines{"HasUpdateSeverTime"});
  }

  // Nothing may have arrived inside the call that caused it.
  Lines Delivered(int frames = 1) {
    // Fails if a message came before any frame was stepped, that is, from within the host's call.
    EXPECT_EQ(inbox.lines, kNothing);
    StepFrames(frames);
    return std::exchange(inbox.lines, {});
  }

  Lines AfterTapping(std::string_view button) {
    Input::FingerDown(0, Scene::Find(button)->Require<Button>().CentreInPixels());
    Input::FingerUp(0);
    return Delivered(4);
  }

  Lines AfterPressing(Key key) {
    Input::KeyDown(key);
    Input::KeyUp(key);
    return Delivered(4);
  }

  // Declared before the host, so the receiver exists first and the constructor's request finds it.
  Inbox& inbox = Node::Create("BillingManager").Add<Inbox>();
  DesktopHost host;
};

TEST_F(DesktopHostTest, OnlyACompletedSaleIsReported) {
  host.knobs.sale = Sale::Confirm;
  // Product 14 is offer3 and 0 is gold1; 15 and -1 name no product and report nothing. The ad-free
  // line comes from GrantAdFree.
  for (int product : {14, 15, -1, 0}) host.purchase(product);
  host.GrantAdFree();
  EXPECT_EQ(host.internalGetAdFree(), 1);
  EXPECT_EQ(Delivered(),
            (Lines{"onPurcaseSuccess dustwater.offer3", "onPurcaseSuccess dustwater.gold1",
                   "onPurcaseSuccess dustwater.adfree"}));

  host.knobs.offline = true;
  host.purchase(1);
  for (Sale outcome : {Sale::Cancel, Sale::Fail}) {
    // Assigning a whole new set of knobs also undoes the offline setting above, so these outcomes
    // are tried online.
    host.knobs = {.sale = outcome};
    host.purchase(1);
  }
  EXPECT_EQ(Delivered(), kNothing);
}

TEST_F(DesktopHostTest, ThePurchaseSheetSwallowsInputAndSellsOnce) {
  const Lines sold{"onPurcaseSuccess dustwater.gold2"};
  host.purchase(1);
  // Ignored while the sheet for product 1 is up, which is why only gold2 is sold.
  host.purchase(2);
  test::StepSeconds(0.5);
  EXPECT_TRUE(Input::IsSwallowed());
  EXPECT_EQ(AfterTapping("Confirm"), sold);
  EXPECT_FALSE(Input::IsSwallowed());

  Input::SetMouseCaptured(true);
  host.purchase(1);
  test::StepSeconds(0.5);
  EXPECT_FALSE(Input::IsMouseCaptured()) << "or nobody could click it";
  EXPECT_EQ(AfterTapping("Cancel"), kNothing);
  // The sheet gives the mouse back as it found it.
  EXPECT_TRUE(Input::IsMouseCaptured());

  host.purchase(1);
  ShowNotice("A notice", "on top");
  // The notice lies on top and takes the first Enter; the sheet gets the second.
  EXPECT_EQ(AfterPressing(Key::Enter), kNothing);
  EXPECT_EQ(AfterPressing(Key::Enter), sold);
  EXPECT_FALSE(Input::IsSwallowed());
}

TEST_F(DesktopHostTest, AVideoAlwaysEndsAndRewardsOnlyWhenWatched) {
  // The last two cases show that a video which is not ready, or a host that is offline, overrides
  // the chosen outcome.
  const std::pair<DesktopHost::Knobs, Lines> cases[] = {
      {{.video = Video::Watch}, kWatched},
      {{.video = Video::Skip}, kNotWatched},
      {{.video = Video::Fail}, kNotWatched},
      {{.video = Video::Watch, .videoReady = false}, kNotWatched},
      {{.video = Video::Play, .offline = true}, kNotWatched},
  };
  for (const auto& [knobs, expected] : cases) {
    host.knobs = knobs;
    host.internalShowVideoAds();
    EXPECT_EQ(Delivered(), expected);
  }
}

TEST_F(DesktopHostTest, TheVideoCardRunsFiveSecondsUnlessSkipped) {
  host.internalShowVideoAds();
  // A second request during the card is dropped: one reward arrives in the end, not two.
  host.internalShowVideoAds();
  EXPECT_EQ(AfterPressing(Key::Enter), kNothing);
  // With the 4 frames of the key press this makes 294, just short of the 300 that five seconds
  // take at 60 a second. The 10 below go past it.
  EXPECT_EQ(Delivered(290), kNothing);
  EXPECT_TRUE(Input::IsSwallowed() && AudioSource::AreAllPaused());
  EXPECT_FALSE(host.internalIsVideoAdsReady());
  EXPECT_EQ(Delivered(10), kWatched);
  EXPECT_FALSE(Input::IsSwallowed() || AudioSource::AreAllPaused());

  host.internalShowVideoAds();
  // Back skips the card, whereas Enter above did nothing.
  EXPECT_EQ(AfterPressing(Key::Back), kNotWatched);
  host.internalShowVideoAds();
  test::StepSeconds(0.5);
  EXPECT_EQ(AfterTapping("Skip"), kNotWatched);
}

TEST_F(DesktopHostTest, ServerTimeIsAsOfTheLastFetchAndEachClockMovesAlone) {
  const int64_t server = host.GetServeTime(), device = Calendar::LocalSeconds();
  const double real = Time::Real();
  EXPECT_EQ(server, Calendar::UtcSeconds());
  // The server's clock moves on, but the host goes on giving the time it last fetched.
  host.AdvanceServerTime(100);
  host.AdvanceDeviceTime(2000);
  host.AdvanceRealTime(30000);
  EXPECT_EQ(Calendar::LocalSeconds(), device + 2000);
  EXPECT_DOUBLE_EQ(Time::Real(), real + 30000);

  host.knobs.offline = true;
  host.ResetServeTime();
  // A fetch that fails offline sends no message.
  EXPECT_EQ(Delivered(), kNothing);
  host.knobs.offline = false;
  host.ResetServeTime();
  // The old time holds until the message arrives; only then do the 100 seconds show.
  EXPECT_EQ(host.GetServeTime(), server);
  EXPECT_EQ(Delivered(), Lines{"HasUpdateSeverTime"});
  EXPECT_EQ(host.GetServeTime(), server + 100);
}

TEST_F(DesktopHostTest, TheCountryComesFromTheLocale) {
  // The country is the two letters after the underscore, without encoding or modifier. "C" has
  // none, and the digits of "es_419" are not a country.
  for (const auto& [locale, country] :
       {std::pair("en_GB.UTF-8", "GB"), {"de_AT@euro", "AT"}, {"C.UTF-8", ""}, {"es_419", ""}}) {
    // LC_ALL outranks the other locale variables, so the machine's own settings do not matter.
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(host.Country(), country);
  }
}

}  // namespace
}  // namespace dw
