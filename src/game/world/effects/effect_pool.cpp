#include "game/world/effects/effect_pool.h"

#include "game/core/device_tier.h"

namespace dw {
namespace {

// The bar owner's marker must clear his counter.
constexpr float kBarOwnerRaise = 0.64f;
constexpr float kBarOwnerButtonHeight = 0.46f;
constexpr float kButtonHeight = 1;

constexpr Colour kMainTint{0.3359375f, 0.11328125f, 0.046875f, 0.51171875f};
constexpr Colour kSideTint{0.1875f, 0.13671875f, 0.01953125f, 0.51171875f};

constexpr float kBarDoorDepth = 7;
constexpr float kDoorDepth = 4;

bool IsHit(EffectType type) {
  return type == EffectType::GunHitWood || type == EffectType::GunHitBlood;
}

bool IsMuzzleFlash(EffectType type) {
  return type >= EffectType::Gunshoot_Pistol && type <= EffectType::Gunshoot_Shotgun;
}

void DressPost(ParticalEffectCtrl& marker, ScenePosType post) {
  const bool isBarOwner = post == ScenePosType::Bar_BarOwner;
  if (isBarOwner) marker.GetNode().SetPosition(marker.GetNode().Position() + kUp * kBarOwnerRaise);
  marker.colliderSend->followPoint->SetLocalPosition(
      kUp * (isBarOwner ? kBarOwnerButtonHeight : kButtonHeight));

  const bool isMain = marker.effects == Effects::MissionMainEffect;
  marker.missionMeshRender->OwnMaterial().SetColour("_TintColor", isMain ? kMainTint : kSideTint);
  marker.missionEffect->SetMissionTexture(isMain ? MissionUnlockType::Main
                                                 : MissionUnlockType::Branch);
}

}  // namespace

void GunParticalEffectsCtrl::Describe(Fields& fields) {
  fields.Required("effectParent", effectParent);
  fields.Optional("GunHitWood", GunHitWood).Optional("GunHitBlood", GunHitBlood);
  fields.Optional("MissionReceiveEffect", MissionReceiveEffect)
      .Optional("MiniGameEffect", MiniGameEffect);
  fields.Optional("DestinationEffect", DestinationEffect);
  fields.Optional("SceneTransmit", SceneTransmit).Optional("SceneOpenDoor", SceneOpenDoor);
  fields.Optional("Gunshoot_Pistol", Gunshoot_Pistol).Optional("Gunshoot_Rifle", Gunshoot_Rifle);
  fields.Optional("Gunshoot_Shotgun", Gunshoot_Shotgun);
}

ParticalEffectCtrl* GunParticalEffectsCtrl::TemplateOf(EffectType type) const {
  switch (type) {
    case EffectType::GunHitWood:
      return GunHitWood;
    case EffectType::GunHitBlood:
      return GunHitBlood;
    case EffectType::MissionReceiveEffect:
      return MissionReceiveEffect;
    case EffectType::MiniGameEffect:
      return MiniGameEffect;
    case EffectType::DestinationEffect:
      return DestinationEffect;
    case EffectType::Gunshoot_Pistol:
      return Gunshoot_Pistol;
    case EffectType::Gunshoot_Rifle:
      return Gunshoot_Rifle;
    case EffectType::Gunshoot_Shotgun:
      return Gunshoot_Shotgun;
    case EffectType::SceneTransmit:
      return SceneTransmit;
    case EffectType::SceneOpenDoor:
      return SceneOpenDoor;
    default:
      return nullptr;
  }
}

void GunParticalEffectsCtrl::PlayEffect(Effects effect, const EffectParam& param,
                                        std::optional<ColliderMissionParam> colliderParam) {
  effectParent->SetActive(true);
  const EffectType type = EffectConvert::ToEffectType(effect);
  if (type == EffectType::Null) return;
  if (IsHit(type) && !DeviceTier::ShouldPlayGunHitEffct()) return;
  if (!TemplateOf(type)) return LogError("Effect can not find : {}", type);

  if (IsMuzzleFlash(type)) return PlayMuzzleFlash(effect, param);
  if (!IsHit(type)) return PlaceMarker(effect, param, colliderParam);
  ParticalEffectCtrl& puff = GetParticalEffect(type, param.pos, param.rot);
  puff.Init(*this, effect, true, param.duration, param.enableBoxCollider, {});
  puff.Play();
}

ParticalEffectCtrl& GunParticalEffectsCtrl::GetParticalEffect(EffectType type, Vec3 pos, Vec3 rot) {
  Instances& idle = effectFactory[type];
  Node& node = idle.empty() ? TemplateOf(type)->GetNode().Clone(effectParent) : idle[0]->GetNode();
  if (!idle.empty()) idle.erase(idle.begin());
  node.SetPosition(pos);
  node.SetEuler(rot);
  node.SetActive(true);
  return node.Require<ParticalEffectCtrl>();
}

void GunParticalEffectsCtrl::PlayMuzzleFlash(Effects effect, const EffectParam& param) {
  if (!param.followTarget) return;
  ParticalEffectCtrl& flash = *TemplateOf(EffectConvert::ToEffectType(effect));
  Node& node = flash.GetNode();
  Node& parent = *node.Parent();
  parent.SetActive(true);
  flash.Stop();
  flash.Init(*this, effect, true, param.duration, param.enableBoxCollider, {});
  parent.SetPosition(param.followTarget->Position());
  parent.SetRotation(param.followTarget->Rotation());
  node.SetLocalPosition(param.pos);
  node.SetLocalEuler(param.rot);
  node.SetActive(true);
  flash.Play();
}

void GunParticalEffectsCtrl::PlaceMarker(Effects effect, const EffectParam& param,
                                         std::optional<ColliderMissionParam> mission) {
  const EffectType type = EffectConvert::ToEffectType(effect);
  ParticalEffectCtrl& marker = GetParticalEffect(type, param.pos, param.rot);
  marker.Init(*this, effect, false, param.duration, param.enableBoxCollider, mission);
  if (type == EffectType::MissionReceiveEffect) DressPost(marker, param.scenePosType);
  if (type == EffectType::MiniGameEffect) marker.gameEmblem->SetGame(effect);
  if (type == EffectType::SceneOpenDoor) {
    marker.myCollider->size.z = effect == Effects::SceneInOut_Bar_Door ? kBarDoorDepth : kDoorDepth;
  }
  marker.Play();
  ShowingEffect.push_back(marker);
}

void GunParticalEffectsCtrl::EffectGC(ParticalEffectCtrl& effectCtrl) {
  std::erase(ShowingEffect, &effectCtrl);
  effectCtrl.GetNode().SetActive(false);
  const EffectType type = EffectConvert::ToEffectType(effectCtrl.effects);
  if (!IsMuzzleFlash(type)) effectFactory[type].push_back(effectCtrl);
}

void GunParticalEffectsCtrl::DeleteEffect(Effects effect, int ID) {
  const bool isPost = EffectConvert::ToEffectType(effect) == EffectType::MissionReceiveEffect;
  for (const auto& marker : Instances(ShowingEffect)) {
    if (marker->effects != effect) continue;
    if (!isPost || (marker->extraParam && marker->extraParam->missionID == ID)) EffectGC(*marker);
  }
}

void GunParticalEffectsCtrl::HideEffect(Effects effect) {
  for (const auto& marker : ShowingEffect) {
    if (marker->effects == effect) marker->GetNode().SetActive(false);
  }
}

void GunParticalEffectsCtrl::RecoverEffect(Effects effect) {
  for (const auto& marker : ShowingEffect) {
    if (marker->effects != effect || marker->GetNode().IsActive()) continue;
    marker->GetNode().SetActive(true);
    marker->Play();
  }
}

}  // namespace dw
