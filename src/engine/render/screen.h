#pragma once

#include "engine/base/maths.h"

namespace dw {

// The picture that the game draws, without the bars of a letterboxed window. Positions on it are
// pixels from its bottom left. It has a size with or without a window.
class Screen {
 public:
  static constexpr IVec2 kDefaultSize{1280, 720};
  static constexpr float kDefaultDensity = 96;

  static IVec2 Size() { return size_; }
  static int Width() { return size_.x; }
  static int Height() { return size_.y; }
  static float Aspect() { return static_cast<float>(size_.x) / size_.y; }
  static void SetSize(IVec2 size) { size_ = glm::max(size, 1); }

  // Pixels to the inch.
  static float Density() { return density_; }
  static void SetDensity(float density) { density_ = density > 0 ? density : kDefaultDensity; }

 private:
  static inline IVec2 size_ = kDefaultSize;
  static inline float density_ = kDefaultDensity;
};

}  // namespace dw
