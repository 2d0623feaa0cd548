#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace dw {

// The instances of a factory of shells or tracers: each is either in flight or idle and inactive.
template <class Item>
class FlyingPool {
 public:
  using Items = std::vector<Ref<Item>>;

  // Idle or flying ones, oldest first.
  const Items& Unused() const { return UnusedList; }
  const Items& InUse() const { return usingList; }

  // Puts `idle` into flight or, when that is null, a copy of `pattern` under `parent`.
  Item& Launch(Item* idle, const Item& pattern, Node& parent) {
    parent.SetActive(true);
    Item& item = idle ? *idle : pattern.GetNode().Clone(&parent).template Require<Item>();
    std::erase(UnusedList, &item);
    usingList.push_back(item);
    item.GetNode().SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    item.GetNode().SetActive(true);
    return item;
  }

  void Recycle(Item& item) {
    item.GetNode().SetActive(false);
    if (std::erase(usingList, &item) > 0) UnusedList.push_back(item);
  }

  void RecycleAll() {
    while (!usingList.empty()) Recycle(*usingList.front());
  }

 private:
  Items usingList;
  Items UnusedList;
};

}  // namespace dw
