// The tutorial's script waits for things that only the right numbers bring about.
#include "content/shipped_tables.h"
#include "game/data/loadout.h"
#include "game/data/loot.h"
#include "game/data/supplies.h"
#include "game/data/weapons.h"

namespace dw::test {
namespace {

using TutorialNumbers = ShippedTables;

constexpr int kOutlaw = 36;
constexpr int kGiftShotgun = 121;

// Six rounds at 30 take at most 180, so the outlaw needs more blood than that. One shell in five
// hitting for 50 averages 10 a shell, so the shells have to number at least 19 for both limits to
// hold.
TEST_F(TutorialNumbers, TheOutlawOutlivesThePistolButNotTheShotgun) {
  constexpr int kPistolHit = 30;
  constexpr int kShotgunHit = 50;
  const EnemyNpcOriData& outlaw = EnemyNpcLoader::GetNPCenemyOriData(kOutlaw);
  const int rounds = BulletLoader::GetBulletOriData(BulletType::Pistol).origin_own;
  const int shells = BulletLoader::GetBulletOriData(BulletType::Shotgun).origin_own;
  EXPECT_EQ(rounds, 6) << "the first shot is recognised by the five that are left";
  EXPECT_GT(outlaw.max_blood, rounds * kPistolHit);
  EXPECT_LT(outlaw.max_blood, shells * kShotgunHit / 5) << "a beginner misses four in five";
}

TEST_F(TutorialNumbers, TheOutlawWoundsThePlayerAndLeavesAVial) {
  constexpr int kLeastBloodLeft = 61;
  const EnemyNpcOriData& outlaw = EnemyNpcLoader::GetNPCenemyOriData(kOutlaw);
  EXPECT_FALSE(outlaw.isUsingHorse);
  EXPECT_GT(outlaw.attack, 0);
  // The limit covers a single hit: the player's blood in the table, less one attack, must leave 61
  // or more.
  EXPECT_GE(MyPlayerLoader::GetMyPlayerOriData().blood - outlaw.attack, kLeastBloodLeft);

  // The outlaw's row names a drop row, and the item in that names a goods row, which holds the
  // kind. Only the first item is looked at.
  const auto& drop = DropItemLoader::GetDropItemOriData(outlaw.item_drop).items.front();
  EXPECT_EQ(GoodsLoader::GetGoodsOriData(drop.id).dropGoodsType, DropGoodsType::BloodVial);
  EXPECT_EQ(drop.prob, 1);
}

// It is marked as free, but the row's price is charged.
TEST_F(TutorialNumbers, TheGiftIsAShotgunThatCostsNothing) {
  const GunOriData& gift = GunLoader::GetGunOriData(kGiftShotgun);
  EXPECT_EQ(static_cast<GunType>(gift.gun_type), GunType::LongGunShotgun);
  EXPECT_EQ(gift.price_gold, 0);
  EXPECT_EQ(gift.price_gem, 0);
  // A new game must not own the gift yet.
  EXPECT_FALSE(GunLoader::GetGunRealtimeData(kGiftShotgun).own);
}

TEST_F(TutorialNumbers, TheFirstMissionIsOfferedWhereTheTutorialEnds) {
  EXPECT_EQ(MissionMainLoader::GetMissionOriData(0).missionReceiveScene, GameScenes::NoviceVillage);
}

}  // namespace
}  // namespace dw::test
