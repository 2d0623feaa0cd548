#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace dw {

// Auto takes the side of the label's pivot.
NAMED_ENUM(TextAlign, Auto, Left, Centre, Right);

struct TextFormat {
  void Describe(Fields& fields);
  bool operator==(const TextFormat&) const = default;

  std::string font = "Text";
  float fontSize = 15;
  float lineSpacing = 1.25f;  // in font sizes
  float letterSpacing = 0;    // in font sizes
  TextAlign align = TextAlign::Auto;
  bool capitals = false;
  bool wrap = true;
  bool shrink = true;  // makes the letters smaller until the text fits its box
};

struct PlacedGlyph {
  uint32_t index = 0;
  Vec2 pen{0};
  std::optional<Colour> colour;
  bool italic = false;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // blanks are left out
  float fontSize = 0;
  int lineCount = 0;
  Rect bounds{};
};

// Lays marked-up text out in a box whose point `pivot`, from (0, 0) to (1, 1), lies at the origin.
// A side of 0 sets no limit. The text keeps to the pivot's side of the box.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box, Vec2 pivot);

}  // namespace dw
