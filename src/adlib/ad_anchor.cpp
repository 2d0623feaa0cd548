/*
 * Fills a place in the scene with a display ad and keeps that ad posed, faded and fresh. While the
 * place is empty, OnEnable and a timed poll in OnUpdate try to take an ad; once it is filled,
 * OnUpdate counts the time shown and asks the inventory whether to replace it. Both routes end in
 * BindAndShow, which releases the old ad before it attaches, dresses and shows the new one.
 * DestroyOwnedAd is the single way out and resets all state tied to the ad. OnLateUpdate copies
 * the alpha source's value to the materials cached at binding.
 */
#include "adlib/ad_anchor.h"

#include <algorithm>
#include <limits>

#include "adlib/ad_hooks.h"
#include "adlib/native_ad_release.h"
#include "adlib/pellarkit_ads.h"
#include "adlib/texts.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace dw {
namespace {

// Compared with squared lengths, so 1e-10 allows a difference of 1e-5 in position or scale.
constexpr float kPoseEpsilon = 1e-10f;
// For unit quaternions the dot product is the cosine of half the angle between them, so this
// allows a turn of about 0.16 degrees.
constexpr float kRotationDot = 0.999999f;

bool StartsWithAdPrefix(const Node& node) {
  return node.Name().starts_with(ads::DisplayAd::kObjectPrefix);
}

// Starts with a space so that it can be appended directly to a log line, and is empty when there
// is no value.
std::string ValueText(const std::optional<ads::AdValue>& value) {
  if (!value) return {};
  return fmt::format(" {} {} {}", value->currencyCode, value->micros, EnumName(value->precision));
}

}  // namespace

// The tolerance is a millionth of the larger magnitude: near 0.5 it is 5e-7. The tiny floor
// matters for two zeros, because the strict comparison would otherwise call them different.
bool ApproximatelyEqual(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

void ImmersiveAdAnchor::Describe(Fields& fields) {
  fields("adName", adName)("adScale", adScale)("adLocalPosition", adLocalPosition)(
      "adLocalEulerAngles", adLocalEulerAngles)("childLocalZOffset", childLocalZOffset)(
      "takeWhenEnabled", takeWhenEnabled)("waitPollInterval", waitPollInterval)(
      "adLayerName", adLayerName)("adDisplayMaterial", adDisplayMaterial)("syncAlphaToChildren",
                                                                          syncAlphaToChildren);
  // A scene's placer hands its boards the camera; a board in a window has no alpha of its own.
  fields.Optional("measureCamera", measureCamera).Optional("alphaSource", alphaSource);
}

// True for an ad already held as well as for one ready to be taken; it takes nothing itself.
bool ImmersiveAdAnchor::IsAdValid() {
  if (!PellarkitAds::AdsEnabled()) return false;
  if (HasAd()) return true;
  if (adName.empty()) return false;
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  return inventory && inventory->IsReady(adName);
}

// Refresh and TryTakeAndShow hand over to each other, but on opposite answers from HasAd, so they
// cannot loop. The result is true only when a new ad was bound; false can also mean that the
// present ad stays.
bool ImmersiveAdAnchor::Refresh() {
  if (!PellarkitAds::AdsEnabled()) return false;
  if (!HasAd()) return TryTakeAndShow();
  ApplyOwnMeasureCamera();
  return TryReplaceIfNeeded(true);
}

bool ImmersiveAdAnchor::TryTakeAndShow() {
  if (!PellarkitAds::AdsEnabled()) return false;
  if (HasAd()) return Refresh();
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  if (adName.empty() || !inventory) return false;
  std::shared_ptr<ads::DisplayAd> ad = inventory->Take(adName, this);
  if (!ad) return false;
  BindAndShow(std::move(ad));
  return true;
}

// The present ad is given up only once a fresh one is in hand; every earlier exit leaves it
// showing. Refresh passes true for isNextShow, the check in OnUpdate passes false.
bool ImmersiveAdAnchor::TryReplaceIfNeeded(bool isNextShow) {
  if (!PellarkitAds::AdsEnabled() || !HasAd() || adName.empty()) return false;
  ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
  if (!inventory ||
      !inventory->ShouldReplaceShowingAd(clicked_, shownAtRealtime_, isNextShow, showSeconds_) ||
      !inventory->IsReady(adName)) {
    return false;
  }
  std::shared_ptr<ads::DisplayAd> fresh = inventory->Take(adName, this);
  if (!fresh) return false;
  // BindAndShow clears the flag, so it is saved for the log line.
  const bool wasClicked = clicked_;
  BindAndShow(std::move(fresh));
  LogInfo("[ImmersiveAdAnchor] Replaced adName={} clicked={} isNextShow={}", adName,
          ad_texts::Bool(wasClicked), ad_texts::Bool(isNextShow));
  return true;
}

void ImmersiveAdAnchor::BindAndShow(std::shared_ptr<ads::DisplayAd> ad) {
  if (!ad) return;
  // Must come before ad_ is assigned, since it releases whatever ad_ holds.
  DestroyOwnedAd();
  ad_ = std::move(ad);
  clicked_ = false;
  // The ad has to hang below this node before CacheAdTransform looks for it among the children.
  ad_->SetParent(GetNode());
  ApplyOwnMeasureCamera();
  CacheAdTransform();
  ApplyAdLocalTransform();
  ApplyAdMaterial();
  ApplyAdLayer();
  ad_->Show();
  ApplyChildLocalZOffset();
  // Comes after ApplyAdMaterial, so that the materials collected for fading are the ones the ad is
  // shown with.
  CacheAdMaterial();
  if (ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance()) {
    manager->RegisterAd(&GetNode());
  }
  shownAtRealtime_ = Time::Real();
  showSeconds_ = 0;
  std::string line = "[ImmersiveAdAnchor] Show adName=" + adName;
  if (measureCamera) line += " camera=" + measureCamera->GetNode().Name();
  if (adDisplayMaterial) line += " material=" + adDisplayMaterial->Name();
  LogInfo("{}", line);
}

void ImmersiveAdAnchor::ApplyOwnMeasureCamera() {
  if (!measureCamera) return;
  if (ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance()) {
    manager->SetMeasureCamera(measureCamera.Get());
  }
}

// Searches from the last child back, so of two children with the ad prefix the later one is
// chosen. If none has the prefix, the last child stands in; with no children the reference stays
// empty.
void ImmersiveAdAnchor::CacheAdTransform() {
  adTransform_ = nullptr;
  const std::vector<Node*> children = GetNode().Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (StartsWithAdPrefix(**it)) {
      adTransform_ = *it;
      return;
    }
  }
  if (!children.empty()) adTransform_ = children.back();
}

void ImmersiveAdAnchor::ApplyAdLocalTransform() {
  // The ad's own local pose is all the network is told; the checks below keep a pose that is
  // already right from being written again.
  EnforceAdLocalTransform();
}

void ImmersiveAdAnchor::EnforceAdLocalTransform() {
  if (!adTransform_) return;
  Node& object = *adTransform_;
  const Vec3 wantedScale(adScale);
  const Quat wantedRotation = FromEuler(adLocalEulerAngles);
  Vec3 scale = object.LocalScale();
  Vec3 position = object.LocalPosition();
  Quat rotation = object.LocalRotation();
  if (glm::dot(scale - wantedScale, scale - wantedScale) >= kPoseEpsilon) scale = wantedScale;
  if (glm::dot(position - adLocalPosition, position - adLocalPosition) >= kPoseEpsilon) {
    position = adLocalPosition;
  }
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  if (std::abs(glm::dot(rotation, wantedRotation)) <= kRotationDot) rotation = wantedRotation;
  object.SetLocalPose(position, rotation, scale);
}

void ImmersiveAdAnchor::ApplyAdMaterial() {
  if (!adDisplayMaterial || !ad_) return;
  if (!ad_->SetMaterial(adDisplayMaterial)) {
    LogWarning("[ImmersiveAdAnchor] SetMaterial failed adName={} material={}", adName,
               adDisplayMaterial->Name());
  }
}

void ImmersiveAdAnchor::ApplyAdLayer() {
  if (adLayerName.empty()) return;
  int layer = 0;
  try {
    layer = LayerByName(adLayerName);
  } catch (const Error&) {
    // A layer name that cannot be resolved leaves the layers as they are and does not stop the ad
    // from showing.
    return;
  }
  // Covers every child of this node, not just the ad.
  for (Node* child : GetNode().Children()) child->SetLayerWithChildren(layer);
}

void ImmersiveAdAnchor::ApplyChildLocalZOffset() {
  try {
    ad_->SetDepthOffset(std::clamp(childLocalZOffset, 0.f, 1.f));
  } catch (const std::exception& error) {
    LogWarning("[ImmersiveAdAnchor] SetChildLocalZOffset failed adName={} {}", adName,
               error.what());
  }
}

// With syncAlphaToChildren every renderer below the ad takes part in fading, otherwise only the
// first one found. In that second case the search widens to the whole anchor when the ad's node
// has no renderer.
void ImmersiveAdAnchor::CacheAdMaterial() {
  adMaterial_ = nullptr;
  adAlphaMaterials_.clear();
  adAlphaMaterials_.reserve(4);
  // Lies outside the range of 0 to 1, so the first alpha read for a new ad is written and not
  // skipped as unchanged.
  lastAppliedAlpha_ = -1;
  Node& root = adTransform_ ? *adTransform_ : GetNode();
  const auto own = [](Renderer& renderer) {
    renderer.OwnMaterial();
    return renderer.SharedMaterial();
  };
  if (syncAlphaToChildren) {
    for (Renderer* renderer : root.GetAllInSubtree<Renderer>()) {
      adAlphaMaterials_.push_back(own(*renderer));
    }
    if (!adAlphaMaterials_.empty()) adMaterial_ = adAlphaMaterials_.front();
    return;
  }
  Renderer* first = root.GetInSubtree<Renderer>();
  if (!first && &root != &GetNode()) first = GetNode().GetInSubtree<Renderer>();
  if (!first) return;
  adMaterial_ = own(*first);
  adAlphaMaterials_.push_back(adMaterial_);
}

void ImmersiveAdAnchor::ApplyAlpha() {
  if (!alphaSource || adAlphaMaterials_.empty()) return;
  float alpha = 1;
  if (!alphaSource->TryGetAlpha(alpha)) return;
  if (ApproximatelyEqual(alpha, lastAppliedAlpha_)) return;
  lastAppliedAlpha_ = alpha;
  for (const MaterialPtr& material : adAlphaMaterials_) {
    // Materials without this property are passed over, and the others still fade.
    if (!material->Has("_Color")) continue;
    Colour colour = material->GetColour("_Color");
    colour.a = alpha;
    material->SetColour("_Color", colour);
  }
}

void ImmersiveAdAnchor::DestroyOwnedAd() {
  if (!ad_) return;
  // The ad is moved to a local and the state cleared before any outside call, so code that calls
  // back into this anchor finds it empty.
  std::shared_ptr<ads::DisplayAd> ad = std::move(ad_);
  ad_ = nullptr;
  adTransform_ = nullptr;
  adMaterial_ = nullptr;
  adAlphaMaterials_.clear();
  clicked_ = false;
  lastAppliedAlpha_ = -1;
  shownAtRealtime_ = -1;
  showSeconds_ = 0;
  if (ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance()) {
    manager->UnregisterAd(&GetNode());
  }
  if (ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance()) {
    // Told while the local still owns the ad; the next step gives that ownership away.
    inventory->NotifyAdDestroyed(ad.get());
  }
  try {
    ImmersiveNativeAdRelease::Destroy(std::move(ad));
  } catch (const std::exception& error) {
    LogWarning("[ImmersiveAdAnchor] Destroy: {}", error.what());
  }
}

void ImmersiveAdAnchor::OnEnable() {
  if (HasAd()) {
    Refresh();
  } else if (takeWhenEnabled) {
    TryTakeAndShow();
  }
}

void ImmersiveAdAnchor::OnUpdate() {
  if (HasAd()) {
    // Real time, and only for frames in which this component updates, so it can fall behind the
    // time elapsed since shownAtRealtime_.
    showSeconds_ += Time::RealDelta();
    TryReplaceIfNeeded(false);
    return;
  }
  // An interval of zero or less turns polling off and leaves the one attempt made in OnEnable. The
  // timer starts at zero, so the first update tries at once and later ones every waitPollInterval,
  // 0.5 seconds by default.
  if (!takeWhenEnabled || waitPollInterval <= 0) return;
  waitTimer_ -= Time::Delta();
  if (waitTimer_ > 0) return;
  waitTimer_ = waitPollInterval;
  TryTakeAndShow();
}

void ImmersiveAdAnchor::OnLateUpdate() { ApplyAlpha(); }

void ImmersiveAdAnchor::OnDestroy() { DestroyOwnedAd(); }

void ImmersiveAdAnchor::OnAdImpression() {
  LogInfo("[ImmersiveAdAnchor] OnAdImpression adName={}", adName);
  onAdImpression.Emit();
}

void ImmersiveAdAnchor::OnAdClicked() {
  // Set before the signal goes out, so a listener that calls Refresh already has the click taken
  // into account.
  clicked_ = true;
  LogInfo("[ImmersiveAdAnchor] OnAdClicked adName={}", adName);
  onAdClicked.Emit();
}

void ImmersiveAdAnchor::OnAdPaidEvent(const std::optional<ads::AdValue>& value) {
  LogInfo("[ImmersiveAdAnchor] OnAdPaidEvent adName={}{}", adName, ValueText(value));
  onAdPaidEvent.Emit(value);
}

}  // namespace dw
