/*
 * Runs one day's quests from the draw to completion. Loading reads the quest table, then either
 * restores the stored record or draws a new set. While the game plays, the shared record's
 * counters go up, and a finish check finds the counter for the quest's type and compares it with
 * the target. One list of counters serves both that check and the record's saving.
 */
#include "game/data/daily_quests.h"

#include <set>

#include "engine/base/random.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/counters.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

using Day = DailyMissionRealtimeData;

// Ties a counter's saved name to its field and to the quest type that it measures. The member
// pointer lets the same row reach that field in whichever record is at hand.
struct DayCounter {
  std::string_view name;
  int Day::*count;
  DailyMissionType quest;
};

// In the order in which they are saved.
constexpr DayCounter kCounters[] = {
    {"hasPlayShootPractice", &Day::hasPlayShootPractice, DailyMissionType::play_shoot},
    {"hasPlayDart", &Day::hasPlayDart, DailyMissionType::play_darts},
    {"hasPlayQuickDraw", &Day::hasPlayQuickDraw, DailyMissionType::play_draw},
    {"hasPlayRide", &Day::hasPlayRide, DailyMissionType::play_rider},
    {"hasPlayBlackjack", &Day::hasPlayBlackjack, DailyMissionType::play_blackjack},
    {"killEnemiesNum", &Day::killEnemiesNum, DailyMissionType::kill_enemy},
    {"killZombiesNum", &Day::killZombiesNum, DailyMissionType::kill_zombie},
    {"KillMonstersNum", &Day::KillMonstersNum, DailyMissionType::kill_monster},
    {"FinishMainMissionNum", &Day::FinishMainMissionNum, DailyMissionType::complete_main},
    {"FinishSideMissionNum", &Day::FinishSideMissionNum, DailyMissionType::complete_side},
    {"hasOpenWooden", &Day::hasOpenWooden, DailyMissionType::open_wooden},
    {"hasopenBronze", &Day::hasopenBronze, DailyMissionType::open_bronze},
    {"hasopenSivler", &Day::hasopenSivler, DailyMissionType::open_silver},
    {"hasopenGolden", &Day::hasopenGolden, DailyMissionType::open_golden},
    {"hasSpendGold", &Day::hasSpendGold, DailyMissionType::spend_gold},
    {"hasSpendGem", &Day::hasSpendGem, DailyMissionType::spend_gem},
};

// With fewer than three groups the draw would run out of candidates, since each pick removes its
// whole group. Two groups would leave nothing for the third pick.
void CheckGroups(const Table<DailyMissionOriData>& quests) {
  std::set<int> groups;
  for (const DailyMissionOriData& quest : quests) groups.insert(quest.Type);
  if (std::ssize(groups) < Day::kQuestsPerDay) {
    quests.Refuse(quests.AtPosition(quests.size() - 1), "Type",
                  fmt::format("a day's quests need {} different groups", Day::kQuestsPerDay));
  }
}

// The two lists are indexed together, so a stored record must hold three of each, and every quest
// id must still have a row.
bool HasUsableQuests(const Day& day) {
  const auto exists = [](int ID) { return DailyMissionLoader::Rows().Has(ID); };
  return day.curMissionID.size() == Day::kQuestsPerDay &&
         day.hasReward.size() == Day::kQuestsPerDay &&
         std::ranges::all_of(day.curMissionID, exists);
}

}  // namespace

void DailyMissionOriData::Describe(Fields& fields) {
  fields("ID", ID)("Type", Type)("description", description);
  fields.Required("daily_mission_type", dailyMissionType)("objectarg", objectarg);
  fields("reward_gold", reward_gold)("reward_gem", reward_gem);
}

void DailyMissionRealtimeData::Describe(Fields& fields) {
  fields("curDay", curDay)("curMissionID", curMissionID)("hasReward", hasReward);
  for (const DayCounter& counter : kCounters) fields(counter.name, this->*counter.count);
}

void DailyMissionRealtimeData::ResetData() {
  *this = {.curDay = MathfVec::GetNativeDayTime()};
  // Must follow the assignment above, which empties the quest list along with the counters and
  // claims.
  GenerateDailyMission();
}

void DailyMissionRealtimeData::GenerateDailyMission() {
  const Table<DailyMissionOriData>& quests = DailyMissionLoader::Rows();
  std::vector<int> candidates = quests.IDs();
  curMissionID.clear();
  hasReward.assign(kQuestsPerDay, false);
  for (int i = 0; i < kQuestsPerDay; ++i) {
    const int picked = candidates.at(Random::Shared().Below(static_cast<int>(candidates.size())));
    curMissionID.push_back(picked);
    // Drops the picked quest and the rest of its group, so the day can't repeat either. From
    // groups 1, 1, 2 and 3, picking a 1 leaves 2 and 3.
    std::erase_if(candidates, [&](int ID) { return quests.At(ID).Type == quests.At(picked).Type; });
  }
}

// Cowboys count with NPCs, and ogre bosses with ogres; a kind not listed here counts toward no
// quest.
void DailyMissionRealtimeData::CalculateEnemy(ModelBonesType killed) {
  switch (killed) {
    case ModelBonesType::Cowboy:
    case ModelBonesType::NPC:
      return AddToCounter(killEnemiesNum);
    case ModelBonesType::Zombies:
      return AddToCounter(killZombiesNum);
    case ModelBonesType::Ogre:
    case ModelBonesType::OgreBoss:
      return AddToCounter(KillMonstersNum);
    default:
      return;
  }
}

void DailyMissionRealtimeData::SetOpenBox(BoxType boxType) {
  switch (boxType) {
    case BoxType::Wooden:
      return AddToCounter(hasOpenWooden);
    case BoxType::Bronze:
      return AddToCounter(hasopenBronze);
    case BoxType::Silver:
      return AddToCounter(hasopenSivler);
    case BoxType::Gold:
      return AddToCounter(hasopenGolden);
  }
}

void DailyMissionLoader::LoadData() {
  ReadRows(MyString::DailyMissionsDir);
  CheckGroups(rows_);
  const std::optional<Day> stored = ReadRecord<Day>(GameDataSave::DailyMissionData_Name);
  // A record from any other day is dropped, unclaimed rewards included, as is one whose quests no
  // longer fit the table.
  if (stored && stored->curDay == MathfVec::GetNativeDayTime() && HasUsableQuests(*stored)) {
    record_ = *stored;
  } else {
    record_.ResetData();
  }
}

void DailyMissionLoader::SaveDailyMissionRealTimeData() {
  StoreRecord(GameDataSave::DailyMissionData_Name, record_);
}

bool DailyMissionLoader::IsDailyMissionFinished(int ID) {
  if (!rows_.Has(ID)) return false;
  const DailyMissionOriData& quest = rows_.At(ID);
  const auto* counter = std::ranges::find(kCounters, quest.dailyMissionType, &DayCounter::quest);
  // A quest whose type has no counter can never finish.
  if (counter == std::end(kCounters)) return false;
  const int count = record_.*counter->count;
  if (quest.objectarg > 0) {
    // A count of 2 against a target of 5 gives 0.4 and "2/5". The test above keeps a zero target
    // from being divided by.
    progress = static_cast<float>(count) / static_cast<float>(quest.objectarg);
    labelProgress = fmt::format("{}/{}", count, quest.objectarg);
  }
  return count >= quest.objectarg;
}

bool DailyMissionLoader::CanRewardDailyMission() {
  for (size_t i = 0; i < record_.curMissionID.size(); ++i) {
    // Claimed quests are skipped before the check, so they leave the progress fields alone; the
    // first finished, unclaimed one ends the search.
    if (!record_.hasReward.at(i) && IsDailyMissionFinished(record_.curMissionID[i])) return true;
  }
  return false;
}

}  // namespace dw
