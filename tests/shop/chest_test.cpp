// The chest tab played through its taps: buying and opening, what comes out, goods that wait in the
// chest, the countdown and the paid roll.
#include <map>

#include "engine/base/clock.h"
#include "engine/ui/label.h"
#include "game/core/mathf_vec.h"
#include "game/data/achievements.h"
#include "game/data/chests.h"
#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/chests.h"
#include "game/shop/equipment_list.h"
#include "game/shop/shop_window.h"
#include "game/shop/store_window.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum UI_Manage_Message;

// Plays the shop's chest tab in a launched game and judges it by the purse, the chest records and
// the windows on screen. A test sets the state it depends on, opens the shop by message, emits a
// card's signal or taps a path, and then steps time until the effect is due. What a chest gave is
// found by taking its holdings before the purchase and comparing them afterwards. Purse, flags and
// records are shared static state, so the order of setting, snapshot and purchase matters.
constexpr int kWooden = 0, kSilver = 2;
// The gold that a purchase is expected to take. A purse of 1000 covers exactly two, so a wrongly
// sold second chest would show as 0 instead of 500.
constexpr int kWoodenPrice = 500;

class Chests : public MenuTest {
 protected:
  void SetUp() override { Launch(); }

  static void OpenShop() {
    UI_Manage::Send(UMM_Shop_Show, ShopParam{ShopWindow::Box, UIWindows::MainMenu, {}});
    StepSeconds(0.5);
  }
  static UI_Shop& Shop() { return *UI_Shop::GetInstance(); }
  static UI_Shop_BoxInfo& Panel() { return *Shop().uiBoxInfo; }
  // Looks the card up by its ID, not its place in the list, and throws if there is none. Ask for
  // it anew each time, since the cards are rebuilt while the shop is open and a kept reference
  // could go stale.
  static UI_Shop_EquipmentItem& Card(int chestID) {
    for (const Ref<UI_Shop_EquipmentItem>& card : Shop().uiEquipmentList->Cards())
      if (card->ID == chestID) return *card;
    throw Error("no card for chest {}", chestID);
  }
  // Emits the signal directly, without a tap on the screen, so a purchase is attempted even while
  // another window covers the card or its button shows Open. The refusals tested below have to
  // come from the shop's own logic.
  static void Buy(int chestID) { Card(chestID).buttonBuy->clicked.Emit(); }
  static bool RewardShows() { return Shop().uiBoxGet->IsShowing(); }
  static std::string Text(std::string_view path) { return Find(path)->Require<Label>().Text(); }
  // Returns the live record by reference, so a test can write its slots or its roll time and the
  // game works with them.
  static BoxRealtimeData::Chest& Record(BoxType type) {
    return BoxLoader::GetBoxRealtimeData().Of(type);
  }

  // Whether each distinct candidate of the chest is owned, or how many of its goods there are.
  static std::map<std::pair<BoxDropType, int>, int> Holdings(BoxType type) {
    // Two levels may name the same item. The shared key then leaves one entry, so a gain of it
    // counts once in Given.
    std::map<std::pair<BoxDropType, int>, int> holdings;
    for (const BoxDropLevel level : EnumValues<BoxDropLevel>()) {
      const RewardItem item = *BoxLoader::GetBoxDropItem(type, level);
      holdings[{item.type, item.id}] =
          item.type == BoxDropType::Goods
              ? GoodsLoader::GetDropGoodNumber(GoodsLoader::GetGoodsOriData(item.id).dropGoodsType)
              : int{FindEquipment(item.type, item.id)->own};
    }
    return holdings;
  }
  // Candidates handed out, or kept in the chest for later.
  static int Given(const std::map<std::pair<BoxDropType, int>, int>& before, BoxType type) {
    // Goods that wait in the chest have not changed the holdings, so they are counted by the flag.
    // The rest is counted by difference, not amount: vials going from 0 to 3 add 1. The lookup
    // throws if the chest has been rolled to other candidates since the snapshot.
    int given = Record(type).HasLaterReward ? 1 : 0;
    for (const auto& [item, held] : Holdings(type)) given += held != before.at(item);
    return given;
  }

  // Leaves the candidates and the flags as a save point would have written them, with room in the
  // pack for any vials the chest may hold.
  static void SavePoint() {
    // Any roll that is due happens here, before the snapshot and the save, so that the keys in the
    // snapshot still match the chest later on.
    BoxLoader::CheckShouldRefresh(kWooden);
    GameDataSave::HasShowBoxHelp = true;
    GameDataSave::MinBloodCurNum = GameDataSave::MaxBloodCurNum = 0;
    // Comes last, so that the flag and the empty vial counts set above are in the saved file.
    GameDataSave::SaveDatas();
  }
  void KillAndRelaunch() {
    // Ends the running game first, then starts another over the same data folder. References and
    // nodes taken from the old game must not be used afterwards.
    app.reset();
    app.emplace(Options{.dataDir = Folder()});
    StepFrames();
  }
};

TEST_F(Chests, TheHelpOpensByItselfTheFirstTimeOnly) {
  ASSERT_FALSE(GameDataSave::HasShowBoxHelp);
  OpenShop();
  EXPECT_TRUE(Shows("Shop/BoxHelp"));
  EXPECT_FALSE(CanTap("Common/Back")) << "the help covers the top bar";
  PressBack();
  EXPECT_FALSE(Shows("Shop/BoxHelp")) << "the back key closes it";
  EXPECT_TRUE(Shows("Shop"));
  // The first Back was used up by the help and left the shop open. This one leaves the shop, so
  // the next opening is a real second visit.
  PressBack();
  OpenShop();
  EXPECT_FALSE(Shows("Shop/BoxHelp"));
  Panel().buttonHelp->clicked.Emit();
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("Shop/BoxHelp"));
}

TEST_F(Chests, ABoughtChestOpensForAboutTwoSecondsAndGivesOneOfItsFourCandidates) {
  // Marks the help as seen, or it would open by itself over the cards.
  GameDataSave::HasShowBoxHelp = true;
  GameDataSave::Gold = 1000;
  const int opened = AchievementLoader::GetAchievementRealtimeData().open_chest_num;
  OpenShop();
  const auto before = Holdings(BoxType::Wooden);
  // A copy, not a reference, so the later comparison is with the slots as they were before the
  // purchase.
  const std::array<int, 4> slots = Record(BoxType::Wooden).Index;

  Buy(kWooden);
  EXPECT_EQ(GameDataSave::Gold, 1000 - kWoodenPrice);
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("Shop/BoxOpen"));
  EXPECT_FALSE(CanTap("Common/Back")) << "the opening covers the top bar";
  EXPECT_FALSE(CanTap("Shop/Refresh/Button"));
  PressBack();
  // The 500 gold left would pay for a second chest, so only the opening in progress can refuse
  // this one.
  Buy(kWooden);
  EXPECT_EQ(GameDataSave::Gold, 1000 - kWoodenPrice) << "one chest at a time";
  StepSeconds(0.7);  // 1.7 s after the purchase
  EXPECT_FALSE(RewardShows()) << "not before the lid is open";
  // Together with the check above this places the reward between about 1.7 and 2.1 s after the
  // purchase.
  ASSERT_TRUE(StepUntil(RewardShows, 0.4));
  EXPECT_FALSE(Shows("Shop/BoxOpen"));

  EXPECT_EQ(Given(before, BoxType::Wooden), 1);
  EXPECT_EQ(Record(BoxType::Wooden).Index, slots) << "opening does not roll the chest again";
  EXPECT_EQ(AchievementLoader::GetAchievementRealtimeData().open_chest_num, opened + 1);
  EXPECT_EQ(Shop().uiBoxGet->lTitle->Text(), "WOODEN CHEST");
  EXPECT_EQ(Shop().uiBoxGet->lDescribe->Text(), "You find this in the Wooden Chest:");
  EXPECT_FALSE(CanTap("Common/Back")) << "the reward covers the top bar";
  PressBack();
  EXPECT_TRUE(RewardShows()) << "only its own buttons close it";
  EXPECT_EQ(GameDataSave::Gold, 1000 - kWoodenPrice);
}

// Chests in the table of money cases: paid once for what is given, whatever the taps. The reward
// is taken and saved with the purchase, so a game stopped at any point after it keeps both.
TEST_F(Chests, MoneyIsNeverLostDoubledOrNegative) {
  // When the game is stopped, counted from the purchase; every case but the first two uses it to
  // test what was saved.
  enum class Kill { Never, WhileOpening, AfterTheReward };
  struct Case {
    std::string_view what;
    int gold;
    int taps;
    Kill kill;
    int goldAfter;
    int given;
  };
  for (const Case& c : {
           Case{"a short purse", kWoodenPrice - 1, 1, Kill::Never, kWoodenPrice - 1, 0},
           Case{"a double tap", 1000, 2, Kill::Never, 1000 - kWoodenPrice, 1},
           Case{"the game stopped while it opens", 1000, 1, Kill::WhileOpening, 1000 - kWoodenPrice,
                1},
           Case{"the game stopped right after the purchase", 1000, 1, Kill::AfterTheReward,
                1000 - kWoodenPrice, 1},
       }) {
    SCOPED_TRACE(c.what);
    GameDataSave::Gold = c.gold;
    // Saved after the purse is set, so a relaunch without a later save would bring back the case's
    // starting gold, not the reduced sum.
    SavePoint();
    // Taken after the save point, which may roll the chest and empties the vials; an earlier
    // snapshot would count those changes as gifts.
    const auto before = Holdings(BoxType::Wooden);
    OpenShop();
    for (int i = 0; i < c.taps; ++i) Buy(kWooden);
    // 0.8 s falls within the opening of about two seconds, 2.5 s after its end.
    StepSeconds(c.kill == Kill::WhileOpening ? 0.8 : 2.5);
    if (c.kill != Kill::Never) KillAndRelaunch();
    EXPECT_EQ(GameDataSave::Gold, c.goldAfter);
    EXPECT_GE(GameDataSave::Gold, 0);
    EXPECT_EQ(Given(before, BoxType::Wooden), c.given);
    // One gold short, the purchase turns into a visit to the store's gold page, and the chest
    // stays shut.
    if (c.gold < kWoodenPrice) {
      EXPECT_TRUE(Shows("Store"));
      EXPECT_EQ(UI_Store::GetInstance()->CurrentPriceType(), PriceType::Gold);
      EXPECT_FALSE(Shows("Shop/BoxOpen"));
    }
    // Each case begins afresh from the menu.
    KillAndRelaunch();
    AwaitMenu();
  }
}

TEST_F(Chests, GoodsThatDoNotFitWaitInTheChestUntilTakenOrDropped) {
  GameDataSave::HasShowBoxHelp = true;
  GameDataSave::Gold = 5000;
  OpenShop();
  // Only vials can come out, and there is no room for them.
  for (const BoxDropLevel level : {BoxDropLevel::VeryRare, BoxDropLevel::Rare}) {
    // A very rare or rare candidate that is owned is left out of the draw, so owning both leaves
    // only the two lower levels.
    const RewardItem item = *BoxLoader::GetBoxDropItem(BoxType::Wooden, level);
    FindEquipment(item.type, item.id)->own = true;
  }
  BoxRealtimeData::Chest& wooden = Record(BoxType::Wooden);
  wooden.Index[static_cast<int>(BoxDropLevel::Uncommon)] = 2;  // 2 big vials
  wooden.Index[static_cast<int>(BoxDropLevel::Common)] = 2;    // 3 small ones
  GameDataSave::MinBloodCurNum = GameDataSave::MinBloodMaxNum;
  GameDataSave::MaxBloodCurNum = GameDataSave::MaxBloodMaxNum;
  const float restingX = Card(kWooden).GetNode().Position().x;
  // The distance between neighbouring cards serves as the measure for the later position check,
  // which then holds whatever units the layout uses.
  const float cardSpacing = Card(kWooden + 1).GetNode().Position().x - restingX;

  Buy(kWooden);
  ASSERT_TRUE(StepUntil(RewardShows));
  StepSeconds(0.5);
  ASSERT_TRUE(wooden.HasLaterReward);
  const std::string name = Shop().uiBoxGet->lItemName->Text();
  EXPECT_FALSE(Shows("Shop/Now/OK"));
  EXPECT_TRUE(Shows("Shop/Later/Drop"));
  // Goods held back turn the card's button from Buy to Open, already while the reward is on
  // screen.
  EXPECT_EQ(Card(kWooden).buttonState, ShopButtonState::Open);
  Tap("Shop/Later/Keep");
  EXPECT_FALSE(RewardShows());
  EXPECT_EQ(Card(kWooden).buttonState, ShopButtonState::Open);
  StepSeconds(0.5);
  // The rebuilt cards lie where they were, whichever of them is chosen.
  EXPECT_NEAR(Card(kWooden).GetNode().Position().x, restingX, cardSpacing / 20);
  Buy(kWooden);
  StepSeconds(2.5);
  EXPECT_EQ(GameDataSave::Gold, 5000 - kWoodenPrice) << "a chest that holds goods is not sold";

  // Open shows the same goods again, still with no room, and Drop throws them away.
  Card(kWooden).buttonOpen->clicked.Emit();
  StepSeconds(0.5);
  EXPECT_EQ(Shop().uiBoxGet->lItemName->Text(), name);
  Tap("Shop/Later/Drop");
  EXPECT_FALSE(wooden.HasLaterReward);
  EXPECT_EQ(Card(kWooden).buttonState, ShopButtonState::Buy);
  // The count was full before, so an unchanged count shows that Drop added nothing.
  EXPECT_EQ(GameDataSave::MinBloodCurNum, GameDataSave::MinBloodMaxNum);

  // Kept again, they are handed out once there is room.
  Buy(kWooden);
  ASSERT_TRUE(StepUntil(RewardShows));
  StepSeconds(0.5);
  Tap("Shop/Later/Keep");
  // Copied before Open is pressed, since opening with room hands the goods out and clears the
  // waiting flag.
  const RewardItem waiting = wooden.laterReward;
  GameDataSave::MinBloodCurNum = GameDataSave::MaxBloodCurNum = 0;
  Card(kWooden).buttonOpen->clicked.Emit();
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("Shop/Now/OK"));
  EXPECT_FALSE(Shows("Shop/Later/Drop"));
  EXPECT_FALSE(wooden.HasLaterReward);
  const DropGoodsType goods = GoodsLoader::GetGoodsOriData(waiting.id).dropGoodsType;
  // Both counts were emptied above, so the number held now is the number handed out, such as 2 big
  // vials or 3 small ones.
  EXPECT_EQ(GoodsLoader::GetDropGoodNumber(goods), waiting.num);
  Tap("Shop/Now/OK");
  EXPECT_EQ(Card(kWooden).buttonState, ShopButtonState::Buy);
  // Two purchases leave 4000; opening a chest that holds goods costs nothing.
  EXPECT_EQ(GameDataSave::Gold, 5000 - 2 * kWoodenPrice);
}

TEST_F(Chests, TheCountdownStopsAtZeroAndOnlyATimePastItRollsTheChestAgain) {
  GameDataSave::HasShowBoxHelp = true;
  OpenShop();
  ASSERT_TRUE(MathfVec::ServeTimeReady());
  BoxRealtimeData::Chest& wooden = Record(BoxType::Wooden);
  // The table gives the cooldown in hours. It is widened before the multiplication, as the times
  // are 64-bit seconds.
  const int64_t cooldown = int64_t{BoxLoader::GetBoxOriData(kWooden).cd_time} * 3600;
  // The time left is the roll time plus the cooldown minus now, so this leaves 2 seconds to run.
  wooden.RefreshTime = MathfVec::GetServeSecondsTime() - cooldown + 2;

  ASSERT_TRUE(StepUntil([] { return *ChestSecondsLeft(kWooden) == 0; }, 3));
  const int64_t rolled = wooden.RefreshTime;
  StepSeconds(0.5);
  EXPECT_EQ(Text("Shop/Refresh/Time"), "00:00:00");
  EXPECT_EQ(wooden.RefreshTime, rolled) << "not at exactly 0";

  // Zero lasts a whole second, of which half has been stepped, so the roll is due well within this
  // limit.
  ASSERT_TRUE(StepUntil([&] { return wooden.RefreshTime != rolled; }, 1.5));
  EXPECT_EQ(wooden.RefreshTime, MathfVec::GetServeSecondsTime());
  StepSeconds(0.3);
  EXPECT_EQ(Text("Shop/Refresh/Time"), ChestCountdownText(*ChestSecondsLeft(kWooden)));
  EXPECT_GT(*ChestSecondsLeft(kWooden), cooldown - 2);
}

TEST_F(Chests, ATappedChestIsTheOneThatCountsDownAndRollsForGems) {
  GameDataSave::HasShowBoxHelp = true;
  OpenShop();
  Card(kSilver).buttonBackground->clicked.Emit();
  StepSeconds(0.5);
  const int64_t silverCooldown = int64_t{BoxLoader::GetBoxOriData(kSilver).cd_time} * 3600;
  EXPECT_GT(*ChestSecondsLeft(kSilver), silverCooldown - 2);
  EXPECT_EQ(Text("Shop/Refresh/Time"), ChestCountdownText(*ChestSecondsLeft(kSilver)));
  EXPECT_EQ(Panel().priceInt, ChestRefreshPrice(*ChestSecondsLeft(kSilver)));

  // Short of gems, the store opens on its diamonds and nothing is paid.
  GameDataSave::Gem = Panel().priceInt - 1;
  Panel().buttonRefresh->clicked.Emit();
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("Store"));
  EXPECT_EQ(UI_Store::GetInstance()->CurrentPriceType(), PriceType::Gem);
  EXPECT_EQ(GameDataSave::Gem, Panel().priceInt - 1);
  UI_Manage::Send(UMM_Store_Hide);
  StepSeconds(0.5);

  GameDataSave::Gem = 100;
  // Moves the roll three hours into the past, which takes 3 × 2 = 6 gems off the price.
  Record(BoxType::Silver).RefreshTime -= 3 * 3600;
  const int64_t wooden = Record(BoxType::Wooden).RefreshTime;
  StepSeconds(0.5);
  const int price = Panel().priceInt;
  // The second or so that has passed since does not change the price, because an hour begun is
  // charged in full: 3599 s cost as much as 3600 s.
  EXPECT_EQ(price, ChestRefreshPrice(silverCooldown - 3 * 3600));
  Panel().buttonRefresh->clicked.Emit();
  EXPECT_EQ(GameDataSave::Gem, 100 - price);
  EXPECT_EQ(Record(BoxType::Silver).RefreshTime, MathfVec::GetServeSecondsTime());
  // Only the chosen chest is rolled; the wooden one keeps its time.
  EXPECT_EQ(Record(BoxType::Wooden).RefreshTime, wooden);
}

}  // namespace
}  // namespace dw::test
