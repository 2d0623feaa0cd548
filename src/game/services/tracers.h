#pragma once

#include "engine/base/maths.h"
#include "game/services/service.h"

namespace dw {
class Player;
}  // namespace dw

namespace dw::services {

// The streaks that show where shots went.
class TracerService : public Service<TracerService> {
 public:
  virtual void GenerateEnemyBulletTail(Vec3 startPos, Player& target, bool isHit) = 0;
};

inline TracerService& Tracers() { return TracerService::Get(); }

}  // namespace dw::services
