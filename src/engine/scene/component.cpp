/*
 * Steps a component through its life: Wake creates it, UpdateRunning enables or disables it,
 * Retire ends it. Each sets its flag before it calls back, so a callback that leads here again
 * does not repeat the step.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace dw {

std::string Component::Description() const {
  return fmt::format("{} on '{}'", TypeName(typeid(*this)), node_->Path());
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

RunningRoutine Component::StartRoutine(Routine routine, std::string_view name) {
  if (retired_ || !node_->IsLive()) {
    LogWarning("{} cannot start a routine while it is inactive", Description());
    return {};
  }
  hasRoutines_ = true;
  return routines::Start(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) { routines::Stop(*this, name); }

void Component::StopAllRoutines() {
  // Nothing is to be stopped if none was started since the last call.
  if (std::exchange(hasRoutines_, false)) routines::StopAll(*this);
}

void Component::Wake() {
  if (created_ || retired_ || !node_->IsLive()) return;
  created_ = true;
  Call(&Component::OnCreate);
}

void Component::UpdateRunning() {
  const bool shouldRun = created_ && enabled_ && !retired_ && node_->IsLive();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) Scene::Schedule(*this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  StopAllRoutines();
  // `retired_` is already set, so this disables a running component, and OnDisable comes before
  // OnDestroy.
  UpdateRunning();
  if (created_) Call(&Component::OnDestroy);
}

}  // namespace dw
