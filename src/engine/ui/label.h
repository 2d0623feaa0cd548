#pragma once

#include "engine/render/texture.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

namespace dw {

// Marked-up text (see text/markup.h). Given a width it wraps, and given a height too it shrinks
// until it fits; with neither it is as large as its text. Its glyphs are drawn for the screen's own
// pixels.
class Label : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;
  Vec2 Size() const override;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }
  // As it is shown, about the widget's offset.
  const TextLayout& Layout() const;

  TextFormat format;
  Colour gradient = kWhite;  // multiplies the colour at the foot of each line
  float outline = 0;         // in font sizes
  Colour outlineColour{0, 0, 0, 1};
  Vec2 shadowOffset{0};  // in font sizes
  Colour shadowColour{0, 0, 0, 1};

 private:
  struct LayoutKey {
    bool operator==(const LayoutKey&) const = default;

    TextFormat format;
    Vec2 box{0};
    Pivot pivot{};
  };

  struct GlyphQuad {
    TexturePtr page;
    Rect area;
    Rect uv;
    float baseline;
    std::optional<Colour> colour;
  };

  // The glyphs as drawn for one scale.
  struct Ink {
    float pixelsPerUnit = 0;
    float outline = 0;
    std::vector<GlyphQuad> outlines;
    std::vector<GlyphQuad> faces;
  };

  void OnDisable() override { ink_ = {}; }
  float InkScaleAtItsSize() const;
  // Draws the glyphs again only when the scale or the outline has changed since the last time.
  const Ink& InkFor(float pixelsPerUnit) const;
  std::vector<GlyphQuad> MakeQuads(float pixelsPerUnit, float swelling) const;

  std::string text_;
  mutable std::string laidOutText_;
  mutable LayoutKey laidOutFor_;
  mutable TextLayout layout_;
  mutable Ink ink_;

  friend void PrepareInk(Node& root);
};

// Lays out the texts of the labels below `root`, shown or hidden, and draws their glyphs at the
// size that they are laid out at, so that a window opens without setting its words.
void PrepareInk(Node& root);

}  // namespace dw
