#pragma once

#include <vector>

#include "engine/render/figure_shadows.h"

namespace dw {

// The true shadow of the figures at and below its node, for as long as it is enabled. It is drawn
// into the one softened map that all figures share, and so has no camera or texture of its own.
// After changing `shadowCasterLayer`, switch it off and on again.
class CharacterShadowTest final : public ProjectedShadow {
 public:
  void Describe(Fields& fields) override;

  // Takes note of the renderers that cast.
  void GetAllRender();
  // The box around them; false when there is none.
  bool GetAllRendereBounds(Vec3& center, Vec3& size) const;

  // Without a light or a caster layer it switches itself off. The direction is always that of the
  // place's own light, so that figures and scenery agree.
  Ref<Node> lightTrans;
  LayerMask shadowCasterLayer;
  float lightNess = 0.3f;  // how dark it is where there is no sun, in [0, 1]

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  std::vector<Ref<Renderer>> mRenderList;
};

}  // namespace dw
