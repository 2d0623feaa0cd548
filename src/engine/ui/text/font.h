#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/maths.h"

namespace dw {

// How one glyph is to be drawn, in pixels.
struct GlyphLook {
  // Glyphs are drawn at twice the width, so that they stay sharp between two columns of pixels.
  static constexpr int kOversampling = 2;

  float size = 0;
  float outline = 0;  // how far it is swollen all round
  bool italic = false;
};

struct GlyphBitmap {
  IVec2 topLeft{0};  // from the pen, y up
  IVec2 size{0};
  std::vector<uint8_t> coverage;  // top row first
};

// A typeface. Measures are in ems and do not depend on the screen, so text breaks into the same
// lines at every window size, and without a window.
class Font {
 public:
  struct Glyph {
    uint32_t index = 0;
    float advance = 0;
  };

  // The resource "Fonts/<name>.otf". Fonts stay loaded.
  static Font& Named(const std::string& name);
  ~Font();

  float CapHeight() const { return capHeight_; }
  Glyph GlyphOf(char32_t letter);
  float Kerning(char32_t left, char32_t right);
  GlyphBitmap Rasterise(uint32_t glyph, const GlyphLook& look);

 private:
  struct Face;

  explicit Font(const std::string& name);
  // The last letter's glyph, with the advance of them all.
  Glyph Shape(std::u32string_view letters);

  std::unique_ptr<Face> face_;
  float capHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace dw
