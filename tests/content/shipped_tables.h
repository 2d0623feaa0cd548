// The content check holds what ships to the rules that the game's code takes for granted. It has
// one file for each subject, and all of them start from the loaded tables.
#pragma once

#include <vector>

#include "game/core/scenes.h"
#include "game/data/creatures.h"
#include "game/data/mission_steps.h"
#include "game/data/missions.h"
#include "support/support.h"

namespace dw::test {

// A new game, with the shipped tables loaded.
class ShippedTables : public testing::Test {
 protected:
  void SetUp() override;
};

// Calls `check` with every row of the loader's table. A failure names the row.
template <class Loader, class Check>
void ForEachRow(Check check) {
  for (const auto& row : Loader::Rows()) {
    SCOPED_TRACE(fmt::format("ID {}", row.ID));
    check(row);
  }
}

// Calls `check` with every row and the one before it.
template <class Loader, class Check>
void ForEachRise(Check check) {
  for (int position = 1; position < Loader::NUM; ++position) {
    SCOPED_TRACE(fmt::format("position {}", position));
    check(Loader::Rows().AtPosition(position - 1), Loader::Rows().AtPosition(position));
  }
}

// The main missions, then the side missions.
void ForEachMission(const std::function<void(const MissionBaseOriData&)>& check);

// The rows of the mission's steps of one kind, in order.
std::vector<int> StepRows(const MissionBaseOriData& mission, MissionType type);

// The fights of its steps, with those that guard an errand.
std::vector<const MissionKillEnemyOriData*> FightsOf(const MissionBaseOriData& mission);

// Each from the table of its kind. A row that is not there throws.
std::vector<const CreatureOriData*> EnemiesOf(const MissionKillEnemyOriData& fight);

ModelBonesType RigOf(const CreatureOriData& creature);

// The scene that a named position lies in; Null for none.
GameScenes SceneOf(ScenePosType position);

// False for the positions that only tag spawn points, where nobody can stand or arrive.
bool IsPost(ScenePosType position);

}  // namespace dw::test
