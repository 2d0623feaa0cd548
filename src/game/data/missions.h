// The main and side missions. A mission is a list of steps, whose rows are in mission_steps.h.
#pragma once

#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"
#include "game/data/goods.h"
#include "game/data/table/table.h"

namespace dw {

// Rewards are goods rows with counts. A reward whose id is below 1 is an empty slot.
struct MissionBaseOriData {
  int ID = 0;
  std::string name;
  int mission_animal_ID = 0;  // the giver, a row of the townsfolk
  GameScenes missionReceiveScene{};
  ScenePosType missionRecPosType{};
  std::vector<MissionType> missionTypes;
  std::vector<int> mission_IDs;  // for each step, its row in the table of its kind

  // For the first completion.
  int reward_ID1 = 0, reward_num1 = 0;
  int reward_ID2 = 0, reward_num2 = 0;
  int reward_ID3 = 0, reward_num3 = 0;

  // The two optional objectives, each with its parameter and its reward.
  MissionSpecialType specialMission01{};
  int special_01_para = 0;
  int special_ID1 = 0, special_num1 = 0;
  MissionSpecialType specialMission02{};
  int special_02_para = 0;
  int special_ID2 = 0, special_num2 = 0;

  // For later completions.
  int replay_ID1 = 0, replay_num1 = 0;
  int replay_ID2 = 0, replay_num2 = 0;

  bool isMissionMain = true;

  // Steps count from 0; these throw for one that the row lacks.
  MissionType StepType(int step) const;
  int StepRowID(int step) const;

  // In slot order, without the empty slots.
  std::vector<GoodsReward> Rewards() const;
  std::vector<GoodsReward> ReplayRewards() const;

  void Describe(Fields& fields);
};

struct MissionMainOriData : MissionBaseOriData {};

struct MissionBranchOriData : MissionBaseOriData {
  MissionUnlockType missionUnlockType{};
  int mission_unlock_ID = 0;

  MissionBranchOriData() { isMissionMain = false; }
  void Describe(Fields& fields);
};

struct MissionRealData {
  int ID = 0;
  bool hasFinished = false;
  bool hasFinishedSpecial1 = false;
  bool hasFinishedSpecial2 = false;

  void Describe(Fields& fields);
};
using MissionMainRealData = MissionRealData;
using MissionBranchRealData = MissionRealData;

class MissionMainLoader : public TableLoader<MissionMainOriData, 17> {
 public:
  static void LoadData();
  static void SaveMissionMainRealTimeData();

  static const MissionMainOriData& GetMissionOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionKindIDs() { return rows_.IDs(); }
  static MissionMainRealData& GetMissionMainRealData(int ID) { return records_.At(ID); }

 private:
  static inline Table<MissionMainRealData> records_;
};

class MissionBranchLoader : public TableLoader<MissionBranchOriData, 17> {
 public:
  static void LoadData();
  static void SaveMissionBranchRealTimeData();

  static const MissionBranchOriData& GetMissionBranchOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetMissionBranchKindIDs() { return rows_.IDs(); }
  static MissionBranchRealData& GetMissionBranchRealData(int ID) { return records_.At(ID); }

  static bool IfMissionUnlock(int ID);
  static bool IfMissionFinished(int ID) { return records_.At(ID).hasFinished; }

 private:
  static inline Table<MissionBranchRealData> records_;
};

}  // namespace dw
