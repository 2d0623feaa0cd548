/*
 * Keeps the list of running cameras and converts points between world, viewport and screen.
 * Enabling a camera appends it to the list that All and Main read, and disabling it takes it out.
 * The conversions share HalfExtent and read the node's position and rotation on each call, so they
 * follow a moved node with no update step.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frustum.h"
#include "engine/render/screen.h"

namespace dw {
namespace {

// Stands in for a half height near zero, so that WorldToViewport does not divide by zero for a
// point at z 0.
constexpr float kLeastExtent = 1e-6f;

std::vector<Camera*> running;

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> all = running;
  // False sorts before true: a camera with a target and depth 5 precedes a screen camera of depth
  // -1. Equal pairs stay in the order of enabling.
  std::ranges::stable_sort(
      all, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
  return all;
}

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(running, &Camera::isMain);
  return found == running.end() ? nullptr : *found;
}

void Camera::Describe(Fields& fields) {
  fields("isMain", isMain)("orthographic", orthographic)("fieldOfView", fieldOfView);
  fields("orthographicSize", orthographicSize)("nearClip", nearClip)("farClip", farClip);
  fields("depth", depth)("cullingMask", cullingMask)("clear", clear)("background", background);
  fields("studioLight", studioLight);
}

void Camera::OnEnable() { running.push_back(this); }
void Camera::OnDisable() { std::erase(running, this); }

// Carries over two fields that Describe does not list.
void Camera::OnCopied(const Component& original, FieldContext&) {
  const auto& camera = static_cast<const Camera&>(original);
  layerCullDistances = camera.layerCullDistances;
  target = camera.target;
}

IVec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  const Node& node = GetNode();
  return glm::translate(glm::mat4_cast(glm::conjugate(node.Rotation())), -node.Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic)
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
  const Vec2 half = HalfExtent(0);
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

// At 60 degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77. A negative
// distance gives negative extents in perspective; both viewport conversions use them, so a point
// behind the camera converts back to itself.
Vec2 Camera::HalfExtent(float distance) const {
  const float height =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return Vec2(Aspect(), 1) * (std::abs(height) < kLeastExtent ? kLeastExtent : height);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
  return {Vec2(local) / HalfExtent(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local{(Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z};
  return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportRay(Vec2 point) const {
  // Orthographic rays are parallel; perspective ones pass through the point on the plane one metre
  // ahead.
  const Vec3 local = orthographic ? kForward : Vec3((point * 2.f - 1.f) * HalfExtent(1), 1);
  return {ViewportToWorld({point, nearClip}), GetNode().Rotation() * Normalised(local)};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / Vec2(PixelSize())); }

bool Camera::Sees(const Bounds& box, int layer) const {
  if (!cullingMask.Has(layer) || !Frustum(ViewProjection()).Touches(box)) return false;
  // Zero or less sets no limit. The distance is from the camera's position, not along its forward
  // axis.
  const float limit = layerCullDistances[layer];
  return limit <= 0 || Distance(GetNode().Position(), box) <= limit;
}

}  // namespace dw
