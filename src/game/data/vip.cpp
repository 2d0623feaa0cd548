/*
 * Turns the player's recorded spending into a VIP level, and a level into perks and gifts. Points
 * are worked out from the achievement record on each call, so no level is stored here. Perks come
 * from the fixed kLevels, but gifts come from the table rows, so LoadData has to run before
 * GetLevelReward.
 */
#include "game/data/vip.h"

#include "engine/base/random.h"
#include "game/data/achievements.h"
#include "game/data/save/counters.h"

namespace dw {
namespace {

constexpr int kGoldPerPoint = 200;
constexpr int kUnreachablePoints = 100000000;
constexpr int kGiftRowsPerBand = 9;
constexpr int kLevelsPerBand = 2;

struct Level {
  int points;
  int freeContinues;
  int health;
  int damage;   // in hundredths
  int defence;  // in hundredths
};

// The index is the level, and each row holds that level's full perks, not an addition to the row
// before. Points must rise from row to row, since GetVipLevel stops at the first threshold not
// reached.
constexpr Level kLevels[VipDailyBonusLoader::kMaxLevel + 1] = {
    {.points = 0},
    {.points = 250, .freeContinues = 3},
    {.points = 500, .freeContinues = 3},
    {.points = 1000, .freeContinues = 4, .health = 30},
    {.points = 1600, .freeContinues = 4, .health = 30, .damage = 10},
    {.points = 2400, .freeContinues = 5, .health = 30, .damage = 10, .defence = 8},
    {.points = 3600, .freeContinues = 7, .health = 40, .damage = 20, .defence = 12},
    {.points = 5000, .freeContinues = 10, .health = 50, .damage = 40, .defence = 12},
};

bool IsLevel(int level) { return level >= 0 && level <= VipDailyBonusLoader::kMaxLevel; }

// A level outside 0 to 7 gets no perks and a threshold of 100,000,000 points.
Level LevelOf(int level) {
  return IsLevel(level) ? kLevels[level] : Level{.points = kUnreachablePoints};
}

std::string PerkLine(fmt::format_string<int&> line, int amount) {
  return amount > 0 ? fmt::format(line, amount) : "";
}

}  // namespace

void VipDailyBonusOriData::Describe(Fields& fields) {
  fields("ID", ID)("vip_level", vip_level)("item1_id", item1_id)("item1_num", item1_num);
}

int VipDailyBonusLoader::GetVipPoints() {
  const AchievementRealtimeData& record = AchievementLoader::GetAchievementRealtimeData();
  // The division drops any remainder: 120 gems and 30,199 gold give 120 + 150 = 270 points, which
  // is level 1.
  return SaturatedSum(record.spend_gem, record.spend_gold / kGoldPerPoint);
}

int VipDailyBonusLoader::GetVipLevel() {
  const int points = GetVipPoints();
  int level = 0;
  while (level < kMaxLevel && points >= kLevels[level + 1].points) ++level;
  return level;
}

int VipDailyBonusLoader::GetCurLevelNeedPoints(int curLevel) { return LevelOf(curLevel).points; }

std::vector<GoodsReward> VipDailyBonusLoader::GetLevelReward(int level) {
  // HaveReward has no upper bound; without IsLevel, level 8 would give band 3 and positions from
  // 27 on, past the 27 rows.
  if (!IsLevel(level) || !HaveReward(level)) return {};
  const int first = Random::Shared().Below(kGiftRowsPerBand);
  int second = first;
  while (second == first) second = Random::Shared().Below(kGiftRowsPerBand);

  // Levels 2 and 3 share band 0, 4 and 5 band 1, 6 and 7 band 2. At level 5 a draw of 4 reads
  // position 1 * 9 + 4 = 13.
  const int band = (level - kFirstGiftLevel) / kLevelsPerBand;
  std::vector<GoodsReward> gifts;
  for (const int drawn : {first, second}) {
    const VipDailyBonusOriData& row = rows_.AtPosition(band * kGiftRowsPerBand + drawn);
    gifts.push_back({row.item1_id, row.item1_num});
  }
  return gifts;
}

std::string VipDailyBonusLoader::GetCurLevelDescribe(int curLevel) {
  const Level level = LevelOf(curLevel);
  return fmt::format(
      "{}\n{}\n{}\n{}\n{}", PerkLine("1.Free Continue {} times a day", level.freeContinues),
      IsLevel(curLevel) && HaveReward(curLevel) ? "2.Free supplies everyday" : "",
      PerkLine("3.HP increase +{}", level.health), PerkLine("4.Damage increase +{}%", level.damage),
      PerkLine("5.Defense value +{}", level.defence));
}

void VipDailyBonusLoader::SetVipPropertyAdd(int curLevel, PropertyAdd& propertyAdd) {
  const Level level = LevelOf(curLevel);
  // These add to what the caller has gathered, so applying a level twice counts it twice.
  propertyAdd.FreeContinueTimes += level.freeContinues;
  propertyAdd.HpIncrease += level.health;
  propertyAdd.AllDamageUp += FromHundredths(level.damage);
  propertyAdd.defence += FromHundredths(level.defence);
}

int VipDailyBonusLoader::GetVipDefence(int curLevel) { return LevelOf(curLevel).defence; }

}  // namespace dw
