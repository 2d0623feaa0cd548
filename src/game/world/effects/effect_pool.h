// Shows every hit puff, muzzle flash and marker of a fighting scene. It is part of
// "Prefabs/Effects".
//
//   GunParticalEffectsCtrl::GetInstance()->PlayEffect(Effects::GunHitWood, {.pos = hit.point});
//
// Puffs and flashes end with their duration; markers, and the zones that they carry, stay until
// they are deleted. Nothing is destroyed before the scene ends.
#pragma once

#include <map>
#include <vector>

#include "game/core/singleton.h"
#include "game/world/effects/effect.h"
#include "game/world/effects/effect_convert.h"

namespace dw {

class GunParticalEffectsCtrl final : public ComponentSingleton<GunParticalEffectsCtrl> {
 public:
  void Describe(Fields& fields) override;

  // A giver's marker needs `colliderParam`. A muzzle flash fires along its +z.
  void PlayEffect(Effects effect, const EffectParam& param,
                  std::optional<ColliderMissionParam> colliderParam = {});
  // Removes every marker of that kind; of givers' markers, only those of mission `ID`.
  void DeleteEffect(Effects effect, int ID = -1);
  // Hidden markers stay placed.
  void HideEffect(Effects effect);
  void RecoverEffect(Effects effect);

  // Takes back an instance whose use is over.
  void EffectGC(ParticalEffectCtrl& effectCtrl);

 private:
  using Instances = std::vector<Ref<ParticalEffectCtrl>>;

  // The pattern that a pool copies; for a muzzle flash, its only instance. Null when there is none.
  ParticalEffectCtrl* TemplateOf(EffectType type) const;
  ParticalEffectCtrl& GetParticalEffect(EffectType type, Vec3 pos, Vec3 rot);
  void PlayMuzzleFlash(Effects effect, const EffectParam& param);
  void PlaceMarker(Effects effect, const EffectParam& param,
                   std::optional<ColliderMissionParam> mission);

  Ref<Node> effectParent;
  Ref<ParticalEffectCtrl> GunHitWood, GunHitBlood;
  Ref<ParticalEffectCtrl> MissionReceiveEffect, MiniGameEffect, DestinationEffect;
  Ref<ParticalEffectCtrl> SceneTransmit, SceneOpenDoor;
  // Each hangs under a parent of its own, which takes the gun's pose.
  Ref<ParticalEffectCtrl> Gunshoot_Pistol, Gunshoot_Rifle, Gunshoot_Shotgun;

  std::map<EffectType, Instances> effectFactory;  // the idle ones
  Instances ShowingEffect;                        // the placed markers
};

}  // namespace dw
