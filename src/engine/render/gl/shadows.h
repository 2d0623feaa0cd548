// Two depth maps seen along the sun's rays: a large one of the scenery, drawn once, and a small one
// of the figures near the camera, drawn for every view.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/textures.h"
#include "engine/render/renderer.h"

namespace dw::gl {

class ShadowMap {
 public:
  ShadowMap(IVec2 size, TextureUnit unit);

  // Covers `box` of the sun's space with the casters as they look from that viewpoint.
  void Draw(Device& device, const Mat4& toSunSpace, const Bounds& box,
            std::span<Renderer* const> casters, const Viewpoint& viewpoint);
  const MapPlacement& Placement() const { return placement_; }
  IVec2 Size() const { return size_; }

 private:
  IVec2 size_;
  TextureObject depths_;
  FramebufferObject framebuffer_;
  Material caster_{"ShadowCaster"};
  MapPlacement placement_;
};

class Shadows {
 public:
  explicit Shadows(Device& device) : device_(device) {}

  // Draws the maps that this camera needs, and fills in their part of the view. `place` is null
  // where the atmosphere is not a scene's.
  void Prepare(const Camera& camera, const Atmosphere& atmosphere, const Environment* place,
               ViewBlock& view);
  // Which maps this renderer has to look at.
  Features FeaturesFor(const Renderer& renderer, const Bounds& box) const;
  // The boxes, in the sun's space, within which the moving shadows fall.
  std::span<const Bounds> MovingShadows() const { return figureShadows_; }

 private:
  void DrawScenery(const Environment& place);
  void DrawFigures(const Camera& camera);

  Device& device_;
  Mat4 toSunSpace_{1};

  // Kept from one place to the next, which draws over it when it needs a map of the same size, as
  // the village does when it is left for the title menu and entered again. A texture deleted
  // between scenes stays with the driver until the next scene's first frame, so a second map made
  // in that frame would have both held at once.
  std::optional<ShadowMap> scenery_;
  uint32_t sceneryVersion_ = 0;
  float sceneryTexel_ = 0;
  bool usesScenery_ = false;

  std::optional<ShadowMap> moving_;
  std::vector<Renderer*> figures_;
  std::vector<Bounds> figureShadows_;
  float darkness_ = 0;
};

}  // namespace dw::gl
