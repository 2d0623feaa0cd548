// Coats: one mesh in several colourings. The parts that change are modelled in Dye colours, and
// each coat is a material whose texture is a strip of the real ones.
#pragma once

#include "baker/kit/shape.h"
#include "baker/pipeline/job.h"

namespace dw::baker {

constexpr int kDyeCount = 31;

// Stands for colour number `index` of the coat. It may be darkened by multiplying with a number,
// and mixed with the dye next to it in number, but with no other colour. Give a triangle one dye,
// or neighbouring ones: the strip is read between its corners.
constexpr Rgb Dye(int index) { return {-1, -1 - index, -1}; }

// Turns every Dye into a shade of grey and a place on the strip.
Shape WithDyesResolved(const Shape& shape);

// The material "Materials/<name>", as "Horse/horse_01", and its texture.
Files CoatFiles(std::string_view name, const std::vector<Rgb>& dyes);

// A lit material, with the texture of the coat if one is named.
std::string MaterialText(std::string_view coat = {});

}  // namespace dw::baker
