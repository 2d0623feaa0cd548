// Everything that pays: missions, chests, bonuses, offers, quests, achievements and bets.
#include "game/data/rewards.h"

#include <set>

#include "content/shipped_tables.h"
#include "game/data/achievements.h"
#include "game/data/chests.h"
#include "game/data/daily_bonus.h"
#include "game/data/daily_quests.h"
#include "game/data/limited_offers.h"
#include "game/data/mini_games.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/vip.h"

namespace dw::test {
namespace {

using Rewards = ShippedTables;

// The id is looked up in the table that the type selects, so an id that is valid for one type may
// not exist for another.
void ExpectItem(const RewardItem& item) {
  EXPECT_TRUE(ItemExists(item.type, item.id)) << fmt::format("{} {}", item.type, item.id);
  EXPECT_GT(item.num, 0);
}

// Goods row 0 would be shown but never paid.
void ExpectPaidOrEmpty(int goods, int count) {
  // -1 marks an unused slot, and its count is then ignored. Any other id needs a count of at least
  // 1, so goods 3 with count 0 fails in ExpectItem.
  if (goods == -1) return;
  EXPECT_NE(goods, 0);
  ExpectItem({BoxDropType::Goods, goods, count});
}

TEST_F(Rewards, MissionsPayWhatTheyShow) {
  ForEachMission([](const MissionBaseOriData& mission) {
    ExpectPaidOrEmpty(mission.reward_ID1, mission.reward_num1);
    ExpectPaidOrEmpty(mission.reward_ID2, mission.reward_num2);
    ExpectPaidOrEmpty(mission.reward_ID3, mission.reward_num3);
    ExpectPaidOrEmpty(mission.replay_ID1, mission.replay_num1);
    ExpectPaidOrEmpty(mission.replay_ID2, mission.replay_num2);
    ExpectPaidOrEmpty(mission.special_ID1, mission.special_num1);
    ExpectPaidOrEmpty(mission.special_ID2, mission.special_num2);
    // Comparing the two conditions ties the slot to its special task: both are set or both are
    // absent. A reward without a task fails, and so does a task without a reward.
    EXPECT_EQ(mission.special_ID1 == -1, mission.specialMission01 == MissionSpecialType::Null);
    EXPECT_EQ(mission.special_ID2 == -1, mission.specialMission02 == MissionSpecialType::Null);
    // All the slots above may pass as empty, so these two checks are what demands some reward for
    // the first play and for a replay.
    EXPECT_FALSE(mission.Rewards().empty());
    EXPECT_FALSE(mission.ReplayRewards().empty());
  });
}

TEST_F(Rewards, ChestsHoldOnlyWhatTheyCanGrant) {
  ForEachRow<BoxLoader>([](const BoxOriData& chest) {
    EXPECT_EQ(chest.ID, static_cast<int>(chest.boxType));
    EXPECT_GE(chest.cd_time, 1);
  });
  // What is larger than the pouch would keep its chest pending for ever.
  const std::map<DropGoodsType, int> capacities{
      {DropGoodsType::BloodVial, BloodLoader::GetBloodOriData(false).origin_max},
      {DropGoodsType::BigBloodVial, BloodLoader::GetBloodOriData(true).origin_max},
      {DropGoodsType::PistolAmmo, BulletLoader::GetBulletOriData(BulletType::Pistol).origin_max},
      {DropGoodsType::ShotgunAmmo, BulletLoader::GetBulletOriData(BulletType::Shotgun).origin_max},
      {DropGoodsType::RifleAmmo, BulletLoader::GetBulletOriData(BulletType::Rilfe).origin_max},
  };
  ForEachRow<BoxDropLoader>([&](const BoxDropOriData& row) {
    const auto rarity = static_cast<BoxDropLevel>(row.quality);
    // The row's ID must equal the one computed from its chest type and rarity, otherwise a lookup
    // through RowID would not arrive at this row.
    EXPECT_EQ(row.ID, BoxDropLoader::RowID(static_cast<BoxType>(row.box_id), rarity));
    for (const RewardItem& item : row.items) {
      ExpectItem(item);
      EXPECT_NE(item.type, BoxDropType::Horse);
      // Anything but goods is limited to rarities up to Rare, which relies on the enum being
      // ordered by rarity. The capacity check below concerns goods alone, hence the continue.
      if (item.type != BoxDropType::Goods) {
        EXPECT_LE(rarity, BoxDropLevel::Rare) << "only these rarities skip what is owned";
        continue;
      }
      const auto capacity = capacities.find(GoodsLoader::GetGoodsOriData(item.id).dropGoodsType);
      // Goods whose drop type is not in the map have no upper limit here. For the others a full
      // pouch is still allowed: with a capacity of 5, a stack of 5 passes and 6 fails.
      if (capacity != capacities.end()) {
        EXPECT_LE(item.num, capacity->second);
      }
    }
  });
}

TEST_F(Rewards, GiftsAndOffersNameRealItems) {
  ForEachRow<DailyBonusLoader>([](const DailyBonusOriData& day) {
    for (const RewardItem& item : {day.first, day.second}) {
      ExpectItem(item);
      // A kind without an icon cannot be claimed either, which would stop the calendar.
      EXPECT_NE(MyString::GetDailyBounsName(item.type, item.id), "");
    }
  });
  ForEachRow<VipDailyBonusLoader>([](const VipDailyBonusOriData& gift) {
    // The row has no type column, so its id is checked as goods.
    ExpectItem({BoxDropType::Goods, gift.item1_id, gift.item1_num});
  });
  ForEachRow<LimitedOfferLoader>([](const LimitedOfferOriData& offer) {
    constexpr int kDay = 24 * 60 * 60;
    for (const RewardItem& item : offer.Items()) ExpectItem(item);
    // kDay is 86400, so the offer's time is counted in seconds.
    EXPECT_GE(offer.time, kDay) << "it runs from the first launch";
  });
}

TEST_F(Rewards, EveryAchievementHasRisingTiersThatPayInOneCurrency) {
  constexpr int kMainMission = static_cast<int>(AchievementType::MainMission);
  constexpr int kSideMission = static_cast<int>(AchievementType::SideMission);
  std::map<int, int> lastTargets;
  ForEachRow<AchievementLoader>([&](const AchievementOriData& tier) {
    const bool namesMission = tier.type == kMainMission || tier.type == kSideMission;
    // The first tier of a type creates its entry, and later tiers get the stored one back. The
    // start value is -1 for missions because row 0 is a valid target under the strict comparison
    // below; for counted goals it is 0, so the first target must be at least 1.
    int& last = lastTargets.try_emplace(tier.type, namesMission ? -1 : 0).first->second;
    // exchange hands back the previous target and stores the new one in the same step. Targets 5,
    // 10, 20 are compared with 0, 5, 10, and a repeated 5 fails. As the map keeps one value per
    // type, tiers of different types may be interleaved.
    EXPECT_GT(tier.objectarg, std::exchange(last, tier.objectarg));
    // Unequal booleans mean that exactly one currency pays; both or neither fails.
    EXPECT_NE(tier.reward_gold > 0, tier.reward_gem > 0) << "the window shows only one";
    if (!namesMission) return;
    // For mission goals objectarg is a row of the main or side mission table, and the text has to
    // end with that mission's name. Renaming a mission therefore means changing the description
    // too.
    EXPECT_THAT(tier.description,
                testing::EndsWith(tier.type == kMainMission
                                      ? MissionMainLoader::Rows().At(tier.objectarg).name
                                      : MissionBranchLoader::Rows().At(tier.objectarg).name));
  });
  // The pass over the rows cannot notice a type that has no rows at all, so the types are counted
  // through here.
  for (int type = 0; type < AchievementLoader::ACHIEVEMENT_TYPE_NUM; ++type) {
    EXPECT_TRUE(lastTargets.contains(type)) << "type " << type;
  }
}

TEST_F(Rewards, DailyQuestsFillADay) {
  std::set<int> groups;
  ForEachRow<DailyMissionLoader>([&](const DailyMissionOriData& quest) {
    groups.insert(quest.Type);
    EXPECT_GT(quest.objectarg, 0);
    EXPECT_GT(quest.reward_gold + quest.reward_gem, 0);
  });
  // Quests of the same Type count once: types 1, 1 and 2 make two groups. There must be at least
  // as many groups as quests in a day.
  EXPECT_GE(std::ssize(groups), DailyMissionRealtimeData::kQuestsPerDay);
}

TEST_F(Rewards, DuelsGetFasterButStayHumanlyPossible) {
  ForEachRise<DrawGameLoader>([](const DrawGameOriData& before, const DrawGameOriData& round) {
    EXPECT_LT(round.shoot_min_time, before.shoot_min_time);
    EXPECT_GT(round.reward, before.reward);
  });
  ForEachRow<DrawGameLoader>([](const DrawGameOriData& round) {
    EXPECT_GE(round.move_min_step, 1);
    // This is a floor for any single round, whereas the pass above only compares rounds with each
    // other. Times of 1.0, 0.6 and 0.3 pass both.
    EXPECT_GE(round.shoot_min_time, 0.3f);
  });
  // Rewards rise from round to round, so the last round pays the most, and 1500 / 500 gives the
  // factor of 3 it must reach.
  EXPECT_GE(DrawGameLoader::Rows().AtPosition(DrawGameLoader::NUM - 1).reward, 3)
      << "an objective asks for 1500 gold from one bet of at most 500";
}

// After the last row the game goes on from a score of 4000 and a ratio of 4.
TEST_F(Rewards, PracticeRoundsRiseToWhereTheEndlessOnesBegin) {
  ForEachRise<ShootGameLoader>([](const ShootGameOriData& before, const ShootGameOriData& round) {
    EXPECT_GT(round.score, before.score);
    EXPECT_GT(round.reward, before.reward);
    // move_time matters only for targets that move, so a still round may leave it at 0.
    if (round.can_move == 1) {
      EXPECT_GT(round.move_time, 0);
    }
  });
  const ShootGameOriData& last = ShootGameLoader::GetShootGameOriData(ShootGameLoader::NUM - 1);
  // The tolerances let the last row end between 3800 and 4200 points and at a ratio of about 3.9
  // to 4.1, close enough to continue without a visible jump.
  EXPECT_NEAR(last.score, 4000, 200);
  EXPECT_NEAR(last.reward, 4, 0.1);
}

TEST_F(Rewards, EachOfTheThreeRacesHasItsMedals) {
  // A vector keeps duplicates, so two races in one scene show up in the final comparison.
  std::vector<GameScenes> scenes;
  ForEachRow<RideGameLoader>([&](const RideGameOriData& race) {
    scenes.push_back(race.gameScene);
    // A shorter time earns the better medal. Limits of 60, 70 and 80 pass, while two equal limits
    // fail because one medal could then never be won.
    EXPECT_LT(race.gold_time, race.silver_time);
    EXPECT_LT(race.silver_time, race.bronze_time);
    // 1000 / 500 gives the factor of 2, and it applies to each race, not just to the best paid
    // one.
    EXPECT_GE(race.gold_reward, 2) << "an objective asks for 1000 gold from a bet of at most 500";
  });
  // The order of the rows is free, but a fourth race or a missing scene fails.
  EXPECT_THAT(scenes, testing::UnorderedElementsAre(GameScenes::NoviceVillage, GameScenes::Canyon,
                                                    GameScenes::Mine));
}

}  // namespace
}  // namespace dw::test
