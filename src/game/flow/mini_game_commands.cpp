/*
 * Passes mini-game messages to the flow of the game controller in play, which must exist, and
 * first restores normal time where asked.
 */
#include "game/flow/mini_game_commands.h"

#include "game/flow/game_ctrl.h"

namespace dw {

void MiniGameCommands::Send(FSMMessageType message) { GameCtrl::GetInstance()->TellFlow(message); }

void MiniGameCommands::ResumeAndSend(FSMMessageType message) {
  PlayState::SetTimeScale(1);
  Send(message);
}

}  // namespace dw
