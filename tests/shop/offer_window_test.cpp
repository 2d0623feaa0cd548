// The special offers, opened from the main menu and bought through the host.
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/data/limited_offers.h"
#include "game/data/rewards.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/offers/sale_offer.h"
#include "platform/host/desktop_host.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

// Opens the special offers over the main menu and checks which pages are built, what they show and
// what a sale changes. Tests mark offers as bought or expired in the loader's live records, and
// set the host's answer to a sale before tapping Buy. Pages are chosen when the window opens: one
// that is bought or runs out while open stays in place without its Buy button, and a bought one is
// gone at the next opening. Offers 0, 1 and 2 have the pictures "1", "2" and "3".
constexpr int kGreenhornGun = 44;  // in offer 0

class SaleOffer : public MenuTest {
 protected:
  void SetUp() override {
    Launch();
    ASSERT_FALSE(UI_SaleOffer_Creator::IsShowing());  // today's has been seen
    // Puts the game back to not having looked at the offers; closing the window sets the flag
    // again, and the swipe hint then stays away.
    GameDataSave::HasClickedSaleOffer = false;
  }

  static UI_SaleOffer& Window() { return *UI_SaleOffer::GetInstance(); }
  static std::vector<std::string> Pictures() {
    std::vector<std::string> pictures;
    for (const auto& page : Window().Pages())
      pictures.push_back(page->GetNode().Require<Sprite>().SpriteName());
    return pictures;
  }
  static std::string Text(std::string_view path) { return Find(path)->Require<Label>().Text(); }
  static void Expire(int offerID) {
    // Moves the start back by the offer's whole length and one more, so that even an offer that
    // began this moment is over.
    LimitedOfferLoader::GetLimitedOfferRealtimeData(offerID).StartTime -=
        LimitedOfferLoader::GetLimitedOfferOriDataID(offerID).time + 1;
  }
};

TEST_F(SaleOffer, TheMenuButtonOpensAPageForEachOfferOnSale) {
  LimitedOfferLoader::GetLimitedOfferRealtimeData(1).Buyed = true;
  Tap("MainMenu/Offer");
  ASSERT_TRUE(UI_SaleOffer_Creator::IsShowing());
  // Offer 1 is bought, which leaves offers 0 and 2.
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(Shows("SaleOffer/SwipeHint"));
  EXPECT_TRUE(Shows("SaleOffer/Buy"));
  EXPECT_EQ(Text("SaleOffer/Buy/Price"), "$1.99");
  EXPECT_FALSE(Shows("SaleOffer/Left"));
  EXPECT_TRUE(Shows("SaleOffer/Right"));

  // The arrow turns to the last page, which has its own price and no arrow onwards.
  Tap("SaleOffer/Right");
  // Gives the page time to finish turning before its price and arrows are read.
  StepSeconds(1);
  EXPECT_EQ(Text("SaleOffer/Buy/Price"), "$14.99");
  // This is the offer's ID, not the page's place, which would be 1 here.
  EXPECT_EQ(Window().CurrentOffer(), 2);
  EXPECT_FALSE(Shows("SaleOffer/Right"));
  EXPECT_FALSE(Shows("SaleOffer/SwipeHint"));

  PressBack();
  EXPECT_FALSE(UI_SaleOffer_Creator::IsShowing());
  EXPECT_TRUE(GameDataSave::HasClickedSaleOffer);
  Tap("MainMenu/Offer");
  EXPECT_FALSE(Shows("SaleOffer/SwipeHint"));
}

TEST_F(SaleOffer, BuyingABundleWithAnOwnedGunRefundsItAndSavesAtOnce) {
  const Equipment gun = *FindEquipment(BoxDropType::Guns, kGreenhornGun);
  // The object is const, yet the write reaches the game's own record: the sale below finds the gun
  // owned and refunds it.
  gun.own = true;
  const int gold = GameDataSave::Gold, gems = GameDataSave::Gem;
  app->GetHost().knobs.sale = DesktopHost::SaleOutcome::Confirm;
  // With the other two bought, offer 0 is the only page, so Buy can mean nothing else.
  LimitedOfferLoader::GetLimitedOfferRealtimeData(1).Buyed = true;
  LimitedOfferLoader::GetLimitedOfferRealtimeData(2).Buyed = true;
  Tap("MainMenu/Offer");
  Tap("SaleOffer/Buy");
  // The host's answer is taken up over the next frames, not within the tap.
  StepFrames(2);

  EXPECT_TRUE(LimitedOfferLoader::GetLimitedOfferRealtimeData(0).Buyed);
  // Both prices come back, and the bundle's 3000 gold besides.
  EXPECT_EQ(GameDataSave::Gold, gold + gun.price_gold + 3000);
  EXPECT_EQ(GameDataSave::Gem, gems + gun.price_gem);
  EXPECT_EQ(ToastText(), MyString::LTOtrade);
  EXPECT_FALSE(Shows("SaleOffer/Buy"));
  EXPECT_EQ(Text("SaleOffer/TimeLeft/Time"), "00:00:00");
  // The toast is still there after 3 s and gone by 4.5 s.
  StepSeconds(3);
  EXPECT_EQ(ToastText(), MyString::LTOtrade);
  StepSeconds(1.5);
  EXPECT_EQ(ToastText(), "");

  // A killed process keeps it.
  app.reset();
  // No save was asked for in this test, so the purchase is known here only if the sale itself
  // wrote it.
  app.emplace(Options{.dataDir = Folder()});
  StepFrames();
  EXPECT_TRUE(LimitedOfferLoader::GetLimitedOfferRealtimeData(0).Buyed);
}

TEST_F(SaleOffer, ABoughtOfferIsGoneOnReopeningAndAnUnconfirmedOneStaysOnSale) {
  app->GetHost().knobs.sale = DesktopHost::SaleOutcome::Cancel;
  Tap("MainMenu/Offer");
  Tap("SaleOffer/Buy");
  StepFrames(2);
  EXPECT_FALSE(LimitedOfferLoader::GetLimitedOfferRealtimeData(0).Buyed);
  // A cancelled sale leaves all three pages, and the same window can be used to try again.
  EXPECT_EQ(Pictures().size(), 3u);

  app->GetHost().knobs.sale = DesktopHost::SaleOutcome::Confirm;
  Tap("SaleOffer/Buy");
  StepFrames(2);
  EXPECT_EQ(ToastText(), "");  // nothing in it was owned
  PressBack();
  Tap("MainMenu/Offer");
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"2", "3"}));
}

TEST_F(SaleOffer, AnExpiredPageCannotBeBoughtAndShowsItsOwnPrice) {
  Tap("MainMenu/Offer");
  ASSERT_EQ(Window().CurrentOffer(), 0);
  // Runs out while it is open.
  Expire(0);
  // The page notices the end of its time while stepping, without being reopened.
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("SaleOffer/Buy"));
  EXPECT_EQ(Text("SaleOffer/TimeLeft/Time"), "00:00:00");
  // The label can be read although the button that holds it is hidden, and it keeps the page's own
  // price.
  EXPECT_EQ(Text("SaleOffer/Buy/Price"), "$1.99");
  Tap("SaleOffer/Right");
  StepSeconds(1);
  EXPECT_TRUE(Shows("SaleOffer/Buy"));
  EXPECT_EQ(Text("SaleOffer/Buy/Price"), "$4.99");
}

TEST_F(SaleOffer, WithEveryOfferOverItShowsTheFirstUnboughtOneAsEnded) {
  for (int ID : {0, 1, 2}) Expire(ID);
  LimitedOfferLoader::GetLimitedOfferRealtimeData(0).Buyed = true;
  // Sent directly rather than through the menu button, so the window is asked to open even with
  // nothing on sale.
  UI_Manage::Send(UI_Manage_Message::UMM_SaleOffer_Show, UIWindows::MainMenu);
  StepSeconds(1);
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"2"}));
  EXPECT_FALSE(Shows("SaleOffer/Buy"));
  EXPECT_FALSE(Shows("SaleOffer/Left"));
  EXPECT_FALSE(Shows("SaleOffer/Right"));

  // With every offer bought there is no page at all, and nothing to centre.
  for (int ID : {1, 2}) LimitedOfferLoader::GetLimitedOfferRealtimeData(ID).Buyed = true;
  // Closed first, because the pages are chosen anew only on opening.
  PressBack();
  UI_Manage::Send(UI_Manage_Message::UMM_SaleOffer_Show, UIWindows::MainMenu);
  StepSeconds(1);
  EXPECT_TRUE(Window().Pages().empty());
  EXPECT_FALSE(Shows("SaleOffer/Buy"));
}

TEST_F(SaleOffer, ClosingDisablesItsButtonsAtOnce) {
  Tap("MainMenu/Offer");
  // Called directly with no frame stepped after it, so the buttons must be disabled within the
  // call itself and not at the end of the fade.
  Window().KeyEscapeClicked();
  EXPECT_FALSE(Find("SaleOffer/Close")->Require<Button>().IsEnabled());
  EXPECT_FALSE(Find("SaleOffer/Buy")->Require<Button>().IsEnabled());
  // A second Back during the fade reaches nothing else.
  Window().KeyEscapeClicked();
  StepSeconds(1);
  EXPECT_FALSE(UI_SaleOffer_Creator::IsShowing());
  EXPECT_TRUE(CanTap("MainMenu/Offer"));
}

TEST(SaleOfferTimeLeft, CountsHoursMinutesAndSeconds) {
  // Hours are not carried into days and may grow past two digits. 7265 s are 2 × 3600 + 65, hence
  // 02:01:05.
  const std::pair<int64_t, std::string_view> cases[] = {{7265, "02:01:05"},
                                                        {36 * 3600, "36:00:00"},
                                                        {59, "00:00:59"},
                                                        {100 * 3600 + 61, "100:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTimeLeft(seconds), text) << seconds;
}

}  // namespace
}  // namespace dw::test
