#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dw {

class MissionCtrl;

// What the dead leave behind. A drop lies until the player touches it or abandons its fight.
class Drops {
 public:
  // Rolls a loot row. False, with the results untouched, for a negative row or a blank.
  static bool GetDropGoods(int lootID, int& goodsID, int& number);

  void AddDropItems(Node& drop) { dropItems.emplace_back(&drop); }
  // Picks it up.
  void PlayerNearDropItem(Node& drop);
  void DestroyAllDrops();

  std::vector<Ref<Node>> dropItems;

 protected:
  explicit Drops(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  MissionCtrl& ctrl_;
};

}  // namespace dw
