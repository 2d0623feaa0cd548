#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace dw::baker {

// Straight alpha, top row first.
struct SpriteBitmap {
  using Pixel = glm::u8vec4;

  explicit SpriteBitmap(IVec2 size = {}) : size(size), pixels(size.x * size.y, Pixel(0)) {}
  static SpriteBitmap FromSvg(std::string_view svg, float pixelsPerUnit);

  Pixel& At(IVec2 place) { return pixels[place.y * size.x + place.x]; }
  Pixel At(IVec2 place) const { return pixels[place.y * size.x + place.x]; }

  // Repeats the source's outermost pixels through `margin` pixels around it.
  void Paste(const SpriteBitmap& source, IVec2 corner, int margin);
  std::string ToPng() const;

  IVec2 size;
  std::vector<Pixel> pixels;
};

}  // namespace dw::baker
