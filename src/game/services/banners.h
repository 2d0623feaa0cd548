#pragma once

#include "game/services/service.h"

namespace dw::services {

// Tells the main menu and the HUD, whose ads make room, what comes and goes above them.
class BannerService : public Service<BannerService> {
 public:
  virtual void OnOverlayShow() = 0;
  virtual void OnOverlayHide() = 0;
  // The HUD skips its next ad, because another window is about to open.
  virtual void DelayRecoverAdOnce() = 0;
  virtual void OnLoadingHidden() = 0;
};

inline BannerService& Banners() { return BannerService::Get(); }

}  // namespace dw::services
