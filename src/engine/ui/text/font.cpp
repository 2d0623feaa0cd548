/*
 * Measures letters with HarfBuzz and draws glyphs with FreeType, both reading the same bytes in
 * memory. GlyphOf and Kerning measure through Shape and remember their answers, while Rasterise
 * draws afresh on each call. They share one buffer, face and stroker, so calls on a Font must not
 * overlap.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <map>

#include "engine/base/error.h"
#include "engine/io/assets.h"

namespace dw {
namespace {

constexpr float kItalicSlant = 0.21f;
constexpr int kSubpixels = 64;  // FreeType's lengths
constexpr int kOne = 1 << 16;   // and its factors

// Figures as tall as capitals, and no ligatures, since letters are placed one by one.
constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u},
                                      {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                      {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}};

}  // namespace

struct Font::Face {
  // Runs before `bytes` goes, which both libraries read until they are closed. Closing FreeType
  // also frees `outlines`. Handles are still null when the constructor has thrown early.
  ~Face() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  std::string bytes;
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
};

Font& Font::Named(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  std::unique_ptr<Font>& font = fonts[name];
  // If the constructor throws, the entry stays null and the next call tries again.
  if (!font) font.reset(new Font(name));
  return *font;
}

Font::Font(const std::string& name) : face_(std::make_unique<Face>()) {
  const Asset file = Asset::Get(fmt::format("Fonts/{}.otf", name));
  // Neither library copies these bytes, so they must not change or move while the face lives.
  const std::string& bytes = face_->bytes = file.Read();
  if (FT_Init_FreeType(&face_->library) || FT_Stroker_New(face_->library, &face_->stroker) ||
      FT_New_Memory_Face(face_->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         std::ssize(bytes), 0, &face_->outlines) ||
      FT_Load_Char(face_->outlines, 'H', FT_LOAD_NO_SCALE)) {
    throw Error("{} is not a font", file.Name());
  }
  // Unscaled metrics are in the font's own units: an H of 700 in an em of 1000 gives 0.7.
  capHeight_ = static_cast<float>(face_->outlines->glyph->metrics.horiBearingY) /
               face_->outlines->units_per_EM;

  hb_blob_t* blob =
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* tables = hb_face_create(blob, 0);
  face_->shaper = hb_font_create(tables);
  // The shaper keeps its own references to the tables and they to the blob, so only the local ones
  // are given up.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

Font::~Font() = default;

Font::Glyph Font::Shape(std::u32string_view letters) {
  hb_buffer_t* buffer = face_->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(letters.data()),
                      std::ssize(letters), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(face_->shaper, buffer, kFeatures, std::size(kFeatures));

  Glyph shaped;
  for (unsigned i = 0; i < hb_buffer_get_length(buffer); ++i) {
    shaped.index = hb_buffer_get_glyph_infos(buffer, nullptr)[i].codepoint;
    shaped.advance += hb_buffer_get_glyph_positions(buffer, nullptr)[i].x_advance;
  }
  // The shaper's scale was left at its default, the units of the em, so 600 of 1000 becomes 0.6.
  shaped.advance /= face_->outlines->units_per_EM;
  return shaped;
}

Font::Glyph Font::GlyphOf(char32_t letter) {
  const auto [entry, isNew] = glyphs_.try_emplace(letter);
  if (isNew) entry->second = Shape({&letter, 1});
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left letter fills the upper half of the key, so AV and VA are kept apart.
  const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    // What the pair takes beyond its letters alone: 1.25 less 0.65 and 0.65 is -0.05, which draws
    // them together.
    entry->second =
        Shape(std::u32string{left, right}).advance - GlyphOf(left).advance - GlyphOf(right).advance;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(uint32_t index, const GlyphLook& look) {
  FT_Glyph glyph = nullptr;
  // With no resolution given FreeType assumes 72 dots an inch, at which a point is a pixel; 20
  // pixels are passed as 1280.
  if (FT_Set_Char_Size(face_->outlines, 0, RoundToInt(look.size * kSubpixels), 0, 0) ||
      FT_Load_Glyph(face_->outlines, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->outlines->glyph, &glyph)) {
    return {};
  }
  if (look.outline > 0) {
    FT_Stroker_Set(face_->stroker, RoundToInt(look.outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Swells the outline before it is widened; afterwards the border would come out half as thick
    // sideways.
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  constexpr int kWidening = GlyphLook::kOversampling * kOne;
  // x becomes 2x + 0.42y when italic: a point 10 pixels up moves 4.2 columns, which is 2.1 pixels
  // on the screen.
  FT_Matrix shear{kWidening, look.italic ? RoundToInt(kItalicSlant * kWidening) : 0, 0, kOne};
  FT_Glyph_Transform(glyph, &shear, nullptr);

  GlyphBitmap bitmap;
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    bitmap.topLeft = {drawn->left, drawn->top};
    bitmap.size = {drawn->bitmap.width, drawn->bitmap.rows};
    for (int y = 0; y < bitmap.size.y; ++y) {
      // Rows may be padded to the pitch, so they are copied one by one into a tight block.
      const uint8_t* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
      bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.size.x);
    }
  }
  // Frees the bitmap or, if drawing failed, the outline that is still there.
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace dw
