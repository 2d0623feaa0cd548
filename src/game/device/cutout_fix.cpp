#include "game/device/cutout_fix.h"

#include "engine/base/log.h"
#include "platform/host/host.h"

namespace dw {
namespace {

// From this level on, windows reach into the cutout by default.
constexpr int kEdgeToEdgeApiLevel = 35;

void KeepOutOfCutout() {
  Host* host = Host::Current();
  if (!host) throw Error("there is no activity");
  LogError("sdkInt:{}", host->ApiLevel());
  if (host->ApiLevel() < kEdgeToEdgeApiLevel) return;
  LogError("CutoutFix posts its task");
  host->RunOnUiThread([host] { host->SetCutoutMode(Host::kNeverInCutout); });
}

}  // namespace

void CutoutFix::OnCreate() {
  LogError("CutoutFix awake");
  try {
    KeepOutOfCutout();
  } catch (const std::exception& error) {
    LogWarning("AndroidCutoutFix failed: {}", error.what());
  }
}

}  // namespace dw
