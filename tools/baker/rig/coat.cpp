#include "baker/rig/coat.h"

#include "engine/base/error.h"
#include "engine/render/image.h"

namespace dw::baker {
namespace {

// The first texel is white, for the parts that keep their own colours.
constexpr int kStripWidth = kDyeCount + 1;

std::string TexturePath(std::string_view coat) { return fmt::format("Textures/Coats/{}", coat); }

}  // namespace

Shape WithDyesResolved(const Shape& shape) {
  return shape.Edited([](Vertex& v) {
    float texel = 0;
    if (v.colour.r < 0) {
      texel = v.colour.g / v.colour.r;
      v.colour = Rgb(-v.colour.r);
    }
    v.uv = {(texel + .5f) / kStripWidth, .5f};
  });
}

Files CoatFiles(std::string_view name, const std::vector<Rgb>& dyes) {
  if (dyes.size() > kDyeCount) throw Error("coat {} has more than {} dyes", name, kDyeCount);
  Image strip({kStripWidth, 1}, ToPixel(kWhite));
  for (size_t i = 0; i < dyes.size(); ++i) strip.At(i + 1, 0) = ToPixel({dyes[i], 1});
  return {{fmt::format("Resources/Materials/{}.json", name), MaterialText(name)},
          {fmt::format("Resources/{}.png", TexturePath(name)), strip.ToPng()}};
}

std::string MaterialText(std::string_view coat) {
  Json material = Json::Object{{"shader", "Lit"}};
  if (!coat.empty()) material["_MainTex"] = TexturePath(coat);
  return material.Dump(1);
}

}  // namespace dw::baker
