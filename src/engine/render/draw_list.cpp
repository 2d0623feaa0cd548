/*
 * Gathers flat triangles into one vertex and one index array, cut into batches by brush.
 * Rectangles become quads, and both quads and triangles go through Extend before their indices are
 * appended.
 */
#include "engine/render/draw_list.h"

namespace dw {

// Counts the indices before they exist, so the caller must append exactly `indexCount` of them
// next. Only the last batch is compared: brushes A, B, A make three batches, which keeps the
// painting order.
uint32_t DrawList::Extend(const Brush& brush, std::span<const DrawVertex> vertices,
                          size_t indexCount) {
  if (batches_.empty() || batches_.back().brush != brush) {
    batches_.push_back({brush, static_cast<int>(indices_.size())});
  }
  batches_.back().indexCount += static_cast<int>(indexCount);
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  return first;
}

void DrawList::AddTriangles(const Brush& brush, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
  // Stops an empty call from starting a batch with nothing in it.
  if (indices.empty()) return;
  const uint32_t first = Extend(brush, vertices, indices.size());
  for (const uint32_t index : indices) indices_.push_back(first + index);
}

void DrawList::AddQuads(const Brush& brush, std::span<const DrawVertex> corners) {
  constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  const size_t count = corners.size() / 4;
  if (count == 0) return;
  const uint32_t first = Extend(brush, corners, count * std::size(kQuad));
  for (uint32_t quad = 0; quad < count; ++quad) {
    // With `first` 8, the second quad gets 12, 13, 14 and 12, 14, 15.
    for (const uint32_t corner : kQuad) indices_.push_back(first + quad * 4 + corner);
  }
}

void DrawList::AddRect(const Brush& brush, Rect area, Colour colour, Rect uv) {
  const Pixel pixel = ToPixel(colour);
  // Positions grow upwards and v downwards, so the low corner takes `uv.high.y`.
  const DrawVertex corners[] = {{area.low, {uv.low.x, uv.high.y}, pixel},
                                {{area.low.x, area.high.y}, uv.low, pixel},
                                {area.high, {uv.high.x, uv.low.y}, pixel},
                                {{area.high.x, area.low.y}, uv.high, pixel}};
  AddQuads(brush, corners);
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

Signal<DrawList&>& ScreenOverlay() {
  static Signal<DrawList&> overlay;
  return overlay;
}

std::function<bool()>& ScreenOverlayHidesAll() {
  static std::function<bool()> hidesAll;
  return hidesAll;
}

}  // namespace dw
