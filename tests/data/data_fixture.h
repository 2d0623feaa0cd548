// These tests launch on the shipped tables and overwrite the cells that they depend on, so that
// retuning the game does not break them.
#pragma once

#include "game/data/game_data.h"
#include "game/data/save/game_data_save.h"
#include "game/services/analytics.h"
#include "game/services/hud.h"
#include "game/services/rewards.h"
#include "support/support.h"

namespace dw::test {

// Overwrites cells, by column name, in the row at that position; -1 is the header.
void SetCells(std::string_view table, int position, std::map<std::string, std::string> cells);

class DataTest : public testing::Test {
 protected:
  struct Hud : services::HudService {
    MOCK_METHOD(void, CheckButtonMissionScale, (), (override));
    MOCK_METHOD(void, CheckShootAndReloadButton, (), (override));
  };
  struct Rewards : services::RewardService {
    MOCK_METHOD(void, AddPlayerGoods, (DropGoodsType, int), (override));
  };
  struct Analytics : services::AnalyticsService {
    MOCK_METHOD(void, FlurryTouched, (FlurryType, int), (override));
  };

  DataTest();

  static void Launch();
  // The save point of a player who has finished the tutorial, whose store the next launch keeps.
  static void SaveForGood();

  testing::NiceMock<Hud> hud;
  testing::NiceMock<Rewards> rewards;
  testing::NiceMock<Analytics> analytics;
};

}  // namespace dw::test
