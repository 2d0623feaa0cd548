// What a character is, and what it holds.
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// Every model of a person or a creature.
NAMED_ENUM(AnimalType, Null, Cowboy, Cowboy1, Cowboy2, Cowboy3, Cowboy4, Cowboy5, Cowboy6, Cowboy7,
           Cowboy8, Horse1, Horse2, Horse3, Horse4, Horse5, Horse6, Groom, Shopowner, Sheriff,
           Blacksmith, Villager01, Villager02, Liar, Dandy, Gambler, BountyHunter, Robber, Farmer01,
           Farmer02, Farmer03, Pro01, Pro02, Bid01, Bid02, Zombies01, Zombies02, Zombies03,
           Zombies04, Zombies05, Zombies06, Zombies07, Ogre, OgreBoss, Cheetah, Bear, Wolf01,
           Wolf02, Wolf03, Deer, Eagle, Fox);

// The rig family, which selects bones, gaits, hit boxes and sounds.
NAMED_ENUM(ModelBonesType, Null, Cowboy, Horse, NPC, Lady, Zombies, Ogre, OgreBoss, Cheetah, Bear,
           Wolf, Deer, Eagle, Fox);

// The kind of logic that drives a body.
NAMED_ENUM(PlayerBaseType, Null, Cowboy, Horse, MissionPerson, EnemyNPC, Zombies, Animal, Ogre,
           NonPermanentNpc);

// The weapon in hand; RightGun is one pistol and DoubleGun two.
NAMED_ENUM(GunType, RightGun, DoubleGun, LongGunShotgun, LongGunRilfe, Knife, Null);

NAMED_ENUM(ColliderBodyParts, Head, Body);

}  // namespace dw
