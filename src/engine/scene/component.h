#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/fault.h"
#include "engine/base/fields.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace dw {

class Node;

// The passes of a frame in which components are called, in their order.
enum class Pass { FixedUpdate, Update, Animate, LateUpdate };

// A piece of behaviour on a node. Its constructor only sets defaults; work begins in OnCreate, when
// its fields have been read. What a callback throws is a fault (see fault.h).
class Component : public Referable {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  Node& GetNode() const { return *node_; }
  // Its type and the path of its node, for messages.
  std::string Description() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on a live node: the time between OnEnable and OnDisable.
  bool IsRunning() const { return running_; }

  // The fields that templates set and deep copies take over.
  virtual void Describe(Fields&) {}

  // Does nothing on a node that is not live. Disabling a component leaves its routines running.
  RunningRoutine StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutines(std::string_view name);
  void StopAllRoutines();

 protected:
  // Once, inside the call that first makes its node live, whether or not it is enabled. All the
  // components that wake together are created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, after it first runs and before its first per-frame call.
  virtual void OnStart() {}
  // On deactivation its node already reads as inactive.
  virtual void OnDisable() {}
  // Only if it was created. References to it and its tree still hold during the call.
  virtual void OnDestroy() {}

  // These three reach every component on a live node.
  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnQuit() {}

  // In a deep copy, after the described fields were copied and before OnCreate: takes over what
  // Describe does not cover. `copies.CopyOf` maps references into the new tree.
  virtual void OnCopied(const Component& /*original*/, FieldContext& /*copies*/) {}

 private:
  friend class Node;
  friend class Scene;

  // The per-frame calls. They are private because a component that does not override one is taken
  // off that pass at the first call, and costs nothing afterwards.
  virtual void OnFixedUpdate() { Leave(Pass::FixedUpdate); }  // every Time::kFixedStep
  virtual void OnUpdate() { Leave(Pass::Update); }            // also at time scale 0
  virtual void OnAnimate() { Leave(Pass::Animate); }          // for clip players
  virtual void OnLateUpdate() { Leave(Pass::LateUpdate); }

  static uint8_t Bit(Pass pass) { return 1 << static_cast<int>(pass); }
  void Leave(Pass pass) { unusedPasses_ |= Bit(pass); }

  template <class... Args>
  void Call(void (Component::*callback)(Args...), Args... args) {
    Guarded([this] { return Description(); }, [&] { (this->*callback)(args...); });
  }
  void Wake();
  void UpdateRunning();
  void Retire();

  Node* node_ = nullptr;
  Factory factory_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool retired_ = false;
  bool hasRoutines_ = false;
  uint8_t listedPasses_ = 0;
  uint8_t unusedPasses_ = 0;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace dw
