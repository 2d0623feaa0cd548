#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace dw {

// An event with any number of listeners. Each belongs to an owner and is dropped with it, so
// nobody has to unsubscribe. Listeners may connect and disconnect while being called.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  void Connect(const Referable& owner, Callback callback) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
  }

  template <class Owner, class Base>
  void Connect(Owner& owner, void (Base::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Disconnect(const Referable& owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == &owner) listener->owner = nullptr;
    }
  }

  // Calls those who were listening when it began, in the order in which they connected.
  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (listener->owner) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    Ref<const Referable> owner;
    Callback callback;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

// The owner of listeners for something that is not itself Referable.
class Lifetime final : public Referable {};

}  // namespace dw
