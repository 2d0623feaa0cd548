// The givers, and the death of any mission person.
#include "game/npc/persons/person.h"

#include "game/characters/body/player.h"
#include "game/device/audio_controller.h"
#include "game/npc/common/death.h"
#include "game/npc/common/pursuit.h"

namespace dw::MissionPersonStates {
namespace {

using Message = FSMMessageType;

FlexibleTimeRegulator& Timer(MissionPerson& person) {
  return person.m_dPlayerBaseData.m_tTimeRegulator;
}

// Only these three rigs have a talking sound. Others get an empty result, and their greeting is
// then played without a voice.
std::optional<AudioName> TalkOf(ModelBonesType rig) {
  switch (rig) {
    case ModelBonesType::Cowboy:
    case ModelBonesType::NPC:
      return AudioName::npc_man_talk;
    case ModelBonesType::Lady:
      return AudioName::npc_woman_talk;
    default:
      return {};
  }
}

}  // namespace

// Built at the first call and shared by all mission persons, whose constructor hands it to Kind.
// EnterMissionArea is not among the commands: it is reached only from Idle, so a person busy with
// a job does not greet the user.
const RoutingState<MissionPerson>& GlobalPlayerState() {
  static const RoutingState<MissionPerson> commands{
      {Message::Idle, Idle::Instance()},
      {Message::Die, Die::Instance()},
      {Message::Mission_TransferHorse, MissionTransforHorses::Instance()},
      {Message::Mission_NpcSheriff, NpcSheriff::Instance()},
      {Message::Mission_NpcGroom, NpcGroom::Instance()},
      {Message::Mission_NpcBlacksmith, NpcBlacksmith::Instance()},
      {Message::Mission_NpcShopowner, NpcShopowner::Instance()},
      {Message::Mission_NpcDancer, Dancer::Instance()},
      {Message::Mission_NpcWaiter, Waiter::Instance()},
      {Message::Mission_NpcBountyHunter, NpcBountyHunter::Instance()},
      {Message::Mission_NpcHorse, NpcHorse::Instance()},
  };
  return commands;
}

void Idle::Enter(MissionPerson& person) const { person.m_sCurrentIdleState = IdleStates::Null; }

// Goes round three steps: the idle clip, 4 s of waiting, then one fidget for its full length. With
// a fidget of 2 s a round takes about 6 s. The turn to the user comes before the switch, so he
// follows him during the fidget too.
void Idle::Execute(MissionPerson& person) const {
  constexpr float kBetweenFidgets = 4;
  IdleStates& step = person.m_sCurrentIdleState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  TurnToUser(body);
  switch (step) {
    case IdleStates::Null:
      body.PlayIdle();
      timer.ResetPeriodTime(kBetweenFidgets);
      step = IdleStates::WaitingToPlayIdle;
      break;
    case IdleStates::WaitingToPlayIdle:
      if (!timer.IsTimeEnd()) break;
      timer.DisableRegulator();
      timer.ResetPeriodTime(body.PlayIdleAdd());
      step = IdleStates::PlayingIdle;
      break;
    case IdleStates::PlayingIdle:
      // Back to Null and not to the waiting step, so that the idle clip is started again after the
      // fidget.
      if (timer.IsTimeEnd()) step = IdleStates::Null;
      break;
  }
}

// The change of state drops whatever step the fidget was in, and Idle begins again at Null when he
// comes back to it.
bool Idle::OnMessage(MissionPerson& person, const Telegram& telegram) const {
  if (telegram.msg != Message::EnterMissionArea) return false;
  person.GetFSM().ChangeState(EnterMissionArea::Instance());
  return true;
}

void EnterMissionArea::Enter(MissionPerson& person) const {
  person.m_sCurrentEnterMissionAreaState = EnterMissionAreaStates::Null;
}

void EnterMissionArea::Execute(MissionPerson& person) const {
  constexpr float kShareOfTalk = 0.9f;
  EnterMissionAreaStates& step = person.m_sCurrentEnterMissionAreaState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  TurnToUser(body);
  switch (step) {
    case EnterMissionAreaStates::Null:
      if (const auto talk = TalkOf(person.Property().modelType)) {
        AudioController::GetInstance()->PlaySound(*talk, 1);
      }
      // The talk counts as finished a little early: one of 3 s is over after 2.7 s.
      timer.ResetPeriodTime(kShareOfTalk * body.PlayTalkAni());
      step = EnterMissionAreaStates::PlayingTalkingAni;
      break;
    case EnterMissionAreaStates::PlayingTalkingAni:
      // FinishTalkingAni has no way on. He stays silent until the user leaves the zone, and this
      // is what keeps it to one greeting for each visit.
      if (timer.IsTimeEnd()) step = EnterMissionAreaStates::FinishTalkingAni;
      break;
    case EnterMissionAreaStates::WaitingToTalk:
    case EnterMissionAreaStates::FinishTalkingAni:
      break;
  }
}

// Works in the middle of the talk as well. Going back to Idle is also what makes the next greeting
// possible, because Idle is the state that listens for EnterMissionArea.
bool EnterMissionArea::OnMessage(MissionPerson& person, const Telegram& telegram) const {
  if (telegram.msg != Message::ExitMissionArea) return false;
  person.GetFSM().ChangeState(Idle::Instance());
  return true;
}

void Die::Enter(MissionPerson& person) const {
  person.m_sCurrentDieStates = DieStates::Init;
  // Keeps the body from being turned while it falls and lies there. Exit switches the turning on
  // again, so the two must stay paired.
  person.m_dPlayer.EnableTimeRotate(false);
}

void Die::Execute(MissionPerson& person) const {
  constexpr float kShareOfFall = 0.95f, kLiesStillSeconds = 0.3f;
  DieStates& step = person.m_sCurrentDieStates;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  switch (step) {
    case DieStates::Init:
      Halt(body);
      // The next step waits for the timer, which is not set in this case, so it depends on what
      // BeginDeath does with the length of the fall and its share.
      BeginDeath(person, body.PlayDieAnimation(), kShareOfFall);
      // The tutorial hears of the death as the fall begins. News of a drop follows only after the
      // fall and another 0.3 s.
      TellTutorial(person, Message::Die);
      step = DieStates::PlayingDieAnimation;
      break;
    case DieStates::PlayingDieAnimation:
      if (!timer.IsTimeEnd()) break;
      timer.ResetPeriodTime(kLiesStillSeconds);
      step = DieStates::waitingToDestroy;
      break;
    case DieStates::waitingToDestroy:
      if (!timer.IsTimeEnd()) break;
      // Set before the loot and the count, and HasDisappeared does nothing, so one death drops
      // loot and counts as a kill only once.
      step = DieStates::HasDisappeared;
      // Null when nothing was dropped, and then the tutorial gets no DropItem.
      if (const Node* drop = DropLoot(person)) {
        TellTutorial(person, Message::DropItem, drop->Position());
      }
      CountKill(person);
      // Comes last, since the loot and the count before it still work with the person.
      Retire(person);
      break;
    case DieStates::HasDisappeared:
      break;
  }
}

void Die::Exit(MissionPerson& person) const {
  Player& body = person.m_dPlayer;
  body.EnableTimeRotate(true);
  // Someone with a horse is left facing the way the horse faces. Without one the body keeps the
  // direction in which it fell.
  if (const Player* horse = person.m_dMyHorseOrPlayer) body.SetRotation(horse->Yaw());
}

}  // namespace dw::MissionPersonStates
