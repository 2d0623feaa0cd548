#include "game/world/scene_setup.h"

#include "game/core/device_tier.h"

namespace dw {

void HideCtrl::OnCreate() {
  for (const Ref<Node>& object : hideObjects) object->SetActiveWithChildren(false);
}

void CardForBadPhone::OnCreate() {
  if (!DeviceTier::IsVeryBadPhone()) return;
  for (const Ref<Node>& card : CardsForBadPhone) {
    card->SetLocalScale(Vec3(1));
    card->SetLocalPosition({-0.015f, 0.01f, 0});
  }
}

}  // namespace dw
