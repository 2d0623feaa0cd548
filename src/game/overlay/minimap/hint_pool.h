#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "game/services/map_icons.h"

namespace dw {

// The icons of one map. They are copied from templates as needed, and then used again for good.
// An Icon is a component with a `hintsType`.
template <class Icon>
class HintPool {
 public:
  // Its children are the templates, one for each kind that this map shows.
  Ref<Node> PrefabParents;
  std::vector<Ref<Icon>> usedHints, unusedHints;

  // Registers a hidden icon at the origin of the parent. Null for a kind without a template.
  Icon* Take(MiniMapHintsType type, Node& parent) {
    Icon* icon = TakeUnused(type);
    if (!icon) icon = CopyTemplate(type, parent);
    if (!icon) return nullptr;
    icon->GetNode().SetActiveWithChildren(false);
    icon->GetNode().SetLocalPose({}, kNoRotation, Vec3(1));
    usedHints.push_back(icon);
    return icon;
  }

  // The first registered one that matches; may be null.
  template <class Predicate>
  Icon* Find(Predicate matches) const {
    const auto found = std::ranges::find_if(usedHints, [&](Icon* icon) { return matches(*icon); });
    return found == usedHints.end() ? nullptr : found->Get();
  }

  // Null is ignored.
  void Return(Icon* icon) {
    if (!icon) return;
    icon->GetNode().SetActiveWithChildren(false);
    unusedHints.push_back(icon);
    std::erase_if(usedHints, [&](Icon* used) { return used == icon; });
  }

  template <class Predicate>
  void ReturnEvery(Predicate matches) {
    while (Icon* icon = Find(matches)) Return(icon);
  }

  void ReturnAll() {
    ReturnEvery([](const Icon&) { return true; });
  }

  void SetUsedActive(bool active) {
    for (Icon* icon : usedHints) icon->GetNode().SetActiveWithChildren(active);
  }

  // For after the whole map has been activated with its children.
  void HideSpares() {
    PrefabParents->SetActiveWithChildren(false);
    for (Icon* icon : unusedHints) icon->GetNode().SetActiveWithChildren(false);
  }

 private:
  Icon* TakeUnused(MiniMapHintsType type) {
    const auto found =
        std::ranges::find(unusedHints, type, [](Icon* icon) { return icon->hintsType; });
    if (found == unusedHints.end()) return nullptr;
    Icon* icon = *found;
    unusedHints.erase(found);
    return icon;
  }

  Icon* CopyTemplate(MiniMapHintsType type, Node& parent) const {
    for (Node* prefab : PrefabParents->Children()) {
      if (prefab->Require<Icon>().hintsType == type) return &prefab->Clone(&parent).Require<Icon>();
    }
    return nullptr;
  }
};

}  // namespace dw
