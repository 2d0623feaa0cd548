#pragma once

#include "engine/render/environment.h"
#include "engine/shell/window.h"

namespace dw::sandbox {

struct View {
  Vec3 eye{0, 1.7f, -5};
  Vec3 target{0, 1, 0};
  IVec2 size{1280, 720};
  float fieldOfView = 50;
  float orthographicSize = 0;  // half the height; 0 is perspective

  // Just holds the box. At yaw 0 it sees the front of something that faces +z, and at 90 its right
  // side; pitch looks down.
  static View Around(const Bounds& box, float yaw, float pitch, IVec2 size);
};

// Around everything that is drawn at and below the node, as it is posed now.
Bounds BoundsOf(Node& node);
int TrianglesOf(Node& node);

// Photographs whatever is in the scene, with no display. Only one may exist.
class Studio {
 public:
  Studio();

  // Sandy ground at that height, on which the subjects cast shadows. Without an Environment the
  // light follows the camera.
  void AddFloor(float height = 0);
  static void CastShadow(Node& subject);

  // With smoothed edges.
  Image Shoot(const View& view);
  // The scene's own cameras and overlays, as the game would show them.
  Image ShootScreen(IVec2 size);
  // The median milliseconds for that view, without smoothing.
  double Measure(const View& view);
  FrameStats Stats() { return GetGraphics().Stats(); }

  // It is switched off, so that only Shoot and Measure use it.
  Camera& GetCamera();
  Graphics& GetGraphics() { return window_.GetGraphics(); }

 private:
  void Aim(const View& view, int samples);

  Window window_;
  Ref<Camera> camera_;
};

}  // namespace dw::sandbox
