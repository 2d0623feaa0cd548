/*
 * Loads models and weapons, and hands out nodes made from what is loaded. The coroutines do the
 * waiting; the plain functions count on the matching coroutine having finished. Horses are built
 * apart from all other kinds, each by a configuration name derived from the kind. A weapon gets
 * the enemy layer and lighting before it is handed to a body.
 */
#include "game/missions/spawning/models.h"

#include "game/characters/models/character_generate.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/core/model_type_convert.h"
#include "game/core/play_state.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/npc/common/enemy_pool.h"

namespace dw {
namespace {

CharacterGenerate& Builder() { return *CharacterGenerate::GetInstance(); }

bool IsHorse(AnimalType kind) {
  return ModelTypeConvert::ConvertAnimal2ModelBoneType(kind) == ModelBonesType::Horse;
}

std::string GunModel(int gunID) {
  // The gun's row holds an index into the table of model names, and at() throws if that index is
  // out of range.
  return std::string(MyString::GunName.at(GunLoader::GetGunOriData(gunID).gun_src_index));
}

std::string KnifeModel(int knifeID) {
  return std::string(MyString::KnifeName.at(KnifeLoader::GetKnifeOriData(knifeID).knife_src_index));
}

Node& AsEnemyWeapon(Node& weapon) {
  weapon.SetLayerWithChildren(PlayState::EnemyLayer);
  SetFigureLighting(weapon, DeviceTier::ShouldAIUseLightProbe());
  return weapon;
}

}  // namespace

Routine GenerateModel(AnimalType kind) {
  if (IsHorse(kind)) {
    co_await Builder().GenerateHorse();
  } else {
    co_await Builder().GenerateCommonCharacter(CharacterGenerate::GetCommonCharacterConfig(kind));
  }
  co_await NextFrame();
}

Node& NewModel(AnimalType kind) {
  if (IsHorse(kind)) return Builder().GetHorseGO(CharacterGenerate::GetHorseConfig(kind));
  return Builder().GetCommonCharacter(CharacterGenerate::GetCommonCharacterConfig(kind), kind);
}

Node& TakeModel(AnimalType kind) {
  EnermyGC& pool = *EnermyGC::GetInstance();
  const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
  // The pool goes by configuration and not by kind, so kinds that share a model also share its
  // retired bodies.
  if (!pool.ObjectHas(config)) return NewModel(kind);
  Node& model = pool.ObjectGet(config);
  // Its last life may have been that of another kind with the same model.
  Builder().PutOnOwnCoat(model, kind);
  return model;
}

Routine GenerateGun(int gunID) {
  // With no weapon this finishes without loading, so callers can await it for any row.
  if (gunID >= 0) co_await CharacterGenerate::GenerateGuns(GunModel(gunID));
}

Routine GenerateKnife(int knifeID) {
  if (knifeID >= 0) co_await CharacterGenerate::GenerateKnifes(KnifeModel(knifeID));
}

void GiveGun(Player& body, int gunID) {
  // Leaves before anything is written: the body's gunID and gun type stay as they were.
  if (gunID < 0) return;
  Node& gun = AsEnemyWeapon(CharacterGenerate::GetGunGO(GunModel(gunID)));
  const auto type = static_cast<GunType>(GunLoader::GetGunOriData(gunID).gun_type);
  (IsLongGun(type) ? body.gunM : body.gunR) = gun;
  // The second gun is a clone of the first, which already has its layer and lighting.
  if (type == GunType::DoubleGun) body.gunL = gun.Clone();
  body.Data().gunID = gunID;
  body.SetCurrentGunType(type);
  // Comes last, when the gun nodes and the gun type have been set.
  body.MountGunToFoot();
}

void GiveKnife(Player& body, int knifeID) {
  if (knifeID < 0) return;
  body.knife = AsEnemyWeapon(CharacterGenerate::GetKnifeGO(KnifeModel(knifeID)));
  body.Data().knifeID = knifeID;
  body.MountKnifeToRightHand();
}

}  // namespace dw
