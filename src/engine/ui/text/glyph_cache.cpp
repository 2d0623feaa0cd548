/*
 * Packs drawn glyphs onto the shelves of one page texture and returns where each lies. CachedGlyph
 * first looks one up by font, number and look; failing that it rasterises, adds a margin, allots a
 * place and pastes. A full page is replaced together with its table, so glyphs still in use are
 * drawn again on the new one.
 */
#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace dw {
namespace {

constexpr IVec2 kPageSize{2048, 1024};
constexpr int kMargin = 1;     // clear pixels around a glyph, which are drawn with it
constexpr int kShelfStep = 8;  // glyphs of about the same height share a shelf

struct Page {
  struct Shelf {
    IVec2 next;
    int height;
  };

  std::optional<IVec2> Allot(IVec2 size) {
    // Rounded up to a whole step: an image 13 high goes on a shelf of 16. New shelves are added at
    // the end, so the last is the lowest.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
      return s.height == height && s.next.x + size.x <= kPageSize.x;
    });
    if (shelf == shelves.end()) {
      const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
      if (top + height > kPageSize.y || size.x > kPageSize.x) return std::nullopt;
      shelf = shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + IVec2(size.x, 0));
  }

  TexturePtr texture = Texture::OfParts(kPageSize, {.whiteInk = true});
  std::vector<Shelf> shelves;
  std::map<std::tuple<const Font*, uint32_t, float, float, bool>, GlyphImage> glyphs;
};

Image WhiteInk(const GlyphBitmap& bitmap) {
  Image image(bitmap.size + 2 * kMargin);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      image.At(x + kMargin, y + kMargin) = {255, 255, 255, bitmap.coverage[y * bitmap.size.x + x]};
    }
  }
  return image;
}

}  // namespace

GlyphImage CachedGlyph(Font& font, uint32_t glyph, const GlyphLook& look) {
  static Page page;
  const std::tuple key(&font, glyph, look.size, look.outline, look.italic);
  if (const auto found = page.glyphs.find(key); found != page.glyphs.end()) return found->second;

  const GlyphBitmap bitmap = font.Rasterise(glyph, look);
  const Image image = WhiteInk(bitmap);
  std::optional<IVec2> place = page.Allot(image.Size());
  if (!place) {
    page = Page();
    place = page.Allot(image.Size());
  }
  // Too large even for an empty page.
  if (!place) return {};
  page.texture->Paste(image, *place);

  const Vec2 size = image.Size();
  // The bitmap gives its top, so the height comes off: a 10 by 15 bitmap at (2, 20) becomes a 12
  // by 17 image from (1, 4) up to 21. Halving x then undoes the doubled width.
  const Vec2 bottomLeft = Vec2(bitmap.topLeft) + Vec2(-kMargin, kMargin - size.y);
  const Vec2 narrowing(1.f / GlyphLook::kOversampling, 1);
  const auto uv = [&](float x, float y) { return (Vec2(*place) + Vec2(x, y)) / Vec2(kPageSize); };
  return page.glyphs[key] = {page.texture,
                             {bottomLeft * narrowing, (bottomLeft + size) * narrowing},
                             {uv(0, size.y), uv(size.x, 0)}};
}

}  // namespace dw
