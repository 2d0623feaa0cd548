// What the shop sells and the player carries.
#include "content/shipped_tables.h"
#include "game/data/clothes.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/rewards.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"

namespace dw::test {
namespace {

using Gear = ShippedTables;

// Levels count from 0, so there is one more of them than the highest level.
constexpr int kLevels = GunLoader::kMaxLevel + 1;

// Both ends are included. The slack is for table values held as floats: 0.7f is slightly less than
// the double 0.7 and 1.1f slightly more than 1.1, so exact limits would reject values that sit on
// them.
auto Between(double low, double high) {
  constexpr double kRounding = 1e-5;
  return testing::AllOf(testing::Ge(low - kRounding), testing::Le(high + kRounding));
}

// Accepts the valid positions in a list: for 10 names, 0 to 9.
template <class List>
auto IndexOf(const List& list) {
  return Between(0, list.size() - 1);
}

// Single pistols and pairs share the pistol's rounds.
BulletType AmmunitionOf(GunType type) {
  if (type == GunType::LongGunShotgun) return BulletType::Shotgun;
  return type == GunType::LongGunRilfe ? BulletType::Rilfe : BulletType::Pistol;
}

// The shop finds a gun's picture and its pose on the stage by its id divided by the level count.
TEST_F(Gear, GunKindsAreLaidOutAsTheShopShowsThem) {
  // Kinds 0 to 10 are single pistols, 11 to 15 long guns, and 16 upward pairs. A gun added to the
  // table has to fall in the range of its type.
  constexpr int kFirstLongGun = 11;
  constexpr int kFirstPair = 16;
  EXPECT_TRUE(std::ranges::is_sorted(GunLoader::Rows().IDs()));
  ForEachRow<GunLoader>([&](const GunOriData& gun) {
    // An id is kind * kLevels + level. If there were 4 levels, id 14 would be kind 3 at level 2,
    // and its gun_kind_ID would be 12, the id of that kind at level 0.
    const int kind = gun.ID / kLevels;
    const auto type = static_cast<GunType>(gun.gun_type);
    EXPECT_EQ(gun.gun_kind_ID, kind * kLevels);
    EXPECT_EQ(gun.gun_level, gun.ID % kLevels);
    EXPECT_EQ(type == GunType::RightGun, kind < kFirstLongGun);
    EXPECT_EQ(type == GunType::DoubleGun, kind >= kFirstPair);
    EXPECT_THAT(gun.gun_src_index, IndexOf(MyString::GunName));
    EXPECT_EQ(gun.bullet_ID, static_cast<int>(AmmunitionOf(type)));
  });
}

TEST_F(Gear, StatsFitTheShopsChartAndBars) {
  ForEachRow<GunLoader>([](const GunOriData& gun) {
    EXPECT_THAT(gun.gun_atk, Between(1, 180));
    EXPECT_THAT(gun.bullet_num, Between(1, 20));
    EXPECT_THAT(gun.reload_time, Between(0.7, 1.1));
    EXPECT_THAT(gun.shoot_time, Between(0.2, 0.5));
    EXPECT_LE(gun.gun_range, 30);
    // Strict, so the two ranges may not be equal.
    EXPECT_LT(gun.atk_range, gun.gun_range);
  });
  ForEachRow<KnifeLoader>([](const KnifeOriData& knife) {
    EXPECT_THAT(knife.knife_src_index, IndexOf(MyString::KnifeName));
    EXPECT_THAT(knife.knife_atk, Between(5, 38));
    EXPECT_THAT(knife.atk_range, Between(1.5, 2.3));
  });
  ForEachRow<HorseLoader>([](const HorseOriData& horse) {
    EXPECT_THAT(horse.src_index, IndexOf(MyString::HorseMaterialName));
    EXPECT_THAT(horse.max_run_speed, Between(10, 22));
    EXPECT_THAT(horse.sprintAcc, Between(6, 14));
    EXPECT_THAT(horse.max_run_time, Between(1, 9));
  });
}

// The two limits divide speed into walk, run and sprint. A horse's run_speed of 13 would already
// count as a sprint, so it must stay below that while max_run_speed must reach it.
TEST_F(Gear, HorseSpeedsPickTheirOwnGaits) {
  constexpr float kRunsFrom = 4;
  constexpr float kSprintsFrom = 13;
  ForEachRow<HorseLoader>([&](const HorseOriData& horse) {
    EXPECT_LT(horse.walk_speed, kRunsFrom);
    EXPECT_GE(horse.run_speed, kRunsFrom);
    EXPECT_LT(horse.run_speed, kSprintsFrom);
    EXPECT_GE(horse.max_run_speed, kSprintsFrom);
    // The smallest being positive means that all four are.
    EXPECT_GT(std::min({horse.walk_speed, horse.acc, horse.dec, horse.max_run_recover_time}), 0);
  });
}

TEST_F(Gear, EveryUpgradeHasAPriceAndImprovesTheSameGun) {
  ForEachRise<GunLoader>([](const GunOriData& before, const GunOriData& gun) {
    // At level 0 the row before belongs to another kind of gun, so there is nothing to compare.
    // This leans on the rows being in id order, which the layout test checks.
    if (gun.gun_level == 0) return;
    // Either currency will do as a price.
    EXPECT_GT(gun.price_gold + gun.price_gem, 0);
    EXPECT_GT(gun.gun_atk, before.gun_atk);
    EXPECT_EQ(gun.gun_type, before.gun_type);
    EXPECT_EQ(gun.gun_src_index, before.gun_src_index);
    // A magazine counts as full by the size that it has at level 0.
    EXPECT_EQ(gun.bullet_num, before.bullet_num);
  });
}

// The shop takes a piece's slot from its position in the file.
TEST_F(Gear, ClothesComeSuitBySuit) {
  constexpr int kPieces = 3;
  for (int position = 0; position < ClothesLoader::NUM; ++position) {
    const ClothesOriData& piece = ClothesLoader::GetClothesOriDatasIndex(position);
    // The file goes suit by suit, while the ids go piece by piece. With 10 suits, position 7 is
    // suit 2, piece 1, and so has id 2 + 1 * 10 = 12.
    EXPECT_EQ(piece.ID, position / kPieces + position % kPieces * ClothesLoader::kSuits);
    EXPECT_EQ(piece.src_index, piece.ID);
    EXPECT_NE(piece.bonusType, PropertyAddType::Defense) << "the shop cannot show it";
  }
}

TEST_F(Gear, GoodsGoByTheirTypeAndCanBeSold) {
  ForEachRow<GoodsLoader>([](const GoodsOriData& goods) {
    // Types are one ahead of ids, so a new type and its row must be added at matching places.
    EXPECT_EQ(goods.ID, static_cast<int>(goods.dropGoodsType) - 1);
    // The order of the enumeration matters here: types from Gold onward need no selling price.
    if (goods.dropGoodsType < DropGoodsType::Gold) {
      EXPECT_GT(goods.sell_gold + goods.sell_gem, 0);
    }
  });
}

TEST_F(Gear, RoundsAreNeverFreeAndNeverSellAtAProfit) {
  // Indexed by the pack's id, so the order must be that of the bullet types: pistol, shotgun,
  // rifle.
  constexpr std::array kGoods{DropGoodsType::PistolAmmo, DropGoodsType::ShotgunAmmo,
                              DropGoodsType::RifleAmmo};
  ForEachRow<BulletLoader>([&](const BulletOriData& pack) {
    EXPECT_EQ(pack.bullet_type, pack.ID);
    EXPECT_EQ(pack.price_gem, 0);
    // Guards the divisions below. It leaves the lambda for this row, and the remaining rows are
    // still visited.
    ASSERT_GT(pack.sell_num, 0);
    // The price per round must be a whole number. A pack of 30 for 60 gold costs 2 a round, so a
    // round may sell for 1 at most.
    EXPECT_EQ(pack.price_gold % pack.sell_num, 0);
    EXPECT_GT(pack.price_gold / pack.sell_num,
              GoodsLoader::GetGoodsOriData(kGoods.at(pack.ID))->sell_gold);
  });
}

TEST_F(Gear, CapacitiesGrowWithTheSkinsThatTheTipsName) {
  const std::pair<const SupplyOriData&, DropGoodsType> cases[] = {
      {BloodLoader::GetBloodOriData(false), DropGoodsType::FoxSkin},
      {BloodLoader::GetBloodOriData(true), DropGoodsType::DeerSkin},
      {BulletLoader::GetBulletOriData(BulletType::Pistol), DropGoodsType::WolfSkin},
      {BulletLoader::GetBulletOriData(BulletType::Shotgun), DropGoodsType::BearSkin},
      {BulletLoader::GetBulletOriData(BulletType::Rilfe), DropGoodsType::CheetahSkin},
  };
  for (const auto& [supply, skin] : cases) {
    SCOPED_TRACE(supply.name);
    EXPECT_EQ(GoodsLoader::GetGoodsOriData(supply.expand_mat).dropGoodsType, skin);
    EXPECT_LE(supply.origin_own, supply.origin_max);
    // The lists run in parallel: each enlargement has its cost at the same index.
    EXPECT_EQ(supply.max_list.size(), supply.expand_spend.size());
    int capacity = supply.origin_max;
    // Exchange hands back the old capacity and stores the new one, so each step is compared with
    // the one before. From 5, the list 8, 12 passes as 5 < 8 and 8 < 12.
    for (const int step : supply.max_list) EXPECT_LT(std::exchange(capacity, step), step);
  }
}

TEST_F(Gear, ThePlayerStartsWithThePistolAndOneWholeSuit) {
  const MyPlayerOriData& player = MyPlayerLoader::GetMyPlayerOriData();
  // By the layout of gun ids, 0 is the first kind at level 0, a pistol. The -1 below leaves the
  // long gun's place unfilled.
  EXPECT_EQ(player.gun_ID, 0);
  EXPECT_EQ(player.pistol_ID, 0);
  EXPECT_EQ(player.long_gun_ID, -1);
  EXPECT_TRUE(ItemExists(BoxDropType::Knifes, player.knife_ID));
  EXPECT_TRUE(ItemExists(BoxDropType::Horse, player.horse_ID));
  EXPECT_TRUE(ClothesLoader::IsSuit(player.head_ID, player.body_ID, player.pant_ID));
  EXPECT_GT(std::min({player.walk_speed, player.acc, player.dec}), 0);
}

}  // namespace
}  // namespace dw::test
