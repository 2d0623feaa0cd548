/*
 * Compresses small pictures into 4 by 4 texel blocks, expands them again and measures how far the
 * colours have moved. The inputs are chosen so that the loss can be worked out: flat colours,
 * two-colour checkers, gradients and alpha ramps. Later tests cover the chain of smaller levels,
 * the choice of one format for the whole chain, and compression straight from PNG rows, which must
 * match compression of the decoded picture byte for byte.
 */
#include "engine/render/block_compress.h"

#include "support/support.h"

namespace dw::test {
namespace {

// The largest difference of any channel between the two pictures.
int MostOff(const Image& a, const Image& b) {
  int most = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    // Widened to signed integers before subtracting, as bytes would wrap: 3 - 5 would become 254.
    const glm::ivec4 d = glm::abs(glm::ivec4(a.Pixels()[i]) - glm::ivec4(b.Pixels()[i]));
    most = std::max({most, d.r, d.g, d.b, d.a});
  }
  return most;
}

// The squares of all four channels are added for each texel and not averaged over them, so a texel
// off by 1 in red, green and blue counts 3. The picture must not be empty.
float MeanSquareOff(const Image& a, const Image& b) {
  float sum = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    const Vec4 d = Vec4(a.Pixels()[i]) - Vec4(b.Pixels()[i]);
    sum += glm::dot(d, d);
  }
  return sum / float(a.Pixels().size());
}

// Premultiplied already, as smaller levels are.
Image RoundTrip(const Image& picture, BlockFormat* format = nullptr) {
  const BlockChain chain = Compress(picture, true, 1);
  if (format) *format = chain.format;
  return Decompress(chain.levels[0], chain.format);
}

// For example, 132 is 16 in 5 bits, widened as 16 * 8 + 16 / 4, and 130 is 32 in 6 bits, widened
// as 32 * 4 + 32 / 16. By contrast 201 falls between the steps 198 and 206, so coming back within
// 1 takes a blend of two stored colours.
TEST(BlockCompressTest, AFlatBlockComesBackWithinRoundingAndExactWhereItsColourFitsTheBits) {
  // Those off by none are 5, 6 and 5 bits widened, as the driver keeps a colour.
  const std::pair<Pixel, int> kFlats[] = {{{0, 0, 0, 255}, 0},     {{255, 255, 255, 255}, 0},
                                          {{132, 130, 8, 255}, 0}, {{66, 65, 66, 200}, 0},
                                          {{0, 0, 0, 0}, 0},       {{123, 45, 201, 255}, 1},
                                          {{7, 250, 129, 255}, 1}, {{90, 60, 30, 77}, 1}};
  for (const auto& [flat, off] : kFlats) {
    const Image picture({4, 4}, flat);
    EXPECT_LE(MostOff(RoundTrip(picture), picture), off) << int(flat.r) << " " << int(flat.a);
  }
}

TEST(BlockCompressTest, TwoColoursComeBackExactInEitherFormat) {
  for (const uint8_t alpha : {255, 140}) {
    Image picture({8, 4}, {255, 0, 0, alpha});
    for (int y = 0; y < 4; ++y) {
      // Starting one texel later on odd rows makes a checker, so every block holds both colours.
      for (int x = (y % 2); x < 8; x += 2) picture.At(x, y) = {0, 65, 255, 255};
    }
    BlockFormat format;
    EXPECT_EQ(MostOff(RoundTrip(picture, &format), picture), 0) << int(alpha);
    EXPECT_EQ(format, alpha == 255 ? BlockFormat::kOpaque : BlockFormat::kWithAlpha);
  }
}

// Within what 5 and 6 bits a colour allow where the colours of each block lie on a line, and not
// much worse where they spread across a plane.
TEST(BlockCompressTest, ASmoothGradientStaysClose) {
  struct Case {
    glm::ivec3 alongX, alongY;
    int most;
    float meanSquare;
  };
  // In the first case colour changes along x alone, so each block's colours lie on a line. In the
  // second, x and y pull in different directions and spread them over a plane, hence the looser
  // limits. No channel leaves 0 to 255 in either.
  const Case kCases[] = {{{5, -3, 2}, {0, 0, 0}, 5, 14}, {{5, 0, 2}, {0, -3, 2}, 9, 25}};
  for (const Case& gradient : kCases) {
    Image picture({32, 32});
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const glm::ivec3 colour =
            glm::ivec3(40, 200, 90) + x * gradient.alongX + y * gradient.alongY;
        picture.At(x, y) = Pixel(colour, 255);
      }
    }
    const Image back = RoundTrip(picture);
    EXPECT_LE(MostOff(back, picture), gradient.most) << gradient.most;
    EXPECT_LT(MeanSquareOff(back, picture), gradient.meanSquare) << gradient.most;
  }
}

TEST(BlockCompressTest, AlphaKeepsItsEightLevelsOrItsClearAndSolidTexelsExact) {
  Image evenly({4, 4}, {0, 0, 0, 40});
  Image edged({4, 4}, {0, 0, 0, 0});
  for (int i = 0; i < 16; ++i) {
    // Alphas run from 40 to 180 in steps of 20, which are exactly eight evenly spaced levels.
    evenly.Pixels()[i].a = static_cast<uint8_t>(40 + 20 * (i % 8));
    // Four clear texels, four solid ones, and eight from 100 to 142. Eight even levels over 0 to
    // 255 would be about 36 apart and miss the limit of 5 below. With 0 and 255 kept separately,
    // six levels over 100 to 142 are 8.4 apart, at most about 4 off.
    edged.Pixels()[i].a = i < 4 ? 0 : i < 8 ? 255 : static_cast<uint8_t>(100 + 6 * (i - 8));
  }
  EXPECT_EQ(MostOff(RoundTrip(evenly), evenly), 0);
  const Image back = RoundTrip(edged);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back.Pixels()[i].a, edged.Pixels()[i].a) << i;
  EXPECT_LE(MostOff(back, edged), 5);
}

TEST(BlockCompressTest, OddSidesEndInPartBlocksAndHalveToOneTexel) {
  Image picture({7, 5}, {200, 100, 50, 128});  // straight alpha
  picture.At(6, 4) = {200, 100, 50, 255};
  const BlockChain chain = Compress(picture, false, 3);
  ASSERT_EQ(chain.levels.size(), 3u);
  EXPECT_EQ(chain.format, BlockFormat::kWithAlpha);
  // Halving rounds down but never below 1. The first level needs 2 by 2 blocks, 64 bytes, though
  // its right and bottom blocks are only partly filled.
  const IVec2 kSizes[] = {{7, 5}, {3, 2}, {1, 1}};
  for (size_t level = 0; level < 3; ++level) {
    EXPECT_EQ(chain.levels[level].size, kSizes[level]);
    EXPECT_EQ(chain.levels[level].bytes.size(),
              size_t(BlocksFor(kSizes[level]).x) * BlocksFor(kSizes[level]).y * 16);
  }
  // What compression should make of the straight colours: 200 * 128 / 255 is about 100. The solid
  // corner texel keeps its colour, and sits in the part block at the end of both sides.
  Image premultiplied({7, 5}, {100, 50, 25, 128});
  premultiplied.At(6, 4) = picture.At(6, 4);
  EXPECT_LE(MostOff(Decompress(chain.levels[0], chain.format), premultiplied), 2);

  // A side already at 1 stays there while the other goes 8, 4, 2, 1.
  Image line({1, 8}, {0, 0, 0, 255});
  for (int y = 0; y < 8; ++y) line.At(0, y).g = static_cast<uint8_t>(32 * y);
  const BlockChain lines = Compress(line, true, 4);
  const Image half = Decompress(lines.levels[1], lines.format);
  ASSERT_EQ(half.Size(), IVec2(1, 4));
  EXPECT_NEAR(half.At(0, 1).g, 80, 3) << "the mean of 64 and 96";
  EXPECT_EQ(lines.levels[3].size, IVec2(1, 1));
}

// Blocks are encoded as rows come, before it is known whether any texel will be translucent.
TEST(BlockCompressTest, ATranslucentLastRowGivesEveryLevelItsAlpha) {
  // Nine rows halve to four, made from rows 0 to 7, so the smaller levels are solid throughout.
  // They must still take the format with alpha, 16 bytes a block, because a chain has a single
  // format.
  Image picture({8, 9}, {30, 60, 90, 255});
  for (int x = 0; x < 8; ++x) picture.At(x, 8).a = 100;  // a row that no smaller level stands for
  const BlockChain chain = Compress(picture, false, 3);
  EXPECT_EQ(chain.format, BlockFormat::kWithAlpha);
  for (const BlockLevel& level : chain.levels) {
    EXPECT_EQ(level.bytes.size(), size_t(BlocksFor(level.size).x) * BlocksFor(level.size).y * 16);
  }
  const Image whole = Decompress(chain.levels[0], chain.format);
  EXPECT_EQ(whole.At(3, 8).a, 100);
  // Row 7 belongs to the block above the translucent row, and must stay solid after the change of
  // format.
  EXPECT_EQ(whole.At(3, 7), picture.At(3, 7));
  EXPECT_EQ(Decompress(chain.levels[1], chain.format).At(2, 3).a, 255);
}

TEST(BlockCompressTest, RowsStraightFromAFileGiveTheBlocksOfTheDecodedPicture) {
  // Each side is one more than a multiple of 4, so part blocks occur at the right and at the
  // bottom.
  Image picture({37, 21});
  for (int y = 0; y < 21; ++y) {
    // Red, green and alpha peak at 252, 220 and 240. Blue overruns a byte and wraps, which gives
    // abrupt changes inside blocks.
    for (int x = 0; x < 37; ++x) picture.At(x, y) = Pixel(7 * x, 11 * y, 3 * x * y, 120 + 6 * y);
  }
  const std::string file = picture.ToPng();
  for (const int halvings : {0, 1}) {
    const Image decoded = Image::FromPng(file, [&] { return halvings; });
    const std::optional<BlockChain> streamed = CompressPng(file, halvings, 3);
    // A picture halved while decoding is premultiplied already, and multiplying by alpha again
    // would darken it. At full size its alpha is still straight.
    const BlockChain whole = Compress(decoded, halvings > 0, 3);
    // Asserted rather than expected, because the lines after it read through the optional and
    // index its levels.
    ASSERT_TRUE(streamed);
    ASSERT_EQ(streamed->levels.size(), 3u);
    EXPECT_EQ(streamed->format, whole.format);
    for (size_t level = 0; level < 3; ++level) {
      EXPECT_EQ(streamed->levels[level].size, whole.levels[level].size) << halvings << level;
      EXPECT_EQ(streamed->levels[level].bytes, whole.levels[level].bytes) << halvings << level;
    }
  }
}

}  // namespace
}  // namespace dw::test
