/*
 * Turns a configuration name into an ad overlay placed on its host, and keeps the nodes of the ad
 * screens fitted to the display. AdsPlayMgr adjusts its configurations to the screen's shape at
 * start; Show then looks one up, finds the overlay slot with the same ad name and passes it the
 * anchor, pivot and shift. The adaptors further down are independent of it: they rescale their own
 * nodes at start and on each ScreenResized signal.
 */
#include "game/ads/ads_play_mgr.h"

#include <algorithm>

#include "adlib/screen_overlay.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/overlay/widgets/screen_adaptors.h"

namespace dw {
namespace {

struct Fit {
  Vec2 offset;
  float scale;
};

// The HUD's ad and the mini-games' ads by screen shape: narrow, 16:9, 18:9, 19.5:9, wider.
int WideBand(float r) {
  // The result indexes the five-entry tables in AdjustParams, so it has to stay within 0 to 4. A
  // screen of 1920 by 1080 has 1.78 and gives 1; 2340 by 1080 has 2.17 and gives 3.
  if (r < 1.66f) return 0;
  if (r < 1.8f) return 1;
  if (r < 1.9f) return 2;
  if (r < 2.2f) return 3;
  return 4;
}

}  // namespace

void AdsPosConfig::Describe(Fields& fields) {
  fields("configName", configName)("adName", adName)("anchor", anchor)("boundsAlign", boundsAlign)(
      "offset", offset)("scale", scale);
}

void AdsPlayMgr::Describe(Fields& fields) {
  fields("immersiveOverlayMgr", immersiveOverlayMgr)("configs", configs);
}

// x runs from left to right and y from bottom to top, so TopLeft is (0, 1). A value outside the
// enumeration falls back to the centre.
Vec2 AdsPlayMgr::ToVector(AdsAlign align) {
  switch (align) {
    case AdsAlign::TopLeft:
      return {0, 1};
    case AdsAlign::Top:
      return {0.5f, 1};
    case AdsAlign::TopRight:
      return {1, 1};
    case AdsAlign::Left:
      return {0, 0.5f};
    case AdsAlign::Center:
      return {0.5f, 0.5f};
    case AdsAlign::Right:
      return {1, 0.5f};
    case AdsAlign::BottomLeft:
      return {0, 0};
    case AdsAlign::Bottom:
      return {0.5f, 0};
    case AdsAlign::BottomRight:
      return {1, 0};
  }
  return {0.5f, 0.5f};
}

void AdsPlayMgr::OnStart() {
  // A fit made through AdjustParams before the start is kept.
  if (adjusted_) return;
  const Vec2 screen = Ui::ToPixels(Ui::ScreenRect().Size());
  // A screen without height gives 0, the narrowest band, instead of a division by zero.
  AdjustParams(screen.y > 0 ? screen.x / screen.y : 0);
}

// Writes into the configurations alone, so an ad already on screen keeps its place until the next
// Show. Names not handled below keep their authored values.
void AdsPlayMgr::AdjustParams(float r) {
  adjusted_ = true;
  LogError("aspectRatio:{}", r);
  static constexpr Fit kPlaying[] = {{{-0.19f, -0.11f}, 0.4f},
                                     {{-0.19f, -0.11f}, 0.52f},
                                     {{-0.19f, -0.11f}, 0.55f},
                                     {{-0.18f, -0.11f}, 0.57f},
                                     {{-0.17f, -0.11f}, 0.6f}};
  static constexpr float kQuickDraw[] = {0.4f, 0.52f, 0.55f, 0.55f, 0.55f};
  static constexpr float kRiding[] = {0.4f, 0.52f, 0.55f, 0.55f, 0.6f};
  const int band = WideBand(r);
  // The game-over and the table games change at a threshold of their own.
  const bool wide = r >= 1.6645833f;
  for (AdsPosConfig& config : configs) {
    const std::string& name = config.configName;
    if (name == "ad_ui_mainloading" || name == "ad_ui_playloading" || name == "ad_ui_main") {
      continue;
    }
    if (name == "ad_ui_playing") {
      // At a ratio of 2.17 the band is 3, which gives the shift (-0.18, -0.11) and the scale 0.57.
      config.offset = kPlaying[band].offset;
      config.scale = kPlaying[band].scale;
    } else if (name == "ad_mini_quickdraw") {
      config.offset = {-0.02f, 0};
      config.scale = kQuickDraw[band];
    } else if (name == "ad_mini_horse" || name == "ad_mini_shoot") {
      config.scale = kRiding[band];
    } else if (name == "ad_ui_smallgame_over") {
      // The threshold lies just above the first band's limit of 1.66: a ratio of 1.662 is in band
      // 1 but not yet wide here, so the scale is 0.4.
      config.scale = wide ? 0.58f : 0.4f;
    } else if (name == "ad_mini_dart" || name == "ad_mini_21") {
      config.scale = wide ? 0.45f : 0.35f;
    }
  }
}

// The first match wins, and an empty name matches nothing. The pointer leads into the vector, so
// it must not be kept across a change to configs.
AdsPosConfig* AdsPlayMgr::GetConfig(const std::string& configName) {
  if (configName.empty()) return nullptr;
  for (AdsPosConfig& config : configs) {
    if (config.configName == configName) return &config;
  }
  return nullptr;
}

std::vector<std::string> AdsPlayMgr::GetDistinctAdNames() const {
  std::vector<std::string> names;
  for (const AdsPosConfig& config : configs) {
    if (!config.adName.empty() && std::ranges::find(names, config.adName) == names.end()) {
      names.push_back(config.adName);
    }
  }
  return names;
}

bool AdsPlayMgr::Show(const std::string& configName) {
  const AdsPosConfig* config = GetConfig(configName);
  if (!config) {
    LogError("[AdsPlayMgr] 未找到配置: {}", configName);
    return false;
  }
  if (!immersiveOverlayMgr) {
    LogError("[AdsPlayMgr] immersiveOverlayMgr 未设置");
    return false;
  }
  OverlaySlot* slot = nullptr;
  for (OverlaySlot& candidate : immersiveOverlayMgr->slots) {
    if (candidate.adName == config->adName) {
      slot = &candidate;
      break;
    }
  }
  if (!slot) {
    LogError("[AdsPlayMgr] slots 中未找到 adName: {}", config->adName);
    return false;
  }
  // Set ahead of the check for an ad already showing, so a repeated call still hands the slot a
  // changed scale, though not a changed position.
  slot->adScale = config->scale;
  // Without a host the size is 0 and so is the shift. On a host of 1920 by 1080 the shift (-0.19,
  // -0.11) becomes (-364.8, -118.8).
  const Vec2 host = slot->host ? slot->host->Size() : Vec2(0);
  const Vec2 anchor = ToVector(config->anchor);
  const OverlayShowParams params{
      .anchorMin = anchor,
      .anchorMax = anchor,
      .pivot = ToVector(config->boundsAlign),
      .anchoredPosition = Vec3(host.x * config->offset.x, host.y * config->offset.y, 0),
  };
  // Both must hold: another configuration of the same ad has its own place and must go through,
  // and an ad closed since then must be shown again.
  if (showingConfigName == configName && immersiveOverlayMgr->IsShowing(config->adName)) {
    LogError("[AdsPlayMgr] Show: {} 已经在显示中", configName);
    return true;
  }
  // Kept even if the show below fails; the check above also asks IsShowing, so the next call still
  // tries.
  showingConfigName = configName;
  return immersiveOverlayMgr->Show(config->adName, params);
}

void AdsPlayMgr::Close(const std::string& configName) {
  const AdsPosConfig* config = GetConfig(configName);
  if (config && immersiveOverlayMgr) immersiveOverlayMgr->Close(config->adName);
}

}  // namespace dw

namespace dw {

void TopAdPanel::OnCreate() {
  Ui::ScreenResized().Connect(*this, [] { DeviceUtil::updateByScreenResize(); });
}

void FullScreenAdaptor::OnStart() {
  // The signal reports changes alone, so the first fit is made by hand.
  Resize();
  Ui::ScreenResized().Connect(*this, &FullScreenAdaptor::Resize);
}

void FullScreenAdaptor::Resize() {
  Node& node = GetNode();
  const float z = node.LocalScale().z;
  if (keepAspectRatio) {
    // The larger factor on both axes keeps the shape and still covers the screen: 1.2 and 1 give
    // 1.2 by 1.2.
    const float larger = std::max(DeviceUtil::adjustScaleX, DeviceUtil::adjustScaleY);
    node.SetLocalScale({larger, larger, z});
  } else {
    node.SetLocalScale({DeviceUtil::adjustScaleX, 1, z});
  }
}

void ReAdapterScreen::Describe(Fields& fields) {
  fields("isSnapWidth", isSnapWidth)("isSnapHeight", isSnapHeight);
}

void ReAdapterScreen::OnStart() {
  // Has Resize take the node's scale at start as the original, whatever the flag held before.
  initedOriginScale = false;
  Resize();
  Ui::ScreenResized().Connect(*this, &ReAdapterScreen::Resize);
}

void ReAdapterScreen::Resize() {
  Node& node = GetNode();
  if (!initedOriginScale) {
    originScale = node.LocalScale();
    initedOriginScale = true;
  }
  // The world scale includes the node's own, so the original goes back first; otherwise the
  // previous correction would be measured as part of the parent's stretch.
  node.SetLocalScale(originScale);
  const Vec3 world = node.WorldScale();
  Vec3 local = originScale;
  // The longer side is cut down to the shorter. With an original scale of 1 and a world scale of
  // (1, 1.25), y becomes 0.8 and both sides measure 1. Each direction needs its own flag.
  if (world.x < world.y && isSnapHeight) {
    local.y = world.x / world.y * originScale.y;
  } else if (world.x > world.y && isSnapWidth) {
    local.x = world.y / world.x * originScale.x;
  }
  node.SetLocalScale(local);
}

}  // namespace dw
