// Pictures in blocks of 4 by 4 texels, which the graphics driver keeps as they are and samples
// directly: a block of an opaque picture takes 8 bytes (two colours and, for each texel, one of
// four between them), and one with alpha 16 (the same before eight bytes of alpha, one of eight
// levels a texel). A picture whose side is no multiple of 4 ends in part blocks, whose texels
// beyond the side repeat the edge.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace dw {

constexpr int kBlockSide = 4;

// Opaque only when every texel's alpha is 255: a mipmap level smaller than a picture with hard
// edges has soft ones, which one-bit alpha would turn hard again.
enum class BlockFormat { kOpaque, kWithAlpha };

int BlockBytes(BlockFormat format);
IVec2 BlocksFor(IVec2 size);

struct BlockLevel {
  IVec2 size;
  std::vector<uint8_t> bytes;  // rows of blocks from the top
};

struct BlockChain {
  BlockFormat format = BlockFormat::kOpaque;
  std::vector<BlockLevel> levels;  // the finest first
};

// Encodes a picture as its rows come from the top, with the `levels - 1` smaller ones made from it
// as Shrink makes them (a side of one texel stays one), holding a few rows of each level beside
// the blocks: a picture read from a file never needs to be held whole.
class BlockWriter {
 public:
  // `premultiplied` says whether the rows to come are already.
  BlockWriter(IVec2 size, bool premultiplied, int levels);

  void Take(std::span<const Pixel> row);
  // Once every row has been taken.
  BlockChain Finish() &&;

 private:
  struct Level {
    IVec2 size;
    std::vector<Pixel> band;     // rows still to encode, fewer than a block's
    std::vector<Pixel> pending;  // a row waiting for the one below it, to make the next level's
    int rowsIn = 0;
    std::vector<uint8_t> colours;
    std::vector<uint8_t> alphas;
  };

  void TakeAt(size_t level, std::span<const Pixel> row);
  void Encode(Level& level);
  static void FillOpaqueAlphas(std::vector<uint8_t>& alphas, size_t upTo);

  bool premultiplied_;
  bool opaque_ = true;  // so far
  std::vector<Level> levels_;
};

// The picture, premultiplied unless it is already, and its smaller levels, as BlockWriter makes
// them.
BlockChain Compress(const Image& picture, bool premultiplied, int levels);

// The picture of a PNG file halved `halvings` times, and its smaller levels, straight from the rows
// that ReadPngRows hands over: no whole picture is held. Nothing for a file that the reader leaves
// to the library decoder. The file must have passed the picture size checks.
std::optional<BlockChain> CompressPng(std::string_view bytes, int halvings, int levels);

// What the driver samples.
Image Decompress(const BlockLevel& level, BlockFormat format);

}  // namespace dw
