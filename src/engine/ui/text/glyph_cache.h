#pragma once

#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace dw {

struct GlyphImage {
  TexturePtr page;  // null when there is nothing to draw
  Rect area{};      // in pixels from the pen
  Rect uv{};        // at the bottom left and the top right
};

// Draws each glyph once, at the size that it has on the screen. When a page is full a fresh one is
// begun, and the old one lives on for as long as some label holds glyphs of it.
GlyphImage CachedGlyph(Font& font, uint32_t glyph, const GlyphLook& look);

}  // namespace dw
