// One hit puff, muzzle flash or marker of the pool in effect_pool.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/particles.h"
#include "game/core/effects.h"
#include "game/world/zones/trigger_zones.h"

namespace dw {

class GunParticalEffectsCtrl;

// The scale of a sign that shrinks away as the camera comes up to it, rather than fill its view:
// none within `goneWithin` of the lens, whole from `wholeFrom`.
float ScaleNearLens(float distance, float goneWithin, float wholeFrom);

// A picture over a post. It keeps its face to the camera, and grows with distance so that it can be
// read from down the street.
class PostEmblem : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void SetPicture(const TexturePtr& picture);

 private:
  void OnUpdate() override;

  Ref<Renderer> meshRender;
};

// A giver's: main and side missions have emblems of their own.
class MissionEffect final : public PostEmblem {
 public:
  void Describe(Fields& fields) override;

  void SetMissionTexture(MissionUnlockType kind);

 private:
  TexturePtr MissionMainTex;
  TexturePtr MissionSideTex;
};

// A game's stand: each game shows the pin that marks it on the maps, so that the duel's stand is
// not taken for the race's.
class MiniGameEmblem final : public PostEmblem {
 public:
  void Describe(Fields& fields) override;

  // One of the stands' effects, from ShootPracticeEffect to TwentyOneEffect.
  void SetGame(Effects game);

 private:
  TexturePtr ShootPracticeTex, QuickDrawTex, HorseRideTex, DartTex, TwentyOneTex;
};

class ParticalEffectCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Begins a use. With `collect` it goes back to its owner after `time` seconds of game time.
  void Init(GunParticalEffectsCtrl& owner, Effects shown, bool collect, float time,
            bool enableCollider, std::optional<ColliderMissionParam> extraColliderParam);
  void Play();
  void Stop();

  // Only markers have these two, only a giver's marker the next two, and a game's stand the last.
  Ref<BoxCollider> myCollider;
  Ref<ColliderSend> colliderSend;
  Ref<Renderer> missionMeshRender;
  Ref<MissionEffect> missionEffect;
  Ref<MiniGameEmblem> gameEmblem;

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
