#pragma once

#include "engine/render/material.h"
#include "engine/ui/widget.h"

namespace dw {

// Shows a texture of its own: a picture file, or what a camera draws. Without one it shows nothing.
class Picture : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;
  Vec2 Size() const override { return SizeFrom(texture ? Vec2(texture->Size()) : Vec2(0)); }
  // The finest mipmap level of the texture that drawing it where it stands will sample.
  int FinestLevelAtItsSize() const;

  TexturePtr texture;
  MaterialPtr material;       // null is plain
  Rect part{{0, 0}, {1, 1}};  // of the texture, from its top left
  bool round = false;         // shows only the largest circle within it
};

}  // namespace dw
