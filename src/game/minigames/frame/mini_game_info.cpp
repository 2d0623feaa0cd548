/*
 * Holds one constant row per mini-game, which ties its zone, marker, icon, window messages and
 * commands together, and hands the rows out as a span or by lookup. Shared code reads a row
 * instead of branching on the game, so a new game needs its row here before InfoOf can find it.
 * The table has static storage, so the references and spans stay valid for the whole run.
 */
#include "game/minigames/frame/mini_game_info.h"

#include <array>

#include "engine/base/fault.h"
#include "game/flow/mini_game_commands.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using Commands = MiniGameCommands;

// Rows are filled by position and must follow the field order of MiniGameInfo. `show` and `hide`
// share a type, as do `accept` and `leave`, so swapping either pair would still compile.
constexpr std::array kGames{
    MiniGameInfo{MiniGameType::ShootPractice, ColliderType::ShootingPractice,
                 Effects::ShootPracticeEffect, MiniMapHintsType::ShootPractice,
                 UMM_ShootPractice_Show, UMM_ShootPractice_Hide, UIWindows::ShootPracticeUI,
                 FSMMessageType::GameShootPracticeLeave, &Commands::AcceptShootGame,
                 &Commands::SpGameOverLeave},
    MiniGameInfo{MiniGameType::QuickDraw, ColliderType::QuickDraw, Effects::QuickDrawEffect,
                 MiniMapHintsType::QuickDraw, UMM_QuickDraw_Show, UMM_QuickDraw_Hide,
                 UIWindows::QuickDrawUI, FSMMessageType::GameQuickDrawLeave,
                 &Commands::AcceptDrawGame, &Commands::QdGameOverLeave},
    MiniGameInfo{MiniGameType::HorseRide, ColliderType::HorseRide, Effects::HorseRideEffect,
                 MiniMapHintsType::RideHorse, UMM_HorseRide_Show, UMM_HorseRide_Hide,
                 UIWindows::HorseRideUI, FSMMessageType::GameHorseRideLeave,
                 &Commands::AcceptRideGame, &Commands::HrGameOverLeave},
    MiniGameInfo{MiniGameType::Dart, ColliderType::Dart, Effects::DartEffect,
                 MiniMapHintsType::Dart, UMM_Dart_Show, UMM_Dart_Hide, UIWindows::DartUI,
                 FSMMessageType::GameDartLeave, &Commands::AcceptDartGame,
                 &Commands::DartGameOverLeave},
    MiniGameInfo{MiniGameType::TwentyOne, ColliderType::TwentyOne, Effects::TwentyOneEffect,
                 MiniMapHintsType::TwentyOne, UMM_TwentyOne_Show, UMM_TwentyOne_Hide,
                 UIWindows::TwentyOneUI, FSMMessageType::GameTwentyOneLeave,
                 &Commands::AcceptTwentyOneGame, &Commands::TwentyOneGameOverLeave},
};

}  // namespace

std::span<const MiniGameInfo> AllMiniGames() { return kGames; }

const MiniGameInfo& InfoOf(MiniGameType game) {
  for (const MiniGameInfo& info : kGames) {
    if (info.game == game) return info;
  }
  // With no row there is nothing to refer to, so the lookup throws with the enum's number.
  throw Error("there is no mini-game {}", static_cast<int>(game));
}

}  // namespace dw
