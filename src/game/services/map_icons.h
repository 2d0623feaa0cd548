#pragma once

#include "engine/base/named_enum.h"
#include "game/services/service.h"

namespace dw {

class Node;

NAMED_ENUM(MiniMapHintsType, MissionMainPos = 0, MissionBranchPos = 1, EnemyPos = 10,
           ArrivePos = 20, ShootPractice = 31, Dart = 32, QuickDraw = 33, TwentyOne = 34,
           RideHorse = 35, PlayerPos = 50, DropItem = 100);

}  // namespace dw

namespace dw::services {

// The icons on the minimap. An icon goes by its type and the node that it follows.
class MapIconService : public Service<MapIconService> {
 public:
  virtual void SetHintsActive(MiniMapHintsType type, Node* target, bool enable) = 0;
};

inline MapIconService& MapIcons() { return MapIconService::Get(); }

}  // namespace dw::services
