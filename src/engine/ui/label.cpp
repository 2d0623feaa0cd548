/*
 * Turns text into glyph quads in two cached stages and paints them. Layout() keeps the words as
 * set for one format, box and pivot, and InkFor() keeps the quads made from that layout at one
 * glyph scale. MakeQuads() reads the stored layout without checking it, so Layout() has to run
 * first, as it does in Paint() and PrepareInk(). Both stages compare their keys when asked, so the
 * public fields can change without telling anyone.
 */
#include "engine/ui/label.h"

#include <utility>

#include "engine/ui/painter.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

constexpr float kScaleStepsPerDoubling = 2;
constexpr float kScaleTolerance = 0.15f;  // of a step: a hovered button keeps its glyphs
constexpr float kSmallestGlyph = 6;       // pixels
constexpr float kLargestGlyph = 320;

// The scale at which to draw glyphs: exact for a node of scale 1, and otherwise in steps, so that a
// tween does not fill the cache.
float InkScale(float pixelsPerUnit, float fontSize) {
  // Before the clamp, a step is a factor of 1.41. A ratio of 1.2 is 0.53 steps, which rounds up to
  // 1, so glyphs are rather shrunk than stretched; 1.05 is 0.14 steps, within the tolerance, and
  // stays at scale 1.
  const float steps = std::log2(pixelsPerUnit / Ui::PixelsPerUnit()) * kScaleStepsPerDoubling;
  const float scale = std::exp2(std::ceil(steps - kScaleTolerance) / kScaleStepsPerDoubling);
  return Clamp(scale * Ui::PixelsPerUnit(), kSmallestGlyph / fontSize, kLargestGlyph / fontSize);
}

}  // namespace

void Label::Describe(Fields& fields) {
  Widget::Describe(fields);
  format.Describe(fields);
  fields("text", text_)("gradient", gradient)("outline", outline)("outlineColour", outlineColour);
  fields("shadowOffset", shadowOffset)("shadowColour", shadowColour);
}

const TextLayout& Label::Layout() const {
  const LayoutKey key{format, GivenSize(), pivot};
  if (key != laidOutFor_ || text_ != laidOutText_) {
    layout_ = LayOutText(text_, format, key.box, PivotPoint(pivot));
    laidOutFor_ = key;
    laidOutText_ = text_;
    // The quads were placed from the old glyphs, so they must go with them.
    ink_ = {};
  }
  return layout_;
}

Vec2 Label::Size() const {
  const Vec2 given = GivenSize();
  // Chosen for each axis by itself: a given size above zero wins, or else the bounds of the text.
  return glm::mix(Layout().bounds.Size(), given, glm::greaterThan(given, Vec2(0)));
}

std::vector<Label::GlyphQuad> Label::MakeQuads(float pixelsPerUnit, float swelling) const {
  Font& font = Font::Named(format.font);
  const float size = layout_.fontSize * pixelsPerUnit;
  std::vector<GlyphQuad> quads;
  for (const PlacedGlyph& glyph : layout_.glyphs) {
    const GlyphImage image = CachedGlyph(font, glyph.index, {size, swelling * size, glyph.italic});
    if (!image.page) continue;
    // Puts the baseline on a whole row, counted from the label's origin: at 2 pixels to the unit,
    // 3.3 becomes 6.6, then 7, then 3.5.
    const Vec2 pen(glyph.pen.x, std::round(glyph.pen.y * pixelsPerUnit) / pixelsPerUnit);
    const Rect area{pen + image.area.low / pixelsPerUnit, pen + image.area.high / pixelsPerUnit};
    quads.push_back({image.page, area, image.uv, pen.y, glyph.colour});
  }
  return quads;
}

// As the painter would find it on the screen, though without the zooms that come only with drawing.
float Label::InkScaleAtItsSize() const {
  const glm::mat2 axes = glm::mat2(GetNode().WorldMatrix()) * Ui::PixelsPerUnit();
  return InkScale(glm::length(axes[1]), Layout().fontSize);
}

const Label::Ink& Label::InkFor(float pixelsPerUnit) const {
  if (ink_.pixelsPerUnit != pixelsPerUnit || ink_.outline != outline) {
    ink_ = {pixelsPerUnit, outline, {}, MakeQuads(pixelsPerUnit, 0)};
    // Stays empty without an outline, so Paint() can go through it regardless.
    if (outline > 0) ink_.outlines = MakeQuads(pixelsPerUnit, outline);
  }
  return ink_;
}

void PrepareInk(Node& root) {
  for (const Label* label : root.GetAllInSubtree<Label>()) {
    if (!label->Layout().glyphs.empty()) label->InkFor(label->InkScaleAtItsSize());
  }
}

void Label::Paint(Painter& painter) {
  const TextLayout& layout = Layout();
  const float size = layout.fontSize;
  const Rect reach{layout.bounds.low + offset - size, layout.bounds.high + offset + size};
  if (layout.glyphs.empty() || !painter.IsInView(reach)) return;

  const Ink& ink = InkFor(InkScale(painter.PixelScale().y, size));

  // Baselines fall between rows of pixels, where the glyphs were drawn for.
  Vec2 origin = offset;
  if (painter.IsUpright()) {
    const float row = painter.ToPixels(origin).y;
    // Moves the origin onto a row too, since the pens were rounded relative to it. A turned label
    // has no rows to meet.
    origin.y += (std::round(row) - row) / painter.PixelScale().y;
  }
  const auto paint = [&](const std::vector<GlyphQuad>& quads, Vec2 at, const auto& colourOf) {
    const Texture* page = nullptr;
    for (const GlyphQuad& quad : quads) {
      if (std::exchange(page, quad.page.get()) != quad.page.get()) painter.Use({quad.page});
      painter.Quad({quad.area.low + at, quad.area.high + at}, quad.uv,
                   colourOf(quad, quad.area.low.y), colourOf(quad, quad.area.high.y));
    }
  };
  const Colour opacity(1, 1, 1, GetColour().a);
  if (shadowOffset != Vec2(0)) {
    paint(outline > 0 ? ink.outlines : ink.faces, origin + shadowOffset * size,
          [&](const GlyphQuad&, float) { return shadowColour * opacity; });
  }
  paint(ink.outlines, origin, [&](const GlyphQuad&, float) { return outlineColour * opacity; });

  const float capHeight = Font::Named(format.font).CapHeight() * size;
  paint(ink.faces, origin, [&](const GlyphQuad& quad, float y) {
    const Colour colour = quad.colour ? *quad.colour * opacity : GetColour();
    // From `gradient` at the baseline to plain white at the height of a capital; half way up, an
    // even mix.
    return colour * Lerp(gradient, kWhite, (y - quad.baseline) / capHeight);
  });
}

}  // namespace dw
