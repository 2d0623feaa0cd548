// A place for one in-game display ad: a node in the 3D scene, or inside a window, that takes the
// ready ad of its name from the inventory, hangs it below itself in an authored pose, and swaps it
// for a fresh one when the inventory's replacement rule says so. It owns the ad it took.
//
//   {"name": "Board", "components": {"ImmersiveAdAnchor": {"adName": "scene_board", "adScale": 3}}}
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adlib/ad_inventory.h"
#include "adlib/in_game_ad_mgr.h"
#include "engine/base/signal.h"
#include "engine/render/material.h"

namespace dw {

class Camera;
class ImmersiveAdAlphaSourceBehaviour;

class ImmersiveAdAnchor final : public ImmersiveAdHolder, public IImmersiveAdEventReceiver {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<ads::DisplayAd>& Ad() const { return ad_; }
  bool HasAd() const { return ad_ != nullptr; }
  Node* AdObject() const { return adTransform_.Get(); }
  bool IsShowing() const { return HasAd() && IsRunning(); }
  bool IsAdValid();

  bool Refresh();
  bool TryTakeAndShow();
  bool TryReplaceIfNeeded(bool isNextShow);
  void HideShowingAd() { DestroyOwnedAd(); }
  void DestroyOwnedAd();
  void BindAndShow(std::shared_ptr<ads::DisplayAd> ad);

  void OnAdImpression() override;
  void OnAdClicked() override;
  void OnAdPaidEvent(const std::optional<ads::AdValue>& value) override;

  void HideShownAds() override { DestroyOwnedAd(); }

  float ShowSeconds() const { return showSeconds_; }

  std::string adName;
  float adScale = 1;
  Vec3 adLocalPosition{0};
  Vec3 adLocalEulerAngles{0};
  float childLocalZOffset = 0.0002f;
  bool takeWhenEnabled = true;
  float waitPollInterval = 0.5f;
  std::string adLayerName;
  Ref<Camera> measureCamera;
  MaterialPtr adDisplayMaterial;
  Ref<ImmersiveAdAlphaSourceBehaviour> alphaSource;
  bool syncAlphaToChildren = false;

  Signal<> onAdImpression;
  Signal<> onAdClicked;
  Signal<const std::optional<ads::AdValue>&> onAdPaidEvent;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void ApplyOwnMeasureCamera();
  void CacheAdTransform();
  void ApplyAdLocalTransform();
  void EnforceAdLocalTransform();
  void ApplyAdMaterial();
  void ApplyAdLayer();
  void ApplyChildLocalZOffset();
  void CacheAdMaterial();
  void ApplyAlpha();

  std::shared_ptr<ads::DisplayAd> ad_;
  Ref<Node> adTransform_;
  float waitTimer_ = 0;
  MaterialPtr adMaterial_;
  std::vector<MaterialPtr> adAlphaMaterials_;
  float lastAppliedAlpha_ = -1;
  double shownAtRealtime_ = -1;
  float showSeconds_ = 0;
  bool clicked_ = false;
};

}  // namespace dw
