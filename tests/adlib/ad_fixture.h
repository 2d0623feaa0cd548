// The ad library on the desktop's stand-in network, with posters for the aspects a test names.
#pragma once

#include <string>
#include <vector>

#include "adlib/ad_inventory.h"
#include "adlib/in_game_ad_mgr.h"
#include "engine/scene/node.h"
#include "platform/ads_sdk/desktop_ads_sdk.h"
#include "support/support.h"

namespace dw::test {

ImmersiveAdConfig AdConfig(std::string name, ImmersiveAdType type = ImmersiveAdType::UI_CANVAS,
                           std::vector<ImmersiveAdAspectRatioPreset> aspects = {},
                           ImmersiveAspectLoadMode mode = ImmersiveAspectLoadMode::None);

// Posters for these "WxH" sizes; the fixture's network sees no others, not even the shipped ones.
void AddPosters(const std::vector<std::string>& sizes);

class AdLibrary {
 public:
  // The library's objects, not yet live, so that a test may set their fields first.
  explicit AdLibrary(std::vector<ImmersiveAdConfig> configs);
  ~AdLibrary();

  // Brings them to life, starts the facade and waits until the manager is initialised.
  void Start();
  // Until every configured name has a ready ad, or it is clear that some never will.
  [[nodiscard]] bool WaitReady(const std::string& name, double seconds = 5);

  ads::DesktopAdsSdk sdk;
  Node& root;
  ImmersiveInGameAdMgr& manager;
  ImmersiveAdInventory& inventory;
};

}  // namespace dw::test
