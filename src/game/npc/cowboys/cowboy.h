// The logic of everyone on the cowboy rig who is no outlaw: the user's own body, which it leaves to
// the player controller, the duellist, and the man who is escorted home.
#pragma once

#include "engine/base/maths.h"
#include "game/npc/common/behaviours.h"
#include "game/npc/common/gunfight.h"
#include "game/npc/common/kind.h"

namespace dw {

class Cowboy;

namespace CowboyStates {

enum class DieStates { Init, PlayingDieAnimation, HasDisappeared };
enum class FollowPlayerToDestStates {
  Init,
  Idle,
  FollowPlayer,
  RunToMissionNpc,
  RunToDest,
  Finish
};

// The duel adds the way to its own state.
RoutingState<Cowboy>& GlobalPlayerState();

struct Init final : SharedState<Init, Cowboy> {};
using WalkRandom = Forwarding<Cowboy, CommonWalkRandom>;
using BeControlled = Forwarding<Cowboy, CommonBeControlled>;
using BeHit = Forwarding<Cowboy, CommonBeHit>;
using EnemyGunShoot = Forwarding<Cowboy, CommonGunShoot>;

// The escort. He waits facing the user until the mission has him follow, run to a point, or run to
// the man who expects him, which he reports.
struct FollowPlayerToDest final : SharedState<FollowPlayerToDest, Cowboy> {
  void Enter(Cowboy& cowboy) const override;
  void Execute(Cowboy& cowboy) const override;
  bool OnMessage(Cowboy& cowboy, const Telegram& telegram) const override;
};

struct Die final : Dying<Die, Cowboy> {
  void Enter(Cowboy& cowboy) const override;
  void Execute(Cowboy& cowboy) const override;
};

}  // namespace CowboyStates

class Cowboy final : public Kind<Cowboy> {
 public:
  Cowboy(PlayerBaseType type, Player& body, const State<Cowboy>* initialState)
      : Kind(*this, type, body, initialState, CowboyStates::GlobalPlayerState()) {}

  CowboyStates::DieStates m_sCurrentDieStates{};
  CowboyStates::FollowPlayerToDestStates m_sCurFollowPlayerStates{};
  Ref<Player> tempPlayer;  // whom the escort runs to
  Vec3 destination{0};     // or else where
};

}  // namespace dw
