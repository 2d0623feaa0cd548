// The streak of each enemy shot at the player: into him, or close by. Part of "Prefabs/Effects".
#pragma once

#include "engine/base/random.h"
#include "engine/render/ribbons.h"
#include "game/core/body_bones.h"
#include "game/core/regulators.h"
#include "game/core/singleton.h"
#include "game/world/effects/flying_pool.h"

namespace dw {

class BulletTailFactory;

class BulletTailCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  // A hit ends at `to`; a miss flies on.
  void SetBulletTail(Vec3 from, Vec3 to, BulletTailFactory& factory, bool isHit);
  void PoolRecycle();

 private:
  void OnUpdate() override;

  Ref<TrailRenderer> trailRenderer;
  float hitSpeed = 70, notHitSpeed = 70;
  float time = 0.12f;  // the trail's length in seconds

  Ref<BulletTailFactory> bulletFactory;
  Vec3 velocity{0};
  FlexibleTimeRegulator m_TimeRegulator;
};

class BulletTailFactory final : public ComponentSingleton<BulletTailFactory> {
 public:
  struct Flight {
    Vec3 start{0};
    Vec3 to{0};
  };

  void Describe(Fields& fields) override { fields.Required("BulletTailPrefab", BulletTailPrefab); }

  void GenerateEnemyBulletTail(Vec3 startPos, const BodyBones& player, bool isHit);
  // At point-blank range the flight has no length, and nothing shows.
  Flight GetBulletTail(Vec3 startPos, const BodyBones& player, bool isHit);
  void Recycle(BulletTailCtrl& tail) { tails.Recycle(tail); }
  void DestroyAllBulletTail() { tails.RecycleAll(); }

  FlyingPool<BulletTailCtrl> tails;
  Random random;

 private:
  Vec3 WoundPoint(const BodyBones& player);
  Vec3 NearMissPoint(Vec3 startPos, Vec3 chest);

  Ref<BulletTailCtrl> BulletTailPrefab;
};

}  // namespace dw
