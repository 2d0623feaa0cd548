// The pattern that every kind of character follows: a logic with a machine of its own, a table of
// commands as the global state, and states that either do the work or hand it to a shared
// behaviour.
//
//   class Horse final : public Kind<Horse> { ... };
//   using WalkRandom = Forwarding<Horse, CommonWalkRandom>;
//   struct Die final : Dying<Die, Horse> { ... };
#pragma once

#include "game/characters/logic/player_base.h"
#include "game/core/routing_state.h"

namespace dw {

template <class Self>
class Kind : public PlayerBase {
 public:
  StateMachine<Self>& GetFSM() { return m_pStateMachine; }

  bool HandleMessage(const Telegram& telegram) override {
    return m_pStateMachine.HandleMessage(telegram);
  }
  void MyUpdate() override { m_pStateMachine.Update(); }
  void RecoverPreviousState() override { m_pStateMachine.RevertToPreviousState(); }

 protected:
  // The initial state only waits for the first command, and so is not entered.
  Kind(Self& self, PlayerBaseType type, Player& body, const State<Self>* initialState,
       const State<Self>& globalState)
      : PlayerBase(type, body), m_pStateMachine(self) {
    m_pStateMachine.SetCurrentState(initialState);
    m_pStateMachine.SetPreviousState(initialState);
    m_pStateMachine.SetGlobalState(&globalState);
  }

 private:
  StateMachine<Self> m_pStateMachine;
};

// The state that sends this is left at once, and the rest of its step still runs.
inline void TellSelf(const PlayerBase& logic, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(logic.ID(), logic.ID(), message);
}

// A kind's state that runs a shared behaviour in the character's sub-machine.
template <class Owner, class Behaviour>
struct Forwarding final : SharedState<Forwarding<Owner, Behaviour>, Owner> {
  void Enter(Owner& owner) const override {
    owner.GetSubFSM().SetCurrentState(Behaviour::Instance());
    Behaviour::Instance()->Enter(owner);
  }
  void Execute(Owner& owner) const override { owner.GetSubFSM().Update(); }
  void Exit(Owner& owner) const override { Behaviour::Instance()->Exit(owner); }
  bool OnMessage(Owner& owner, const Telegram& telegram) const override {
    return owner.GetSubFSM().HandleMessage(telegram);
  }
};

// The base of a kind's death. It swallows every message, so that no late command raises the dead.
template <class Concrete, class Owner>
struct Dying : SharedState<Concrete, Owner> {
  bool OnMessage(Owner&, const Telegram&) const final { return true; }
};

}  // namespace dw
