// What reading and writing binary glTF must agree on. Private to this folder.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/maths.h"

namespace dw::glb {

constexpr char kLightAttribute[] = "_LIGHT";
constexpr char kQuantisation[] = "KHR_mesh_quantization";

// Members of "extras".
constexpr char kTemplateText[] = "template";  // node: ModelNode::extras, as text to keep its order
constexpr char kFarMesh[] = "farMesh";        // node
constexpr char kTrackOnly[] = "trackOnly";    // node: only a name for clips to move
constexpr char kLength[] = "length";          // animation
constexpr char kLoops[] = "loops";            // animation
constexpr char kStill[] = "still";            // animation: its one channel is only a filler

template <class From, class Convert>
auto Mapped(const std::vector<From>& list, Convert convert) {
  std::vector<decltype(convert(list[0]))> result(list.size());
  std::ranges::transform(list, result.begin(), convert);
  return result;
}

// glTF is right-handed, with the same up and forward. Mirroring x converts either way.
inline Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Vec4 MirroredRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
inline Mat4 Mirrored(Mat4 matrix) {
  for (int i = 1; i < 4; ++i) {
    matrix[0][i] = -matrix[0][i];
    matrix[i][0] = -matrix[i][0];
  }
  return matrix;
}

// glTF's vertex colours are linear; the game's are in display space.
inline float ToLinear(float display) {
  return display <= 0.04045f ? display / 12.92f : std::pow((display + 0.055f) / 1.055f, 2.4f);
}
inline float ToDisplay(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

}  // namespace dw::glb
