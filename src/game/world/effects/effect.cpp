#include "game/world/effects/effect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/world/effects/effect_pool.h"

namespace dw {

float ScaleNearLens(float distance, float goneWithin, float wholeFrom) {
  constexpr float kSpeck = 0.001f;  // a scale of 0 has no normals
  return Lerp(kSpeck, 1.f, InverseLerp(goneWithin, wholeFrom, distance));
}

void PostEmblem::Describe(Fields& fields) { fields.Required("meshRender", meshRender); }

void PostEmblem::SetPicture(const TexturePtr& picture) {
  meshRender->OwnMaterial().SetTexture(kMainTexture, picture);
}

void PostEmblem::OnUpdate() {
  constexpr float kGrowsBeyond = 14;  // metres
  constexpr float kMostGrowth = 3;
  // Near by, it looks no bigger than half as big again as from down the street: at a few metres a
  // whole one would hide a fifth of the view.
  constexpr float kShrinksWithin = kGrowsBeyond / 1.5f;
  // One that the camera passes close by, as it follows him past a post, goes altogether.
  constexpr float kGoneWithin = 1.2f;
  constexpr float kWholeFrom = 2.5f;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 away = GetNode().Position() - camera->GetNode().Position();
  const float distance = glm::length(away);
  GetNode().SetRotation(LookRotation(away));
  const float size =
      Clamp(distance / kGrowsBeyond, 1.f, kMostGrowth) * std::min(1.f, distance / kShrinksWithin);
  GetNode().SetLocalScale(Vec3(size * ScaleNearLens(distance, kGoneWithin, kWholeFrom)));
}

void MissionEffect::Describe(Fields& fields) {
  PostEmblem::Describe(fields);
  fields("MissionMainTex", MissionMainTex)("MissionSideTex", MissionSideTex);
}

void MissionEffect::SetMissionTexture(MissionUnlockType kind) {
  if (kind == MissionUnlockType::Daily) return;
  SetPicture(kind == MissionUnlockType::Main ? MissionMainTex : MissionSideTex);
}

void MiniGameEmblem::Describe(Fields& fields) {
  PostEmblem::Describe(fields);
  fields("ShootPracticeTex", ShootPracticeTex)("QuickDrawTex", QuickDrawTex);
  fields("HorseRideTex", HorseRideTex)("DartTex", DartTex)("TwentyOneTex", TwentyOneTex);
}

void MiniGameEmblem::SetGame(Effects game) {
  switch (game) {
    case Effects::ShootPracticeEffect:
      return SetPicture(ShootPracticeTex);
    case Effects::QuickDrawEffect:
      return SetPicture(QuickDrawTex);
    case Effects::HorseRideEffect:
      return SetPicture(HorseRideTex);
    case Effects::DartEffect:
      return SetPicture(DartTex);
    case Effects::TwentyOneEffect:
      return SetPicture(TwentyOneTex);
    default:
      throw Error("{} is no game's stand", EnumName(game));
  }
}

void ParticalEffectCtrl::Describe(Fields& fields) {
  fields.Optional("myCollider", myCollider).Optional("colliderSend", colliderSend);
  fields.Optional("missionMeshRender", missionMeshRender).Optional("missionEffect", missionEffect);
  fields.Optional("gameEmblem", gameEmblem);
}

void ParticalEffectCtrl::OnCreate() {
  for (ParticleSystem* system : GetNode().GetAllInSubtree<ParticleSystem>()) {
    system->playOnAwake = false;
    particles.push_back(system);
  }
}

void ParticalEffectCtrl::Init(GunParticalEffectsCtrl& owner, Effects shown, bool collect,
                              float time, bool enableCollider,
                              std::optional<ColliderMissionParam> extraColliderParam) {
  effectCtrl = owner;
  effects = shown;
  enableCollect = collect;
  m_tTimeRegulator.ResetPeriodTime(time);
  extraParam = extraColliderParam;
  if (myCollider) myCollider->SetEnabled(enableCollider);
  if (colliderSend) {
    colliderSend->Init(std::make_shared<ColliderParam>(ColliderParam{
        .collideType = EffectConvert::ToColliderType(effects), .extraCollider = extraParam}));
  }
}

void ParticalEffectCtrl::Play() {
  for (const auto& system : particles) system->Play();
}

void ParticalEffectCtrl::Stop() {
  for (const auto& system : particles) system->Stop();
}

void ParticalEffectCtrl::OnUpdate() {
  if (enableCollect && m_tTimeRegulator.IsTimeEnd()) effectCtrl->EffectGC(*this);
}

}  // namespace dw
