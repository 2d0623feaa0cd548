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
  std::deque<Ref<Node>>& kept = listObjects[config];
  Node& node = *kept.front();
  kept.pop_front();
  node.SetActiveWithChildren(true);
  return node;
}

void EnermyGC::EnemyGC(Player& body) {
  const ModelBonesType rig = body.Rig();
  if (rig == ModelBonesType::Eagle || rig == ModelBonesType::Null) return;

  ReleaseHorse(*body.m_player);
  if (body.animationCtrl) body.animationCtrl->StopAllAnimation();
  Destroy(body.Shadow);
  for (Ref<Node>* gun : {&body.gunL, &body.gunR, &body.gunM}) GunGC(*gun);
  KnifeGC(body.knife);

  if (rig == ModelBonesType::Cowboy || rig == ModelBonesType::Horse) {
    Unregister(body);
    Destroy(body.GetNode());
  } else {
    ObjectGC(CharacterGenerate::GetCommonCharacterConfig(body.Kind()), body);
  }
}

void EnermyGC::ObjectGC(const std::string& config, Player& body) {
  Unregister(body);
  Node& node = body.GetNode();
  if (DeviceTier::ShouldDestroyImmediate()) return Destroy(node);
  // Retired twice, it would be handed out twice.
  if (node.Parent() == &GetNode() && !node.IsActive()) return;
  node.SetActiveWithChildren(false);
  node.SetParent(&GetNode());
  listObjects[config].emplace_back(node);
}

}  // namespace dw
