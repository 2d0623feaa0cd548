#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/core/character_kinds.h"

namespace dw {

class ColliderBody;
class MyCtrlPlayer;

// One shot, from the trigger to the wound. It flies from the camera's look point through the middle
// of the screen; `MyPosition`, the shooter's, only decides how much force is left.
class Gunfire {
 public:
  // `isRight` is the second pistol of a pair. The caller spends the round.
  void MyGunShootHit(Vec3 MyPosition, bool isRight);
  // Whether it struck something that can be shot, as opposed to scenery. `shot` and `layers` are
  // those of the cast that gave the hit.
  bool GunShootHitBlood(Vec3 MyPosition, const RayHit& hit, Ray shot, LayerMask layers);
  // With whatever he has in hand, the knife included. It announces a head shot.
  int GetHitBlood(ColliderBodyParts part, Vec3 enermy, Vec3 MyPosition,
                  ModelBonesType modelType) const;
  // The flash, the report and the shell.
  void PlayGunShootEffect(int gunKindId, bool isRight) const;

  static Ray CameraRay();
  static std::optional<RayHit> GetCameraRaycast(float range, LayerMask layer) {
    return Physics::Raycast(CameraRay(), range, layer);
  }
  // The hit box of an enemy or an animal; null for anything else.
  static const ColliderBody* HitBoxOf(const RayHit& hit);

  // Seconds, for the gun in use.
  static float GetReloadTime();
  static float GetShootWaitTime();

 protected:
  explicit Gunfire(MyCtrlPlayer& ctrl) : ctrl_(ctrl) {}

 private:
  void TraceShot(Vec3 MyPosition);
  void HitCharacter(const RayHit& hit, Vec3 MyPosition);
  void HitOwnHorse(Vec3 point, Vec3 MyPosition);

  MyCtrlPlayer& ctrl_;
};

}  // namespace dw
