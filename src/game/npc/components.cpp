/*
 * Registers the pool and the eagles as components, and ties each PlayerBaseType to its logic class
 * and to the state in which its machine starts.
 */
#include "game/npc/components.h"

#include "engine/scene/template.h"
#include "game/npc/animals/animal.h"
#include "game/npc/animals/eagles.h"
#include "game/npc/common/enemy_pool.h"
#include "game/npc/cowboys/cowboy.h"
#include "game/npc/horses/horse.h"
#include "game/npc/monsters/monster.h"
#include "game/npc/outlaws/outlaw.h"
#include "game/npc/persons/person.h"
#include "game/npc/townsfolk/townsfolk.h"

namespace dw {

void RegisterNpcComponents() {
  RegisterComponents<EnermyGC, EagleCtrl, EagleFly>();
  // As the constructor of Cowboy shows, a logic receives its type, its body and this initial
  // state. Kind sets the state as both current and previous without entering it, so an Enter
  // written for an Init would not run at the start.
  RegisterLogicKind<Cowboy>(PlayerBaseType::Cowboy, CowboyStates::Init::Instance());
  RegisterLogicKind<Horse>(PlayerBaseType::Horse, HorseStates::Init::Instance());
  RegisterLogicKind<enemy_npc>(PlayerBaseType::EnemyNPC, NPCenemyStates::Init::Instance());
  RegisterLogicKind<Zombies>(PlayerBaseType::Zombies, ZombiesStates::Init::Instance());
  RegisterLogicKind<Ogre>(PlayerBaseType::Ogre, OgreStates::Init::Instance());
  RegisterLogicKind<MissionPerson>(PlayerBaseType::MissionPerson,
                                   MissionPersonStates::Init::Instance());
  RegisterLogicKind<NonPermanentNpc>(PlayerBaseType::NonPermanentNpc,
                                     NonPermanentNpcStates::Init::Instance());
  RegisterLogicKind<Animal>(PlayerBaseType::Animal, AnimalStates::Init::Instance());
}

}  // namespace dw
