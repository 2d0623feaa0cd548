/*
 * Checks the rules for what a player owns and carries: starting items, gun levels, capacities,
 * limits on counts, and clothes. Each test first pins the table cells that it depends on, then
 * launches, and then changes the live data or the save fields directly. The loaders are asked
 * again after each change, so their answers must follow the current values and not those at
 * launch.
 */
#include "data/data_fixture.h"
#include "game/data/achievements.h"
#include "game/data/clothes.h"
#include "game/data/goods.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/supplies.h"
#include "game/data/weapons.h"

namespace dw::test {
namespace {

using Save = GameDataSave;
using Inventory = DataTest;
using enum DropGoodsType;

TEST_F(Inventory, ANewPlayerOwnsExactlyTheStartingItems) {
  SetCells("myplayer", 0,
           {{"pistol_ID", "0"},
            {"long_gun_ID", "-1"},
            {"knife_ID", "2"},
            {"head_ID", "1"},
            {"body_ID", "9"},
            {"pant_ID", "18"}});
  Launch();
  EXPECT_TRUE(MyPlayerLoader::GetMyPlayerRealtimeData().isUsingGun);
  EXPECT_EQ(MyPlayerLoader::GetMyPlayerRealtimeData().long_gun_ID, -1);
  EXPECT_EQ(GunLoader::GetGunOwnNum(), 1);
  EXPECT_EQ(HorseLoader::GetHorseOwnNum(), 1);
  EXPECT_EQ(KnifeLoader::GetKnifeOwnNum(), 1);
  EXPECT_TRUE(KnifeLoader::GetKnifeRealtimeData(2).own);
  EXPECT_EQ(ClothesLoader::GetSuitOwnNum(), 0);
  // Head 1 and body 9 are owned from the start, but trousers 18 belong to another suit. Trousers
  // 17 complete the first one, as the pieces of a suit lie 8 IDs apart.
  ClothesLoader::GetClothesRealtimeData(17).own = true;
  EXPECT_EQ(ClothesLoader::GetSuitOwnNum(), 1);
}

TEST_F(Inventory, AGunsLevelPicksItsRow) {
  SetCells("guns", 0, {{"price_gold", "0"}, {"price_gem", "0"}});
  SetCells("guns", 11, {{"price_gold", "0"}, {"price_gem", "100"}});
  Launch();
  GunRealtimeData& gun = GunLoader::GetGunRealtimeData(11);
  // The row is the gun's ID plus its level, held between 0 and 10: -3 gives 11, 9 gives 20, and 12
  // gives 21 just as 10 does. Only row 21 counts as the highest level.
  for (const auto& [level, row] : {std::pair{-3, 11}, {9, 20}, {10, 21}, {12, 21}}) {
    gun.currentLevel = level;
    EXPECT_EQ(GunLoader::GetOwnedGunLevelData(11)->ID, row);
    EXPECT_EQ(GunLoader::GetGunMaxLevelNum(), row == 21 ? 1 : 0);
  }
  // A price of exactly 100 gems is enough, but only once the gun is owned. The first gun's prices
  // are set to 0 so that it cannot count.
  EXPECT_FALSE(GunLoader::HasBuyedGoodWeapon(10000, 100));
  gun.own = true;
  EXPECT_TRUE(GunLoader::HasBuyedGoodWeapon(10000, 100));

  LogCapture log;
  // Row 12 is a level of gun 11 and not a gun of its own. This lookup logs that and gives null,
  // while the one by reference throws.
  EXPECT_EQ(GunLoader::GetOwnedGunLevelData(12), nullptr);
  EXPECT_TRUE(log.Has("GunRealtimeData not contain ID:12"));
  EXPECT_THROW(GunLoader::GetGunRealtimeData(-1), Error);
}

TEST_F(Inventory, CapacityGrowsByItsStepsAndThenWithoutEnd) {
  // The material in expand_mat is a goods row, so row 8 decides which skin is asked for.
  SetCells("goods", 8, {{"type", "WolfSkin"}});
  const std::map<std::string, std::string> steps = {{"max_list", "80 120"},
                                                    {"expand_spend", "2 4"},
                                                    {"expand_mat", "8"},
                                                    {"max_more", "10"},
                                                    {"max_spend", "9"}};
  SetCells("bullets", 1, steps);
  SetCells("bloods", 1, steps);
  Launch();
  // From 60 the next step is 80 for 2 skins, and from 80 it is 120 for 4. At 120 the list is used
  // up, so max_more adds 10 for the max_spend of 9.
  const std::pair<int, CapacityExpansion> cases[] = {
      {60, {WolfSkin, 2, 80}}, {80, {WolfSkin, 4, 120}}, {120, {WolfSkin, 9, 130}}};
  for (const auto& [capacity, next] : cases) {
    Save::ShotgunBulletMax = Save::MaxBloodMaxNum = capacity;
    EXPECT_EQ(BulletLoader::GetExpandDropItem(BulletType::Shotgun), next);
    EXPECT_EQ(BloodLoader::GetExpandDropItem(true), next);
  }
  EXPECT_FALSE(BulletLoader::GetExpandDropItem(BulletType::Null));
}

TEST_F(Inventory, CountsStayWithinTheirLimitsAndMoneyIsAccountedFor) {
  Launch();
  Save::PistolBulletMax = 120;
  Save::MinBloodMaxNum = 5;
  // Set before the loop because an expectation must precede the calls it counts. Of the eight
  // changes, only the one to the ammunition may refresh the buttons.
  EXPECT_CALL(hud, CheckShootAndReloadButton()).Times(1);
  for (const auto& [type, set, held] : {std::tuple{PistolAmmo, 500, 120},
                                        {BloodVial, 4, 4},
                                        {DeerSkin, -3, 0},
                                        {WHISKY, 999, 999},
                                        {Null, 5, 0},
                                        {Gold, 1000, 1000},
                                        {Gold, 700, 700},
                                        {Diamond, 8, 8}}) {
    GoodsLoader::SetDropGoodNumber(type, set);
    EXPECT_EQ(GoodsLoader::GetDropGoodNumber(type), held) << EnumName(type);
  }
  const AchievementRealtimeData& record = AchievementLoader::GetAchievementRealtimeData();
  // The fall from 1000 to 700 is booked as 300 gold spent.
  EXPECT_THAT((std::array{record.earn_gold, record.spend_gold, record.earn_gem}),
              testing::ElementsAre(700, 300, 8));
  // The player holds 4 vials of at most 5, so one more fits and two do not. Skins have no such
  // limit.
  EXPECT_TRUE(GoodsLoader::GetGoodHasEnooughSpace(BloodVial, 1));
  EXPECT_FALSE(GoodsLoader::GetGoodHasEnooughSpace(BloodVial, 2));
  EXPECT_TRUE(GoodsLoader::GetGoodHasEnooughSpace(FoxSkin, 1000000));
}

TEST_F(Inventory, OnlyAWholeSuitGivesItsHatsBonus) {
  // Hat 2, body 10 and trousers 18 make a suit; trousers 19 break it. The hp values are powers of
  // two, so a sum shows which pieces went into it: 1 + 2 + 4 gives 0.07 and 1 + 2 + 8 gives 0.11.
  // Defence counts either way, but the hat's 10 becomes a speed of 0.1 only with the suit. The
  // body's own bonus must never show.
  SetCells("clothes", 6, {{"ID", "2"}, {"hp", "1"}, {"bonus", "MoveUp"}, {"bonus_amount", "10"}});
  SetCells("clothes", 7, {{"ID", "10"}, {"hp", "2"}, {"bonus", "HpAdd"}});
  SetCells("clothes", 8, {{"ID", "18"}, {"hp", "4"}});
  SetCells("clothes", 11, {{"ID", "19"}, {"hp", "8"}});
  Launch();
  MyPlayerRealtimeData& worn = MyPlayerLoader::GetMyPlayerRealtimeData();
  worn.head_ID = 2;
  worn.body_ID = 10;
  PropertyAdd bonus;
  for (const auto& [trousers, defence, speed] : {std::tuple{18, 0.07f, 0.1f}, {19, 0.11f, 0.f}}) {
    worn.pant_ID = trousers;
    // Cleared for each pair of trousers, or the second sums would include the first.
    bonus.ClearAllData();
    ClothesLoader::AddClothesProperty(bonus);
    EXPECT_FLOAT_EQ(bonus.defence, defence);
    EXPECT_FLOAT_EQ(bonus.MoveSpeedUp, speed);
    EXPECT_EQ(bonus.HpIncrease, 0);
  }
}

}  // namespace
}  // namespace dw::test
