// Pictures in blocks of 4 by 4 texels, which the graphics driver keeps as they are and samples
// directly: a block of an opaque picture takes 8 bytes (two colours and, for each texel, one of
// four between them), and one with alpha 16 (the same before eight bytes of alpha, one of eight
// levels a texel). A picture whose side is no multiple of 4 ends in part blocks, whose texels
// beyond the side repeat the edge.
#pragma once

#include <cstdint>
#include <span>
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

// Rows of premultiplied pixels, `width` wide, as rows of blocks; `into` is replaced. The rows are a
// whole number of blocks, or the picture's last.
void CompressRows(std::span<const Pixel> rows, int width, BlockFormat format,
                  std::vector<uint8_t>& into);

// The picture, premultiplied unless it is already, and the `levels - 1` smaller ones made from it
// as Shrink makes them (a side of one texel stays one).
BlockChain Compress(Image picture, bool premultiplied, int levels);

// What the driver samples.
Image Decompress(const BlockLevel& level, BlockFormat format);

}  // namespace dw
