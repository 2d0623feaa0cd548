// The logic of those who stand for the missions and work at fixed places: the givers, who face the
// user and greet him in their mission zone, and the job holders at their posts (sheriff, groom,
// blacksmith, bar owner, dancers, waiters, the bounty hunter and the horses of the stable). The
// groom also takes over a found horse and leads one to the stable. Each gets one command at its
// spawn:
//
//   Idle                        a giver         Mission_NpcWaiter      walks the Bar's round
//   Mission_NpcSheriff and the  a job holder    Mission_TransferHorse  the horse hand-over
//   like
//
// Hits leave them cold: only a step that wants everybody dead gives them hit boxes.
#pragma once

#include "engine/scene/node.h"
#include "game/npc/common/kind.h"
#include "game/world/activity_points.h"

namespace dw {

class MissionPerson;

namespace MissionPersonStates {

enum class EnterMissionAreaStates { Null, WaitingToTalk, PlayingTalkingAni, FinishTalkingAni };
enum class IdleStates { Null, WaitingToPlayIdle, PlayingIdle };
enum class MissionTransforHorsesStates {
  Init,
  RunToHorse,
  ArriveDes,
  TouchingHorse,
  Waitting,
  HorseReadyToGo,
  GroomReadtToGo,
  bringBackHorse,
  Finished
};
enum class NpcSheriffStates { Init, Idle, WalkingDes, PickWarrant };
enum class NpcGroomStates { Init, Idle, WalkingDes, PickWarrant };
enum class NpcBlacksmithStates { Init, Idle, WalkingDes, Working };
enum class DancerStates { Init, Idle, WalkingDes, Dancing };
enum class NpcHorseStates { Init, Idle, WalkingDes, PlayingTouch };
enum class NpcShopownerStates { Init, Idle, ClearingTable };
enum class WaiterStates { Init, Walking2Des, Waiting2Walk };
enum class NpcBountyHunterStates { Init, Idle, StirCoffee, DrinkingCoffee };
enum class DieStates { Init, PlayingDieAnimation, waitingToDestroy, HasDisappeared };

const RoutingState<MissionPerson>& GlobalPlayerState();

struct Init final : SharedState<Init, MissionPerson> {};

// A giver between greetings: faces the user, with a fidget now and then.
struct Idle final : SharedState<Idle, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
  bool OnMessage(MissionPerson& person, const Telegram& telegram) const override;
};

// One greeting each time the user steps into the mission zone.
struct EnterMissionArea final : SharedState<EnterMissionArea, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
  bool OnMessage(MissionPerson& person, const Telegram& telegram) const override;
};

// Shows a warrant now and then, and goes back to his post when pushed off it.
struct NpcSheriff final : SharedState<NpcSheriff, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// Tends the stable's horse, once.
struct NpcGroom final : SharedState<NpcGroom, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// Works at the anvil while he stands at it.
struct NpcBlacksmith final : SharedState<NpcBlacksmith, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// Clears the counter for a while, now and then.
struct NpcShopowner final : SharedState<NpcShopowner, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// Dances on the stage for a while, now and then.
struct Dancer final : SharedState<Dancer, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// Walks the first round of the place, pausing at each stop.
struct Waiter final : SharedState<Waiter, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// Sits over a coffee, and never sleeps.
struct NpcBountyHunter final : SharedState<NpcBountyHunter, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
};

// A horse at its post, which the groom may come to touch.
struct NpcHorse final : SharedState<NpcHorse, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
  bool OnMessage(MissionPerson& person, const Telegram& telegram) const override;
};

// The groom takes the found horse from the user, and leads another to the stable.
struct MissionTransforHorses final : SharedState<MissionTransforHorses, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
  bool OnMessage(MissionPerson& person, const Telegram& telegram) const override;
};

struct Die final : Dying<Die, MissionPerson> {
  void Enter(MissionPerson& person) const override;
  void Execute(MissionPerson& person) const override;
  void Exit(MissionPerson& person) const override;
};

}  // namespace MissionPersonStates

class MissionPerson final : public Kind<MissionPerson> {
 public:
  MissionPerson(PlayerBaseType type, Player& body, const State<MissionPerson>* initialState)
      : Kind(*this, type, body, initialState, MissionPersonStates::GlobalPlayerState()) {}

  MissionPersonStates::EnterMissionAreaStates m_sCurrentEnterMissionAreaState{};
  MissionPersonStates::IdleStates m_sCurrentIdleState{};
  MissionPersonStates::MissionTransforHorsesStates m_sCurMissionTransforHorsesState{};
  MissionPersonStates::NpcSheriffStates m_sNpcSheriffState{};
  MissionPersonStates::NpcGroomStates m_sNpcGroomState{};
  MissionPersonStates::NpcBlacksmithStates m_sNpcBlacksmithState{};
  MissionPersonStates::NpcShopownerStates m_sNpcShopownerState{};
  MissionPersonStates::DancerStates m_sDancerState{};
  MissionPersonStates::WaiterStates m_sWaiterState{};
  MissionPersonStates::NpcBountyHunterStates m_sNpcBountyHunterState{};
  MissionPersonStates::NpcHorseStates m_sNpcHorseState{};
  MissionPersonStates::DieStates m_sCurrentDieStates{};
  Ref<Node> TemGameObject;  // the bounty hunter's cup
  Ref<PermanentNpcPosCtrl> permanentNpcPosCtrl;
  int curIndex = 0;
};

}  // namespace dw
