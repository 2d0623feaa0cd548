/*
 * Paints draw lists, and whole pictures as lists of one rectangle, through a single layout and
 * pair of buffers that each list refills.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/textures.h"

namespace dw::gl {

class ListPainter {
 public:
  explicit ListPainter(Device& device);

  void Paint(const DrawList& list, Target& target);
  // Lays one picture over the whole of another.
  void Cover(const RenderTexture& picture, const RenderTexturePtr& cover, float opacity = 1);

 private:
  void Paint(const DrawList::Batch& batch, Vec2 targetSize);

  // Not owned, and must outlive the painter.
  Device& device_;
  // For brushes that bring no material.
  Material plain_{"Sprite"};
  VertexArrayObject layout_;
  BufferObject vertices_;
  BufferObject indices_;
};

}  // namespace dw::gl
