// Shadows of things that move.
#pragma once

#include "engine/render/renderer.h"

namespace dw {

// While it runs, the renderers at and below its node throw their true shadow on whatever is there,
// as far as some 25 m from the camera. All such shadows share one small map, so each costs only the
// drawing of a far mesh. A figure inside another's tree, such as a rider, casts if either says so.
class ProjectedShadow : public Component {
 public:
  // The one for which that renderer casts, or null.
  static const ProjectedShadow* Of(const Renderer& renderer);

  void Describe(Fields& fields) override;

  LayerMask casterLayers = LayerMask::All();
  float castingDistance = 10;
  // Where there is no sun. Under one, a shadow is as dark as the scenery's.
  float darkness = 0.3f;
};

// A soft dark oval on the ground beneath its node, which keeps feet planted in the shade too.
class BlobShadow final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;
  const Mesh* MeshFor(const Viewpoint& viewpoint) override;
  std::span<const Mat4> Matrices() const override { return {&placement_, 1}; }

  Vec2 size{1.1f, 1.1f};  // across and along the node
  LayerMask groundLayers = LayerMask::Only(0);

 private:
  std::string_view DefaultShader() const override { return "BlobShadow"; }

  Mat4 placement_{1};
};

}  // namespace dw
