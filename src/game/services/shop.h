#pragma once

#include <functional>

#include "game/core/character_kinds.h"
#include "game/core/windows.h"
#include "game/services/service.h"

namespace dw {
class Node;
}  // namespace dw

namespace dw::services {

// The purchase manager and the shop's preview stage.
class ShopService : public Service<ShopService> {
 public:
  // Keeps what to do when the host reports that a video has earned its reward.
  virtual void SetVideoReward(std::function<void()> reward) = 0;
  // Whether the preview stage exists and is ready.
  virtual bool GennerateFinished() = 0;
  // Raises what the tutorial points at in the shop, while the shop is open.
  virtual void SetTutorialStep(UIShopTutorialStep step) = 0;
  // Opens the popup that hands out the VIP level's gift of the day, and refreshes the VIP window
  // once it is taken.
  virtual void ShowVipGift(int vipLevel) = 0;
  // The shop shows the defence that the VIP level adds.
  virtual void UpdateVipDefence() = 0;

  // The character gallery on the preview stage. The first has the stage show its characters on
  // the widget of that node, which hides itself on a device too weak to show them.
  virtual void ShowCharacterStage(Node& modelUI) = 0;
  // Only the latest request delivers a model.
  virtual void NpcChanged(AnimalType animalType) = 0;
  // Empties the stage and lets its picture go.
  virtual void HideCharacterStage() = 0;
};

inline ShopService& Shop() { return ShopService::Get(); }

}  // namespace dw::services
