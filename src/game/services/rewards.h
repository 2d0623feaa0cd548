#pragma once

#include "game/core/item_kinds.h"
#include "game/services/service.h"

namespace dw::services {

class RewardService : public Service<RewardService> {
 public:
  // Gives the player goods, within capacity, with their sound and a refreshed HUD. A negative
  // number takes them away.
  virtual void AddPlayerGoods(DropGoodsType type, int number) = 0;
};

inline RewardService& Rewards() { return RewardService::Get(); }

}  // namespace dw::services
