/*
 * Keeps the running panels, applies each panel's depth and clip to a placement, and scrolls.
 * Scrolling moves the node and the clip offset against each other in MoveTo(), so the window stays
 * put while the content slides. ScrollTo() goes there at once, while a spring calls MoveTo() from
 * OnUpdate() until it arrives. A sheet adds a layer and holds an input swallow while enabled.
 */
#include "engine/ui/panel.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/painter.h"

namespace dw {
namespace {

constexpr float kSpringRestDistance = 0.2f;

std::vector<Panel*>& RunningPanels() {
  static std::vector<Panel*> panels;
  return panels;
}

}  // namespace

// The view holds only until a panel is next enabled or disabled, since both change the list
// beneath it.
std::span<Panel* const> Panel::AllRunning() { return RunningPanels(); }

void Panel::Describe(Fields& fields) {
  Fadable::Describe(fields);
  fields("depth", depth_)("clipSize", clipSize)("clipCentre", clipCentre);
  fields("clipSoftness", clipSoftness)("clipOffset", clipOffset_);
  fields.Optional("worldCamera", worldCamera_);
}

void Panel::OnCreate() {
  // Reading the field only stores the camera; this connects to its overlay and marks the panel as
  // in the world.
  if (worldCamera_) SetWorldCamera(worldCamera_);
}

void Panel::OnEnable() { RunningPanels().push_back(this); }
void Panel::OnDisable() { std::erase(RunningPanels(), this); }

void Panel::Affect(Placement& placement) const {
  if (!IsEnabled()) return;
  Fadable::Affect(placement);
  if (depth_ != kInheritedDepth) placement.depth = depth_;
  placement.inWorld |= inWorld_;
  if (!IsClipped()) return;
  const Rect clip = BoundsOf(ClipRect(), GetNode());
  // Nested windows narrow each other: 0 to 100 above and 50 to 200 here leave 50 to 100. The
  // softness is not combined, and the innermost wins.
  placement.clip = {glm::max(placement.clip.low, clip.low),
                    glm::min(placement.clip.high, clip.high)};
  placement.clipSoftness = clipSoftness;
}

void Panel::SetWorldCamera(Camera* camera) {
  if (worldCamera_) worldCamera_->overlay.Disconnect(*this);
  worldCamera_ = camera;
  inWorld_ = true;
  if (!camera) return;
  camera->overlay.Connect(*this, [this](DrawList& list) {
    if (IsRunning()) Painter(worldCamera_).Paint(StackElements(GetNode()), list);
  });
}

Rect Panel::ClipRect() const {
  const Vec2 centre = clipCentre + clipOffset_;
  return {centre - clipSize / 2.f, centre + clipSize / 2.f};
}

void Panel::SetClipOffset(Vec2 offset) {
  StopSpring();
  if (std::exchange(clipOffset_, offset) != offset) clipMoved.Emit();
}

Vec2 Panel::PositionFor(Vec2 clipOffset) const {
  const Node& node = GetNode();
  return Vec2(node.LocalPosition()) - (clipOffset - clipOffset_) * Vec2(node.LocalScale());
}

// Does not end a spring, which would pull the node on to its own target at the next update.
void Panel::ScrollTo(Vec2 clipOffset) { MoveTo(PositionFor(clipOffset)); }

void Panel::MoveTo(Vec2 localPosition) {
  Node& node = GetNode();
  const Vec2 step = localPosition - Vec2(node.LocalPosition());
  const Vec2 scale = node.LocalScale();
  if (step == Vec2(0) || scale.x == 0 || scale.y == 0) return;
  node.SetLocalPosition({localPosition, node.LocalPosition().z});
  // Divided by the scale because the offset is in the node's own space: moving up by 200 at scale
  // 2 lowers it by 100.
  clipOffset_ -= step / scale;
  clipMoved.Emit();
}

void Panel::SpringTo(Vec2 localPosition, float strength, std::function<void()> onFinished) {
  // Replaces a spring under way, whose `onFinished` is then never called.
  spring_ = Spring{localPosition, strength, std::move(onFinished)};
}

void Panel::OnUpdate() {
  if (!spring_) return;
  // Depends on the time passed and not on the number of frames: strength 8 covers 55% of the way
  // in 0.1 seconds.
  const float share = 1 - std::exp(-spring_->strength * Time::RealDelta());
  const Vec2 next = Lerp(Vec2(GetNode().LocalPosition()), spring_->target, share);
  if (glm::distance(next, spring_->target) > kSpringRestDistance) return MoveTo(next);
  // Taken out before anyone is told, so that a listener or `onFinished` can start a new spring and
  // keep it.
  const Spring finished = *std::exchange(spring_, std::nullopt);
  MoveTo(finished.target);
  if (finished.onFinished) finished.onFinished();
}

void Sheet::Affect(Placement& placement) const {
  Panel::Affect(placement);
  placement.layer = UiLayer::Sheet;
}

void Sheet::OnEnable() {
  Panel::OnEnable();
  swallow_.emplace();
}

void Sheet::OnDisable() {
  Panel::OnDisable();
  swallow_.reset();
}

}  // namespace dw
