// The groom's part in bringing a horse back: he runs to the user's horse, takes it over, and leads
// the horse that the step gives him to the stable, where he tends it every 8 s.
#include "game/characters/body/player.h"
#include "game/core/play_state.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/persons/person.h"
#include "game/world/posts.h"

namespace dw::MissionPersonStates {
namespace {

using Message = FSMMessageType;
using Steps = MissionTransforHorsesStates;

// Null without a play state or a horse node, so callers test the result before they use it.
Player* UsersHorse() {
  const PlayState* play = PlayState::GetInstance();
  return play && play->horseNode ? play->horseNode->Get<Player>() : nullptr;
}

// Needs a running PlayState, since the mission's ID is read from it without a test.
void TellMission(const MissionPerson& person, Message message) {
  MessageDispatcher::DispatchMsg(person.ID(), PlayState::GetInstance()->missionID, message);
}

const Node* StableStand() {
  const ScenePosCtrl* positions = ScenePosCtrl::GetInstance();
  return positions ? positions->GetScenePos(ScenePosType::NV_StableGroomB) : nullptr;
}

// Where he stands to touch the horse: by its side, or beside it when the model has no such spot.
const Node* SpotBy(const Player& horse) {
  return horse.Groom_show ? horse.Groom_show.Get() : &horse.GetNode();
}

// Ends both the walk to the stable and the case where there is no place to walk to. In the second
// case he keeps the direction he already faces. The period set here paces the touches in Finished.
void ArriveAtStable(MissionPerson& person) {
  constexpr float kBetweenTouches = 8;
  Halt(person.m_dPlayer);
  if (const Node* stand = StableStand()) person.m_dPlayer.RotateToDes(stand->Euler().y);
  person.m_dPlayerBaseData.m_tFirstTimeRegulator.ResetPeriodTime(kBetweenTouches);
  person.m_sCurMissionTransforHorsesState = Steps::Finished;
}

}  // namespace

void MissionTransforHorses::Enter(MissionPerson& person) const {
  person.m_sCurMissionTransforHorsesState = Steps::Init;
}

void MissionTransforHorses::Execute(MissionPerson& person) const {
  constexpr float kLongestRun = 5, kGroomSetsOffAfter = 0.5f;
  Steps& step = person.m_sCurMissionTransforHorsesState;
  Player& body = person.m_dPlayer;
  // One timer serves every step up to the walk. A step that waits relies on the step or message
  // before it to have set the period, so a new step must set its own.
  FlexibleTimeRegulator& timer = person.m_dPlayerBaseData.m_tTimeRegulator;
  FlexibleTimeRegulatorFirstTime& touches = person.m_dPlayerBaseData.m_tFirstTimeRegulator;
  switch (step) {
    case Steps::Init:
      // Without a horse no run starts, but the step moves on all the same, and the 5 s limit ends
      // it at the latest.
      if (const Player* horse = UsersHorse()) RunTo(body, SpotBy(*horse)->Position());
      timer.ResetPeriodTime(kLongestRun);
      step = Steps::RunToHorse;
      break;
    case Steps::RunToHorse:
      // Whichever comes first ends the run. A body that is held up on the way therefore delays the
      // mission by 5 s at most, and may still be short of the horse.
      if (!HasArrived(body) && !timer.IsTimeEnd()) break;
      Halt(body);
      if (const Player* horse = UsersHorse()) {
        body.RotateToDir(Flattened(horse->GetPosition() - body.GetPosition()));
      }
      timer.ResetPeriodTime(-1);
      step = Steps::ArriveDes;
      break;
    case Steps::ArriveDes:
      if (!timer.IsTimeEnd()) break;
      // The step stays at ArriveDes until the mission answers, so the timer is switched off to
      // send the message once and not at each call. This comes before the message, so that a timer
      // set by an immediate answer would not be switched off again.
      timer.DisableRegulator();
      TellMission(person, Message::Mission_ArrivePos);
      break;
    case Steps::TouchingHorse:
      if (!timer.IsTimeEnd()) break;
      TellMission(person, Message::Mission_TouchAniFinish);
      step = Steps::Waitting;
      break;
    case Steps::Waitting:
      // Held here until Mission_BringHorseFinished arrives in OnMessage.
      break;
    case Steps::HorseReadyToGo:
      if (!timer.IsTimeEnd()) break;
      // The horse to lead is the one tied to this person, not the one that UsersHorse finds. Its
      // node and children go back to the default layer before it is told to leave. With no horse
      // tied to him he goes alone.
      if (Player* horse = person.m_dMyHorseOrPlayer) {
        horse->GetNode().SetLayerWithChildren(PlayState::DefaultLayer);
        MessageDispatcher::DispatchMsg(person.ID(), horse->m_player->ID(),
                                       Message::Mission_BringHorseBack);
      }
      // The horse gets a head start. Counted from Mission_BringHorseFinished, it is told to go
      // after about 0.1 s, and the groom looks for his way after about 0.6 s.
      timer.ResetPeriodTime(kGroomSetsOffAfter);
      step = Steps::GroomReadtToGo;
      break;
    case Steps::GroomReadtToGo:
      if (!timer.IsTimeEnd()) break;
      // Without a place at the stable he stays, as if he had got there.
      if (const Node* stand = StableStand()) {
        WalkTo(body, stand->Position());
        step = Steps::bringBackHorse;
      } else {
        ArriveAtStable(person);
      }
      break;
    case Steps::bringBackHorse:
      if (HasArrived(body)) ArriveAtStable(person);
      break;
    case Steps::Finished:
      // The timer starts its period again before the show, so the next touch is counted from this
      // one. The horse is told in the same call, which lets both shows run together.
      if (!touches.IsTimeEnd()) break;
      touches.ReEnableRegulator();
      if (const Player* horse = person.m_dMyHorseOrPlayer; horse && horse->m_player) {
        MessageDispatcher::DispatchMsg(person.ID(), horse->m_player->ID(),
                                       Message::Mission_PlayTouchAni);
      }
      body.PlayNpcShow();
      person.AudioNpcGroomShow();
      break;
  }
}

// Returns false even for the two messages that it acts on. Both set the timer along with the step,
// because the step they lead to waits for that timer.
bool MissionTransforHorses::OnMessage(MissionPerson& person, const Telegram& telegram) const {
  constexpr float kShareOfShow = 0.9f, kHorseSetsOffAfter = 0.1f;
  Player& body = person.m_dPlayer;
  switch (telegram.msg) {
    case Message::Mission_PlayTouchAni:
      Halt(body);
      if (Player* horse = UsersHorse()) {
        const Node& spot = *SpotBy(*horse);
        // He is put straight onto the spot with his navigation off, and it comes back on once he
        // stands there. This closes any gap that the time limit of the run has left.
        body.SetNavMesEnable(false);
        body.SetPosition(spot.Position());
        body.SetRotation(spot.Euler().y);
        body.SetNavMesEnable(true);
        horse->PlayNpcShow();
      }
      // PlayNpcShow returns the length of the show, and the mission hears of its end a little
      // early: a show of 10 s counts as over after 9 s. Without a horse he plays it where he
      // stands.
      person.m_dPlayerBaseData.m_tTimeRegulator.ResetPeriodTime(kShareOfShow * body.PlayNpcShow());
      person.m_sCurMissionTransforHorsesState = Steps::TouchingHorse;
      return false;
    case Message::Mission_BringHorseFinished:
      person.m_dPlayerBaseData.m_tTimeRegulator.ResetPeriodTime(kHorseSetsOffAfter);
      person.m_sCurMissionTransforHorsesState = Steps::HorseReadyToGo;
      return false;
    default:
      return false;
  }
}

}  // namespace dw::MissionPersonStates
