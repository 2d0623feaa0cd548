#pragma once

#include <vector>

#include "game/core/item_kinds.h"
#include "game/data/missions.h"

namespace dw {

class MissionCtrl;

// What a success has paid, with the gold bonus included.
struct MissionPayment {
  std::vector<GoodsReward> rewards;
  std::vector<GoodsReward> specialRewards;  // for objectives met for the first time
};

// The player's goods, and what a finished mission adds to them.
class Payout {
 public:
  // Within the stock's capacity. A negative number takes goods away, down to none.
  static void AddPlayerGoods(DropGoodsType type, int number);
  // Raised by the player's gold bonus.
  static int WithGoldBonus(int gold);

  // Whether the mission's statistics meet that objective.
  bool CheckSpecialFinished(MissionSpecialType kind, int para, bool isFailed) const;
  // Pays the running mission: as a replay when it was finished before. Each objective pays once.
  MissionPayment MissionSuccessCalculate();
  // After paying: marks it finished, and ends it.
  void MissionSuccessClear();

 protected:
  explicit Payout(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  std::vector<GoodsReward> ClaimObjectives(const MissionBaseOriData& mission) const;

  MissionCtrl& ctrl_;
};

}  // namespace dw
