// Three quests a day, drawn at the first launch of each day on the device's clock.
#pragma once

#include "game/core/character_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/data/chests.h"
#include "game/data/table/table.h"

namespace dw {

struct DailyMissionOriData {
  int ID = 0;
  int Type = 0;  // a day has at most one quest of each such group
  std::string description;
  DailyMissionType dailyMissionType{};
  int objectarg = 0;  // the target
  int reward_gold = 0, reward_gem = 0;

  void Describe(Fields& fields);
};

struct DailyMissionRealtimeData {
  static constexpr int kQuestsPerDay = 3;

  int curDay = 0;
  std::vector<int> curMissionID;
  std::vector<bool> hasReward;  // for each of them, whether it has been claimed

  // What the player has done on that day.
  int hasPlayShootPractice = 0, hasPlayDart = 0, hasPlayQuickDraw = 0;
  int hasPlayRide = 0, hasPlayBlackjack = 0;
  int killEnemiesNum = 0, killZombiesNum = 0, KillMonstersNum = 0;
  int FinishMainMissionNum = 0, FinishSideMissionNum = 0;
  int hasOpenWooden = 0, hasopenBronze = 0, hasopenSivler = 0, hasopenGolden = 0;
  int hasSpendGold = 0, hasSpendGem = 0;

  // Begins today, with new quests and nothing done.
  void ResetData();
  void GenerateDailyMission();

  void CalculateEnemy(ModelBonesType killed);
  void SetOpenBox(BoxType boxType);

  void Describe(Fields& fields);
};

class DailyMissionLoader : public TableLoader<DailyMissionOriData, 26> {
 public:
  static void LoadData();
  static void SaveDailyMissionRealTimeData();

  static const DailyMissionOriData& GetDailyMissionOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetDailyMissionKindIDs() { return rows_.IDs(); }
  static DailyMissionRealtimeData& GetDailyMissionRealtimeData() { return record_; }

  // These two leave the progress of the last quest that they looked at in the fields below.
  static bool IsDailyMissionFinished(int ID);
  static bool CanRewardDailyMission();

  static inline float progress = 0;         // may exceed 1
  static inline std::string labelProgress;  // as "2/5"

 private:
  static inline DailyMissionRealtimeData record_;
};

}  // namespace dw
