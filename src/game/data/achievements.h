// Achievements: each type is a ladder of tiers, claimed in file order as its counter reaches them.
#pragma once

#include <map>

#include "game/core/character_kinds.h"
#include "game/data/table/table.h"

namespace dw {

NAMED_ENUM(AchievementState, NotFinish, CanReward, Complete);

// The numbers in the table's `type` column.
enum class AchievementType {
  MenKilled,
  ZombiesKilled,
  MonstersKilled,
  GoldEarned,
  GemsEarned,
  GoldSpent,
  GemsSpent,
  ChestsOpened,
  GunsOwned,
  KnivesOwned,
  SuitsOwned,
  HorsesOwned,
  MainMission,
  SideMission,
  WhiskyCollected,
  PracticesPlayed,
  LongPractices,
  DuelsPlayed,
  LongDuels,
  RacesRun,
  TracksWon,
  DartsPlayed,
  QuickDarts,
  TwentyOnePlayed,
  Blackjacks,
  AnimalsKilled,
  GunsMaxed,
  Tutorial,
  Count,
};

// One tier.
struct AchievementOriData {
  int ID = 0;
  std::string name;
  std::string description;
  int type = 0;
  int objectarg = 0;  // the target; for the two mission types, the mission's id
  int reward_gold = 0, reward_gem = 0;

  void Describe(Fields& fields);
};

struct AchievementRealtimeData {
  // By type, how many tiers have been claimed.
  std::vector<int> curRewardNum = std::vector<int>(static_cast<size_t>(AchievementType::Count));
  int kill_man = 0, kill_zombie = 0, kill_monster = 0;
  int earn_gold = 0, earn_gem = 0;
  int spend_gold = 0, spend_gem = 0;
  int open_chest_num = 0;
  int collect_whisky_num = 0;
  int play_shoot_num = 0, finish_shoot_in_10_round = 0;
  int play_draw_num = 0, finish_draw_than_5_round = 0;
  int play_ride_num = 0;
  int get_nv_ride_gold = 0, get_canyon_ride_gold = 0, get_mine_ride_gold = 0;
  int play_dart_num = 0, finish_dart_in_2_round = 0;
  int play_blackjack_num = 0, get_blackjack_num = 0;
  int kill_animal = 0;
  bool finish_guide = false;

  void CalculateKillEnemy(ModelBonesType modelType);

  void Describe(Fields& fields);
};

class AchievementLoader : public TableLoader<AchievementOriData, 87> {
 public:
  static constexpr int ACHIEVEMENT_TYPE_NUM = static_cast<int>(AchievementType::Count);

  static void LoadData();
  static void SaveAchievementRealTimeData();

  static const AchievementOriData& GetAchievementOriData(int tierID) { return rows_.At(tierID); }
  static const std::vector<int>& GetAchievementKindIDs() { return rows_.IDs(); }
  static AchievementRealtimeData& GetAchievementRealtimeData() { return record_; }

  // These three leave their findings in the fields below, which the next query overwrites.
  static AchievementState GetAchievementState(int type);
  static AchievementState SetCommonState(int type, int reached);
  static bool GetCanReward();

  // Of the next tier to claim, or of the last one when all are claimed.
  static const std::string& GetAchievementTitle(int type) { return ShownTier(type).name; }
  static const std::string& GetAchievementDescribe(int type) { return ShownTier(type).description; }

  // Moves on to the next tier. Paying for the claimed one is up to the caller.
  static void SetReward(int type);

  static inline int ID = 0;  // of the tier
  static inline int rewardGold = 0, rewardGem = 0;
  static inline int curNum = 0, desNum = 0;  // a completed counted type leaves these as they were

 private:
  static const std::vector<int>& TiersOf(int type);
  static bool IsComplete(int type);
  static const AchievementOriData& ShownTier(int type);
  static const AchievementOriData& ReportTier(int type);
  static AchievementState SetChecklistState(int type, int done, int total);

  static inline std::map<int, std::vector<int>> tiers_;  // ids by type
  static inline AchievementRealtimeData record_;
};

}  // namespace dw
