// The logic of the men and women who give a place its life. Each holds one activity point at a
// time: it walks a line up and down, goes through a door and comes out again, stands among the
// onlookers, or sits over a coffee. Shots and stabs near it frighten it into shock or flight, and
// a hit makes it flinch, or fight back when it carries a gun. Its first command is ModelGenerate.
//
//   Order(body, FSMMessageType::ModelGenerate);                 // takes up a first activity
//   Order(body, FSMMessageType::PlayerAttackNpc, shotPosition);  // alarms it, if near enough
#pragma once

#include "engine/scene/node.h"
#include "game/npc/common/behaviours.h"
#include "game/npc/common/gunfight.h"
#include "game/npc/common/kind.h"
#include "game/world/activity_points.h"

namespace dw {

class NonPermanentNpc;

namespace NonPermanentNpcStates {

enum class DieStates { Init, PlayingDieAnimation, waitingToDestroy, HasDisappeared };
enum class CrowdOfOnlookStates { Init, Walking2Point, Waiting2PlayAddIdle, Waitting2Change };
enum class DisappearStates {
  Init,
  Walking2Point,
  Waiting2Disappear,
  Disappearing,
  Waitting2Change
};
enum class WanderLineStates { Init, Wandering };
enum class SittingStates { Init, Sleeping, StirCoffee, DrinkingCoffee };
enum class ShockStates { Init, Shocking };
enum class EscapeStates { Init, LookingAround, Escapeing, WaittingToRecover };

const RoutingState<NonPermanentNpc>& GlobalPlayerState();

struct Init final : SharedState<Init, NonPermanentNpc> {};

// Where a place has no activity at all, it stands where it was put.
using Idle = Forwarding<NonPermanentNpc, CommonIdle>;

// The first activity also says where it appears.
struct ModelGenerate final : SharedState<ModelGenerate, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
};

// Up and down a line, for good.
struct WanderLine final : SharedState<WanderLine, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
  bool OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const override;
};

// In through a door, and out again a few seconds later.
struct Disappear final : SharedState<Disappear, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
  bool OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const override;
};

// Stands and watches for a while, with a fidget.
struct CrowdOfOnlook final : SharedState<CrowdOfOnlook, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
  bool OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const override;
};

// Sleeps, or stirs and drinks a coffee, where it stands. It can no longer be hit.
struct Sitting final : SharedState<Sitting, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
};

// Frozen in fright, until it passes or the danger has gone far enough away.
struct Shock final : SharedState<Shock, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
  bool OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const override;
};

// Looks round at the danger and runs away from it, or freezes if there is nowhere to run.
struct Escape final : SharedState<Escape, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
  bool OnMessage(NonPermanentNpc& npc, const Telegram& telegram) const override;
};

// The flinch of the unarmed, who then freeze or flee.
struct BeHit final : SharedState<BeHit, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
};

// The armed fight back, to the death.
using EnemyGunShoot = GunfightOnFoot<NonPermanentNpc>;

struct Die final : Dying<Die, NonPermanentNpc> {
  void Enter(NonPermanentNpc& npc) const override;
  void Execute(NonPermanentNpc& npc) const override;
  void Exit(NonPermanentNpc& npc) const override;
};

}  // namespace NonPermanentNpcStates

class NonPermanentNpc final : public Kind<NonPermanentNpc> {
 public:
  static constexpr float kShockedWithin = 3.5f;  // metres: nearer than that, nobody runs

  NonPermanentNpc(PlayerBaseType type, Player& body, const State<NonPermanentNpc>* initialState)
      : Kind(*this, type, body, initialState, NonPermanentNpcStates::GlobalPlayerState()) {}

  // In metres, by rig; a knife in the user's hand is feared from less far.
  float GetShockRadius() const;
  // Whether the user is that near, in the ground plane.
  bool IsDangerousRange() const;
  bool IsSafeRange() const;
  // Gives up its point, and freezes or runs.
  void BeScared();
  // Takes up another activity, and with `setInitPos` appears where it begins.
  void ChangeNonPermanentState(bool setInitPos);
  // A place on walkable ground 20 to 30 m away from the user, roughly straight on.
  bool GetEscapePos(Vec3& position) const;

  // The activity states' answer to a shot, a stab or a hit. Always handled.
  bool ReactToAttack(const Telegram& telegram, bool canBeScared);

  NonPermanentNpcStates::DieStates m_sCurDieStates{};
  NonPermanentNpcStates::CrowdOfOnlookStates m_sCurCrowdOfOnlookStates{};
  NonPermanentNpcStates::DisappearStates m_sCurDisappearStates{};
  NonPermanentNpcStates::WanderLineStates m_sCurWanderLineStates{};
  NonPermanentNpcStates::SittingStates m_sSittingState{};
  NonPermanentNpcStates::ShockStates m_sShockState{};
  NonPermanentNpcStates::EscapeStates m_sEscapeState{};
  Ref<NonPermanentNpcPos> nonPermanentNpcPos;
  int curLineIndex = 0;
  bool isIncreasing = true;
  Ref<Node> TemGameObject;  // the cup
  AnimationType dieAnimation = AnimationType::Null;
};

}  // namespace dw
