#pragma once

#include "game/core/item_kinds.h"
#include "game/services/service.h"

namespace dw {
class Node;
}  // namespace dw

namespace dw::services {

// Goods, and the loot that lies in the scene.
class RewardService : public Service<RewardService> {
 public:
  // Gives the player goods, within capacity, with their sound and a refreshed HUD. A negative
  // number takes them away.
  virtual void AddPlayerGoods(DropGoodsType type, int number) = 0;

  // Rolls a loot row; false when nothing drops.
  virtual bool GetDropGoods(int lootID, int& goodsID, int& number) = 0;
  virtual void AddDropItems(Node& drop) = 0;
  virtual void PlayerNearDropItem(Node& drop) = 0;
};

inline RewardService& Rewards() { return RewardService::Get(); }

}  // namespace dw::services
