#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/template.h"

namespace dw {

// Widgets of one template, which are switched off and used again rather than destroyed.
template <class Item>
class WidgetPool {
 public:
  // The one given back last, or a new one. It is shown, at the parent's origin.
  Item& Take(Node& parent) {
    parent.SetActive(true);
    if (UnusedList.empty())
      UnusedList.emplace_back(prefab.Instantiate(&parent).template Require<Item>());
    Item& item = *usingList.emplace_back(UnusedList.back());
    UnusedList.pop_back();
    item.GetNode().SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    item.GetNode().SetActiveWithChildren(true);
    return item;
  }

  void GiveBack(Item& item) {
    item.GetNode().SetActiveWithChildren(false);
    if (std::erase(usingList, &item) > 0) UnusedList.emplace_back(item);
  }

  void GiveAllBack() {
    while (!usingList.empty()) GiveBack(*usingList.front());
  }

  // The oldest first.
  const std::vector<Ref<Item>>& InUse() const { return usingList; }

  Template prefab;

 private:
  std::vector<Ref<Item>> usingList;
  std::vector<Ref<Item>> UnusedList;
};

}  // namespace dw
