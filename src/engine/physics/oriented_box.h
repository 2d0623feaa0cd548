#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace dw {

struct OrientedBox {
  // Where an endless line is inside the box, as distances along it.
  struct Crossing {
    float entry;
    float exit;
    Vec3 entryNormal;
  };

  Vec3 centre{0};
  glm::mat3 axes{1};
  Vec3 halfSize{0};

  OrientedBox Grown(float margin) const { return {centre, axes, halfSize + margin}; }
  Bounds Enclosure() const;
  std::optional<Crossing> Cross(const Ray& line) const;
  bool Overlaps(const OrientedBox& other) const;
};

}  // namespace dw
