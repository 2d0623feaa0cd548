#pragma once

#include "game/core/telegram.h"

namespace dw {

// A state is shared by all owners and keeps no data: sub-steps and timers live in the owner.
template <class Owner>
class State {
 public:
  virtual void Enter(Owner&) const {}
  virtual void Exit(Owner&) const {}
  virtual void Execute(Owner&) const {}
  // Whether it handled the message.
  virtual bool OnMessage(Owner&, const Telegram&) const { return false; }

 protected:
  ~State() = default;
};

// The base of a concrete state, which gives it its one instance:
//   struct Idle final : SharedState<Idle, Horse> { void Enter(Horse& horse) const override; };
template <class Concrete, class Owner>
class SharedState : public State<Owner> {
 public:
  static const State<Owner>* Instance() {
    static const Concrete instance;
    return &instance;
  }
};

// Every operation may be re-entered from a state, so each reads the fields afresh after a call.
template <class Owner>
class StateMachine {
 public:
  using StatePtr = const State<Owner>*;

  explicit StateMachine(Owner& owner) : m_pOwner(owner) {}
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // The setters run no Enter and no Exit.
  void SetCurrentState(StatePtr state) { m_pCurrentState = state; }
  void SetPreviousState(StatePtr state) { m_pPreviousState = state; }
  void SetGlobalState(StatePtr state) { m_pGlobalState = state; }
  StatePtr GetCurrentState() const { return m_pCurrentState; }
  StatePtr GetPreState() const { return m_pPreviousState; }
  StatePtr GetGlobalState() const { return m_pGlobalState; }
  bool IsInState(StatePtr state) const { return m_pCurrentState == state; }
  bool IsPreState(StatePtr state) const { return m_pPreviousState == state; }

  void Update() {
    if (m_pGlobalState) m_pGlobalState->Execute(m_pOwner);
    if (m_pCurrentState) m_pCurrentState->Execute(m_pOwner);
  }

  // The global state hears only what the current one declines.
  bool HandleMessage(const Telegram& telegram) {
    if (m_pCurrentState && m_pCurrentState->OnMessage(m_pOwner, telegram)) return true;
    return m_pGlobalState && m_pGlobalState->OnMessage(m_pOwner, telegram);
  }

  // Null is ignored. A change to the current state leaves it and enters it again.
  void ChangeState(StatePtr state) {
    if (!state) return;
    ExitState();
    m_pCurrentState = state;
    state->Enter(m_pOwner);
  }

  void RevertToPreviousState() { ChangeState(m_pPreviousState); }

  // Starts over in `state`, without leaving the current one.
  void InitState(StatePtr state) {
    m_pCurrentState = state;
    if (state) state->Enter(m_pOwner);
    m_pPreviousState = nullptr;
  }

  void ExitState() {
    m_pPreviousState = m_pCurrentState;
    if (m_pCurrentState) m_pCurrentState->Exit(m_pOwner);
    m_pCurrentState = nullptr;
  }

 private:
  Owner& m_pOwner;
  StatePtr m_pCurrentState = nullptr;
  StatePtr m_pPreviousState = nullptr;
  StatePtr m_pGlobalState = nullptr;
};

}  // namespace dw
