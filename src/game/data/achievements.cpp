/*
 * Tells how far each achievement type has got and which of its tiers is next to claim. LoadData
 * groups the table's row ids by type and reads the saved counters and claim counts, so it has to
 * run before any query. GetAchievementState takes a type's progress from a saved counter or from
 * the loader of guns, knives, clothes, horses or missions, and SetCommonState or SetChecklistState
 * weighs it against the shown tier. Their findings go into static fields shared by all queries.
 * SetReward raises the claim count, which makes the following query look at the next tier.
 */
#include "game/data/achievements.h"

#include "game/data/clothes.h"
#include "game/data/horses.h"
#include "game/data/missions.h"
#include "game/data/save/counters.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"

namespace dw {
namespace {

using Counters = AchievementRealtimeData;
using enum AchievementType;

// Must equal the number of terms that CountTracksWon adds up: with a larger number TracksWon could
// never be claimed, with a smaller one it could be claimed too early.
constexpr int kRaceTracks = 3;

// Types whose progress is a single counter of the saved record. GetAchievementState searches this
// table before its switch, so a type listed here needs no case there, and one found in neither
// place stays NotFinish.
constexpr std::pair<AchievementType, int Counters::*> kCountedTypes[] = {
    {MenKilled, &Counters::kill_man},
    {ZombiesKilled, &Counters::kill_zombie},
    {MonstersKilled, &Counters::kill_monster},
    {GoldEarned, &Counters::earn_gold},
    {GemsEarned, &Counters::earn_gem},
    {GoldSpent, &Counters::spend_gold},
    {GemsSpent, &Counters::spend_gem},
    {ChestsOpened, &Counters::open_chest_num},
    {WhiskyCollected, &Counters::collect_whisky_num},
    {PracticesPlayed, &Counters::play_shoot_num},
    {LongPractices, &Counters::finish_shoot_in_10_round},
    {DuelsPlayed, &Counters::play_draw_num},
    {LongDuels, &Counters::finish_draw_than_5_round},
    {RacesRun, &Counters::play_ride_num},
    {DartsPlayed, &Counters::play_dart_num},
    {QuickDarts, &Counters::finish_dart_in_2_round},
    {TwentyOnePlayed, &Counters::play_blackjack_num},
    {Blackjacks, &Counters::get_blackjack_num},
    {AnimalsKilled, &Counters::kill_animal},
};

// Each comparison gives 0 or 1, so repeated wins on one track count once: counters of 5, 0 and 2
// make 2 tracks, not 7.
int CountTracksWon(const Counters& record) {
  return (record.get_nv_ride_gold > 0) + (record.get_canyon_ride_gold > 0) +
         (record.get_mine_ride_gold > 0);
}

}  // namespace

void AchievementOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("description", description)("type", type)("objectarg", objectarg);
  fields("reward_gold", reward_gold)("reward_gem", reward_gem);
}

void AchievementRealtimeData::Describe(Fields& fields) {
  fields("curRewardNum", curRewardNum);
  fields("kill_man", kill_man)("kill_zombie", kill_zombie)("kill_monster", kill_monster);
  fields("earn_gold", earn_gold)("earn_gem", earn_gem);
  fields("spend_gold", spend_gold)("spend_gem", spend_gem);
  fields("open_chest_num", open_chest_num)("collect_whisky_num", collect_whisky_num);
  fields("play_shoot_num", play_shoot_num)("finish_shoot_in_10_round", finish_shoot_in_10_round);
  fields("play_draw_num", play_draw_num)("finish_draw_than_5_round", finish_draw_than_5_round);
  fields("play_ride_num", play_ride_num)("get_nv_ride_gold", get_nv_ride_gold);
  fields("get_canyon_ride_gold", get_canyon_ride_gold)("get_mine_ride_gold", get_mine_ride_gold);
  fields("play_dart_num", play_dart_num)("finish_dart_in_2_round", finish_dart_in_2_round);
  fields("play_blackjack_num", play_blackjack_num)("get_blackjack_num", get_blackjack_num);
  fields("kill_animal", kill_animal)("finish_guide", finish_guide);
}

// One kill raises at most one counter. A model type that is not listed leaves the record as it
// was, so a new kind of creature needs a case here before its kills count.
void AchievementRealtimeData::CalculateKillEnemy(ModelBonesType modelType) {
  switch (modelType) {
    case ModelBonesType::Cowboy:
    case ModelBonesType::NPC:
      return AddToCounter(kill_man);
    case ModelBonesType::Zombies:
      return AddToCounter(kill_zombie);
    case ModelBonesType::Ogre:
    case ModelBonesType::OgreBoss:
      return AddToCounter(kill_monster);
    case ModelBonesType::Horse:
    case ModelBonesType::Cheetah:
    case ModelBonesType::Bear:
    case ModelBonesType::Wolf:
    case ModelBonesType::Deer:
    case ModelBonesType::Eagle:
    case ModelBonesType::Fox:
      return AddToCounter(kill_animal);
    default:
      return;
  }
}

void AchievementLoader::LoadData() {
  ReadRows(MyString::AchievementsDir);
  // Without this a second load would append every id again and double the length of each ladder.
  tiers_.clear();
  // The order of the rows becomes the order of claiming, because curRewardNum is used as a
  // position in these lists.
  for (const AchievementOriData& tier : rows_) tiers_[tier.type].push_back(tier.ID);

  record_ = ReadRecord<Counters>(GameDataSave::AchievementData_Name).value_or(Counters());
  // The claims are used as indices, whatever was stored.
  record_.curRewardNum.resize(ACHIEVEMENT_TYPE_NUM);
  // Only the lower end is clamped. A count above the number of tiers is left alone, since
  // IsComplete takes it as complete.
  for (int& claimed : record_.curRewardNum) claimed = std::max(claimed, 0);
}

void AchievementLoader::SaveAchievementRealTimeData() {
  StoreRecord(GameDataSave::AchievementData_Name, record_);
}

// A number outside the enum ends in the default branch and gives NotFinish without touching the
// reported fields, which then still hold the previous query's findings.
AchievementState AchievementLoader::GetAchievementState(int type) {
  const auto kind = static_cast<AchievementType>(type);
  for (const auto& [counted, counter] : kCountedTypes) {
    if (counted == kind) return SetCommonState(type, record_.*counter);
  }
  switch (kind) {
    case GunsOwned:
      return SetCommonState(type, GunLoader::GetGunOwnNum());
    case KnivesOwned:
      return SetCommonState(type, KnifeLoader::GetKnifeOwnNum());
    case SuitsOwned:
      return SetCommonState(type, ClothesLoader::GetSuitOwnNum());
    case HorsesOwned:
      return SetCommonState(type, HorseLoader::GetHorseOwnNum());
    case GunsMaxed:
      return SetCommonState(type, GunLoader::GetGunMaxLevelNum());
    // Here objectarg says which mission to look up and is no target, so the progress is 0 or 1 out
    // of 1. Each tier can name another mission.
    case MainMission:
      return SetChecklistState(
          type, MissionMainLoader::GetMissionMainRealData(ShownTier(type).objectarg).hasFinished,
          1);
    case SideMission:
      return SetChecklistState(
          type, MissionBranchLoader::IfMissionFinished(ShownTier(type).objectarg), 1);
    case TracksWon:
      return SetChecklistState(type, CountTracksWon(record_), kRaceTracks);
    case Tutorial:
      return SetChecklistState(type, record_.finish_guide, 1);
    default:
      return AchievementState::NotFinish;
  }
}

// Counters are not reset by a claim, so targets are totals. With targets 10 and 50, one tier
// claimed and 30 reached, it reports 30 of 50 and NotFinish; at 50 it gives CanReward. Had 60 been
// reached with nothing claimed, both tiers could be claimed one after the other.
AchievementState AchievementLoader::SetCommonState(int type, int reached) {
  const AchievementOriData& tier = ReportTier(type);
  if (IsComplete(type)) return AchievementState::Complete;
  curNum = reached;
  desNum = tier.objectarg;
  return curNum >= desNum ? AchievementState::CanReward : AchievementState::NotFinish;
}

// For the types whose target is not their tier's number but so many things to have done.
AchievementState AchievementLoader::SetChecklistState(int type, int done, int total) {
  ReportTier(type);
  // Once all tiers are claimed the progress is shown as full, for example 3 of 3, whatever done
  // says now.
  curNum = IsComplete(type) ? total : done;
  desNum = total;
  if (IsComplete(type)) return AchievementState::Complete;
  return done >= total ? AchievementState::CanReward : AchievementState::NotFinish;
}

// Stops at the first claimable type, whose tier, rewards and progress are then in the fields.
// Every type below Count needs at least one row in the table, because the walk reaches TiersOf for
// each type it visits and that throws when there is none.
bool AchievementLoader::GetCanReward() {
  for (int type = 0; type < ACHIEVEMENT_TYPE_NUM; ++type) {
    if (GetAchievementState(type) == AchievementState::CanReward) return true;
  }
  return false;
}

// Meant for a type that has just been reported as CanReward, as the target is not looked at here.
// A type out of range throws.
void AchievementLoader::SetReward(int type) { AddToCounter(record_.curRewardNum.at(type)); }

// A list found here is never empty, because LoadData creates it by pushing an id. ShownTier relies
// on that when it takes the last element.
const std::vector<int>& AchievementLoader::TiersOf(int type) {
  const auto found = tiers_.find(type);
  if (found == tiers_.end()) throw Error("achievement type {} has no tiers", type);
  return found->second;
}

bool AchievementLoader::IsComplete(int type) {
  return record_.curRewardNum.at(type) >= std::ssize(TiersOf(type));
}

// The claim count is also the zero-based position of the next tier. With three tiers, counts 0, 1
// and 2 show the first, second and third, and 3 shows the third again. IsComplete has already
// checked the range of the type, so the plain index after it stays inside the vector.
const AchievementOriData& AchievementLoader::ShownTier(int type) {
  const std::vector<int>& tiers = TiersOf(type);
  return rows_.At(IsComplete(type) ? tiers.back() : tiers.at(record_.curRewardNum[type]));
}

// Fills the tier's id and rewards for a complete type too. The title and description getters use
// ShownTier instead, so they leave the fields of the last query intact.
const AchievementOriData& AchievementLoader::ReportTier(int type) {
  const AchievementOriData& tier = ShownTier(type);
  ID = tier.ID;
  rewardGold = tier.reward_gold;
  rewardGem = tier.reward_gem;
  return tier;
}

}  // namespace dw
