#pragma once

#include "game/core/effects.h"
#include "game/core/zones.h"
#include "game/services/service.h"

namespace dw::services {

// The scene's pool of effects and markers.
class MarkerService : public Service<MarkerService> {
 public:
  virtual void PlayEffect(Effects effect, const EffectParam& request,
                          std::optional<ColliderMissionParam> mission) = 0;
  // Hides, and shows again, every placed marker of that kind.
  virtual void HideEffect(Effects effect) = 0;
  virtual void RecoverEffect(Effects effect) = 0;
};

inline MarkerService& Markers() { return MarkerService::Get(); }

}  // namespace dw::services
