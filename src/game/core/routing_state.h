#pragma once

#include <map>

#include "game/core/state_machine.h"

namespace dw {

// A global state that is nothing but a table: each message in it changes the owner's machine to a
// state. A higher folder that brings a state of its own adds the way to it at start-up.
template <class Owner>
class RoutingState final : public State<Owner> {
 public:
  using Routes = std::map<FSMMessageType, const State<Owner>*>;

  RoutingState(std::initializer_list<typename Routes::value_type> routes) : routes_(routes) {}

  void Route(FSMMessageType message, const State<Owner>* state) { routes_[message] = state; }

  bool OnMessage(Owner& owner, const Telegram& telegram) const override {
    const auto route = routes_.find(telegram.msg);
    if (route == routes_.end()) return false;
    owner.GetFSM().ChangeState(route->second);
    return true;
  }

 private:
  Routes routes_;
};

}  // namespace dw
