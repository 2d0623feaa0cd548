/*
 * Turns words into textured quads and hangs them on signs. The glyph atlas is packed from the font
 * on first use and then shared, so the quads' texture coordinates and the pixels handed out by
 * LetterAtlas belong together. Lettering lays out a line in font units and stretches it to the
 * size asked for; the signs place the result just in front of their boards.
 */
#include "baker/scenery/lettering.h"

#include <stb_truetype.h>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace dw::baker {
namespace {

using namespace palette;

constexpr int kFirstGlyph = ' ', kGlyphCount = 64, kPadding = 16;
constexpr float kFontSize = 112, kCapHeight = kFontSize * .54f, kTracking = 4;

struct Atlas {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kLetterAtlasSize * kLetterAtlasSize);
  stbtt_packedchar glyphs[kGlyphCount];

  Atlas() {
    const std::string font = ReadFile(kSignFont);
    stbtt_pack_context packer;
    stbtt_PackBegin(&packer, pixels.data(), kLetterAtlasSize, kLetterAtlasSize, 0, kPadding,
                    nullptr);
    stbtt_PackFontRange(&packer, reinterpret_cast<const uint8_t*>(font.data()), 0, kFontSize,
                        kFirstGlyph, kGlyphCount, glyphs);
    stbtt_PackEnd(&packer);
  }
};

const Atlas& SharedAtlas() {
  static const Atlas atlas;
  return atlas;
}

Shape Glyph(const stbtt_aligned_quad& quad, Rgb colour) {
  const Shape tile = Panel({quad.x1 - quad.x0, quad.y1 - quad.y0}, colour, colour);
  return tile
      .Edited([&](Vertex& v) {
        // The packed quad's y runs downwards while the shape's y runs upwards, so the lower
        // corners take t1.
        v.uv = {v.position.x > 0 ? quad.s1 : quad.s0, v.position.y < 0 ? quad.t1 : quad.t0};
      })
      .At({(quad.x0 + quad.x1) / 2, -(quad.y0 + quad.y1) / 2, 0});
}

}  // namespace

const std::vector<uint8_t>& LetterAtlas() { return SharedAtlas().pixels; }

Shape Lettering(std::string_view words, Vec2 size, Rgb colour) {
  Shape shape;
  float x = 0, y = 0;
  for (const char letter : words) {
    const int glyph = letter - kFirstGlyph;
    // The atlas holds codes 32 to 95. A lower-case 'a' is 97 - 32 = 65, past the last index of 63,
    // so it throws.
    if (glyph < 0 || glyph >= kGlyphCount)
      throw Error("the sign painter has no '{}', for \"{}\"", letter, words);
    stbtt_aligned_quad quad;
    stbtt_GetPackedQuad(SharedAtlas().glyphs, kLetterAtlasSize, kLetterAtlasSize, glyph, &x, &y,
                        &quad, 0);
    shape += Glyph(quad, colour);
    x += kTracking;
  }
  // The pen ends one tracking gap beyond the last letter, so the line is centred on x - kTracking
  // before it is scaled.
  return shape.At({(kTracking - x) / 2, -kCapHeight / 2, 0})
      .Scaled({size.x / x, size.y / kCapHeight, 1});
}

Piece Signboard(std::string_view words, Vec2 size, Rgb board, Rgb frame, Rgb letters) {
  // Short words are not pulled across the whole board: on one 4 by .5, four letters get min(3.52,
  // .36 * 4) = 1.44 of width.
  const Vec2 area(std::min(size.x * .88f, size.y * .72f * words.size()), size.y * .62f);
  // The frame's front is at z = -.04, so the face and then the letters need these small steps
  // forward to stay visible.
  const Piece face{.solid = Panel(size, board, board * .92f).At({0, 0, -.05f}),
                   .lettering = Lettering(words, area, letters).At({0, 0, -.07f})};
  Piece sign{.solid = Box({size + .16f, .08f}, frame), .collision = Box({size + .16f, .14f}, {})};
  sign += face;
  return sign += face.Turned({0, 180, 0});
}

Piece WantedPoster() {
  Piece poster{.detail = Panel({.42f, .58f}, kCream * .9f, kCream)};
  poster.detail += Panel({.2f, .24f}, kDarkWood, kTimber).At({0, -.01f, -.005f});
  poster.lettering += Lettering("WANTED", {.36f, .08f}, kInk).At({0, .19f, -.01f});
  poster.lettering += Lettering("$500", {.2f, .07f}, kRed).At({0, -.21f, -.01f});
  return poster;
}

Piece Signpost(const std::vector<Pointer>& pointers) {
  // Post and arms stop the camera as well as feet.
  Piece post{.solid = Beam(-kY * .3f, {.03f, 2.9f, 0}, .14f, kDarkWood * 1.3f),
             .collision = Column(.08f, 2.9f),
             .barrier = Column(.12f, 2)};
  float height = 2.55f;
  for (const Pointer& pointer : pointers) {
    Piece arm =
        Obstacle(Extrude({{.05f, -.17f}, {1.5f, -.17f}, {1.75f, 0}, {1.5f, .17f}, {.05f, .17f}},
                         .05f, kGreyWood * 1.15f));
    const Vec2 area(std::min(1.3f, .19f * pointer.words.size()), .19f);
    const Shape words = Lettering(pointer.words, area, kInk).At({0, 0, -.04f});
    for (const float side : {0, 180}) arm.lettering += words.Placed(kX * .83f, side);
    post += arm.Turned({0, 0, 3 * Hash(pointer.yaw)}).Placed(kY * height, pointer.yaw - 90);
    // An arm is .34 high, so a drop of .42 keeps the next one clear of it.
    height -= .42f;
  }
  return post;
}

}  // namespace dw::baker
