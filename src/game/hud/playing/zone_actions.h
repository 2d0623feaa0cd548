// What the floating action button looks like over each kind of zone, and what a tap on it does.
#pragma once

#include <string_view>

#include "game/core/zones.h"

namespace dw {

enum class UIFollowButtonType {
  Talk,
  Transmit,
  OpenDoor,
  GetOnHorse,
  ShootingPractice,
  QuickDraw,
  Dart,
  TwentyOne,
  RideHorse,
  GoInCave
};

UIFollowButtonType FollowButtonTypeOf(ColliderType zone);
// The name of a sprite.
std::string_view FaceOf(UIFollowButtonType type);
void ActOnZone(const ColliderParam& zone);

}  // namespace dw
