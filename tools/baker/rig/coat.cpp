/*
 * Writes the textures and materials of coats and patterns, and turns the marker colours of a shape
 * into places on those textures. WithDyesResolved and the functions that draw the images share one
 * layout: texel 0 is white, dye number i is texel i + 1, and a picture starts at kPictureTop. A
 * change on one side alone would shift the colours.
 */
#include "baker/rig/coat.h"

#include "baker/pipeline/png.h"
#include "engine/base/error.h"

namespace dw::baker {
namespace {

// The first texel is white, for the parts that keep their own colours.
constexpr int kStripWidth = kDyeCount + 1;
// A painted coat has the strip along its top and the picture below, with a margin between them.
constexpr int kPictureSize = 512;
constexpr float kStripMiddle = 1 / 64.f, kPictureTop = 1 / 16.f;

Image Picture(const std::vector<Rgb>& strip, const Painter& painter) {
  Image image({kPictureSize, kPictureSize}, ToPixel(kWhite));
  for (int y = 0; y < kPictureSize; ++y) {
    for (int x = 0; x < kPictureSize; ++x) {
      const Vec2 uv = (Vec2(x, y) + .5f) / static_cast<float>(kPictureSize);
      // Whole numbers fall on the middles of cells 16 pixels wide. The upper limit of 30.999 keeps
      // left + 1 at 31, the last texel.
      const float texel = Clamp(uv.x * kStripWidth - .5f, 0.f, kStripWidth - 1.001f);
      const int left = static_cast<int>(texel);
      const Rgb colour = uv.y < kStripMiddle * 2
                             ? mix(strip[left], strip[left + 1], smoothstep(.1f, .9f, texel - left))
                             : painter({uv.x, InverseLerp(kPictureTop, 1, uv.y)});
      image.At(x, y) = ToPixel({colour, 1});
    }
  }
  return image;
}

Image Strip(const std::vector<Rgb>& strip) {
  Image image({kStripWidth, 1}, ToPixel(kWhite));
  for (int x = 0; x < kStripWidth; ++x) image.At(x, 0) = ToPixel({strip[x], 1});
  return image;
}

std::string TexturePath(std::string_view coat) { return fmt::format("Textures/Coats/{}", coat); }

}  // namespace

Shape WithDyesResolved(const Shape& shape) {
  return shape.Edited([](Vertex& v) {
    float texel = 0;
    // Dye(3) darkened by half is (-.5, -2, -.5): the ratio gives texel 4 however dark it is, and
    // -r gives the shade .5. A second pass would find no negative red and send every vertex to the
    // white texel.
    if (v.colour.r < 0) {
      texel = v.colour.g / v.colour.r;
      v.colour = Rgb(-v.colour.r);
    }
    const bool painted = texel > kDyeCount + .5f;
    // Squeezes v into the part below the strip: .5 becomes .531, which Picture turns back into .5
    // for the painter.
    v.uv = painted ? Vec2(v.uv.x, mix(kPictureTop, 1.f, v.uv.y))
                   : Vec2((texel + .5f) / kStripWidth, kStripMiddle);
  });
}

Files CoatFiles(std::string_view name, const std::vector<Rgb>& dyes, const Painter& painter) {
  if (dyes.size() > kDyeCount) throw Error("coat {} has more than {} dyes", name, kDyeCount);
  // Dyes that are not given stay white.
  std::vector<Rgb> strip(kStripWidth, Rgb(1));
  std::ranges::copy(dyes, strip.begin() + 1);
  const Image texture = painter ? Picture(strip, painter) : Strip(strip);
  return {{fmt::format("Resources/Materials/{}.json", name), MaterialText(name)},
          {fmt::format("Resources/{}.png", TexturePath(name)), EncodePng(texture)}};
}

std::string MaterialText(std::string_view coat) {
  Json material = Json::Object{{"shader", "Lit"}};
  if (!coat.empty()) material["_MainTex"] = TexturePath(coat);
  return material.Dump(1);
}

Files PatternFiles(std::string_view name, const Image& tile) {
  return {{fmt::format("Resources/{}.png", TexturePath(name)), EncodePng(tile)}};
}

std::string PatternMaterialText(std::string_view name) {
  const Json texture =
      Json::Object{{"path", TexturePath(name)}, {"repeats", true}, {"mipmaps", true}};
  return Json(Json::Object{{"shader", "Lit"}, {"_MainTex", texture}}).Dump(1);
}

}  // namespace dw::baker
