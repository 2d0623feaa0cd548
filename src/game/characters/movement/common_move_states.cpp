/*
 * Implements the states of movement and the lookup from a move type to its state. The states have
 * no fields, since one instance of each serves all bodies; whatever changes lives in the body, its
 * steering and its agent. Enter prepares steering and agent, and Execute gets a velocity from one
 * of them and passes it on to the position, the gait or the facing, as the state requires.
 */
#include "game/characters/movement/common_move_states.h"

#include "game/characters/body/player.h"

namespace dw::CommonMoveStates {
namespace {

void StandStill(Player& body) {
  body.SetCurrentVelocity(Vec3(0));
  body.PlayRunAnimationWithVel(Vec3(0));
}

// Clears the behaviours of the state before, such as the joystick's, which would otherwise still
// be on beside the arrival. The target and the speed are already set by then, because Locomotion
// files the order before it changes the state.
void BeginArrival(Player& body) {
  body.Steering().AllOff();
  body.Steering().ArriveOn();
}

Vec3 StepTowardTarget(Player& body) {
  const Vec3 velocity = body.Steering().Calculate();
  body.Translate(velocity);
  return velocity;
}

void WalkTowardTarget(Player& body) {
  const Vec3 velocity = StepTowardTarget(body);
  body.PlayRunAnimationWithVel(velocity);
  body.SetCurrentRotation(velocity);
}

// Of the pace that was asked of it in the last frame, the share that its agent really made. Held
// up against a body or a wall, its legs keep to that, and do not run on the spot.
float ShareMade(float asked, const NavAgent& agent) {
  constexpr float kFree = 0.99f;  // of the pace asked, for the slight slips of a slope
  // Asked for 4 and making 3, the agent gives 0.75; making 3.97 it counts as free and gives 1. A
  // pace of zero also gives 1, which avoids dividing by it.
  const float made = glm::length(agent.Velocity());
  return asked <= 0 || made >= asked * kFree ? 1 : made / asked;
}

struct Null final : SharedState<Null, Player> {
  void Enter(Player& body) const override {
    StandStill(body);
    if (NavAgent* agent = body.navMeshAgent) agent->SetVelocity(Vec3(0));
  }
};

struct Idle final : SharedState<Idle, Player> {
  void Enter(Player& body) const override {
    StandStill(body);
    NavAgent* agent = body.navMeshAgent;
    if (!agent) return;
    // An inactive body's agent is neither enabled nor stopped, and only loses its velocity.
    if (body.IsActive()) {
      agent->SetEnabled(true);
      agent->Stop();
    }
    agent->SetVelocity(Vec3(0));
  }
};

struct RockCtrl final : SharedState<RockCtrl, Player> {
  void Enter(Player& body) const override {
    body.Steering().AllOff();
    body.Steering().RockerOn();
    body.Steering().SeparationOn();
    if (NavAgent* agent = body.navMeshAgent) {
      // Lifts the stop that Idle, or the end of NavAgentMove, put on the agent.
      agent->Resume();
      // Drops whatever path it had, and snaps it to the ground.
      agent->SetEnabled(false);
      agent->SetEnabled(true);
    }
  }

  void Execute(Player& body) const override {
    // The agent does the moving here, so a body in this state must have one.
    NavAgent& agent = *body.navMeshAgent;
    const Vec3 velocity = body.Steering().Calculate();
    // Has to come before the two setters below: until then the body still holds the velocity asked
    // for in the last frame, and the agent what it made of it.
    const float share = ShareMade(glm::length(body.GetCurrentVelocity()), agent);
    agent.SetVelocity(velocity);
    body.SetCurrentVelocity(velocity);
    // Only the legs slow down by the share; the recorded velocity and the facing keep the full
    // one.
    body.PlayRunAnimationWithVel(velocity * share, Player::User());
    body.SetCurrentRotation(velocity);
    if (body.m_player->Property().baseType == PlayerBaseType::Cowboy) {
      body.SetPlayerHeadDirWithRock(velocity);
    }
  }
};

struct NavAgentMove final : SharedState<NavAgentMove, Player> {
  void Enter(Player& body) const override {
    body.Steering().AllOff();
    body.SetNavMesEnable(true);
  }

  // The agent moves the body along its path, so this only reads its velocity to turn and animate
  // the body.
  void Execute(Player& body) const override {
    const Vec3 velocity = body.navMeshAgent->Velocity();
    body.SetCurrentRotation(velocity);
    body.PlayRunAnimationWithVel(velocity, body.m_player->m_dMyHorseOrPlayer);
  }

  // Otherwise the agent would go on along its path under the next state.
  void Exit(Player& body) const override { body.navMeshAgent->Stop(); }
};

struct Arrive final : SharedState<Arrive, Player> {
  void Enter(Player& body) const override {
    BeginArrival(body);
    body.SetNavMesEnable(true);
  }
  void Execute(Player& body) const override { WalkTowardTarget(body); }
};

struct ArriveBackNoNav final : SharedState<ArriveBackNoNav, Player> {
  void Enter(Player& body) const override { BeginArrival(body); }
  void Execute(Player& body) const override {
    // Set anew on every run because the tag is cleared between frames, and before the walk because
    // the gait reads it.
    body.SetRunBackTag(true);
    WalkTowardTarget(body);
  }
};

struct ArriveNoAnimation final : SharedState<ArriveNoAnimation, Player> {
  void Enter(Player& body) const override {
    BeginArrival(body);
    body.SetNavMesEnable(true);
  }
  void Execute(Player& body) const override { StepTowardTarget(body); }
};

struct ArriveNoNavNoAni final : SharedState<ArriveNoNavNoAni, Player> {
  void Enter(Player& body) const override { BeginArrival(body); }
  void Execute(Player& body) const override { StepTowardTarget(body); }
};

}  // namespace

const State<Player>* StateFor(MoveType type) {
  switch (type) {
    case MoveType::Null:
      return Null::Instance();
    case MoveType::Idle:
      return Idle::Instance();
    case MoveType::RockCtrl:
      return RockCtrl::Instance();
    case MoveType::NavAgentMove:
      return NavAgentMove::Instance();
    case MoveType::ArriveNoNav:
      return Arrive::Instance();
    case MoveType::ArriveNoNavNoAni:
      return ArriveNoNavNoAni::Instance();
    case MoveType::ArriveBackNoNav:
      return ArriveBackNoNav::Instance();
    case MoveType::ArriveNoAnimation:
      return ArriveNoAnimation::Instance();
  }
  // Reached only by a value outside the enumeration.
  return nullptr;
}

}  // namespace dw::CommonMoveStates
