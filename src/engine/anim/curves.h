#pragma once

#include <algorithm>

#include "engine/io/model_data.h"

namespace dw {

inline Vec3 BetweenKeys(Vec3 from, Vec3 to, float fraction) { return glm::mix(from, to, fraction); }

// By the short arc. Keys lie close together, so the chord serves as well as the arc.
inline Quat BetweenKeys(Quat from, Quat to, float fraction) {
  const float toShare = glm::dot(from, to) < 0 ? -fraction : fraction;
  const Quat chord = from * (1 - fraction) + to * toShare;
  return chord * (1 / glm::length(chord));
}

// The curve must have a key.
template <class Value>
Value Evaluate(const Curve<Value>& curve, float time) {
  const std::vector<float>& times = curve.times;
  if (!(time > times.front())) return curve.values.front();
  if (time >= times.back()) return curve.values.back();

  // Keys are mostly evenly spaced, and then the first guess is right.
  const int spans = static_cast<int>(times.size()) - 1;
  const float progress = (time - times.front()) / (times.back() - times.front());
  int key = std::min(static_cast<int>(progress * spans), spans - 1);
  while (times[key] > time) --key;
  while (times[key + 1] <= time) ++key;
  const float fraction = (time - times[key]) / (times[key + 1] - times[key]);
  return BetweenKeys(curve.values[key], curve.values[key + 1], fraction);
}

}  // namespace dw
