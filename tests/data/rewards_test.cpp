/*
 * Checks what the player is given: chest contents, daily bonuses, VIP perks and gifts, and limited
 * offers. Tests lay out table rows, launch, and then steer what the loaders depend on, namely
 * ownership flags, amounts spent, the server clock, real time or forced random numbers. The
 * results are read from the loaders and the live records. In the offer test the store is closed
 * and opened again to see what a purchase has written by itself.
 */
#include <set>

#include "data/data_fixture.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/data/achievements.h"
#include "game/data/chests.h"
#include "game/data/daily_bonus.h"
#include "game/data/horses.h"
#include "game/data/limited_offers.h"
#include "game/data/vip.h"
#include "game/data/weapons.h"

namespace dw::test {
namespace {

using Save = GameDataSave;
using Vip = VipDailyBonusLoader;
using RewardsTest = DataTest;
using testing::ElementsAre;

// The row offers the knives 1 to 4.
void OfferKnives(int row) {
  // The column names count slots from 1, and slot N holds knife N, so the ID of a drop tells which
  // slot was rolled.
  for (int slot = 1; slot <= 4; ++slot) {
    SetCells("box_drop", row,
             {{fmt::format("item{}_type", slot), "Knifes"},
              {fmt::format("item{}_id", slot), std::to_string(slot)},
              {fmt::format("item{}_num", slot), "1"}});
  }
}

TEST_F(RewardsTest, AChestOffersWhatThePlayerLacksWhileThereIsAny) {
  const int row = BoxDropLoader::RowID(BoxType::Silver, BoxDropLevel::Rare);
  // Two chests of four levels come before silver, and Rare is the second level: 2 * 4 + 1 = 9. The
  // knives below must land in this very row.
  ASSERT_EQ(row, 9);
  OfferKnives(row);
  Launch();
  BoxRealtimeData& record = BoxLoader::GetBoxRealtimeData();
  const auto knivesOffered = [&] {
    std::set<int> knives;
    // Were the picks even, 60 rolls would miss one of four knives about once in eight million
    // runs.
    for (int i = 0; i < 60; ++i) {
      record.RefreshBox(BoxType::Silver);
      knives.insert(BoxLoader::GetBoxDropItem(BoxType::Silver, BoxDropLevel::Rare)->id);
    }
    return knives;
  };
  for (int knife : {1, 3}) KnifeLoader::GetKnifeRealtimeData(knife).own = true;
  EXPECT_THAT(knivesOffered(), ElementsAre(2, 4));
  EXPECT_FALSE(BoxLoader::IsBoxDropOwend(BoxType::Silver, BoxDropLevel::Rare));
  for (int knife : {2, 4}) KnifeLoader::GetKnifeRealtimeData(knife).own = true;
  // With nothing left to win, the roll takes from the whole row again, and the drop then counts as
  // owned.
  EXPECT_THAT(knivesOffered(), ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(BoxLoader::IsBoxDropOwend(BoxType::Silver, BoxDropLevel::Rare));

  // The four slots have the indices 0 to 3, so 4 points at no item and the lookup comes back
  // empty.
  record.Of(BoxType::Gold).Index.fill(4);
  EXPECT_FALSE(BoxLoader::GetBoxDropItem(BoxType::Gold, BoxDropLevel::Common));
  HorseLoader::GetHorseRealtimeData(1).own = true;
  // Horses are not looked up for chests: even an owned one reads as not owned.
  EXPECT_FALSE(BoxDropLoader::isBoxDropOwend(BoxDropType::Horse, 1));
}

TEST_F(RewardsTest, AChestRollsWhenItsHoursArePastOnTheServer) {
  SetCells("boxs", 1, {{"cd_time", "24"}});
  Launch();
  // Each check goes on from the state that the one before it left. The chest waits 24 * 3600 =
  // 86400 seconds: at 1086400 exactly that much has passed since 1000000 and nothing rolls, one
  // second later it does. A clock of -1 leaves the earlier roll time alone.
  const std::pair<int64_t, int64_t> checks[] = {
      {-1, 0}, {1000000, 1000000}, {1086400, 1000000}, {-1, 1000000}, {1086401, 1086401}};
  for (const auto& [now, rolled] : checks) {
    // The function outlives this turn of the loop, so it needs its own copy of the number.
    ServerClock::lastFetched = [now = now] { return now; };
    // Counts the fetch as made just now, so that no elapsed time is added to the number above.
    ServerClock::RealTimeWhenGetServeTime = Time::Real();
    BoxLoader::CheckShouldRefresh(1);
    EXPECT_EQ(BoxLoader::GetBoxRealtimeData().Of(BoxType::Bronze).RefreshTime, rolled) << now;
  }
}

TEST_F(RewardsTest, AVeryWeakPhoneGetsItsDailyBonusInGold) {
  // Set before the launch, so that the bonus table is loaded under this tier.
  DeviceTier::systemPerformance = SystemPerformance::low;
  Launch();
  const DailyBonusOriData& third = DailyBonusLoader::GetDailyBonusOriData(2);
  EXPECT_EQ(third.first, (RewardItem{BoxDropType::Goods, 15, 2500}));
  EXPECT_EQ(third.second, third.first);
}

TEST_F(RewardsTest, SpendingEarnsVipLevelsAndTheirPerks) {
  Launch();
  AchievementRealtimeData& record = AchievementLoader::GetAchievementRealtimeData();
  // A gem spent is one point and 200 gold are one point. 199 gold add nothing to 249 gems, while
  // 200 gold make it 250, the first level. However much is spent, level 7 is the highest.
  for (const auto& [gold, gems, level] :
       {std::tuple{199, 249, 0}, {200, 249, 1}, {0, 2399, 4}, {0, 2400, 5}, {0, 999999, 7}}) {
    record.spend_gold = gold;
    record.spend_gem = gems;
    EXPECT_EQ(Vip::GetVipLevel(), level) << gold << " " << gems;
  }
  EXPECT_EQ(Vip::GetCurLevelNeedPoints(8), 100000000);
  // A description has five lines at each level. Perks that a level lacks leave theirs empty, hence
  // the bare line breaks.
  EXPECT_EQ(Vip::GetCurLevelDescribe(8), "\n\n\n\n");
  EXPECT_EQ(Vip::GetCurLevelDescribe(1), "1.Free Continue 3 times a day\n\n\n\n");
  EXPECT_EQ(Vip::GetCurLevelDescribe(6),
            "1.Free Continue 7 times a day\n2.Free supplies everyday\n3.HP increase +40\n"
            "4.Damage increase +20%\n5.Defense value +12");
  // The perks are added to what is already there: 5 HP become 35 through the 30 of level 5. Levels
  // 0 and 8 lie outside 1 to 7 and add nothing.
  PropertyAdd perks{.HpIncrease = 5};
  for (int level : {0, 5, 8}) Vip::SetVipPropertyAdd(level, perks);
  EXPECT_EQ(perks,
            (PropertyAdd{
                .defence = 0.08f, .HpIncrease = 35, .AllDamageUp = 0.1f, .FreeContinueTimes = 5}));
}

TEST_F(RewardsTest, AVipGiftIsTwoDifferentRowsOfTheLevelsBand) {
  for (int row = 0; row < Vip::NUM; ++row) {
    SetCells("vip_daily_bonus", row, {{"item1_num", std::to_string(row)}});
  }
  Launch();
  for (const auto& [level, firstRow] : {std::pair{2, 0}, {3, 0}, {4, 9}, {7, 18}}) {
    // A band has nine rows, so 0.999 picks its last one, at offset 8. The second 0.999 hits the
    // same row and is drawn again, and the 0 then picks the first row. One gift uses up all three
    // numbers, so they are forced anew for each level.
    Random::Shared().Force({0.999, 0.999, 0});
    const std::vector<GoodsReward> gifts = Vip::GetLevelReward(level);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].num, firstRow + 8);
    EXPECT_EQ(gifts[1].num, firstRow);
  }
  EXPECT_TRUE(Vip::GetLevelReward(1).empty());
  EXPECT_TRUE(Vip::GetLevelReward(8).empty());
}

TEST_F(RewardsTest, OffersRunUntilTheyAreBoughtOrTheirTimeIsUp) {
  // Rows 0 and 2 run out after 10 seconds, which leaves row 1 alone to decide the checks below.
  for (int row : {0, 1, 2}) SetCells("limited_offer", row, {{"time", row == 1 ? "3600" : "10"}});
  Launch();
  Time::SkipRealTime(3600);
  // The end is inclusive: at exactly 3600 seconds the offer still runs.
  EXPECT_TRUE(LimitedOfferLoader::CanShowSaleOffer());
  bool& bought = LimitedOfferLoader::GetLimitedOfferRealtimeData(1).Buyed;
  bought = true;
  EXPECT_FALSE(LimitedOfferLoader::CanShowSaleOffer());
  // Taken back, so that the last check can fail only because of the time.
  bought = false;
  Time::SkipRealTime(1);
  EXPECT_FALSE(LimitedOfferLoader::CanShowSaleOffer());
}

TEST_F(RewardsTest, ABoughtOfferOutlastsACrashAndRefundsWhatIsOwned) {
  // The three lists are read side by side: gun 22, then nothing, then 60 of goods 16, which are
  // paid out as diamonds.
  SetCells("limited_offer", 1,
           {{"item_type", "Guns Null Goods"}, {"item_ID", "22 -1 16"}, {"item_num", "1 0 60"}});
  SetCells("guns", 22, {{"price_gold", "700"}, {"price_gem", "5"}});
  preferences::Open(Folder() / "save.db");
  Launch();
  // Without this flag the next launch would wipe the store, and the purchase with it.
  Save::HasPlayedTutorial = true;
  EXPECT_CALL(analytics, FlurryTouched(FlurryType::LTO_success, 1)).Times(2);
  EXPECT_CALL(rewards, AddPlayerGoods(DropGoodsType::Diamond, 60)).Times(2);
  EXPECT_FALSE(LimitedOfferLoader::BuyedItem(3));
  EXPECT_FALSE(LimitedOfferLoader::BuyedItem(1));

  // Nothing was saved explicitly before this point, so the purchase must have reached the store
  // from within BuyedItem.
  preferences::Close();
  preferences::Open(Folder() / "save.db");
  Launch();
  EXPECT_TRUE(LimitedOfferLoader::GetLimitedOfferRealtimeData(1).Buyed);
  EXPECT_TRUE(GunLoader::GetGunRealtimeData(22).own);

  // The result tells that something already owned was refunded: the starting 300 gold plus the
  // gun's 700 make 1000, and its 5 gems come on top. The goods are handed out a second time all
  // the same.
  EXPECT_TRUE(LimitedOfferLoader::BuyedItem(1));
  EXPECT_EQ(Save::Gold, 1000);
  EXPECT_EQ(Save::Gem, 5);
}

}  // namespace
}  // namespace dw::test
