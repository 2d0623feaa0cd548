/*
 * Moves an escorted cowboy through the steps of a mission: he stands facing the user, keeps up
 * with him, runs to a given person or runs to a fixed point. Enter resets the step, messages
 * choose the next one, and Execute carries it out. Helpers reach that step and its timer through
 * the Cowboy, because the state itself holds no data. Begin changes the step and the timer's
 * period together, so orders are renewed at a pace that suits the step.
 */
#include "game/characters/body/player.h"
#include "game/core/play_state.h"
#include "game/npc/cowboys/cowboy.h"

namespace dw::CowboyStates {
namespace {

using Step = FollowPlayerToDestStates;

constexpr float kCompanyDistance = 3;  // at which he is with the user, or with whoever expects him
constexpr float kArrivalDistance = 1.5f;

// How often he looks again at where he should be.
float PeriodOf(Step step) {
  // Begin passes Idle, FollowPlayer, RunToMissionNpc and RunToDest here, so the default serves the
  // two steps that chase a moving person.
  switch (step) {
    case Step::Idle:
      return 0.1f;
    case Step::RunToDest:
      return 1;
    default:
      return 0.5f;
  }
}

void Begin(Cowboy& cowboy, Step step) {
  cowboy.m_sCurFollowPlayerStates = step;
  cowboy.m_dPlayerBaseData.m_tFirstTimeRegulator.ResetPeriodTime(PeriodOf(step));
}

// True at once in a new step, and then once a period.
bool IsTimeToLook(Cowboy& cowboy) {
  FlexibleTimeRegulatorFirstTime& timer = cowboy.m_dPlayerBaseData.m_tFirstTimeRegulator;
  if (!timer.IsTimeEnd()) return false;
  timer.ReEnableRegulator();
  return true;
}

Vec3 UserPosition() { return PlayState::GetInstance()->ControlledNode().Position(); }

bool IsBeside(const Player& body, Vec3 other) {
  // Compares squares to spare a root: an offset of (2, 0, 2) gives 8, within 9, while (3, 0, 1)
  // gives 10 and is too far.
  return SquaredLength(other - body.GetPosition()) <= kCompanyDistance * kCompanyDistance;
}

void Stand(Player& body) { body.SetCurrentMoveStates(Player::MoveType::Idle); }
void FaceUser(Player& body) { body.RotateToDir(UserPosition() - body.GetPosition()); }

void RunTo(Player& body, Vec3 point) {
  body.SetCurrentMoveStates(Player::MoveType::NavAgentMove, body.Move().m_dMaxSpeed.MaxRunSpeed);
  body.SetNavMesDestination(point);
}

void KeepUpWithUser(Player& body) {
  if (!IsBeside(body, UserPosition())) return RunTo(body, UserPosition());
  FaceUser(body);
  Stand(body);
}

// If that man is gone there is nobody left to run to, and the mission must still go on.
void ApproachMissionPerson(Cowboy& cowboy) {
  Player& body = cowboy.m_dPlayer;
  const Player* person = cowboy.tempPlayer;
  if (person && !IsBeside(body, person->GetPosition())) return RunTo(body, person->GetPosition());
  Stand(body);
  // Finish is set before the message goes out, so that a new step ordered during the dispatch
  // would not be overwritten. It bypasses Begin because Finish reads no timer.
  cowboy.m_sCurFollowPlayerStates = Step::Finish;
  MessageDispatcher::DispatchMsg(cowboy.ID(), PlayState::GetInstance()->missionID,
                                 FSMMessageType::Mission_ReachMissionNPC);
}

void Wait(Cowboy& cowboy) {
  Stand(cowboy.m_dPlayer);
  Begin(cowboy, Step::Idle);
}

}  // namespace

void FollowPlayerToDest::Enter(Cowboy& cowboy) const {
  cowboy.m_sCurFollowPlayerStates = Step::Init;
}

void FollowPlayerToDest::Execute(Cowboy& cowboy) const {
  Player& body = cowboy.m_dPlayer;
  switch (cowboy.m_sCurFollowPlayerStates) {
    case Step::Init:
      body.animationCtrl->PlayAnimation(1, AnimationType::bothHandsIdle_01_ForTransition, true);
      Wait(cowboy);
      break;
    case Step::Idle:
      if (IsTimeToLook(cowboy)) FaceUser(body);
      break;
    case Step::FollowPlayer:
      if (IsTimeToLook(cowboy)) KeepUpWithUser(body);
      break;
    case Step::RunToMissionNpc:
      if (IsTimeToLook(cowboy)) ApproachMissionPerson(cowboy);
      break;
    case Step::RunToDest:
      if (IsTimeToLook(cowboy)) RunTo(body, cowboy.destination);
      // Arrival is tested on every update, not once a period, so he does not run on for up to a
      // second after getting there.
      if (body.IsArriveXZ(kArrivalDistance)) Wait(cowboy);
      break;
    case Step::Finish:
      break;
  }
}

bool FollowPlayerToDest::OnMessage(Cowboy& cowboy, const Telegram& telegram) const {
  switch (telegram.msg) {
    case FSMMessageType::Mission_FollowPlayer:
      Begin(cowboy, Step::FollowPlayer);
      return true;
    case FSMMessageType::Mission_RunToDes:
      // Kept on the cowboy because RunToDest sends him to the same point again each period, long
      // after the telegram has been handled.
      cowboy.destination = telegram.Extra<Vec3>();
      RunTo(cowboy.m_dPlayer, cowboy.destination);
      Begin(cowboy, Step::RunToDest);
      return true;
    case FSMMessageType::Mission_RunToMissionNPC:
      cowboy.tempPlayer = telegram.Extra<Ref<Player>>();
      // Without a person there is no run to start, but the step still begins: its first look then
      // finishes it and reports to the mission.
      if (cowboy.tempPlayer) RunTo(cowboy.m_dPlayer, cowboy.tempPlayer->GetPosition());
      Begin(cowboy, Step::RunToMissionNpc);
      return true;
    default:
      return false;
  }
}

}  // namespace dw::CowboyStates
