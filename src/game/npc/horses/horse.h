// The logic of every horse that holds no post: the user's, an outlaw's, one that a mission has
// lost, and the one that the groom leads away. It idles, carries a rider and passes its hits on to
// him, walks to the stable when told, and dies.
#pragma once

#include "game/npc/common/kind.h"

namespace dw {

class Horse;

namespace HorseStates {

enum class DieStates { Init, PlayingDieAnimation, HasDisappeared };
enum class WalkToStableStates { Init, Walking, Reached };
// Only the first is used: a ridden horse has nothing to step through.
enum class BeingRidingStates { Init, Riding, BeHiting };

const RoutingState<Horse>& GlobalPlayerState();

struct Init final : SharedState<Init, Horse> {};

struct Idle final : SharedState<Idle, Horse> {
  void Enter(Horse& horse) const override;
};

struct BeingRiding final : SharedState<BeingRiding, Horse> {
  void Enter(Horse& horse) const override;
  bool OnMessage(Horse& horse, const Telegram& telegram) const override;
};

struct WalkToStable final : SharedState<WalkToStable, Horse> {
  void Enter(Horse& horse) const override;
  void Execute(Horse& horse) const override;
  bool OnMessage(Horse& horse, const Telegram& telegram) const override;
};

struct Die final : Dying<Die, Horse> {
  void Enter(Horse& horse) const override;
  void Execute(Horse& horse) const override;
};

}  // namespace HorseStates

class Horse final : public Kind<Horse> {
 public:
  Horse(PlayerBaseType type, Player& body, const State<Horse>* initialState)
      : Kind(*this, type, body, initialState, HorseStates::GlobalPlayerState()) {}

  HorseStates::DieStates m_sCurrentHorseDieStates{};
  HorseStates::WalkToStableStates m_sCurWalkToStableStates{};
  HorseStates::BeingRidingStates m_sCurBeingRidingStates{};
};

}  // namespace dw
