// One hit puff, muzzle flash or marker of the pool in effect_pool.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/particles.h"
#include "game/core/effects.h"
#include "game/world/zones/trigger_zones.h"

namespace dw {

class GunParticalEffectsCtrl;

// The emblem over a giver's post. It keeps its face to the camera, and grows with distance so that
// it can be read from down the street.
class MissionEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMissionTexture(MissionUnlockType kind);

 private:
  void OnUpdate() override;

  TexturePtr MissionMainTex;
  TexturePtr MissionSideTex;
  Ref<Renderer> meshRender;
};

class ParticalEffectCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Begins a use. With `collect` it goes back to its owner after `time` seconds of game time.
  void Init(GunParticalEffectsCtrl& owner, Effects shown, bool collect, float time,
            bool enableCollider, std::optional<ColliderMissionParam> extraColliderParam);
  void Play();
  void Stop();

  // Only markers have these two, and only a giver's marker the next two.
  Ref<BoxCollider> myCollider;
  Ref<ColliderSend> colliderSend;
  Ref<Renderer> missionMeshRender;
  Ref<MissionEffect> missionEffect;

  Effects effects = Effects::Null;
  std::optional<ColliderMissionParam> extraParam;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<GunParticalEffectsCtrl> effectCtrl;
  bool enableCollect = false;
  FlexibleTimeRegulator m_tTimeRegulator;
  std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace dw
