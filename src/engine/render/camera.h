#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace dw {

// What a camera does to its target before drawing. Where there is no sky, Sky is the fog's colour.
NAMED_ENUM(ClearMode, Sky, Colour, Depth, Nothing);

// Looks along its node's +z. All its maths works without a window, and while it is switched off.
class Camera : public Component {
 public:
  // The running cameras in the order in which they draw: those with a target, then by depth.
  static std::vector<Camera*> All();
  // The first running camera marked `isMain`, or null.
  static Camera* Main();

  void Describe(Fields& fields) override;

  IVec2 PixelSize() const;  // of its target, or of the screen
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  // Screen points are pixels from the bottom left, and viewport points run from 0 to 1. In both, z
  // is metres along the camera's forward axis, negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // These begin on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;

  // Whether a box on that layer passes the mask, the layer's cull distance and the frustum.
  bool Sees(const Bounds& box, int layer) const;

  bool isMain = false;
  bool orthographic = false;
  float fieldOfView = 60;      // vertical
  float orthographicSize = 5;  // half the height
  float nearClip = 0.3f;
  float farClip = 4000;
  float depth = 0;
  LayerMask cullingMask = LayerMask::All();
  std::array<float, kLayerCount> layerCullDistances{};  // 0 is the far plane
  ClearMode clear = ClearMode::Sky;
  Colour background{0, 0, 0, 0};
  // Ignores the scene's environment, as a shop window or a map should.
  bool studioLight = false;
  RenderTexturePtr target;  // null is the screen

  // Asks, on every frame that is drawn, for what goes over this camera's view and under the next's.
  Signal<DrawList&> overlay;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCopied(const Component& original, FieldContext& copies) override;

 private:
  // Half the width and height of the view at that depth.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace dw
