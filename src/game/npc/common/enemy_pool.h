#pragma once

#include <deque>
#include <map>
#include <string>

#include "game/characters/body/player.h"
#include "game/core/singleton.h"

namespace dw {

// Takes the dead out of play. On the best devices it keeps them under its node for the next spawn;
// elsewhere they are destroyed, as cowboys and horses always are.
class EnermyGC final : public ComponentSingleton<EnermyGC> {
 public:
  // By the model's configuration. What is taken needs InitPlayer, like a new body.
  bool ObjectHas(const std::string& config) const;
  Node& ObjectGet(const std::string& config);

  // A body may be retired from inside its own update.
  void EnemyGC(Player& body);
  void ObjectGC(const std::string& config, Player& body);
  // Spawners always make new weapons, so these two have nobody to keep them for.
  static void GunGC(Ref<Node>& gun) { Destroy(gun); }
  static void KnifeGC(Ref<Node>& knife) { Destroy(knife); }

 private:
  std::map<std::string, std::deque<Ref<Node>>> listObjects;
};

}  // namespace dw
