#pragma once

#include "engine/base/maths.h"

namespace dw::gl {

// A scale and an offset from the sun's space to the texels and depths of a shadow map.
struct MapPlacement {
  Vec4 scale{0};
  Vec4 offset{0};
};

// What all draws of one view share. Shaders/view.glsl says what each part holds.
struct ViewBlock {
  Mat4 viewProjection{1};
  Mat4 toSunSpace{1};
  Vec4 eye{0};
  Vec4 toSun{0};
  Vec4 sunLight{0};
  Vec4 skyFill{0};
  Vec4 bounce{0};
  Vec4 lampLight{0};
  Vec4 fogColour{0};
  Vec4 fog{0};
  Vec4 skyColour{0};
  MapPlacement sceneryShadows;
  MapPlacement movingShadows;
};

constexpr unsigned kViewBinding = 0;

}  // namespace dw::gl
