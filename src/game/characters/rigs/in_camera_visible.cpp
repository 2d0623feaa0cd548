/*
 * Collects the live skinned renderers below its node and answers whether one is visible, which is
 * false until they have been collected.
 */
#include "game/characters/rigs/in_camera_visible.h"

#include <algorithm>

namespace dw {

void InCameraVisable::FindSkinMeshRenders() {
  skins.clear();
  for (SkinnedRenderer* skin : GetNode().GetAllInSubtree<SkinnedRenderer>()) {
    if (skin->GetNode().IsLive()) skins.emplace_back(skin);
  }
}

bool InCameraVisable::IsVisable() const {
  return std::ranges::any_of(skins, [](const auto& skin) { return skin && skin->IsVisible(); });
}

}  // namespace dw
