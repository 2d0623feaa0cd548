// The empty shell that each of the player's shots throws out. Part of "Prefabs/Effects".
#pragma once

#include "engine/base/random.h"
#include "game/core/item_kinds.h"
#include "game/core/regulators.h"
#include "game/core/singleton.h"
#include "game/world/effects/flying_pool.h"

namespace dw {

NAMED_ENUM(BulletShellType, BulletPistol, BullestShotgun);

class BulletShellFactory;

class BulletShellCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetRunningDir(Vec3 startPos, Vec3 direction, BulletShellFactory& factory);

  BulletShellType bulletShellType = BulletShellType::BulletPistol;

 private:
  void OnUpdate() override;

  float HorMinSpeed = 1, HorMaxSpeed = 3;
  float horDcc = 0.5f;       // metres a second squared
  float rotateSpeed = 1000;  // degrees a second

  Ref<BulletShellFactory> bulletFactory;
  FlexibleTimeRegulator timeRegulator;
  Vec3 HorDir{0};
  float HorSpeed = 0;
  float VerSpeed = 0;  // downward
  Vec3 rotateEuler{0};
};

class BulletShellFactory final : public ComponentSingleton<BulletShellFactory> {
 public:
  // To the right of a gun that points along `heading`.
  static Vec3 GetBulletShellDir(Vec3 heading) { return Normalised(Vec3(heading.z, 0, -heading.x)); }

  void Describe(Fields& fields) override;

  void GenerateBulletShell(BulletType bulletType, Vec3 startPos, Vec3 heading);
  void Recycle(BulletShellCtrl& shell) { shells.Recycle(shell); }
  void DestroyAllBulletShell() { shells.RecycleAll(); }

  FlyingPool<BulletShellCtrl> shells;
  Random random;

 private:
  Ref<BulletShellCtrl> BulletShellPistolPrefab;  // rifles use it too
  Ref<BulletShellCtrl> BulletShellShotgunPrefab;
};

}  // namespace dw
