#include "app/wiring.h"

#include "app/idle_services.h"
#include "game/device/components.h"
#include "game/device/scene_download.h"
#include "game/world/components.h"
#include "platform/host/host_sheets.h"

namespace dw {

void WireGame(const Settings& settings) {
  RegisterHostComponents();
  RegisterDeviceComponents();
  RegisterWorldComponents();

  ProvideIdleServices();

  GameSceneDownload::ServerURL = settings.sceneBundleUrl;
}

}  // namespace dw
