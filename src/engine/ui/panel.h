#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace dw {

// Gives its node, and all below it, a depth and perhaps a window to be seen through. Only what
// lies under a panel is drawn or touched. Panels may be added and destroyed at any time.
class Panel : public Fadable {
 public:
  static constexpr float kUsualSpringStrength = 8;

  static std::span<Panel* const> AllRunning();

  void Describe(Fields& fields) override;
  void Affect(Placement& placement) const override;

  // A greater depth lies on top, anywhere in the tree. Without one it has that of the panel above.
  int Depth() const { return PlacementOf(GetNode()).depth; }
  void SetDepth(int depth) { depth_ = depth; }
  // Takes that of the panel above again.
  void InheritDepth() { depth_ = kInheritedDepth; }

  // Makes it part of the world: the nodes below are placed in metres, as signs facing this camera
  // would be. They are drawn over its view, also into a texture, and take no touches.
  void SetWorldCamera(Camera* camera);

  // --- Clipping. To scroll, the node moves one way and the clip offset the other.

  bool IsClipped() const { return clipSize.x > 0 && clipSize.y > 0; }
  // In its node's space.
  Rect ClipRect() const;
  Vec2 ClipOffset() const { return clipOffset_; }
  // Leaves the node where it is, and ends a spring.
  void SetClipOffset(Vec2 offset);
  // The node's local position at which it would have scrolled to that clip offset.
  Vec2 PositionFor(Vec2 clipOffset) const;
  void ScrollTo(Vec2 clipOffset);

  // Scrolls until the node has that local position, on real time. Strength is per second.
  void SpringTo(Vec2 localPosition, float strength = kUsualSpringStrength,
                std::function<void()> onFinished = {});
  bool IsSpringing() const { return spring_.has_value(); }
  void StopSpring() { spring_.reset(); }

  Vec2 clipSize{0};
  Vec2 clipCentre{0};
  Vec2 clipSoftness{0};  // how far in from the edges things fade
  Signal<> clipMoved;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kInheritedDepth = std::numeric_limits<int>::min();

  struct Spring {
    Vec2 target;
    float strength;
    std::function<void()> onFinished;
  };

  void OnUpdate() override;
  void MoveTo(Vec2 localPosition);

  int depth_ = kInheritedDepth;
  Vec2 clipOffset_{0};
  std::optional<Spring> spring_;
  Ref<Camera> worldCamera_;
  bool inWorld_ = false;  // stays so when the camera is gone
};

// A panel of the host's, over all else. While it runs it swallows the input, so that only what
// lies under a sheet can be touched; its owner reads keys from Input::Unfiltered.
class Sheet : public Panel {
 public:
  static constexpr int kDepth = 2000;

  Sheet() { SetDepth(kDepth); }
  void Affect(Placement& placement) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<InputSwallow> swallow_;
};

}  // namespace dw
