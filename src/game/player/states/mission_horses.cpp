/*
 * Runs the two mission states that move the player between horses. MissionGetOnHorse dismounts him
 * if need be, runs him to the mission's horse and mounts it; MissionTransforHorses dismounts him
 * and waits for the mission to answer. Each keeps its place in a step field of ctrl.Data(), set to
 * Init by Enter and advanced by Execute. Giving up the mission ends either one through
 * HandleGivingUp.
 */
#include "game/player/staging.h"
#include "game/player/states/states.h"
#include "game/services/missions.h"

namespace dw::MyCtrlPlayerStates {
namespace {

// After this he mounts from wherever he has got to.
constexpr float kRunToHorseSeconds = 5;

void RunToMissionHorse(MyCtrlPlayer& ctrl) {
  ctrl.ChangeMyHorse(services::Missions().GetTargetPlayer());
  // Read after ChangeMyHorse, so the mission's target is the horse that ctrl now holds.
  services::Missions().SetTargetPlayer(*ctrl.myHorse);
  const ArriveParam order{ctrl.GetGetOnHorsePos(), Deceleration::fast, SpeedType::Run};
  ctrl.ctrlPlayer->SetCurrentMoveStates(Player::MoveType::ArriveNoNav, order);
  ctrl.Data().m_tTimeRegulator.ResetPeriodTime(kRunToHorseSeconds);
}

// A mission may be given up in the middle of a mount or a dismount. He ends up where he began it.
bool HandleGivingUp(MyCtrlPlayer& ctrl, const Telegram& telegram) {
  // False for other messages, so both states can pass this result on as their own answer.
  if (telegram.msg != FSMMessageType::Mission_Giveuped) return false;
  if (Play().isOnHorse) {
    ctrl.ctrlPlayer->SetCurrentMoveStates(Player::MoveType::Idle);
    ctrl.SettleInSaddle();
    ctrl.Command(FSMMessageType::MyCtrl_RunWithHorse);
  } else {
    ctrl.SettleOnGround();
    ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  }
  return true;
}

}  // namespace

void MissionGetOnHorse::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().curMissionGetOnHorseState = MissionGetOnHorseStates::Init;
}

void MissionGetOnHorse::Execute(MyCtrlPlayer& ctrl) const {
  using Step = MissionGetOnHorseStates;
  MyCtrlPlayerData& data = ctrl.Data();
  Step& step = data.curMissionGetOnHorseState;
  switch (step) {
    case Step::Init:
      Play().canHitPlayer = false;
      // GetOffHorse() keeps its progress in this field. The GetOffHorse state clears it in its
      // Enter, which does not run here, so a value left by an earlier dismount has to be cleared
      // by hand.
      data.currentGetOffHorseStates = GetOffHorseStates::Null;
      step = Play().isOnHorse ? Step::GetOffHorse : Step::RunToPosInit;
      return;
    case Step::GetOffHorse:
      // Called again on each step until it reports that he is down.
      if (ctrl.GetOffHorse()) step = Step::RunToPosInit;
      return;
    case Step::RunToPosInit:
      step = Step::RunningToGetOnPos;
      return RunToMissionHorse(ctrl);
    case Step::RunningToGetOnPos:
      // Whichever comes first ends the run: arriving after 2 seconds he mounts then, and held up
      // by an obstacle he mounts when the 5 seconds are over.
      if (!ctrl.ctrlPlayer->IsArriveXZ() && !data.m_tTimeRegulator.IsTimeEnd()) return;
      // Cleared for the same reason as the dismount field in Init: GetOnHorse() has to start from
      // its beginning.
      data.currentGetOnHorseStates = GetOnHorseStates::Null;
      step = Step::GetOnHorse;
      return;
    case Step::GetOnHorse:
      if (ctrl.GetOnHorse()) step = Step::GetOnHorseFinish;
      return;
    case Step::GetOnHorseFinish:
      ctrl.Command(FSMMessageType::MyCtrl_RunWithHorse);
      return ctrl.TellMission(FSMMessageType::Mission_FinishedGetOnHorse);
  }
}

bool MissionGetOnHorse::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  return HandleGivingUp(ctrl, telegram);
}

void MissionTransforHorses::Enter(MyCtrlPlayer& ctrl) const {
  ctrl.Data().curMissionTransforHorsesState = MissionTransforHorsesStates::Init;
}

void MissionTransforHorses::Execute(MyCtrlPlayer& ctrl) const {
  using Step = MissionTransforHorsesStates;
  Step& step = ctrl.Data().curMissionTransforHorsesState;
  switch (step) {
    case Step::Init:
      Play().canHitPlayer = false;
      ctrl.Data().currentGetOffHorseStates = GetOffHorseStates::Null;
      step = Step::GetOffHorse;
      return;
    case Step::GetOffHorse:
      if (!ctrl.GetOffHorse()) return;
      // Stands him still before the mission hears that he is down, as he may wait here for some
      // time.
      ctrl.ctrlPlayer->SetCurrentMoveStates(Player::MoveType::Idle);
      step = Step::GetOffFinished;
      return ctrl.TellMission(FSMMessageType::Mission_GetOffFinish);
    // Nothing advances from here. OnMessage ends the state, on Mission_BringHorseFinished or
    // Mission_Giveuped.
    case Step::GetOffFinished:
      return;
  }
}

bool MissionTransforHorses::OnMessage(MyCtrlPlayer& ctrl, const Telegram& telegram) const {
  // Acted on whatever the sub-step, since only the message is looked at.
  if (telegram.msg != FSMMessageType::Mission_BringHorseFinished)
    return HandleGivingUp(ctrl, telegram);
  ctrl.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
  return true;
}

}  // namespace dw::MyCtrlPlayerStates
