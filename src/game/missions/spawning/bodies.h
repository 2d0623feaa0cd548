// The steps that turn a model into a character who stands in the scene. None of them waits.
#pragma once

#include "game/characters/body/player.h"
#include "game/data/creatures.h"

namespace dw {

// Gives `root` a body with fresh logic of that type, at the place where new bodies appear. It has
// no hit boxes yet. The model is `root` itself or its child, and may come from the pool.
Player& SetUpBody(Node& root, Node& model, PlayerBaseType type, AnimalType kind, int layer);

// A horse, or a person of the cowboy rig, from a row of the animal table: complete with hit boxes
// and shadow, but not registered. It stands at the post, if the scene has that.
Player& SetUpAnimal(Node& root, Node& model, const AnimalOriData& row, ScenePosType post);
// The same under a new root of that name, with hit boxes that are solid.
Player& SetUpSolidAnimal(std::string name, Node& model, const AnimalOriData& row,
                         ScenePosType post);

// The gunman's stance, from which he can draw.
void StandAtEase(Player& body);
void AddHitBoxes(Player& body);
void AddBlobShadow(Player& body);
// Seats the rider where he stands, and starts their fight.
void MountOnHorse(Player& rider, Player& horse);

void Register(const Player& body);
void Order(const Player& body, FSMMessageType message, std::any extraInfo = {});
void AddBloodBar(const Player& body);
void AddEnemyIcon(const Player& body);
// Makes somebody who stands at a post fair game.
void MakeFairGame(Player& body);

}  // namespace dw
