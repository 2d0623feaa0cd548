// Painted words. They are drawn from one atlas of glyphs, which every place shares.
#pragma once

#include <string_view>

#include "baker/scenery/piece.h"

namespace dw::baker {

constexpr const char* kSignFont = "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf";
constexpr int kLetterAtlasSize = 1024;

// The coverage of each texel, from the top row down.
const std::vector<uint8_t>& LetterAtlas();

// For Piece::lettering. Capitals, digits and punctuation, stretched to fill `size`, centred on the
// origin and facing -Z.
Shape Lettering(std::string_view words, Vec2 size, Rgb colour);

// A framed board that reads from both sides, centred on the origin.
Piece Signboard(std::string_view words, Vec2 size, Rgb board, Rgb frame, Rgb letters);
// A sheet to paste on a wall, centred on the origin.
Piece WantedPoster();

struct Pointer {
  std::string_view words;
  float yaw;  // the way that it points
};
Piece Signpost(const std::vector<Pointer>& pointers);

}  // namespace dw::baker
