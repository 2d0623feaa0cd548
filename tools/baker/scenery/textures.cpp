/*
 * Draws three pictures in code and encodes them as PNG files in one job: letters in white with
 * their coverage as alpha, a grey grit tile that repeats both ways, and a rut whose strength is
 * its alpha. The dice and noise have fixed inputs, so the grit and the rut come out the same each
 * time.
 */
#include "baker/scenery/textures.h"

#include "baker/pipeline/png.h"
#include "baker/scenery/lettering.h"
#include "engine/render/image.h"

namespace dw::baker {
namespace {

Image LetterImage() {
  Image image(IVec2{kLetterAtlasSize});
  std::ranges::transform(LetterAtlas(), image.Pixels().begin(),
                         [](uint8_t coverage) { return Pixel(255, 255, 255, coverage); });
  return image;
}

// A tile that hides the soil map's blur near the camera; mid-grey is neutral.
Image GritImage() {
  constexpr int kSide = 512;
  Image image(IVec2{kSide}, {128, 128, 128, 255});
  Dice dice{8};
  // Adds to the grey inside a ragged ellipse. Coordinates wrap, x = -3 falling on 509, so a mark
  // across an edge goes on at the opposite one.
  const auto stamp = [&](Vec2 centre, Vec2 radius, int change) {
    for (int y = centre.y - radius.y; y <= centre.y + radius.y; ++y) {
      for (int x = centre.x - radius.x; x <= centre.x + radius.x; ++x) {
        const Vec2 offset = (Vec2(x, y) - centre) / radius;
        if (length(offset) + .3f * Noise({offset * 2.f + centre, 0}) > .75f) continue;
        Pixel& pixel = image.At(Modulo(x, kSide), Modulo(y, kSide));
        pixel.r = pixel.g = pixel.b = pixel.r + change;
      }
    }
  };
  const auto anywhere = [&] { return Vec2{dice(0, kSide), dice(0, kSide)}; };
  for (int i = 0; i < 200; ++i) stamp(anywhere(), {dice(8, 26), dice(10, 34)}, i % 2 ? 4 : -4);
  const auto shadowed = [&](Vec2 radius, int change) {
    const Vec2 centre = anywhere();
    // For a stone, the shadow takes off 26 and the light adds 26 * 5 / 6 = 21: 5 darker where they
    // overlap, 21 lighter elsewhere. A negative change swaps the two, and the mark looks sunken.
    stamp(centre - radius * Vec2(.9f, .4f), radius * Vec2(1.3f, 1), -change);
    stamp(centre, radius, change * 5 / 6);
  };
  for (int i = 0; i < 26; ++i) shadowed(Vec2(dice(7, 11)), -9);  // hoof prints
  // The fourth power favours small stones: a draw of .5 gives a radius of 1.35, against 3.6 at
  // most.
  for (int i = 0; i < 900; ++i) shadowed(Vec2(1.2f + 2.4f * std::pow(dice(0, 1), 4.f)), 26);
  return image;
}

// Multiplies the ground. The rut runs down the picture, which repeats that way.
Image RutImage() {
  constexpr IVec2 kSize(32, 256);
  constexpr Rgb kDamp = Hex(0xc9ac98);
  Image image(kSize);
  for (int y = 0; y < kSize.y; ++y) {
    // Noise read round a circle joins the last line to the first.
    const Vec2 lap(sin(kTau * y / kSize.y), cos(kTau * y / kSize.y));
    for (int x = 0; x < kSize.x; ++x) {
      const float across = (x + .5f) / kSize.x - .5f + .035f * Noise({lap * 9.f, x * .3f});
      const float depth = .62f + .45f * Noise({lap * 2.f, 5});
      // With its edges given high to low, this is 1 up to .13 from the middle and 0 beyond .24,
      // which leaves the picture's sides clear.
      const float floor = .5f * smoothstep(.24f, .13f, abs(across));
      const float wall = .6f * smoothstep(.1f, .02f, abs(across + .1f));
      image.At(x, y) = ToPixel({kDamp, Clamp01((floor + wall) * depth)});
    }
  }
  return image;
}

Files MakeTextures(const JobInputs&) {
  return {{"Resources/Textures/lettering.png", EncodePng(LetterImage())},
          {"Resources/Textures/grit.png", EncodePng(GritImage())},
          {"Resources/Textures/rut.png", EncodePng(RutImage())}};
}

}  // namespace

void AddSceneryTextureJobs(Jobs& jobs) {
  jobs.push_back({.name = "scenes/textures", .run = MakeTextures, .sources = {kSignFont}});
}

}  // namespace dw::baker
