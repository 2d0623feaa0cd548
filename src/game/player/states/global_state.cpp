/*
 * Answers messages for the player by looking each one up in a table that pairs it with a state,
 * then switching his FSM to that state. A reload request is the exception: it leaves the state
 * alone and sets a flag in ctrl.Data(), which the walking, riding and gun states read as they
 * step.
 */
#include "game/player/states/states.h"

namespace dw::MyCtrlPlayerStates {

std::map<FSMMessageType, MyCtrlPlayer::StatePtr>& GlobalPlayerState::Commands() {
  using Message = FSMMessageType;
  static std::map<Message, MyCtrlPlayer::StatePtr> commands = {
      {Message::GetOnHorse, GetOnHorse::Instance()},
      {Message::GetOffHorse, GetOffHorse::Instance()},
      {Message::MyCtrl_RunWithoutHorse, RunWithoutHorseState::Instance()},
      {Message::MyCtrl_RunWithHorse, RunWithHorseState::Instance()},
      {Message::MyCtrl_ShootWithoutHorse, ShootWithoutHorseState::Instance()},
      {Message::MyCtrl_ShootWithHorse, ShootWithHorseState::Instance()},
      {Message::MyCtrl_KnifeAttack, KnifeAttackState::Instance()},
      {Message::MyCtrl_ReadyToDie, ReadyToDieState::Instance()},
      {Message::MyCtrl_WakeUp, WakeUp::Instance()},
      {Message::MyCtrl_TutorialWalkToTown, TutorialWalkToTown::Instance()},
      {Message::MyCtrl_GameFinishWalkOutTown, GameFinishWalkOutTown::Instance()},
      {Message::Mission_GetOnHorse, MissionGetOnHorse::Instance()},
      {Message::Mission_TransferHorse, MissionTransforHorses::Instance()},
  };
  return commands;
}

bool GlobalPlayerState::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  if (telegram.msg == FSMMessageType::Null) return true;
  if (telegram.msg == FSMMessageType::MyCtrl_ReloadBullets) {
    // With a full clip no request is left behind, yet the message still counts as handled.
    if (!Player::IsBulletsClipFull()) ctrl.Data().ReadyToReloadBullets = true;
    return true;
  }
  const auto command = Commands().find(telegram.msg);
  // A message without an entry, such as MyCtrl_ChangedWeapon, changes nothing and is reported as
  // not handled.
  if (command == Commands().end()) return false;
  ctrl.GetFSM().ChangeState(command->second);
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
