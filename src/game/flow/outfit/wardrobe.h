#pragma once

#include "engine/scene/node.h"
#include "game/core/item_kinds.h"

namespace dw {

class GameCtrl;

// The cowboy's model, his clothes, and what they and his VIP level do for him.
class Wardrobe {
 public:
  // Works out the bonuses, the maximum blood and the speeds again.
  void UpdatePlayerProperty();
  // For a piece that the loadout already names. It counts at once, and shows when it has loaded.
  void ChangeClothes(ClothesType slot, int clothesID);

 protected:
  explicit Wardrobe(GameCtrl& game) : game_(game) {}
  Routine FitCowboy();

 private:
  void InitPlayer(Node& character);
  Routine ChangePlayerClothes(Ref<Node> model, ClothesType slot, int clothesID);

  GameCtrl& game_;
};

}  // namespace dw
