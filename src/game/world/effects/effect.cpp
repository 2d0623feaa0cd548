#include "game/world/effects/effect.h"

#include "engine/render/camera.h"
#include "game/world/effects/effect_pool.h"

namespace dw {

void MissionEffect::Describe(Fields& fields) {
  fields("MissionMainTex", MissionMainTex)("MissionSideTex", MissionSideTex);
  fields.Required("meshRender", meshRender);
}

void MissionEffect::SetMissionTexture(MissionUnlockType kind) {
  if (kind == MissionUnlockType::Daily) return;
  const bool isMain = kind == MissionUnlockType::Main;
  meshRender->OwnMaterial().SetTexture(kMainTexture, isMain ? MissionMainTex : MissionSideTex);
}

void MissionEffect::OnUpdate() {
  constexpr float kGrowsBeyond = 14;  // metres
  constexpr float kMostGrowth = 3;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 away = GetNode().Position() - camera->GetNode().Position();
  GetNode().SetRotation(LookRotation(away));
  GetNode().SetLocalScale(Vec3(Clamp(glm::length(away) / kGrowsBeyond, 1.f, kMostGrowth)));
}

void ParticalEffectCtrl::Describe(Fields& fields) {
  fields.Optional("myCollider", myCollider).Optional("colliderSend", colliderSend);
  fields.Optional("missionMeshRender", missionMeshRender).Optional("missionEffect", missionEffect);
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
