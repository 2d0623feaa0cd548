/*
 * Paints a part of a texture over the widget's rectangle, and works out beforehand which mipmap
 * level that will need.
 */
#include "engine/ui/picture.h"

#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace dw {

void Picture::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("texture", texture)("material", material)("part", part)("round", round);
}

// As the painter would find it, though without the turns and zooms that come only with drawing.
int Picture::FinestLevelAtItsSize() const {
  if (!texture) return 0;
  const glm::mat2 axes = glm::mat2(GetNode().WorldMatrix()) * Ui::PixelsPerUnit();
  const Vec2 pixels = LocalRect().Size() * Vec2(glm::length(axes[0]), glm::length(axes[1]));
  // The part may be mirrored, hence the absolute size. Half of a texture 512 wide has 256 texels,
  // and over 64 pixels that makes 4 to the pixel.
  const Vec2 texels = glm::abs(part.Size()) * Vec2(texture->Size());
  if (pixels.x <= 0 || pixels.y <= 0) return 0;
  return Texture::LevelFor(std::max(texels.x / pixels.x, texels.y / pixels.y));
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
  // `part` counts down from the top, while Quad() takes the uv of the bottom left first, so the
  // two heights change places.
  painter.Quad(area, {{part.low.x, part.high.y}, {part.high.x, part.low.y}}, GetColour());
}

}  // namespace dw
