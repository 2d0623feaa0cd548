/*
 * Loads the main and side missions with the player's progress, and answers for their steps,
 * rewards and unlocking. A mission keeps its steps as two parallel lists, the kinds and the row
 * ids, read with the same step number. The rows are loaded before the records, which are asked for
 * by the rows' ids.
 */
#include "game/data/missions.h"

#include "engine/base/log.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

// Checks the step against the one list it is given. With three kinds but two row ids, step 2 still
// has a kind, while asking for its row id throws.
template <class T>
T OfStep(const MissionBaseOriData& mission, const std::vector<T>& list, int step) {
  if (step < 0 || step >= std::ssize(list)) {
    throw Error("{} mission {} has no step {}", mission.isMissionMain ? "main" : "side", mission.ID,
                step);
  }
  return list[step];
}

std::vector<GoodsReward> WithoutEmptySlots(std::vector<GoodsReward> slots) {
  // The id alone decides, so a slot with an id and a count of 0 stays. Slots with the ids 5, 0 and
  // 7 become two rewards, and a position in the result need not be the slot's number.
  std::erase_if(slots, [](const GoodsReward& slot) { return slot.ID < 1; });
  return slots;
}

template <class Mission>
void LogUnevenSteps(const Table<Mission>& missions, std::string_view line) {
  for (const Mission& mission : missions) {
    // Uneven missions are logged and kept, one line for each, and loading goes on. The trouble
    // shows later, when OfStep throws for a step that lacks one half.
    if (mission.missionTypes.size() != mission.mission_IDs.size()) WriteLog(LogLevel::Error, line);
  }
}

}  // namespace

MissionType MissionBaseOriData::StepType(int step) const {
  return OfStep(*this, missionTypes, step);
}

int MissionBaseOriData::StepRowID(int step) const { return OfStep(*this, mission_IDs, step); }

std::vector<GoodsReward> MissionBaseOriData::Rewards() const {
  return WithoutEmptySlots(
      {{reward_ID1, reward_num1}, {reward_ID2, reward_num2}, {reward_ID3, reward_num3}});
}

std::vector<GoodsReward> MissionBaseOriData::ReplayRewards() const {
  return WithoutEmptySlots({{replay_ID1, replay_num1}, {replay_ID2, replay_num2}});
}

void MissionBaseOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("mission_animal_ID", mission_animal_ID);
  fields.Required("mission_receive_scene", missionReceiveScene);
  fields.Required("mission_receive_pos", missionRecPosType);
  fields("mission_types", missionTypes)("mission_IDs", mission_IDs);
  fields("reward_ID1", reward_ID1)("reward_num1", reward_num1);
  fields("reward_ID2", reward_ID2)("reward_num2", reward_num2);
  fields("reward_ID3", reward_ID3)("reward_num3", reward_num3);
  fields.Required("special_mission_01", specialMission01)("special_01_para", special_01_para);
  fields("special_ID1", special_ID1)("special_num1", special_num1);
  fields.Required("special_mission_02", specialMission02)("special_02_para", special_02_para);
  fields("special_ID2", special_ID2)("special_num2", special_num2);
  fields("replay_ID1", replay_ID1)("replay_num1", replay_num1);
  fields("replay_ID2", replay_ID2)("replay_num2", replay_num2);
}

void MissionBranchOriData::Describe(Fields& fields) {
  // The shared columns come from the base; without this call a side mission would have no ID,
  // steps or rewards.
  MissionBaseOriData::Describe(fields);
  fields.Required("mission_unlock_type", missionUnlockType)("mission_unlock_ID", mission_unlock_ID);
}

void MissionRealData::Describe(Fields& fields) {
  fields("ID", ID)("hasFinished", hasFinished);
  fields("hasFinishedSpecial1", hasFinishedSpecial1)("hasFinishedSpecial2", hasFinishedSpecial2);
}

void MissionMainLoader::LoadData() {
  ReadRows(MyString::MissionsMainDir);
  LogUnevenSteps(rows_, "Mission mission_types.Count!=enemy_IDs.Count .");
  records_ = ReadRecords<MissionRealData>(GameDataSave::MissionMainRealTimeData_Name, rows_.IDs());
}

void MissionMainLoader::SaveMissionMainRealTimeData() {
  StoreRecords(GameDataSave::MissionMainRealTimeData_Name, records_);
}

void MissionBranchLoader::LoadData() {
  ReadRows(MyString::MissionBranchsDir);
  LogUnevenSteps(rows_, "MissionBranch Mission_types.Count!=enemy_IDs.Count .");
  records_ =
      ReadRecords<MissionRealData>(GameDataSave::MissionBranchRealTimeData_Name, rows_.IDs());
}

void MissionBranchLoader::SaveMissionBranchRealTimeData() {
  StoreRecords(GameDataSave::MissionBranchRealTimeData_Name, records_);
}

bool MissionBranchLoader::IfMissionUnlock(int ID) {
  const MissionBranchOriData& mission = rows_.At(ID);
  switch (mission.missionUnlockType) {
    case MissionUnlockType::Main:
      // The main story has to be past the named mission: with mission_unlock_ID 3, a MissionMainID
      // of 3 keeps this one locked and 4 unlocks it.
      return GameDataSave::MissionMainID > mission.mission_unlock_ID;
    case MissionUnlockType::Branch:
      // Finishing the other side mission is enough; its optional objectives do not matter.
      return IfMissionFinished(mission.mission_unlock_ID);
    default:
      // A mission with some other unlock type stays locked.
      return false;
  }
}

}  // namespace dw
