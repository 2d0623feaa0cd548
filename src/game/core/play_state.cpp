/*
 * Keeps a stack of time scales for nested pauses, and fills the shared layer and area masks that
 * shooting and navigation read.
 */
#include "game/core/play_state.h"

#include "engine/base/clock.h"
#include "engine/nav/nav_area.h"

namespace dw {

void PlayState::SetTimeScale(float scale) {
  // Two windows that each set 0 push 1 and then 0. The first recovery therefore leaves play
  // frozen, and the second brings back 1.
  listTimeScale.push_back(Time::Scale());
  Time::SetScale(scale);
}

void PlayState::RecoverTimeScale() {
  if (listTimeScale.empty()) return SetTimeScale(1);
  Time::SetScale(listTimeScale.back());
  listTimeScale.pop_back();
}

bool PlayState::IsPaused() {
  constexpr double kSlowestPlay = 0.001;
  return Time::Scale() < kSlowestPlay;
}

void PlayState::InitLayers() {
  DefaultLayer = LayerByName("Default");
  PlayerLayer = LayerByName("Player");
  EnemyLayer = LayerByName("Enemy");
  MyHorseLayer = LayerByName("MyHorse");
  AnimalLayer = LayerByName("Animal");
  ShootTargetLayer = LayerByName("ShootTarget");
  missionPlayerLayer = LayerByName("MissionPlayer");
  CollectBoxLayer = LayerByName("Collectable");
  CameraStopLayer = LayerByName("CameraStop");
  SightStopLayer = LayerByName("SightStop");

  // The masks are built from the indices above, so the lookups must come first.
  PlayerLayerMask = LayerMask::Only(PlayerLayer);
  NonPlayerLayerMask = ~PlayerLayerMask;
  EnemyLayerMask = LayerMask::Only(EnemyLayer);
  MyHorseLayerMask = LayerMask::Only(MyHorseLayer);
  const LayerMask shotsPassThrough = LayerMask::Only(missionPlayerLayer) |
                                     LayerMask::Only(CameraStopLayer) |
                                     LayerMask::Only(SightStopLayer);
  // Both gun masks name what is let through, so a newly added layer stops shots unless it is
  // listed here.
  GunHitLayer = ~(PlayerLayerMask | shotsPassThrough);
  EnemyGunMask = ~(EnemyLayerMask | shotsPassThrough);

  NavMeshDefaultMask = AreaMask(NavArea::Default);
  NavMeshJumpMask = AreaMask(NavArea::Jump);
  NavMeshAllMask = NavMeshDefaultMask | NavMeshJumpMask;
}

}  // namespace dw
