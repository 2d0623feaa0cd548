// These tests launch on the shipped tables and overwrite the cells that they depend on, so that
// retuning the game does not break them.
#pragma once

#include "game/data/game_data.h"
#include "game/data/save/game_data_save.h"
#include "support/mock_services.h"
#include "support/support.h"

namespace dw::test {

// Overwrites cells, by column name, in the row at that position; -1 is the header.
void SetCells(std::string_view table, int position, std::map<std::string, std::string> cells);

class DataTest : public testing::Test {
 protected:
  // Each test launches as a new process would.
  DataTest() { GameDataSave::ForgetRun(); }

  static void Launch();
  // The save point of a player who has finished the tutorial, whose store the next launch keeps.
  static void SaveForGood();

  testing::NiceMock<MockHud> hud;
  testing::NiceMock<MockRewards> rewards;
  testing::NiceMock<MockAnalytics> analytics;
  testing::NiceMock<MockOutfit> outfit;
};

}  // namespace dw::test
