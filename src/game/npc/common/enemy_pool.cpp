/*
 * Takes retired bodies and weapons out of play, and hands bodies out again. EnemyGC strips a body
 * of its horse, shadow and weapons, then either destroys it or passes it to ObjectGC. Bodies and
 * weapons both end in Shelve, which decides by the device whether anything is kept. ObjectGet
 * throws on an empty shelf, so ask ObjectHas first.
 */
#include "game/npc/common/enemy_pool.h"

#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/core/device_tier.h"
#include "game/npc/common/death.h"

namespace dw {
namespace {

void Unregister(const Player& body) {
  EnemyFactory::GetInstance()->DeletePlayerBase(*body.m_player);
}

}  // namespace

bool EnermyGC::ObjectHas(const std::string& config) const {
  const auto kept = listObjects.find(config);
  return kept != listObjects.end() && !kept->second.empty();
}

Node& EnermyGC::ObjectGet(const std::string& config) {
  if (!ObjectHas(config)) throw Error("the pool holds no '{}'", config);
  Shelf& kept = listObjects[config];
  Node& node = *kept.front();
  kept.pop_front();
  // Being active also marks the node as taken. Shelve turns away only inactive nodes under the
  // pool, so this one can be retired again even if it was never given another parent.
  node.SetActiveWithChildren(true);
  return node;
}

void EnermyGC::EnemyGC(Player& body) {
  const ModelBonesType rig = body.Rig();
  // These two rigs are left untouched: still registered, and neither shelved nor destroyed.
  if (rig == ModelBonesType::Eagle || rig == ModelBonesType::Null) return;

  // This needs the logic and its ID, so it comes before Unregister.
  ReleaseHorse(*body.m_player);
  if (body.animationCtrl) body.animationCtrl->StopAllAnimation();
  Destroy(body.Shadow);
  for (Ref<Node>* gun : {&body.gunL, &body.gunR, &body.gunM}) GunGC(body.Data().gunID, *gun);
  KnifeGC(body.Data().knifeID, body.knife);
  if (body.DrinkHands) Destroy(body.DrinkHands->Find("Cup"));

  if (rig == ModelBonesType::Cowboy || rig == ModelBonesType::Horse) {
    Unregister(body);
    Destroy(body.GetNode());
  } else {
    ObjectGC(CharacterGenerate::GetCommonCharacterConfig(body.Kind()), body);
  }
}

void EnermyGC::ObjectGC(const std::string& config, Player& body) {
  Unregister(body);
  Shelve(listObjects[config], body.GetNode());
}

void EnermyGC::ShelveWeapon(Shelf& shelf, Ref<Node>& slot) {
  if (slot) Shelve(shelf, *slot);
  slot = nullptr;
}

void EnermyGC::Shelve(Shelf& shelf, Node& node) {
  if (DeviceTier::ShouldDestroyImmediate()) return Destroy(node);
  // Retired twice, it would be handed out twice.
  if (node.Parent() == &GetNode() && !node.IsActive()) return;
  node.SetActiveWithChildren(false);
  node.SetParent(&GetNode());
  shelf.emplace_back(node);
}

}  // namespace dw
