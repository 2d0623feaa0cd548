/*
 * Each function that writes a save opens the store in the test's own folder, sets its keys, then
 * flushes and closes it, so one can follow another. PrepareStoryAt and VeteranIn build on
 * PrepareVeteran, while OnScreen touches no save.
 */
#include "play/bot/saves.h"

#include "app/user_files.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "game/core/mathf_vec.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/data/save/live_records.h"
#include "support/support.h"

namespace dw::test {

void PrepareVeteran(const std::map<std::string, int>& values) {
  preferences::Open(UserFiles::Locate(Folder()).save);
  for (const char* key : {"HasPlayedTutorial_Name", "TutorialHasRideHorse_Name",
                          "TutorialMapFinshed_Name", "TutorialStoreFinshed_Name"}) {
    preferences::SetInt(key, 1);
  }
  preferences::SetInt("LastShowVipDayTime_Name", MathfVec::GetNativeDayTime());
  // Set last, so a caller's value replaces a default under the same key: passing
  // HasPlayedTutorial_Name as 0 leaves 0.
  for (const auto& [key, value] : values) preferences::SetInt(key, value);
  preferences::Flush();
  preferences::Close();
}

void MarkSideMissionsFinished(const std::vector<int>& ids) {
  preferences::Open(UserFiles::Locate(Folder()).save);
  for (const int ID : ids) {
    MissionRealData record{.ID = ID, .hasFinished = true};
    StoreRecord(fmt::format("{}{}", GameDataSave::MissionBranchRealTimeData_Name, ID), record);
  }
  preferences::Flush();
  preferences::Close();
}

void PrepareStoryAt(int mainMission, const std::map<std::string, int>& values) {
  std::map<std::string, int> withTheStory = values;
  // emplace keeps an entry that is already there, so a MissionMainID_Name in `values` wins over
  // `mainMission`.
  withTheStory.emplace("MissionMainID_Name", mainMission);
  PrepareVeteran(withTheStory);
  preferences::Open(UserFiles::Locate(Folder()).save);
  // For `mainMission` 3 this marks 0, 1 and 2 as won and leaves 3 open; for 0 it writes no record.
  for (int ID = 0; ID < mainMission; ++ID) {
    MissionRealData won{.ID = ID, .hasFinished = true};
    StoreRecord(fmt::format("{}{}", GameDataSave::MissionMainRealTimeData_Name, ID), won);
  }
  preferences::Flush();
  preferences::Close();
}

Options VeteranIn(GameScenes place, const std::map<std::string, int>& values) {
  PrepareVeteran(values);
  return {.play = place};
}

Options OnScreen(Options options, IVec2 screen) {
  Screen::SetSize(screen);
  options.size = screen;
  return options;
}

}  // namespace dw::test
