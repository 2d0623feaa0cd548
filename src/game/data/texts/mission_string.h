// The words of the campaign, and the loading screen's tips.
//
// Six hex digits in square brackets start a colour and "[-]" ends it: green for speakers, persons
// and items, blue for places, red for enemies and amounts. A few colours are never closed.
#pragma once

#include "game/data/texts/texts.h"

namespace dw::MissionString {

// By mission id: the title, the giver's line and the two optional objectives, which are empty where
// the mission has none.
extern const Texts<17> MissionMainTitle;
extern const Texts<17> MissionMainDescribe;
extern const Texts<17> SpecialMissionMainDescibe1;
extern const Texts<17> SpecialMissionMainDescibe2;

extern const Texts<17> MissionBranchTitle;
extern const Texts<17> MissionBranchDescribe;
extern const Texts<17> SpecialMissionBranchDescibe1;
extern const Texts<17> SpecialMissionBranchDescibe2;

// What the step at `index` asks of the player; empty for a mission or a step that does not exist.
std::string_view GetLittleMissionMainDescribe(int ID, int index);
std::string_view GetLittleMissionBranchDescribe(int ID, int index);

extern const Texts<30> LoadingTips;

// Prompts.
inline constexpr std::string_view MissionAcceptPos =
    "Follow the mini map, get to the destination and accept the quest!";
inline constexpr std::string_view CanNotRideHorse = "You can not ride horse here!";
inline constexpr std::string_view MissionFindHorseCanNotRide = "Go, find the horse in the scene!";
inline constexpr std::string_view MissionFindHorseMustRide = "You must ride the horse to Village !";

}  // namespace dw::MissionString
