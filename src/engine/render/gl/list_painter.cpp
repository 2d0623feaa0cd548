/*
 * Draws a list of flat shapes into a target. The vertices and indices of the whole list are
 * uploaded once, then each batch sets its own program, texture, mask and clip and draws its share
 * of the indices. Positions count from the top of the target, where GL counts from the bottom, so
 * masks and clips are flipped on the way.
 */
#include "engine/render/gl/list_painter.h"

#include <cstddef>

namespace dw::gl {

ListPainter::ListPainter(Device& device) : device_(device) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The layout remembers this binding, so Paint gets it back by binding the layout. The array
  // buffer is not remembered that way and is bound again before each upload.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  DescribeAttribute<DrawVertex>(kPosition, 2, GL_FLOAT, false, offsetof(DrawVertex, position));
  DescribeAttribute<DrawVertex>(kUv, 2, GL_FLOAT, false, offsetof(DrawVertex, uv));
  DescribeAttribute<DrawVertex>(kColour, 4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, colour));
}

void ListPainter::Paint(const DrawList& list, Target& target) {
  if (list.Batches().empty()) return;
  target.Bind();
  const std::span vertices = list.Vertices();
  const std::span indices = list.Indices();
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  for (const DrawList::Batch& batch : list.Batches()) Paint(batch, target.Size());
}

void ListPainter::Paint(const DrawList::Batch& batch, Vec2 targetSize) {
  const Brush& brush = batch.brush;
  const Material& material = brush.material ? *brush.material : plain_;
  const Program& program = Program::For(material.GetShader(), brush.mask ? Features{kMasked} : 0);
  // The uniforms set below go to the program in use. The device does not learn of this change, so
  // meshes drawn afterwards need a new SetView, which makes it forget its last program.
  program.Use();
  program.Apply(material, brush.texture.get());
  glUniform4f(program.target, targetSize.x, targetSize.y, 0, 0);
  if (const auto& mask = brush.mask) {
    glUniform4f(program.mask, mask->centre.x, targetSize.y - mask->centre.y, mask->radius, 0);
  }
  if (const auto& clip = brush.clip) {
    const IVec2 low = glm::round(glm::clamp(clip->low, Vec2(0), targetSize));
    // Never less than low, as glScissor refuses negative sizes. A clip from 900 to 1000 on a
    // target 800 wide becomes 800 to 800, and nothing is drawn.
    const IVec2 high = glm::round(glm::clamp(clip->high, Vec2(low), targetSize));
    glEnable(GL_SCISSOR_TEST);
    // Takes the lower left corner: on a target 600 high, a clip from 100 to 250 starts at 600 -
    // 250 = 350 and is 150 high.
    glScissor(low.x, static_cast<int>(targetSize.y) - high.y, high.x - low.x, high.y - low.y);
  }
  device_.DrawTriangles(batch.firstIndex, batch.indexCount);
  // Otherwise the next batch without a clip would inherit this one.
  glDisable(GL_SCISSOR_TEST);
}

void ListPainter::Cover(const RenderTexture& picture, const RenderTexturePtr& cover,
                        float opacity) {
  Target::Of(*cover).Resolve();
  DrawList list;
  list.AddRect({cover}, {{0, 0}, picture.Size()}, {1, 1, 1, opacity});
  Paint(list, Target::Of(picture));
}

}  // namespace dw::gl
