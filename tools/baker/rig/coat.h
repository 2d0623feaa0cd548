// Coats: one mesh in several colourings. The parts that change are modelled in Dye colours, and
// each coat is a material whose texture is a strip of the real ones.
#pragma once

#include "baker/kit/shape.h"
#include "baker/pipeline/job.h"
#include "engine/render/image.h"

namespace dw::baker {

constexpr int kDyeCount = 31;

// Stands for colour number `index` of the coat. It may be darkened by multiplying with a number,
// and mixed with the dye next to it in number, but with no other colour. Give a triangle one dye,
// or neighbouring ones: the strip is read between its corners.
constexpr Rgb Dye(int index) { return {-1, -1 - index, -1}; }

// Stands for whatever the coat's picture shows at the vertex's uv: for patches, dapples and stripes
// that are finer than the mesh. It may be darkened like a dye, but mixes with none.
constexpr Rgb kPainted = Dye(kDyeCount);
// The colour of a coat's picture at a uv in [0, 1].
using Painter = std::function<Rgb(Vec2 uv)>;

// Turns every Dye into a shade of grey and a place on the strip.
Shape WithDyesResolved(const Shape& shape);

// The material "Materials/<name>", as "Horse/horse_01", and its texture.
Files CoatFiles(std::string_view name, const std::vector<Rgb>& dyes, const Painter& painter = {});

// A lit material, with the texture of the coat if one is named.
std::string MaterialText(std::string_view coat = {});

// A pattern is a picture that tiles and multiplies a shape's own colours, for one that has no dyes.
Files PatternFiles(std::string_view name, const Image& tile);
std::string PatternMaterialText(std::string_view name);

}  // namespace dw::baker
