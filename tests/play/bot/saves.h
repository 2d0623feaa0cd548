// Saves for a play-through to begin from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/options.h"

namespace dw::test {

// Writes the save of a player who has just finished the tutorial, and whom no daily window awaits.
// `values` go over that, by their keys in the store.
void PrepareVeteran(const std::map<std::string, int>& values = {});

// Marks these side missions won in the save, after PrepareVeteran.
void MarkSideMissionsFinished(const std::vector<int>& ids);

// The same, for one who has also won the main missions before `mainMission`, which is offered next.
void PrepareStoryAt(int mainMission, const std::map<std::string, int>& values = {});

// The same, and the options that take him straight into a place.
Options VeteranIn(GameScenes place, const std::map<std::string, int>& values = {});

// The same options on a screen of that size, which nothing else sets while there is no window.
Options OnScreen(Options options, IVec2 screen);

// A tablet's, the narrowest screen that the game is played on.
inline constexpr IVec2 kNarrowScreen{1024, 768};

}  // namespace dw::test
