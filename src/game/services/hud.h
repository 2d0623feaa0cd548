#pragma once

#include "game/services/service.h"

namespace dw::services {

// The in-game HUD. Every call does nothing while it does not exist.
class HudService : public Service<HudService> {
 public:
  // Pulses the quest button while a daily reward can be claimed.
  virtual void CheckButtonMissionScale() = 0;
  // Brings those two buttons in line with the ammunition that is left.
  virtual void CheckShootAndReloadButton() = 0;
};

inline HudService& Hud() { return HudService::Get(); }

}  // namespace dw::services
