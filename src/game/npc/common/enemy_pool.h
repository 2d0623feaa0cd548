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
  // These two empty the slot. Spawners always make new weapons, so none is ever taken out again.
  void GunGC(int id, Ref<Node>& gun) { ShelveWeapon(listGun[id], gun); }
  void KnifeGC(int id, Ref<Node>& knife) { ShelveWeapon(listKnife[id], knife); }

 private:
  using Shelf = std::deque<Ref<Node>>;

  void Shelve(Shelf& shelf, Node& node);
  void ShelveWeapon(Shelf& shelf, Ref<Node>& slot);

  std::map<std::string, Shelf> listObjects;
  std::map<int, Shelf> listGun;
  std::map<int, Shelf> listKnife;
};

}  // namespace dw
