/*
 * Ties the message that names a kind of step to the shared state that plays it.
 */
#include "game/missions/steps/states.h"

#include "game/core/routing_state.h"

namespace dw::MissionStates {

// The table is built on the first call, and later calls return the same one, so the pointer stays
// good while the game runs. A new kind of step needs an entry here. InitialState has none, so no
// message in this table starts it.
const State<MissionEntity>* GlobalPlayerState::Instance() {
  using Message = FSMMessageType;
  static const RoutingState<MissionEntity> routes{
      {Message::Mission_Idle, Idle::Instance()},
      {Message::Mission_RunToScene, RunToSceneState::Instance()},
      {Message::Mission_RunToDes, RunToDestinationState::Instance()},
      {Message::Mission_KillEnemy, KillEnemyState::Instance()},
      {Message::Mission_PlaySmallGame, PlaySmallGameState::Instance()},
      {Message::Mission_FindHorse, FindHorseState::Instance()},
      {Message::Mission_BringHorseBack, BringHorseBack::Instance()},
      {Message::Mission_BringBootyBack, BringBootyBack::Instance()},
      {Message::Mission_SaveNpc, SaveNpc::Instance()},
      {Message::Mission_BringNpcBack, BringNpcBack::Instance()},
      {Message::Mission_FindGoods, FindGoods::Instance()},
      {Message::Mission_KillAllPeople, KillAllPeopleState::Instance()},
  };
  return &routes;
}

}  // namespace dw::MissionStates
