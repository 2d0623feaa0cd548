/*
 * Runs the full-screen interstitial from request to close, and starts the ad library on devices
 * that are recent enough. Show asks the overlay manager for a ready ad, lays it out, puts the dim
 * and the close button around it and starts a countdown, after which the button works. Closing
 * switches the panel's node off, and OnDisable then calls the action that was given to Show. That
 * action is taken out of its member before it is called, so it runs once.
 */
#include "game/ads/interstitial_panel.h"

#include <algorithm>
#include <cmath>

#include "adlib/pellarkit_ads.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "platform/host/host.h"

namespace dw {
namespace {

// Show starts the countdown under this name and StopCountdown stops it by the same one.
constexpr char kRoutine[] = "Countdown";

Vec2 HostSize(CanvasRect& host) {
  Vec2 size = host.Size();
  // A host that has not been laid out yet has no size, so its canvas is laid out and the size read
  // again. It may still be 0, which Show refuses.
  if (size.x > 0 && size.y > 0) return size;
  if (Canvas* canvas = host.GetNode().GetInParents<Canvas>()) canvas->LayOut();
  return host.Size();
}

}  // namespace

void ImmersiveInterstitialPanelCanvas::Describe(Fields& fields) {
  fields("overlayLayout", overlayLayout)("dim", dim)("closeButton", closeButton)(
      "countdownLabel", countdownLabel)("closeDelaySeconds", closeDelaySeconds)(
      "closeTopOffset", closeTopOffset)("closePortraitGap", closePortraitGap)(
      "closeRightOffset", closeRightOffset)("closeLandscapeGap", closeLandscapeGap);
}

void ImmersiveInterstitialPanelCanvas::OnCreate() {
  if (closeButton) closeButton->clicked.Connect(*this, [this] { Close(); });
  SetCloseAvailable(false);
  SetCountdown(false, 0);
  // The library takes its ad away by itself; the dim and the close button are ours to take.
  const Ref<ImmersiveInterstitialPanelCanvas> self = this;
  adsEnabledListener_ = PellarkitAds::OnAdsEnabledChanged().Add([self](bool enabled) {
    if (!enabled && self && self->showing_) self->ForceClose();
  });
}

void ImmersiveInterstitialPanelCanvas::OnDestroy() {
  PellarkitAds::OnAdsEnabledChanged().Remove(adsEnabledListener_);
}

// Returns true just when the panel opened. On a refusal the action has already been called by the
// time false is returned; if the panel is already up, the new action is called at once and the
// stored one stays with the open panel.
bool ImmersiveInterstitialPanelCanvas::Show(std::function<void()> onHide) {
  if (showing_) {
    LogInfo("[ImmersiveInterstitialPanelCanvas] 已在显示中");
    if (onHide) onHide();
    return false;
  }
  onHide_ = std::move(onHide);
  const auto refuse = [this] {
    // Moved out and cleared before the call, so an action that calls Show again does not have its
    // new action overwritten.
    std::function<void()> hide = std::move(onHide_);
    onHide_ = nullptr;
    if (hide) hide();
    return false;
  };
  ImmersiveOverlayMgr* manager = ImmersiveOverlayMgr::Instance();
  const std::string& name = overlayLayout.adName;
  OverlaySlot* slot = manager && !name.empty() ? manager->FindSlot(name) : nullptr;
  if (!manager || !slot || !manager->IsReady(name)) {
    LogInfo("[ImmersiveInterstitialPanelCanvas] 插屏尚未 Ready adName={}", name);
    return refuse();
  }
  host_ = slot->host.Get();
  const Vec2 size = HostSize(*host_);
  if (size.x <= 0 || size.y <= 0) {
    LogWarning("[ImmersiveInterstitialPanelCanvas] Host 尺寸无效 adName={}", name);
    return refuse();
  }
  if (!overlayLayout.TryShow(size.x, size.y)) return refuse();

  showing_ = true;
  // Closing the panel does not turn this back on; the controller's close action does, after the
  // closing press has ended.
  Ui::SetInputEnabled(false);
  Node& panel = GetNode();
  panel.SetActive(true);
  if (Node* parent = panel.Parent()) panel.SetSiblingIndex(parent->ChildCount() - 1);
  PlaceDim(*host_);
  SetCloseAvailable(false);
  AlignClose();
  // A countdown left from before would write to the same label and enable the button early.
  StopCountdown();
  StartRoutine(Countdown(), kRoutine);
  return true;
}

void ImmersiveInterstitialPanelCanvas::PlaceDim(CanvasRect& host) {
  Node* parent = host.GetNode().Parent();
  if (!dim || !parent) return;
  Node& shade = dim->GetNode();
  // The dim becomes a sibling of the ad's host, so that it can fill the same parent and stand
  // right before the host.
  if (shade.Parent() != parent) shade.SetParent(parent, Keep::LocalPose);
  dim->anchorMin = Vec2(0);
  dim->anchorMax = Vec2(1);
  dim->pivot = Vec2(0.5f);
  dim->anchoredPosition = Vec2(0);
  dim->sizeDelta = Vec2(0);
  shade.SetLocalScale(Vec3(1));
  const int hostIndex = host.GetNode().SiblingIndex();
  const int index = shade.SiblingIndex();
  if (index != hostIndex - 1) {
    // Taking the dim out moves the later siblings down by one. With the host at 4, a dim at 1 goes
    // to 3 and the host stays at 4; a dim at 6 goes to 4 and pushes the host to 5.
    const int wanted = index < hostIndex ? hostIndex - 1 : hostIndex;
    shade.SetSiblingIndex(std::clamp(wanted, 0, parent->ChildCount() - 1));
  }
  shade.SetActive(true);
  dim->Apply();
}

// Works from the host's centre with the sizes of the last layout. In landscape, an ad 1000 wide
// and 600 high, shifted up by 20, has its right edge at 500 and its top at 320; with a gap of 10
// and no top offset the button's top left corner lands at (510, 320), beside the ad. In portrait
// its bottom right corner is placed instead, so it stands above the ad.
void ImmersiveInterstitialPanelCanvas::AlignClose() {
  const ImmersiveInterstitialOverlayLayout& layout = overlayLayout;
  if (layout.LastHostWidth <= 0 || layout.LastHostHeight <= 0) return;
  const bool landscape = layout.LastHostWidth >= layout.LastHostHeight;
  const float adRight = layout.LastDisplayWidth / 2;
  const float adTop = layout.LastAnchoredOffsetY + layout.LastDisplayHeight / 2;
  Vec2 position;
  Vec2 pivot;
  if (landscape) {
    position = {adRight + closeLandscapeGap, adTop + closeTopOffset};
    pivot = {0, 1};
  } else {
    position = {adRight + closeRightOffset,
                adTop + std::max(closePortraitGap, 0.f) + closeTopOffset};
    pivot = {1, 0};
  }
  CanvasRect* button = closeButton ? closeButton->GetNode().Get<CanvasRect>() : nullptr;
  if (button) {
    button->anchorMin = button->anchorMax = Vec2(0.5f);
    button->pivot = pivot;
    button->anchoredPosition = position;
    button->Apply();
  }
  if (CanvasRect* label = countdownLabel ? countdownLabel->GetNode().Get<CanvasRect>() : nullptr) {
    countdownLabel->format.align = TextAlign::Centre;
    label->anchorMin = label->anchorMax = label->pivot = Vec2(0.5f);
    if (button) {
      const Vec2 size = button->Size();
      label->sizeDelta = size;
      // Moves from the button's pivot to its centre: a button of 80 by 80 with the pivot (0, 1) at
      // (510, 320) gives (550, 280).
      label->anchoredPosition = position + (Vec2(0.5f) - pivot) * size;
    } else {
      label->anchoredPosition = position;
    }
    label->Apply();
  }
  LogInfo(
      "[ImmersiveInterstitialPanelCanvas] AlignClose landscape={} adTop={} adRight={} pos=({}, {})",
      landscape, adTop, adRight, position.x, position.y);
}

Routine ImmersiveInterstitialPanelCanvas::Countdown() {
  closeEnabled_ = false;
  SetCloseAvailable(false);
  // Rounded up, so a delay of 2.5 s starts at 3.
  const int total = std::max(0, static_cast<int>(std::ceil(closeDelaySeconds)));
  SetCountdown(total > 0, total);
  if (closeDelaySeconds <= 0) co_return FinishCountdown();
  // A hitch or a spell in the background must not eat the wait.
  co_await NextFrame();
  while (Time::RealDelta() > 1) co_await NextFrame();
  // Measured from an end time rather than by adding up frames, and set after the first frame that
  // took no longer than a second.
  const double end = Time::Real() + closeDelaySeconds;
  int shown = total;
  for (;;) {
    const double remaining = end - Time::Real();
    if (remaining <= 0) break;
    // With 2.5 s left it shows 3, from 2 s on 2, and from 1 s on 1. The loop ends at 0, so a 0 is
    // not shown, and the label is written just when the number changes.
    const int seconds = std::min(total, static_cast<int>(std::ceil(remaining)));
    if (seconds != shown) {
      shown = seconds;
      SetCountdown(true, seconds);
    }
    co_await NextFrame();
  }
  FinishCountdown();
}

void ImmersiveInterstitialPanelCanvas::FinishCountdown() {
  SetCountdown(false, 0);
  // Close checks this flag, so a click before the countdown has ended does nothing.
  closeEnabled_ = true;
  SetCloseAvailable(true);
}

void ImmersiveInterstitialPanelCanvas::StopCountdown() { StopRoutines(kRoutine); }

void ImmersiveInterstitialPanelCanvas::SetCloseAvailable(bool available) {
  if (!closeButton) return;
  closeButton->GetNode().SetActive(available);
  closeButton->touchable = available;
}

void ImmersiveInterstitialPanelCanvas::SetCountdown(bool visible, int seconds) {
  if (!countdownLabel) return;
  countdownLabel->GetNode().SetActive(visible);
  if (visible) countdownLabel->SetText(std::to_string(seconds));
}

void ImmersiveInterstitialPanelCanvas::OnLateUpdate() {
  if (!showing_ || !host_) return;
  // The ad has moved or changed size, so the dim and the button have to follow it.
  if (overlayLayout.TryRelayoutIfNeeded()) {
    PlaceDim(*host_);
    AlignClose();
  }
}

void ImmersiveInterstitialPanelCanvas::HideParts() {
  SetCloseAvailable(false);
  SetCountdown(false, 0);
  closeEnabled_ = false;
  StopCountdown();
}

void ImmersiveInterstitialPanelCanvas::Close() {
  if (!closeEnabled_) return;
  overlayLayout.Close();
  showing_ = false;
  HideParts();
  // PlaceDim may have moved the dim under the host's parent, where switching off the panel's node
  // does not hide it.
  if (dim) dim->GetNode().SetActive(false);
  // Comes last, because it leads to OnDisable and so to the close action, which should find the
  // panel already closed.
  GetNode().SetActive(false);
}

void ImmersiveInterstitialPanelCanvas::ForceClose() {
  // A node that is already off gets no OnDisable, so the action is called from here.
  if (!GetNode().IsActive()) {
    std::function<void()> hide = std::move(onHide_);
    onHide_ = nullptr;
    if (hide) hide();
    return;
  }
  // Skips what is left of the countdown, which Close would otherwise respect.
  closeEnabled_ = true;
  Close();
}

void ImmersiveInterstitialPanelCanvas::OnDisable() {
  // However the panel went, the controller learns of it here.
  HideParts();
  showing_ = false;
  overlayLayout.Reset();
  // Called after all the state is reset, so the action may open the panel again.
  std::function<void()> hide = std::move(onHide_);
  onHide_ = nullptr;
  if (hide) hide();
}

void AdsBootstrap::OnStart() {
  Host* host = Host::Current();
  // Without a host the level counts as 0, and the ad library is not started.
  const int level = host ? host->ApiLevel() : 0;
  LogInfo("AdsBootstrap AndroidSdkVersion={}", level);
  if (level < kLowestApiLevel) {
    LogInfo("AdsBootstrap skip init, AndroidSdkVersion < 23");
    return;
  }
  // The backend is registered before the library starts up.
  NetworkAdsBackend::EnsureRegistered();
  PellarkitAds::OnCreate();
}

}  // namespace dw
