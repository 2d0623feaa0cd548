/*
 * Fits a layout made for one design size to the real screen. DeviceUtil works out the ratios on
 * first use, and the components apply them to scales, positions, tween ends and clip sizes,
 * writing the result over the value they read. The layout follows the screen's height, so the
 * correction falls on the width.
 */
#include "game/overlay/widgets/screen_adaptors.h"

#include "engine/render/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui.h"
#include "game/device/android_interact.h"

namespace dw {
namespace {

// A little too wide, so that no seam shows at the screen's edges.
constexpr float kOverscan = 1.01f;
constexpr float kUncutWidthRatio = 0.99f;

void Spread(TweenPosition& tweenPos) {
  tweenPos.from = DeviceUtil::ResetPos(tweenPos.from);
  tweenPos.to = DeviceUtil::ResetPos(tweenPos.to);
}

}  // namespace

void DeviceUtil::Init() {
  if (std::exchange(hasInit, true)) return;
  // The design size comes first, since the ratios are divided by it.
  ApplyDesignResolution();
  updateByScreenResize();
}

void DeviceUtil::ApplyDesignResolution() {
  fullscreenWidth = isLandscape ? Ui::kDesignSize.x : Ui::kDesignSize.y;
  fullscreenHeight = isLandscape ? Ui::kDesignSize.y : Ui::kDesignSize.x;
  widget_Scale_Height = fullscreenHeight;
}

void DeviceUtil::updateByScreenResize() {
  LogError("updateByScreenResize: width={} height={} isLandscape={}", Screen::Width(),
           Screen::Height(), isLandscape ? "True" : "False");
  width = Screen::Width();
  height = Screen::Height();
  scaleX = width / fullscreenWidth;
  scaleY = height / fullscreenHeight;
  // Equals scaleY while widget_Scale_Height is the design height, so adjustScaleY is 1 and
  // adjustScaleX tells how wide the screen is for its height. With a design of 1280 by 720, a
  // screen of 2400 by 1080 gives 1.875 / 1.5 = 1.25.
  widget_Scale = height / widget_Scale_Height;
  adjustScaleX = scaleX / widget_Scale;
  adjustScaleY = scaleY / widget_Scale;
}

bool DeviceUtil::IsStandardScreen() {
  Init();
  return width == fullscreenWidth && height == fullscreenHeight;
}

Vec2 DeviceUtil::GetWidthHeightScale(Vec2 rect) {
  Init();
  return rect * Vec2(adjustScaleX, adjustScaleY);
}

float DeviceUtil::GetWidthScale(float x) {
  Init();
  return x * adjustScaleX;
}

float DeviceUtil::SquareScale(float scale) {
  // Shrinks on a narrow screen but never enlarges: for a scale of 1, an adjustScaleX of 0.8 gives
  // 0.808, and one of 1.25 leaves 1.
  return IsStandardScreen() ? scale : std::min(GetWidthScale(kOverscan), scale);
}

void ScaleAdaptor::Adjust() {
  if (!DeviceUtil::IsStandardScreen()) GetNode().SetLocalScale(Adapted(GetNode().LocalScale()));
}

Vec3 ScreenAdaptorRoot::Adapted(Vec3 scale) const {
  return {DeviceUtil::GetWidthScale(kOverscan), scale.y, scale.z};
}

Vec3 ScreenAdaptorRootSquare::Adapted(Vec3 scale) const {
  return Vec3(DeviceUtil::SquareScale(scale.y));
}

Vec3 ScreenAdaptorRootSquareForParent::Adapted(Vec3 scale) const {
  const float even = DeviceUtil::SquareScale(scale.y);
  // Cancels a parent scaled by adjustScaleX: at 0.8, an even scale of 0.808 becomes 1.01, and 0.8
  // * 1.01 is 0.808 again. The call to SquareScale has set the ratio by now.
  return {GetNode().Parent() ? even / DeviceUtil::adjustScaleX : even, even, scale.z};
}

void ScreenPositionAdaptorX::OnCreate() {
  GetNode().SetLocalPosition(DeviceUtil::ResetPos(GetNode().LocalPosition()));
}

void ScreenAdaptorForTweenPos::OnCreate() {
  if (auto* tweenPos = GetNode().Get<TweenPosition>()) Spread(*tweenPos);
}

void ScreenScrollPanelSize::OnCreate() {
  Panel* panel = GetNode().Get<Panel>();
  if (panel && panel->IsClipped())
    panel->clipSize = DeviceUtil::GetWidthHeightScale(panel->clipSize);
}

void ScreenAdaptorMissionAdapt::OnCreate() {
  auto* tweenPos = GetNode().Get<TweenPosition>();
  if (!tweenPos || !btMission) return;
  const float ratio = AndroidInteract::GetSafeWidthRatio();
  LogError("safeArea:{}", ratio);
  Spread(*tweenPos);
  if (ratio >= kUncutWidthRatio) return;

  // For a ratio of 0.9375, a design width of 1280 and an adjustScaleX of 1.25, this is 80 and the
  // shift 100. The tween's end and btMission both gain it in x, while the tween's start stays.
  const float relate = (1 - ratio) * DeviceUtil::fullscreenWidth;
  const int safe = static_cast<int>(DeviceUtil::GetWidthScale(relate));
  LogError("relateWidth:{}", relate);
  LogError("safeWidth:{}", safe);
  tweenPos->to.x += safe;
  btMission->SetLocalPosition(btMission->LocalPosition() + Vec3(safe, 0, 0));
}

}  // namespace dw
