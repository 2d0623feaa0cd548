// Canvas ads shown as overlays: one slot a name, each with a host rectangle on the ad canvas that
// the ad is hung in, laid out and shown. The manager keeps one live ad a slot, hides it on Close
// (or destroys it, for a name that holds its ad until closed), and swaps it by the inventory's
// replacement rule. The layouts fit one overlay ad into its host beside its close button.
//
//   ImmersiveOverlayMgr::Instance()->Show("banner", {.scale = 0.5f});
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adlib/ad_inventory.h"
#include "adlib/in_game_ad_mgr.h"

namespace dw {

class CanvasRect;

struct OverlaySlot {
  void Describe(Fields& fields);

  std::string adName;
  Ref<CanvasRect> host;
  Vec2 adAnchorMin{0.5f};
  Vec2 adAnchorMax{0.5f};
  Vec2 adPivot{0.5f};
  Vec3 adAnchoredPosition{0};
  float adScale = 1;
};

struct OverlayShowParams {
  std::optional<float> scale;
  std::optional<Vec2> anchorMin;
  std::optional<Vec2> anchorMax;
  std::optional<Vec2> pivot;
  std::optional<Vec3> anchoredPosition;
};

class ImmersiveOverlayMgr final : public ImmersiveAdHolder {
 public:
  static constexpr float kAdReferenceSize = 300;

  ImmersiveOverlayMgr();
  ~ImmersiveOverlayMgr() override;

  static ImmersiveOverlayMgr* Instance();
  static float ScaleForTargetSize(float targetSize) {
    return targetSize <= 0 ? 1 : targetSize / kAdReferenceSize;
  }

  void Describe(Fields& fields) override;

  bool Show(const std::string& adName, const OverlayShowParams& layout = {});
  bool Show(const std::string& adName, float scale) { return Show(adName, {.scale = scale}); }
  void Close(const std::string& adName);
  void CloseAll();
  bool IsReady(const std::string& adName);
  bool IsShowing(const std::string& adName) const;
  bool TrySetShowingScale(const std::string& adName, float scale);
  bool TryGetAdAspectRatio(const std::string& adName, float& ratio);
  CanvasRect* TryGetAdRectTransform(const std::string& adName);
  // The first slot of that name that has a host, in the authored order.
  OverlaySlot* FindSlot(const std::string& adName);
  // The ad held for that name, for tests and the debug overlay.
  std::shared_ptr<ads::DisplayAd> HeldAd(const std::string& adName) const;

  void HideShownAds() override { CloseAll(); }
  bool IsOverlay() const override { return true; }

  std::vector<OverlaySlot> slots;

 private:
  struct Runtime;
  class Receiver;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  OverlaySlot* SlotFor(std::string_view adName);
  bool Present(OverlaySlot& slot, Runtime& runtime);
  void DestroyAd(Runtime& runtime);
  void EnsureReceiver(const std::string& adName, Runtime& runtime);
  Node* FindAdGo(const OverlaySlot& slot) const;
  bool HoldsUntilClose(const std::string& adName) const;

  std::map<std::string, size_t, std::less<>> slotsByName_;  // into `slots`
  std::map<std::string, std::unique_ptr<Runtime>, std::less<>> runtimes_;
  bool registered_ = false;
};

// Fills the host with the interstitial's ad, leaving room on each side (or above and below, on a
// portrait screen) for the close button.
class ImmersiveInterstitialOverlayLayout {
 public:
  static constexpr float kDefaultRefWidth = 800;
  static constexpr float kDefaultRefHeight = 480;

  void Describe(Fields& fields);

  bool TryShow(float refWidth, float refHeight);
  bool TryRelayoutIfNeeded();
  void Close();
  void Reset();

  std::string adName = "overlay_interstitial";
  float closeMarginHorizontal = 80;
  float closeMarginVertical = 80;
  float portraitSafeTopOffset = 0;

  float LastDisplayWidth = 0;
  float LastDisplayHeight = 0;
  float LastHostWidth = 0;
  float LastHostHeight = 0;
  float LastAnchoredOffsetY = 0;

 private:
  bool Apply(bool firstShow);

  float appliedAspect_ = -1;
  float refWidth_ = kDefaultRefWidth;
  float refHeight_ = kDefaultRefHeight;
};

// Fills the room above a bottom bar with an ad.
class ImmersiveLoadingOverlayLayout {
 public:
  static constexpr float kDefaultRefWidth = 800;
  static constexpr float kDefaultRefHeight = 480;

  void Describe(Fields& fields);

  bool TryShow(float refWidth, float refHeight);
  bool TryRelayoutIfNeeded();
  void Close();
  void Reset();

  std::string adName = "overlay_loading";
  float bottomBarHeight = 110;
  float adMarginHorizontal = 8;
  float portraitSafeTopOffset = 0;

 private:
  bool Apply(bool firstShow);

  float appliedAspect_ = -1;
  float refWidth_ = kDefaultRefWidth;
  float refHeight_ = kDefaultRefHeight;
};

}  // namespace dw
