/*
 * Judges whether an ad can be seen and clicked, through two inspector components that are added to
 * the ad's own node. One measures a quad in the world through a camera, the other a rectangle on
 * the canvas against the screen. A viewability check writes its findings into the visibility,
 * angle, on-screen, area and occlusion results, while a clickability check returns its finding
 * directly and stores nothing. DesktopInspectorTypes wraps both as InspectorType entries, which
 * callers look up by full name and use to add an inspector or to recognise one.
 */
#include "platform/ads_sdk/desktop_inspectors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/error.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/ui.h"

namespace dw::ads {
namespace {

// An ad counts as seen when it is turned at most this far from the viewer, in degrees...
constexpr float kWidestAngle = 60;
// ...and covers at least this share of the screen.
constexpr float kLeastScreenShare = 0.01f;

// The message is kept on success too, so a caller with nothing to say passes an empty one.
InspectionResult Passed(bool passed, std::string ok, std::string failed, std::string message) {
  return {passed, passed ? std::move(ok) : std::move(failed), std::move(message)};
}

std::string Percent(float share) { return fmt::format("{:.1f}% of the screen", share * 100); }

// The share of the screen that a convex outline in screen pixels covers, cut to the screen.
float ScreenShare(const std::vector<Vec2>& outline) {
  // Cut by each edge of the screen in turn.
  const Vec2 size(Screen::Size());
  std::vector<Vec2> shape = outline;
  // Walks the outline edge by edge, keeping the inside corners and adding a point wherever an edge
  // crosses the border. An outline wholly outside ends up empty, and later cuts and the area sum
  // then simply do nothing.
  const auto cut = [&shape](auto inside, auto crossing) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
      const Vec2 a = shape[i];
      const Vec2 b = shape[(i + 1) % shape.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) kept.push_back(crossing(a, b));
    }
    // Replaced only after the loop, which still reads the old neighbours and wraps round to the
    // first corner.
    shape = std::move(kept);
  };
  for (int axis = 0; axis < 2; ++axis) {
    for (const float edge : {0.f, size[axis]}) {
      const bool low = edge == 0;
      // The crossing is computed only when the two ends lie on different sides, so the divisor
      // cannot be zero. From x = -50 to x = 150, the edge at 0 is met at 50 / 200 = 0.25 of the
      // way.
      cut([&](Vec2 p) { return low ? p[axis] >= edge : p[axis] <= edge; },
          [&](Vec2 a, Vec2 b) { return glm::mix(a, b, (edge - a[axis]) / (b[axis] - a[axis])); });
    }
  }
  float doubled = 0;
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec2 a = shape[i];
    const Vec2 b = shape[(i + 1) % shape.size()];
    doubled += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area, and its sign depends on which way round the corners run,
  // hence the absolute value. A 200 by 100 rectangle on a 1000 by 500 screen gives 40000 / 2 /
  // 500000 = 0.04.
  return std::abs(doubled) / 2 / (size.x * size.y);
}

// Judges the unit quad on its node, which faces the node's -z, as the measuring camera sees it.
class SceneInspector final : public ViewabilityInspector {
 public:
  // Asked anew at each check, so a change of camera is noticed. It may be empty or return null;
  // both count as having no camera.
  std::function<Camera*()> measureCamera;

  void PerformViewabilityCheck() override {
    const Node& ad = GetNode();
    const auto* renderer = ad.Get<MeshRenderer>();
    const bool shown = ad.IsLive() && renderer && renderer->IsEnabled();
    visibility_ = Passed(shown, "Visible", "Hidden", shown ? "" : "the ad's object is not shown");
    const Camera* camera = measureCamera ? measureCamera() : nullptr;
    if (!camera) {
      const InspectionResult unmeasured{false, "NoCamera", "no measuring camera is set"};
      // All four are overwritten, so that no result of an earlier check survives the loss of the
      // camera.
      angle_ = onScreen_ = area_ = occlusion_ = unmeasured;
      return;
    }
    const Vec3 centre = ad.Position();
    const Vec3 eye = camera->GetNode().Position();
    const Vec3 front = ad.Rotation() * -kForward;
    const float cosine = glm::dot(front, glm::normalize(eye - centre));
    // Rounding can push the cosine slightly past 1, where acos would return NaN. A cosine of 0.5
    // means 60 degrees.
    const float degrees = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    angle_ = Passed(degrees <= kWidestAngle, "Facing", "TurnedAway",
                    fmt::format("seen {:.0f} degrees off its front", degrees));

    const Vec3 seen = camera->WorldToViewport(centre);
    // Only the centre counts here, so an ad whose centre is just outside fails even if its area
    // passes. Depth is tested as well, because a point behind the camera can still project between
    // 0 and 1.
    const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    onScreen_ = Passed(inView, "OnScreen", "OffScreen",
                       inView ? "" : "its centre lies outside the camera's view");

    std::vector<Vec2> outline;
    bool allInFront = true;
    // The corners go round the quad in order, since ScreenShare joins neighbours into edges; a
    // crossed order would make areas cancel out.
    for (const Vec2& corner :
         {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
      const Vec3 pixel = camera->WorldToScreen(ad.ToWorld(Vec3(corner, 0)));
      // A corner behind the camera has no usable projection, so a single one sets the whole share
      // to zero.
      allInFront &= pixel.z > 0;
      outline.emplace_back(pixel);
    }
    const float share = allInFront ? ScreenShare(outline) : 0;
    area_ = Passed(share >= kLeastScreenShare, "LargeEnough", "TooSmall",
                   allInFront ? Percent(share) : "part of it lies behind the camera");

    // What stops only the game's camera (leaves, falling water, bars) is no wall between eye and
    // ad.
    const LayerMask walls = ~LayerMask::Named({"CameraStop", "SightStop"});
    const float distance = glm::length(centre - eye);
    const auto hit =
        distance > 0 ? Physics::Linecast(eye, centre, walls, Triggers::Ignore) : std::nullopt;
    // One line to the centre decides, so cover over the rest of the ad goes unnoticed. The line
    // ends at the ad itself, whose own colliders must not count as walls.
    const bool blocked = hit && hit->collider && !hit->collider->GetNode().IsWithin(ad);
    occlusion_ = Passed(!blocked, "Unobstructed", "Occluded",
                        blocked ? "behind " + hit->collider->GetNode().Name() : "");
  }

  // The first obstacle found is the one reported, so the order of the tests decides which reason
  // the caller sees.
  ClickabilityResult PerformClickabilityCheck() override {
    const Node& ad = GetNode();
    const auto* collider = ad.Get<BoxCollider>();
    if (!collider) return {"NoCollider", "the ad's object has no collider"};
    if (!ad.IsLive()) return {"NotShown", "the ad's object is not shown"};
    if (!collider->IsEnabled()) return {"ColliderDisabled", "clicks are switched off"};
    if (!measureCamera || !measureCamera()) return {"NoCamera", "no measuring camera is set"};
    return {"Clickable", ""};
  }
};

// Judges the ad's rectangle on the ad canvas against the screen.
class CanvasInspector final : public ViewabilityInspector {
 public:
  // Without a rectangle this throws before any result is written.
  void PerformViewabilityCheck() override {
    const Node& ad = GetNode();
    const auto* rect = ad.Get<CanvasRect>();
    if (!rect) throw Error("{} has no canvas rectangle", ad.Name());
    const auto* picture = ad.Get<Picture>();
    const bool shown = ad.IsLive() && picture && picture->FinalAlpha() > 0;
    visibility_ = Passed(shown, "Visible", "Hidden", shown ? "" : "the ad's picture is not shown");
    angle_ = InspectionResult{true, "FacesScreen", ""};

    const Rect bounds = BoundsOf(rect->LocalRect(), ad);
    const Rect screen = Ui::ScreenRect();
    const Vec2 low = glm::max(bounds.low, screen.low);
    const Vec2 high = glm::min(bounds.high, screen.high);
    const bool overlaps = high.x > low.x && high.y > low.y;
    onScreen_ = Passed(overlaps, "OnScreen", "OffScreen", "");
    // Without the overlap test, an ad beyond a corner of the screen would have two negative sides,
    // and -10 by -20 would multiply to a positive area.
    const Vec2 visible = overlaps ? high - low : Vec2(0);
    const float share = visible.x * visible.y / (screen.Size().x * screen.Size().y);
    area_ = Passed(share >= kLeastScreenShare, "LargeEnough", "TooSmall", Percent(share));

    // Only what takes touches is known to lie over it.
    const TouchArea* top = overlaps ? Ui::TopHit(Ui::ToPixels(bounds.Centre())) : nullptr;
    // Only the topmost touch area at the ad's centre is asked for. The ad's own area is no cover,
    // and neither is finding none.
    const bool covered = top && !top->GetNode().IsWithin(ad);
    occlusion_ = Passed(!covered, "Unobstructed", "Occluded",
                        covered ? "under " + top->GetNode().Name() : "");
  }

  ClickabilityResult PerformClickabilityCheck() override {
    const Node& ad = GetNode();
    const auto* area = ad.Get<TouchArea>();
    if (!area) return {"NoTouchArea", "the ad's object takes no touches"};
    if (!ad.IsLive()) return {"NotShown", "the ad's object is not shown"};
    if (!area->IsEnabled()) return {"TouchDisabled", "clicks are switched off"};
    return {"Clickable", ""};
  }
};

template <class Inspector>
InspectorType TypeOf(std::string fullName, std::string name,
                     std::function<void(Inspector&)> setUp = {}) {
  return {.fullName = std::move(fullName),
          .name = std::move(name),
          .isInstance = [](const Component& c) { return dynamic_cast<const Inspector*>(&c); },
          .add = [setUp](Node& node) -> ViewabilityInspector& {
            // The set-up runs before the caller receives the inspector, so a scene inspector
            // already has its camera source at its first check.
            auto& inspector = node.Add<Inspector>();
            if (setUp) setUp(inspector);
            return inspector;
          }};
}

}  // namespace

// Only the scene inspector needs the camera; the canvas one measures against the screen rectangle.
std::vector<InspectorType> DesktopInspectorTypes(std::function<Camera*()> measureCamera) {
  return {TypeOf<SceneInspector>(kSceneInspectorTypeName, "SceneViewabilityInspector",
                                 [measureCamera](SceneInspector& inspector) {
                                   inspector.measureCamera = measureCamera;
                                 }),
          TypeOf<CanvasInspector>(kCanvasInspectorTypeName, "CanvasViewabilityInspector")};
}

}  // namespace dw::ads
