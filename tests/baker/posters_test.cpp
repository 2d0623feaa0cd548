/*
 * Checks the indexed PNG encoder and the poster baker by decoding what they write and comparing
 * sizes and pixels. The first tests hand pictures straight to ToIndexedPng. The later ones give
 * BakePosters pairs of file name and SVG text and look up the results by path. Failures are read
 * as message text through test::ErrorOf, where an empty text stands for no error.
 */
#include "baker/posters/posters.h"

#include <set>

#include "baker/posters/indexed_png.h"
#include "engine/render/image.h"
#include "support/support.h"

namespace dw::baker {
namespace {

// Alpha is left out, so two pixels that differ only in it count as one colour.
std::set<std::tuple<int, int, int>> ColoursOf(const Image& image) {
  std::set<std::tuple<int, int, int>> colours;
  for (const Pixel& pixel : image.Pixels()) colours.emplace(pixel.r, pixel.g, pixel.b);
  return colours;
}

TEST(IndexedPng, APictureOfFewColoursComesBackExactly) {
  const Pixel inks[] = {
      {236, 220, 180, 255}, {42, 26, 18, 255}, {150, 61, 49, 255}, {0, 0, 0, 255}};
  Image image({37, 23});
  for (int y = 0; y < 23; ++y) {
    // As 7 leaves 3 when divided by 4, the row y = 0 takes inks 0, 3, 2, 1 and so on: all four
    // inks appear and no two neighbours in a row match.
    for (int x = 0; x < 37; ++x) image.At(x, y) = inks[(x * 7 + y * y) % 4];
  }
  const Image back = Image::FromPng(ToIndexedPng(image, 4));
  ASSERT_EQ(back.Size(), image.Size());
  EXPECT_TRUE(std::ranges::equal(back.Pixels(), image.Pixels()));
}

TEST(IndexedPng, ManyColoursComeBackAsTheNearestOfFew) {
  Image image({256, 64});
  for (int y = 0; y < 64; ++y) {
    // Red and blue follow x and green follows y in steps of 4, so all 256 * 64 = 16384 pixels
    // differ in colour, far more than the 32 that are allowed.
    for (int x = 0; x < 256; ++x) image.At(x, y) = Pixel(x, y * 4, 255 - x, 255);
  }
  const Image back = Image::FromPng(ToIndexedPng(image, 32));
  EXPECT_LE(ColoursOf(back).size(), 32u);
  int worst = 0;
  for (size_t i = 0; i < image.Pixels().size(); ++i) {
    // The channels are widened to signed ints first, so that a negative difference reaches abs
    // intact.
    const glm::ivec4 error = glm::abs(glm::ivec4(back.Pixels()[i]) - glm::ivec4(image.Pixels()[i]));
    worst = std::max({worst, error.r, error.g, error.b});
  }
  EXPECT_LT(worst, 48);
  EXPECT_FALSE(test::ErrorOf([&] { ToIndexedPng(image, 1); }).empty());
}

// The sizes are text so that a fraction such as 526.32 reaches the baker as written. The note goes
// into an SVG comment, which draws nothing but can still carry instructions.
std::string Bill(std::string_view width, std::string_view height, std::string_view note = "") {
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
                        <!-- {2} --><rect width="{0}" height="{1}" fill="url(#paper)"/></svg>)svg",
                     width, height, note);
}

const std::string kShared =
    R"(<linearGradient id="paper"><stop stop-color="#ecdcb4"/></linearGradient>)";

TEST(Posters, EachBillLandsUnderItsShapeWithTheSharedPaints) {
  // 1000 / 526.32 is 1.9, the 19 to 10 that the file name promises.
  const Files files =
      BakePosters({{"pictures.defs", kShared}, {"19x10.svg", Bill("1000", "526.32")}});
  ASSERT_EQ(files.size(), 1u);
  const Image poster = Image::FromPng(files.at("Resources/AdPosters/19x10.png"));
  EXPECT_EQ(poster.Size().x, 1000);
  EXPECT_NEAR(poster.Size().y, 526, 1);
  // The paint came from the shared file: without it the paper would be left out.
  EXPECT_EQ(poster.At(500, 260), Pixel(0xec, 0xdc, 0xb4, 255));
}

TEST(Posters, ABillThatNotesMorePixelsIsDrawnLarger) {
  const Files files = BakePosters(
      {{"pictures.defs", kShared}, {"1x1.svg", Bill("1000", "1000", "Pixels per unit: 2.")}});
  EXPECT_EQ(Image::FromPng(files.at("Resources/AdPosters/1x1.png")).Size(), IVec2(2000));
}

TEST(Posters, AMistakeNamesItsFile) {
  // Each entry breaks one thing: proportions against the name, a name that is no shape, SVG that
  // is cut short, and a scale that is no number. The shared paints are supplied each time, so they
  // cannot be the cause.
  const std::pair<std::string, std::string> bad[] = {
      {"4x5.svg", Bill("1000", "800")},  // drawn across instead of upright
      {"wanted.svg", Bill("1000", "1000")},
      {"1x2.svg", "<svg"},
      {"2x1.svg", Bill("1000", "500", "Pixels per unit: many.")}};
  for (const auto& [file, svg] : bad) {
    const std::string error = test::ErrorOf([&] {
      BakePosters({{"pictures.defs", kShared}, {file, svg}});
    });
    EXPECT_THAT(error, testing::HasSubstr(file));
  }
  // Without pictures.defs even a well-shaped bill must fail.
  EXPECT_FALSE(test::ErrorOf([&] { BakePosters({{"1x1.svg", Bill("1000", "1000")}}); }).empty());
}

}  // namespace
}  // namespace dw::baker
