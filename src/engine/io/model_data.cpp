/*
 * Packs float vectors into byte channels for mesh data.
 */
#include "engine/io/model_data.h"

namespace dw {

Fractions ToFractions(Vec4 v) { return glm::round(glm::clamp(v, 0.f, 1.f) * 255.f); }

PackedNormal PackNormal(Vec3 normal) { return Vec4(glm::round(Normalised(normal) * 127.f), 0); }

Fractions ToWeights(Vec4 weights) {
  const float sum = weights.x + weights.y + weights.z + weights.w;
  Fractions packed = ToFractions(sum > 0 ? weights / sum : weights);
  int largest = 0;
  for (int i = 1; i < 4; ++i) largest = packed[i] > packed[largest] ? i : largest;
  // The correction may be negative: halves round to 128 and 128, so the first becomes 127. All
  // zeros give 255, 0, 0, 0.
  packed[largest] += 255 - (packed.x + packed.y + packed.z + packed.w);
  return packed;
}

}  // namespace dw
