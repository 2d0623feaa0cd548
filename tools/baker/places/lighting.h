// Light worked out by casting rays, so that a frame has almost none left to do.
#pragma once

#include "baker/kit/occluders.h"
#include "baker/places/layout.h"
#include "engine/render/image.h"

namespace dw::baker {

// A draft takes a fraction of the time, and forgives misplaced markers.
enum class Quality { Draft, Final };

class Lighting {
 public:
  Lighting(const Layout& layout, Quality quality);

  // Welds the shape and fills in the sky, sun and lamp light of each vertex.
  IndexedShape Lit(const Shape& shape, float occlusionRange) const;
  // The soil and the roads, shaded around what stands on them. Its top row is the lowest z.
  Image SoilMap() const;

 private:
  float SkyLight(Vec3 origin, Vec3 normal, float range) const;
  float LampLight(Vec3 origin, Vec3 normal) const;

  const Layout& layout_;
  Quality quality_;
  Occluders pieces_;
  Occluders ground_;
};

}  // namespace dw::baker
