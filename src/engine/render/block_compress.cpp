#include "engine/render/block_compress.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/png.h"

namespace dw {
namespace {

constexpr int kTexels = kBlockSide * kBlockSide;
constexpr int kColourBytes = 8;
constexpr int kAlphaBytes = 8;
constexpr int kIndexedRefinements = 1;
constexpr int kAxisIterations = 4;

using Block = std::array<Pixel, kTexels>;
using Rgb = glm::ivec3;

// A colour is kept in 5, 6 and 5 bits; the driver widens each by repeating its highest bits.
constexpr Rgb kBits{5, 6, 5};

int Widen(int value, int bits) { return value << (8 - bits) | value >> (2 * bits - 8); }

Rgb Unpack(uint16_t packed) {
  return {Widen(packed >> 11 & 31, 5), Widen(packed >> 5 & 63, 6), Widen(packed & 31, 5)};
}

uint16_t Pack(Rgb narrow) {
  return static_cast<uint16_t>(narrow.r << 11 | narrow.g << 5 | narrow.b);
}

uint16_t Quantise(Vec3 colour) {
  Rgb narrow;
  for (int c = 0; c < 3; ++c) {
    const int most = (1 << kBits[c]) - 1;
    narrow[c] = std::clamp(static_cast<int>(colour[c] * most / 255.f + 0.5f), 0, most);
  }
  return Pack(narrow);
}

// With four colours when the first packs larger, else three and transparent black; a block that
// has alpha of its own always has four.
std::array<Rgb, 4> Palette(uint16_t first, uint16_t second, bool fourColours) {
  const Rgb a = Unpack(first), b = Unpack(second);
  if (fourColours) return {a, b, (2 * a + b + 1) / 3, (a + 2 * b + 1) / 3};
  return {a, b, (a + b) / 2, Rgb(0)};
}

int Distance(Rgb a, Rgb b) {
  const Rgb d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b;
}

struct ColourFit {
  uint16_t first = 0;
  uint16_t second = 0;
  uint32_t indices = 0;  // two bits a texel, the first lowest
  int error = 0;
};

// Four colours and the nearest of them for each texel.
ColourFit Finish(uint16_t first, uint16_t second, const Block& block) {
  if (first < second) std::swap(first, second);
  ColourFit fit{first, second};
  const auto palette = Palette(first, second, true);
  for (int i = 0; i < kTexels; ++i) {
    int best = 0;
    int bestError = Distance(Rgb(block[i]), palette[0]);
    for (int p = 1; first != second && p < 4; ++p) {
      if (const int error = Distance(Rgb(block[i]), palette[p]); error < bestError) {
        best = p;
        bestError = error;
      }
    }
    fit.indices |= static_cast<uint32_t>(best) << (2 * i);
    fit.error += bestError;
  }
  return fit;
}

// For each channel value, the two ends whose colour a third of the way between them comes nearest:
// a flat block, which four-colour steps of 5 or 6 bits would shift, then comes back within
// rounding.
struct Ends {
  uint8_t near;
  uint8_t far;
};
using EndTable = std::array<Ends, 256>;

EndTable MakeEndTable(int bits) {
  EndTable table{};
  const int count = 1 << bits;
  for (int value = 0; value < 256; ++value) {
    int bestError = 256;
    for (int near = 0; near < count; ++near) {
      for (int far = 0; far < count; ++far) {
        const int shown = (2 * Widen(near, bits) + Widen(far, bits) + 1) / 3;
        if (const int error = std::abs(shown - value); error < bestError) {
          bestError = error;
          table[value] = {static_cast<uint8_t>(near), static_cast<uint8_t>(far)};
        }
      }
    }
  }
  return table;
}

ColourFit FitFlat(const Block& block) {
  static const std::array<EndTable, 2> tables{MakeEndTable(5), MakeEndTable(6)};
  Rgb near, far;
  for (int c = 0; c < 3; ++c) {
    const Ends ends = tables[kBits[c] == 6][block[0][c]];
    near[c] = ends.near;
    far[c] = ends.far;
  }
  return Finish(Pack(near), Pack(far), block);
}

// Along the principal axis of the block's colours, between its extremes, then the ends that best
// fit the chosen indices by least squares while that lowers the error.
ColourFit FitAlongAxis(const Block& block) {
  Vec3 mean(0);
  for (const Pixel& texel : block) mean += Vec3(texel);
  mean /= float(kTexels);
  glm::mat3 spread(0);
  for (const Pixel& texel : block) {
    const Vec3 d = Vec3(texel) - mean;
    spread += glm::outerProduct(d, d);
  }
  // From the spread's longest column: a guess between the extremes may be square to the axis, as
  // for two colours of which one has more red and the other more green.
  Vec3 axis = spread[0];
  for (int c = 1; c < 3; ++c) {
    if (glm::dot(spread[c], spread[c]) > glm::dot(axis, axis)) axis = spread[c];
  }
  for (int i = 0; i < kAxisIterations; ++i) {
    const Vec3 next = spread * axis;
    const float length = glm::length(next);
    if (length < 1e-6f) break;
    axis = next / length;
  }
  axis = glm::normalize(axis);
  float nearest = 0, furthest = 0;
  for (const Pixel& texel : block) {
    const float along = glm::dot(Vec3(texel) - mean, axis);
    nearest = std::min(nearest, along);
    furthest = std::max(furthest, along);
  }
  ColourFit best = Finish(Quantise(mean + axis * furthest), Quantise(mean + axis * nearest), block);

  constexpr std::array<float, 4> kShareOfFirst{1, 0, 2 / 3.f, 1 / 3.f};
  for (int pass = 0; pass < kIndexedRefinements && best.error > 0; ++pass) {
    float aa = 0, ab = 0, bb = 0;
    Vec3 ax(0), bx(0);
    for (int i = 0; i < kTexels; ++i) {
      const float a = kShareOfFirst[best.indices >> (2 * i) & 3], b = 1 - a;
      aa += a * a;
      ab += a * b;
      bb += b * b;
      ax += a * Vec3(block[i]);
      bx += b * Vec3(block[i]);
    }
    const float determinant = aa * bb - ab * ab;
    if (determinant < 1e-3f) break;
    const Vec3 first = (bb * ax - ab * bx) / determinant;
    const Vec3 second = (aa * bx - ab * ax) / determinant;
    const ColourFit refined = Finish(Quantise(first), Quantise(second), block);
    if (refined.error >= best.error) break;
    best = refined;
  }
  return best;
}

ColourFit FitColours(const Block& block) {
  const bool flat =
      std::ranges::all_of(block, [&](const Pixel& texel) { return Rgb(texel) == Rgb(block[0]); });
  return flat ? FitFlat(block) : FitAlongAxis(block);
}

// Eight levels between the two ends when the first is larger, else six and then 0 and 255.
std::array<int, 8> AlphaPalette(int first, int second) {
  std::array<int, 8> palette{first, second};
  if (first > second) {
    for (int i = 1; i < 7; ++i) palette[i + 1] = ((7 - i) * first + i * second + 3) / 7;
  } else {
    for (int i = 1; i < 5; ++i) palette[i + 1] = ((5 - i) * first + i * second + 2) / 5;
    palette[6] = 0;
    palette[7] = 255;
  }
  return palette;
}

struct AlphaFit {
  uint64_t bits = 0;  // the two ends, then three bits a texel
  int error = 0;
};

AlphaFit FitAlphaBetween(const Block& block, int first, int second) {
  const auto palette = AlphaPalette(first, second);
  AlphaFit fit{static_cast<uint64_t>(first) | static_cast<uint64_t>(second) << 8};
  for (int i = 0; i < kTexels; ++i) {
    int best = 0;
    for (int p = 1; p < 8; ++p) {
      if (std::abs(palette[p] - block[i].a) < std::abs(palette[best] - block[i].a)) best = p;
    }
    fit.bits |= static_cast<uint64_t>(best) << (16 + 3 * i);
    const int error = palette[best] - block[i].a;
    fit.error += error * error;
  }
  return fit;
}

// Between the extremes, or between those short of 0 and 255 with both of those kept exact.
uint64_t FitAlpha(const Block& block) {
  int low = 255, high = 0, innerLow = 255, innerHigh = 0;
  for (const Pixel& texel : block) {
    low = std::min<int>(low, texel.a);
    high = std::max<int>(high, texel.a);
    if (texel.a != 0 && texel.a != 255) {
      innerLow = std::min<int>(innerLow, texel.a);
      innerHigh = std::max<int>(innerHigh, texel.a);
    }
  }
  const AlphaFit spread = FitAlphaBetween(block, high, low);
  if (spread.error == 0 || innerLow > innerHigh) return spread.bits;
  const AlphaFit kept = FitAlphaBetween(block, innerLow, innerHigh);
  return kept.error < spread.error ? kept.bits : spread.bits;
}

void Put(uint64_t value, int bytes, uint8_t* to) {
  for (int i = 0; i < bytes; ++i) to[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t Get(const uint8_t* from, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint64_t{from[i]} << (8 * i);
  return value;
}

Block Decode(const uint8_t* from, BlockFormat format) {
  Block block;
  std::array<int, 8> alphas{};
  uint64_t alphaBits = 0;
  if (format == BlockFormat::kWithAlpha) {
    alphaBits = Get(from, kAlphaBytes);
    alphas = AlphaPalette(from[0], from[1]);
    from += kAlphaBytes;
  }
  const uint64_t colour = Get(from, kColourBytes);
  const auto first = static_cast<uint16_t>(colour), second = static_cast<uint16_t>(colour >> 16);
  const bool fourColours = format == BlockFormat::kWithAlpha || first > second;
  const auto palette = Palette(first, second, fourColours);
  for (int i = 0; i < kTexels; ++i) {
    const int index = colour >> (32 + 2 * i) & 3;
    const int alpha = format == BlockFormat::kWithAlpha ? alphas[alphaBits >> (16 + 3 * i) & 7]
                      : !fourColours && index == 3      ? 0
                                                        : 255;
    block[i] = Pixel(glm::u8vec3(palette[index]), alpha);
  }
  return block;
}

}  // namespace

int BlockBytes(BlockFormat format) {
  return format == BlockFormat::kWithAlpha ? kAlphaBytes + kColourBytes : kColourBytes;
}

IVec2 BlocksFor(IVec2 size) { return (size + kBlockSide - 1) / kBlockSide; }

BlockWriter::BlockWriter(IVec2 size, bool premultiplied, int levels)
    : premultiplied_(premultiplied) {
  for (int i = 0; i < levels; ++i, size = glm::max(size / 2, 1)) {
    levels_.emplace_back(Level{size})
        .colours.reserve(size_t(BlocksFor(size).x) * BlocksFor(size).y * kColourBytes);
  }
}

void BlockWriter::Take(std::span<const Pixel> row) {
  opaque_ = opaque_ && std::ranges::all_of(row, [](const Pixel& pixel) { return pixel.a == 255; });
  if (premultiplied_) return TakeAt(0, row);
  std::vector<Pixel>& band = levels_[0].band;
  band.insert(band.end(), row.begin(), row.end());
  Premultiply(std::span(band).last(row.size()));
  TakeAt(0, {});
}

// A row of `level`, already in its band when `row` is empty.
void BlockWriter::TakeAt(size_t index, std::span<const Pixel> row) {
  Level& level = levels_[index];
  std::vector<Pixel>& band = level.band;
  band.insert(band.end(), row.begin(), row.end());
  const std::span<const Pixel> added = std::span(band).last(size_t(level.size.x));
  ++level.rowsIn;
  if (index + 1 < levels_.size()) {
    // The next level's rows: each the mean of a pair of these, or of a pair of texels in a line.
    const IVec2 size = level.size;
    std::vector<Pixel> next(size_t(std::max(size.x / 2, 1)));
    if (size.y == 1) {
      for (size_t x = 0; x < next.size(); ++x) {
        const glm::uvec4 sum =
            glm::uvec4(added[2 * x]) + glm::uvec4(added[std::min(2 * x + 1, added.size() - 1)]);
        next[x] = Pixel((sum + 1u) / 2u);
      }
      TakeAt(index + 1, next);
    } else if (level.pending.empty()) {
      level.pending.assign(added.begin(), added.end());
    } else {
      if (size.x == 1) {
        next[0] = Pixel((glm::uvec4(level.pending[0]) + glm::uvec4(added[0]) + 1u) / 2u);
      } else {
        level.pending.insert(level.pending.end(), added.begin(), added.end());
        HalveRows(level.pending, size.x, next);
      }
      level.pending.clear();
      TakeAt(index + 1, next);
    }
  }
  if (band.size() == size_t(kBlockSide) * level.size.x || level.rowsIn == level.size.y) {
    Encode(level);
  }
}

// The rows of its band as a row of blocks, the last row repeated where the band is short.
void BlockWriter::Encode(Level& level) {
  const int width = level.size.x;
  const int rows = static_cast<int>(level.band.size()) / width;
  Block block;
  for (int bx = 0; bx < BlocksFor(level.size).x; ++bx) {
    for (int i = 0; i < kTexels; ++i) {
      const int x = std::min(bx * kBlockSide + i % kBlockSide, width - 1);
      const int y = std::min(i / kBlockSide, rows - 1);
      block[i] = level.band[size_t(y) * width + x];
    }
    const ColourFit fit = FitColours(block);
    const size_t at = level.colours.size();
    level.colours.resize(at + kColourBytes);
    Put(fit.first | uint64_t{fit.second} << 16 | uint64_t{fit.indices} << 32, kColourBytes,
        &level.colours[at]);
    if (opaque_) continue;
    FillOpaqueAlphas(level.alphas, at);
    level.alphas.resize(at + kAlphaBytes);
    Put(FitAlpha(block), kAlphaBytes, &level.alphas[at]);
  }
  level.band.clear();
}

// While every texel so far is opaque, the alpha of blocks is left out: each is the same.
void BlockWriter::FillOpaqueAlphas(std::vector<uint8_t>& alphas, size_t upTo) {
  static const uint64_t kOpaque = [] {
    Block block;
    block.fill(Pixel(0, 0, 0, 255));
    return FitAlpha(block);
  }();
  while (alphas.size() < upTo) {
    alphas.resize(alphas.size() + kAlphaBytes);
    Put(kOpaque, kAlphaBytes, &alphas[alphas.size() - kAlphaBytes]);
  }
}

BlockChain BlockWriter::Finish() && {
  BlockChain chain{opaque_ ? BlockFormat::kOpaque : BlockFormat::kWithAlpha};
  for (Level& level : levels_) {
    BlockLevel& out = chain.levels.emplace_back(BlockLevel{level.size});
    if (opaque_) {
      out.bytes = std::move(level.colours);
      continue;
    }
    FillOpaqueAlphas(level.alphas, level.colours.size());
    out.bytes.resize(level.colours.size() + level.alphas.size());
    for (size_t at = 0; at < level.colours.size(); at += kColourBytes) {
      std::copy_n(&level.alphas[at], kAlphaBytes, &out.bytes[2 * at]);
      std::copy_n(&level.colours[at], kColourBytes, &out.bytes[2 * at + kAlphaBytes]);
    }
    level = {};
  }
  return chain;
}

BlockChain Compress(const Image& picture, bool premultiplied, int levels) {
  BlockWriter writer(picture.Size(), premultiplied, levels);
  const size_t width = picture.Size().x;
  for (size_t at = 0; at < picture.Pixels().size(); at += width) {
    writer.Take(picture.Pixels().subspan(at, width));
  }
  return std::move(writer).Finish();
}

std::optional<BlockChain> CompressPng(std::string_view bytes, int halvings, int levels) {
  BlockWriter writer(PngHeaderSize(bytes) >> halvings, halvings > 0, levels);
  if (!ReadPngRows(bytes, halvings, [&](std::span<const Pixel> row) { writer.Take(row); })) {
    return std::nullopt;
  }
  return std::move(writer).Finish();
}

Image Decompress(const BlockLevel& level, BlockFormat format) {
  Image picture(level.size);
  const IVec2 blocks = BlocksFor(level.size);
  const int bytes = BlockBytes(format);
  for (int by = 0; by < blocks.y; ++by) {
    for (int bx = 0; bx < blocks.x; ++bx) {
      const Block block = Decode(&level.bytes[(size_t(by) * blocks.x + bx) * bytes], format);
      for (int i = 0; i < kTexels; ++i) {
        const IVec2 at(bx * kBlockSide + i % kBlockSide, by * kBlockSide + i / kBlockSide);
        if (at.x < level.size.x && at.y < level.size.y) picture.At(at.x, at.y) = block[i];
      }
    }
  }
  return picture;
}

}  // namespace dw
