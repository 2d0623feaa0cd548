// The currency store and the shop's free gifts, played through their taps and the host's answers.
#include "engine/base/clock.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/shell/application.h"
#include "engine/shell/messages.h"
#include "engine/ui/label.h"
#include "game/ads/ads_instance.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/menus/vip/vip_window.h"
#include "game/overlay/ui_manage.h"
#include "game/services/shop.h"
#include "game/shop/billing.h"
#include "game/shop/gifts.h"
#include "game/shop/shop_window.h"
#include "game/shop/store_window.h"
#include "platform/host/desktop_host.h"
#include "platform/host/products.h"

#include "ads/close_interstitial.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum UI_Manage_Message;
using Sale = DesktopHost::SaleOutcome;

// The purchases here go through the desktop host: its knobs choose how a sale or a video ends, and
// its record keeps the purchases asked for and the events reported. The confirmation sheet is
// looked up through the scene by the button's name, while the game's own windows are found by
// path.
class Store : public MenuTest {
 protected:
  void SetUp() override {
    Launch();
    StartPlay();
  }

  DesktopHost& Host() { return app->GetHost(); }
  static std::string Text(std::string_view path) { return Find(path)->Require<Label>().Text(); }
  static void TapSheet(std::string_view button) {
    // As with a real finger, the press and the release are a frame apart.
    Input::FingerDown(0, Scene::Find(button)->Require<Button>().CentreInPixels());
    StepFrames();
    Input::FingerUp(0);
    StepSeconds(0.5);
  }
  // A trip out of the game and back, as to pay or to watch a video.
  static void AwayAndBack() {
    // A frame passes in the background, so the game sees the leaving and the return as two
    // changes.
    Application::SetBackground(true);
    StepFrames();
    Application::SetBackground(false);
    StepSeconds(0.5);
  }
};

TEST_F(Store, TheHudsPlusSellsGoldThatTheHostConfirmsAndOneBackResumesPlay) {
  GameDataSave::Gold = 1000;
  Tap("Common/Counters/Gold/Add");
  ASSERT_TRUE(Shows("Store"));
  EXPECT_EQ(Text("Store/Title"), "GOLDS");
  EXPECT_EQ(Text("Store/Pack2/Buy"), "$4.99");
  EXPECT_EQ(Text("Store/Pack2/Amount"), "13000");
  EXPECT_EQ(Time::Scale(), 0);

  Tap("Store/Pack2/Buy");
  EXPECT_EQ(GameDataSave::Gold, 1000) << "nothing before the host's word";
  TapSheet("Confirm");
  // The pack adds its 13000 to the 1000 already there.
  EXPECT_EQ(GameDataSave::Gold, 14000);
  EXPECT_EQ(preferences::GetInt("Gold_Name"), 14000)
      << "written at once, not at the next save point";
  // The event reports the amount granted, not the price in money.
  EXPECT_EQ(Host().Recorded().events.back(), "charge/gold_buy/13000");

  // The top bar's "+" stays usable above the store and only turns its list.
  Tap("Common/Counters/Gems/Add");
  EXPECT_EQ(Text("Store/Title"), "DIAMONDS");
  EXPECT_EQ(Text("Store/Pack1/Amount"), "50");
  EXPECT_FALSE(CanTap("Common/Back"));

  // The store was opened once and its list turned once. A single Back must close it, so the turn
  // may not count as a second opening.
  PressBack();
  EXPECT_FALSE(Shows("Store"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Shows("PlayingUI"));
}

TEST_F(Store, MoneyIsNeverLostDoubledOrNegative) {
  struct Case {
    std::string_view what;
    Sale sale;
    int taps;
    int gold, gems;
  };
  for (const Case& c : {
           // The columns are the case's name, how the sale ends, how many clicks reach the button,
           // and the gold and gems expected after it. With Ask the sheet waits for an answer: two
           // clicks must still make one sale, 5000 and not 10000.
           Case{"a confirmed sale", Sale::Confirm, 1, 5000, 0},
           Case{"a cancelled sale", Sale::Cancel, 1, 0, 0},
           Case{"a failed sale", Sale::Fail, 1, 0, 0},
           Case{"a double tap on the sheet's sale", Sale::Ask, 2, 5000, 0},
       }) {
    SCOPED_TRACE(c.what);
    // The purse is emptied for each case, so the expected figures are what that sale alone
    // brought.
    GameDataSave::Gold = 0;
    GameDataSave::Gem = 0;
    Host().knobs.sale = c.sale;
    UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::PlayingUI});
    StepSeconds(0.5);
    // The clicks are emitted on the button itself with no frame between them, so the second comes
    // before the sheet could cover the button.
    for (int i = 0; i < c.taps; ++i)
      UI_Store::GetInstance()->storeItems[0]->buttonBuy->clicked.Emit();
    StepFrames(2);
    if (c.sale == Sale::Ask) TapSheet("Confirm");
    EXPECT_EQ(GameDataSave::Gold, c.gold);
    EXPECT_EQ(GameDataSave::Gem, c.gems);
    UI_Manage::Send(UMM_Store_Hide);
    StepSeconds(0.5);
  }
  // After four openings and closings the scale must be back at 1, with none of them left holding
  // play.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Store, EachRowAsksForItsOwnProductAndAWrongIndexAsksForNothing) {
  UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::Shop});
  StepSeconds(0.5);
  // A cancelled sale is still recorded as asked for, and it leaves no sheet open and grants
  // nothing.
  Host().knobs.sale = Sale::Cancel;
  Tap("Store/Pack3/Buy");
  BillingManager::callBilling(-1);
  // The size is one past the last index, so together with -1 both ends of the range are tried.
  BillingManager::callBilling(std::ssize(kProducts));
  // The third gem pack asks for product 8. The whole list is compared, so a request from either
  // wrong index would show as an extra entry.
  EXPECT_EQ(Host().Recorded().purchases, std::vector<int>{8});
}

TEST_F(Store, TheHostsMessagesGrantByProductIdAndAgainWhenRepeated) {
  GameDataSave::Gold = GameDataSave::Gem = 0;
  // No sale was begun here: the product id in the message is enough for the grant, as for a
  // purchase reported late.
  DeliverMessage(host_message::kReceiver, host_message::kPurchased, "dustwater.gold4");
  EXPECT_EQ(GameDataSave::Gold, 65000);
  DeliverMessage(host_message::kReceiver, host_message::kPurchased, "dustwater.gems1");
  DeliverMessage(host_message::kReceiver, host_message::kPurchased, "dustwater.gems1");
  // Each message grants 50, so the repeated one brings the total to 100. Telling repeats apart is
  // not done at this level.
  EXPECT_EQ(GameDataSave::Gem, 100);
  EXPECT_EQ(Host().Recorded().events.back(), "charge/diamond_buy/50");
  // An id that is not among the products must change neither currency.
  DeliverMessage(host_message::kReceiver, host_message::kPurchased, "someone.else");
  EXPECT_EQ(GameDataSave::Gold, 65000);
  EXPECT_EQ(GameDataSave::Gem, 100);
}

// While it shows, a trip out of the game (to pay, say) brings no advertisement on return.
TEST_F(Store, AStoreShownTwiceClosesWithOneBackAndGivesTheOpenersScaleBack) {
  UI_Manage::Send(UMM_Pause_Show);
  StepSeconds(0.5);
  ASSERT_EQ(Time::Scale(), 0);
  // The scale is already 0 when the store opens, so the store must give back that 0 and not a 1.
  // The second message turns the open store to gems.
  UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::Pause});
  UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::Pause});
  StepSeconds(0.5);
  EXPECT_EQ(Text("Store/Title"), "DIAMONDS");
  AwayAndBack();
  EXPECT_FALSE(AdsInstance::IsFullInterstitialShowing());
  PressBack();
  EXPECT_FALSE(Shows("Store"));
  EXPECT_TRUE(Shows("Pause"));
  EXPECT_EQ(Time::Scale(), 0) << "the pause still holds play";
  AwayAndBack();
  EXPECT_TRUE(AdsInstance::IsFullInterstitialShowing()) << "the store no longer holds it back";
  // The interstitial is closed first, so that the next Back is meant for the pause.
  CloseInterstitial();
  PressBack();
  EXPECT_FALSE(Shows("Pause"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Store, TheEndOfAVideoHoldsTheReturnInterstitialBackForAMoment) {
  UI_Manage::Send(UMM_Pause_Show);  // play shows no interstitial on return in any case
  StepSeconds(0.5);
  Host().knobs.video = DesktopHost::VideoOutcome::Skip;
  // The reward does not matter here, so its callback is empty. What counts is that the video has
  // ended and the hold begins.
  AndroidInteract::ShowVideoAds([] {});
  StepFrames(2);  // the host's word that the video has ended
  AwayAndBack();
  EXPECT_FALSE(AdsInstance::IsFullInterstitialShowing()) << "just after the video";
  // Steps through the whole hold by its own constant, so a change of its length needs no change
  // here.
  StepSeconds(AdsInstance::kAfterRewardedVideoHold);
  AwayAndBack();
  EXPECT_TRUE(AdsInstance::IsFullInterstitialShowing()) << "once the hold has run out";
  CloseInterstitial();
}

TEST_F(Store, TheVideoGoldPaysOnceForADoubleTapAndTheBackKeyLeavesItOpen) {
  Host().knobs.video = DesktopHost::VideoOutcome::Watch;
  GameDataSave::Gold = 0;
  UI_Manage::Send(UMM_Shop_Show, ShopParam{ShopWindow::Weapon, UIWindows::PlayingUI, {}});
  // Waits until the button can be tapped, which asks more than that it shows.
  ASSERT_TRUE(StepUntil([] { return CanTap("Shop/VideoButton"); }));
  Tap("Shop/VideoButton");
  ASSERT_TRUE(StepUntil([] { return CanTap("Shop/VideoAdsGet/OK"); }));
  EXPECT_EQ(GameDataSave::Gold, 0) << "paid on OK, not before";
  PressBack();
  EXPECT_TRUE(Shows("Shop/VideoAdsGet"));
  EXPECT_FALSE(CanTap("Common/Back")) << "the popup covers the top bar";

  // Both clicks come in the same frame, before the popup has had time to close, so the popup
  // itself has to refuse the second.
  Button& ok = Find("Shop/VideoAdsGet/OK")->Require<Button>();
  ok.clicked.Emit();
  ok.clicked.Emit();
  StepSeconds(0.5);
  EXPECT_EQ(GameDataSave::Gold, UI_Shop_VideoAdsGet::kVideoGold);
  EXPECT_FALSE(Shows("Shop/VideoAdsGet"));
}

TEST_F(Store, TheVipGiftIsGrantedOnOpeningOnlyForALevelThatHasOne) {
  UI_Manage::Send(UMM_VipWindow_Show);
  StepSeconds(0.5);
  // A day of -1 means that no gift has been taken, so any grant shows as a change of this value.
  GameDataSave::VipRewardDay = -1;
  services::Shop().ShowVipGift(1);
  StepSeconds(0.5);
  // Level 1 has no gift: the window opens with empty counts, and the day stays unmarked so that a
  // later gift is not lost.
  EXPECT_EQ(Text("Shop_VipGet/Gift1/Count"), "x0");
  EXPECT_EQ(Text("Shop_VipGet/Gift2/Count"), "x0");
  EXPECT_EQ(GameDataSave::VipRewardDay, -1);
  Tap("Shop_VipGet/OK");

  services::Shop().ShowVipGift(2);
  StepSeconds(0.5);
  // The day is stamped when the window opens, before OK is tapped, so leaving the game at this
  // point does not earn a second gift.
  EXPECT_EQ(GameDataSave::VipRewardDay, MathfVec::GetServeDayTime());
  EXPECT_NE(Text("Shop_VipGet/Gift1/Count"), "x0");
  EXPECT_FALSE(Text("Shop_VipGet/Gift2/Name").empty());
  PressBack();
  EXPECT_TRUE(Shows("Shop_VipGet/OK")) << "only OK closes it";
  Tap("Shop_VipGet/OK");
  EXPECT_FALSE(Shows("Shop_VipGet"));
  EXPECT_TRUE(Shows("VipWindow"));
}

}  // namespace
}  // namespace dw::test
