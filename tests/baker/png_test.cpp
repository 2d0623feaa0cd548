#include "baker/pipeline/png.h"

#include "engine/base/random.h"
#include "support/support.h"

namespace dw::baker {
namespace {

// The kind of pixel that a PNG file holds, from its header.
PngPixels KindOf(const std::string& png) { return PngPixels(png.at(25)); }
bool HasOpacities(const std::string& png) { return png.find("tRNS") != std::string::npos; }

// A picture from `colours` distinct colours, or a smooth wash when `colours` is 0; `alpha` is its
// opacity, or varies with the pixel when it is below 0.
Image Picture(IVec2 size, int colours, int alpha) {
  Image image(size);
  Random random(7);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int shade = colours > 0 ? random.Below(colours) : 0;
      const Pixel wash(x * 3 + y, x ^ y, 200 - y, 255);
      Pixel pixel = colours > 0 ? Pixel(shade * 7, 255 - shade, shade % 3 * 100, 255) : wash;
      pixel.a = uint8_t(alpha >= 0 ? alpha : (x + y) % 256);
      image.At(x, y) = pixel;
    }
  }
  return image;
}

TEST(Png, KeepsEveryPixelInTheLeanestKind) {
  const struct {
    IVec2 size;
    int colours, alpha;
    PngPixels kind;
    bool opacities;
  } cases[] = {
      {{300, 200}, 0, 255, PngPixels::Rgb, false},     // opaque: no alpha channel
      {{300, 200}, 0, -1, PngPixels::Rgba, false},     // translucent in many ways
      {{37, 5}, 256, 255, PngPixels::Indexed, false},  // few colours: a table
      {{37, 5}, 200, 0, PngPixels::Indexed, true},     // a table with one opacity for each colour
      {{1, 1}, 1, 128, PngPixels::Indexed, true},
      {{64, 9}, 0, 0, PngPixels::Rgba, false},  // hidden colours are kept too
  };
  for (const auto& c : cases) {
    const Image image = Picture(c.size, c.colours, c.alpha);
    const std::string png = EncodePng(image);
    SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << ", " << c.colours);
    EXPECT_EQ(KindOf(png), c.kind);
    EXPECT_EQ(HasOpacities(png), c.opacities);
    const Image back = Image::FromPng(png);
    ASSERT_EQ(back.Size(), c.size);
    EXPECT_TRUE(std::ranges::equal(back.Pixels(), image.Pixels()));
  }
}

TEST(Png, PacksSmallerThanTheEnginesOwnWriter) {
  for (const Image& image : {Picture({512, 512}, 0, 255), Picture({512, 512}, 0, -1)}) {
    EXPECT_LT(EncodePng(image).size() * 3, image.ToPng().size() * 2);
  }
}

TEST(Png, RefusesAnEmptyPicture) {
  EXPECT_THAT(test::ErrorOf([] { EncodePng(Image({0, 4})); }), testing::HasSubstr("0 by 4"));
}

}  // namespace
}  // namespace dw::baker
