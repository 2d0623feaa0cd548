// Layouts are made for 800 x 480 units. The screen is always 480 high, so these fit them to its
// width. A control near an edge takes ScreenPositionAdaptorX; a block that must stay whole takes
// ScreenAdaptorRootSquare; ScreenAdaptorRoot stretches, and so suits only what has no shape.
#pragma once

#include "engine/scene/node.h"

namespace dw {

// The screen against the design, measured once per run.
struct DeviceUtil {
  static void Init();
  static void ApplyDesignResolution();
  static void updateByScreenResize();

  static bool IsStandardScreen();
  // Moves a point sideways, to keep its share of the screen's width.
  static Vec2 ResetPos(Vec2 pos) { return {GetWidthScale(pos.x), pos.y}; }
  static Vec3 ResetPos(Vec3 pos) { return {GetWidthScale(pos.x), pos.y, pos.z}; }
  static Vec2 GetWidthHeightScale(Vec2 rect);
  static float GetWidthScale(float x);
  // The scale that the square adaptors give a node of that scale.
  static float SquareScale(float scale = 1);

  static inline float fullscreenWidth = 800, fullscreenHeight = 480;
  static inline float width = 800, height = 480;  // in pixels
  static inline float scaleX = 1, scaleY = 1;
  static inline float widget_Scale = 1;  // pixels to the unit
  static inline float widget_Scale_Height = 480;
  static inline float adjustScaleX = 1, adjustScaleY = 1;  // how much larger, in units
  static inline bool isLandscape = true;
  static inline bool hasInit = false;
};

// Scales its node when it starts, unless the screen is the design's own.
class ScaleAdaptor : public Component {
 public:
  void Adjust();

 private:
  void OnStart() override { Adjust(); }
  virtual Vec3 Adapted(Vec3 scale) const = 0;
};

// Stretches to the screen's width.
class ScreenAdaptorRoot final : public ScaleAdaptor {
  Vec3 Adapted(Vec3 scale) const override;
};

// Shrinks evenly on a narrow screen.
class ScreenAdaptorRootSquare final : public ScaleAdaptor {
  Vec3 Adapted(Vec3 scale) const override;
};

// The same, under a parent that is stretched.
class ScreenAdaptorRootSquareForParent final : public ScaleAdaptor {
  Vec3 Adapted(Vec3 scale) const override;
};

// The rest act once, when they are created.

class ScreenPositionAdaptorX final : public Component {
  void OnCreate() override;
};

// Both ends of the TweenPosition on its node.
class ScreenAdaptorForTweenPos final : public Component {
  void OnCreate() override;
};

// The clip of the Panel on its node.
class ScreenScrollPanelSize final : public Component {
  void OnCreate() override;
};

// As ScreenAdaptorForTweenPos, but it also slides clear of a cut-out in the screen.
class ScreenAdaptorMissionAdapt final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("btMission", btMission); }

 private:
  void OnCreate() override;

  Ref<Node> btMission;  // moved with it
};

}  // namespace dw
