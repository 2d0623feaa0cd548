// The mini-games as a player wins them for a mission: he walks to the game's post, plays game
// after game until the mission has what it wants, and leaves to free play.
//
//   PlayTwentyOne(bot, [] { return MissionCtrl::GetCurMissionType() != MissionType::SmallGame; });
#pragma once

#include <functional>

#include "game/core/mission_kinds.h"
#include "play/bot/bot.h"

namespace dw::test {

// Walks to the post of the game in this scene and taps the action button there.
void WalkUpTo(Bot& bot, MiniGameType game);

// Hands at the card table, at its least stake and by the book, until `won`, checked after each
// hand.
void PlayTwentyOne(Bot& bot, const std::function<bool()>& won);
// Games of 301 for one player, each won in two rounds, until `won`.
void PlayDarts(Bot& bot, const std::function<bool()>& won);
// Races round the course at full gallop, until `won`.
void RideRaces(Bot& bot, const std::function<bool()>& won);
// Rounds of the duel, drawing at the call, until `won` or the duel is lost.
void FightDuels(Bot& bot, const std::function<bool()>& won);

// Rounds at the shooting range, a hit on each target's head, as many as the mission's step asks.
void ShootAtTheRange(Bot& bot, const std::function<bool()>& won);

// In the middle of any of them: the back key, and yes to giving up; back in free play.
void GiveUpTheGame(Bot& bot);

// Any of the five, by its kind.
void Play(Bot& bot, MiniGameType game, const std::function<bool()>& won);

}  // namespace dw::test
