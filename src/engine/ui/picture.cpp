#include "engine/ui/picture.h"

#include "engine/ui/painter.h"

namespace dw {

void Picture::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("texture", texture)("material", material)("part", part)("round", round);
}

void Picture::Paint(Painter& painter) {
  if (!texture) return;
  const Rect area = LocalRect();
  Brush brush{texture, material};
  if (round) {
    const Vec2 pixels = area.Size() * painter.PixelScale();
    brush.mask = CircleMask{painter.ToPixels(area.Centre()), std::min(pixels.x, pixels.y) / 2};
  }
  painter.Use(brush);
  painter.Quad(area, {{part.low.x, part.high.y}, {part.high.x, part.low.y}}, GetColour());
}

}  // namespace dw
