#pragma once

#include "engine/base/maths.h"
#include "game/services/service.h"

namespace dw::services {

// The positions from which the scene's gunmen fight.
class CoverService : public Service<CoverService> {
 public:
  // Chooses afresh those that suit a player there. False in a scene that has none.
  virtual bool UpdateCanShootPos(Vec3 playerPos) = 0;
};

inline CoverService& Cover() { return CoverService::Get(); }

}  // namespace dw::services
