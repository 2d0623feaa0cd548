/*
 * Takes pictures and timings of the scene through an offscreen window. Shoot and Measure both go
 * through Aim, which poses the studio's one camera and gives it a new render target, and then draw
 * with that camera alone. ShootScreen leaves that camera out and draws a whole frame at the size
 * asked for. BoundsOf supplies the box from which View::Around works out a camera position.
 */
#include "sandbox/studio.h"

#include <algorithm>
#include <chrono>

#include "engine/render/figure_shadows.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace dw::sandbox {
namespace {

constexpr int kSmoothSamples = 4;
constexpr int kTimedFrames = 21;
constexpr float kPortraitFieldOfView = 22;
constexpr float kPortraitMargin = 1.06f;
constexpr float kFloorSize = 3000;
constexpr Colour kFloorColour = HexColour(0xcda878);

}  // namespace

View View::Around(const Bounds& box, float yaw, float pitch, IVec2 size) {
  if (box.IsEmpty()) throw Error("there is nothing to draw");
  // The half turn puts the camera on the +z side at yaw 0, looking back at the subject's front.
  const Quat facing = FromEuler({pitch, yaw + 180, 0});
  // Half the width and height seen at distance 1: for 1280x720 about 0.346 by 0.194.
  const Vec2 slope =
      Vec2(1.f * size.x / size.y, 1) * std::tan(glm::radians(kPortraitFieldOfView) / 2);
  float distance = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits choose low or high on each axis: corner 5 is high x, low y, high z.
    const Vec3 point = glm::mix(box.low, box.high, glm::bvec3(corner & 1, corner & 2, corner & 4));
    const Vec3 local = glm::conjugate(facing) * (point - box.Centre());
    // A corner fits when its sideways offset is at most slope * (distance + local.z), which is
    // solved here for the distance. A corner 1 above the centre and 0.5 nearer needs 1.06 / 0.194
    // + 0.5, about 5.95; the greatest need wins.
    const Vec2 needed = glm::abs(Vec2(local)) * kPortraitMargin / slope - local.z;
    distance = std::max({distance, needed.x, needed.y});
  }
  return {box.Centre() - facing * kForward * distance, box.Centre(), size, kPortraitFieldOfView};
}

Bounds BoundsOf(Node& node) {
  Bounds box;
  for (const Renderer* renderer : node.GetAllInSubtree<Renderer>()) {
    if (renderer->IsRunning()) box.Include(renderer->WorldBounds());
  }
  return box;
}

int TrianglesOf(Node& node) {
  int count = 0;
  for (const MeshRenderer* renderer : node.GetAllInSubtree<MeshRenderer>()) {
    // A mesh shared by several renderers counts once for each of them.
    if (renderer->IsRunning() && renderer->mesh) count += renderer->mesh->TriangleCount();
  }
  return count;
}

Studio::Studio() : window_({.size = {64, 64}, .offscreen = true}) {
  Screen::SetSize(Screen::kDefaultSize);
}

void Studio::AddFloor(float height) {
  Node& floor = Node::Create("Floor");
  floor.SetLocalPose({0, height, 0}, AngleAxis(90, kRight), Vec3(kFloorSize));
  auto& renderer = floor.Add<MeshRenderer>();
  renderer.mesh = Mesh::Quad();
  renderer.castsShadow = false;
  renderer.MarkAsScenery();
  renderer.OwnMaterial().SetShader("Ground");
  renderer.OwnMaterial().SetColour("_Color", kFloorColour);
  renderer.OwnMaterial().SetFloat("_Fog", 0);
}

void Studio::CastShadow(Node& subject) { subject.Add<ProjectedShadow>(); }

Camera& Studio::GetCamera() {
  if (!camera_) {
    camera_ = Node::Create("Studio camera").Add<Camera>();
    camera_->SetEnabled(false);
    // Scenes may be loaded between two pictures, and camera_ has to stay usable.
    Scene::KeepAcrossLoads(camera_->GetNode());
  }
  return *camera_;
}

void Studio::Aim(const View& view, int samples) {
  Camera& camera = GetCamera();
  const Vec3 line = view.target - view.eye;
  camera.GetNode().SetPosition(view.eye);
  // Looking straight up or down, the up axis is parallel to the line of sight and cannot fix the
  // roll, so forward takes its place.
  camera.GetNode().LookAt(view.target, Flattened(line) == Vec3(0) ? kForward : kUp);
  camera.fieldOfView = view.fieldOfView;
  camera.orthographic = view.orthographicSize > 0;
  camera.orthographicSize = view.orthographicSize;
  // A quarter of the distance, within limits: 0.1 for a target 0.4 away, and 0.3 from 1.2 onwards.
  camera.nearClip = Clamp(glm::length(line) / 4, 0.02f, 0.3f);
  camera.target = std::make_shared<RenderTexture>(view.size, samples);
}

Image Studio::Shoot(const View& view) {
  Aim(view, kSmoothSamples);
  GetGraphics().Draw(*camera_);
  return GetGraphics().Read(*camera_->target);
}

Image Studio::ShootScreen(IVec2 size) {
  Screen::SetSize(size);
  GetGraphics().SetSamples(kSmoothSamples);
  GetGraphics().DrawFrame();
  return GetGraphics().ReadScreen();
}

double Studio::Measure(const View& view) {
  using Clock = std::chrono::steady_clock;
  Aim(view, 1);
  std::vector<double> times;
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    const Clock::time_point start = Clock::now();
    GetGraphics().Draw(*camera_);
    // Belongs inside the timed span, since Draw may return before the graphics work is complete.
    GetGraphics().Finish();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  // With 21 sorted times, index 10 is the exact middle, so a few slow frames hardly shift the
  // result.
  return times[kTimedFrames / 2];
}

}  // namespace dw::sandbox
