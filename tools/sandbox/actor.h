// Members of the cast, put together from their bundles.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "sandbox/command.h"

namespace dw::sandbox {

// Every character in the bundles, once in each of its coats, and every weapon.
std::vector<std::string> WholeCast();

// `who` is a configuration string, an element ("npc_sheriff"), a suit ("cowboy_03") or a weapon
// ("gun02"). A coat may follow an "@", as in "horse_horse_01@Horse/horse_03".
Node& CreateActor(const std::string& who, bool far = false);
bool HasWeapon(const std::string& name);
// Each item is "weapon@node".
void GiveWeapons(Node& actor, const std::vector<std::string>& items);

// The angles that "--yaw" lists, with commas.
std::vector<float> Yaws(const Arguments& arguments, std::string fallback);

// Around the very vertices of all that is at and below the node, as it is posed now.
Bounds Outline(Node& node);

}  // namespace dw::sandbox
