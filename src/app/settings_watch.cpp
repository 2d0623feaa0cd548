/*
 * Compares the settings file's modification time with the last one seen and, when it differs,
 * loads the file and calls back with the result. A node kept across scene loads carries a Poller,
 * whose updates call Look. The Poller holds a plain pointer to the watch, so the destructor
 * destroys the node.
 */
#include "app/settings_watch.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace dw {
namespace {

constexpr double kSecondsBetweenLooks = 1;

}  // namespace

// Looks on real time, also while play is frozen.
class SettingsWatch::Poller final : public Component {
 public:
  SettingsWatch* watch = nullptr;

 private:
  void OnUpdate() override {
    if (watch) watch->Look();
  }
};

// Stamp() reads file_, which is set first because the class declares it first. Taking the stamp
// here keeps the file's present state from counting as a change.
SettingsWatch::SettingsWatch(std::filesystem::path file, Changed changed)
    : file_(std::move(file)), changed_(std::move(changed)), stamp_(Stamp()) {
  Node& node = Node::Create("SettingsWatch");
  Scene::KeepAcrossLoads(node);
  poller_ = &node.Add<Poller>();
  poller_->watch = this;
}

SettingsWatch::~SettingsWatch() {
  if (poller_) Destroy(&poller_->GetNode());
}

std::filesystem::file_time_type SettingsWatch::Stamp() const {
  std::error_code failed;
  const auto stamp = std::filesystem::last_write_time(file_, failed);
  // An absent file has a stamp of its own, so its removal counts as a change.
  return failed ? std::filesystem::file_time_type::min() : stamp;
}

void SettingsWatch::Look() {
  if (Time::Real() < nextLook_) return;
  nextLook_ = Time::Real() + kSecondsBetweenLooks;
  const auto stamp = Stamp();
  if (stamp == stamp_) return;
  // Noted before loading, so a file with a mistake is logged once for each change, not at every
  // look.
  stamp_ = stamp;
  try {
    changed_(Settings::Load(file_));
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
}

}  // namespace dw
