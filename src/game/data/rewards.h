// Items of any kind, as chests, bonuses and offers hand them out.
#pragma once

#include <optional>

#include "game/core/item_kinds.h"

namespace dw {

struct RewardItem {
  BoxDropType type{};
  int id = 0;  // in the table of its type; for a gun, the kind
  int num = 0;

  bool operator==(const RewardItem&) const = default;
};

// A gun, a knife, a piece of clothing or a horse: something that is owned once.
struct Equipment {
  bool& own;  // in its live record
  int price_gold;
  int price_gem;
};

// Nothing for goods and for BoxDropType::Null. An id that the type's table lacks throws.
std::optional<Equipment> FindEquipment(BoxDropType type, int ID);

bool ItemExists(BoxDropType type, int ID);

}  // namespace dw
