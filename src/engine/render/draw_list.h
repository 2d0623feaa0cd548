#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/material.h"

namespace dw {

struct DrawVertex {
  Vec2 position;  // pixels from the bottom left of the target
  Vec2 uv;
  Pixel colour;
};

struct CircleMask {
  Vec2 centre;
  float radius = 0;

  bool operator==(const CircleMask&) const = default;
};

// How triangles are painted. The clip and the mask are in pixels.
struct Brush {
  TexturePtr texture;    // null is white
  MaterialPtr material;  // null is the shader "Sprite"; another must use the same vertex stage
  std::optional<Rect> clip;
  std::optional<CircleMask> mask;

  bool operator==(const Brush&) const = default;
};

// Flat triangles, painted in the order given and from either side. Neighbours with equal brushes
// take one draw call between them.
class DrawList {
 public:
  struct Batch {
    Brush brush;
    int firstIndex = 0;
    int indexCount = 0;
  };

  // The indices count from the first of these vertices.
  void AddTriangles(const Brush& brush, std::span<const DrawVertex> vertices,
                    std::span<const uint32_t> indices);
  // Four corners a quad, in order around it.
  void AddQuads(const Brush& brush, std::span<const DrawVertex> corners);
  // `uv.low` is the top left of the part of the texture to show.
  void AddRect(const Brush& brush, Rect area, Colour colour, Rect uv = {{0, 0}, {1, 1}});
  void Clear();

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  // Returns the index of the first new vertex.
  uint32_t Extend(const Brush& brush, std::span<const DrawVertex> vertices, size_t indexCount);

  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

// Asks, on every frame that is drawn, for what goes on top of all the cameras.
Signal<DrawList&>& ScreenOverlay();
// Asked before each frame is drawn: whether that overlay will hide every pixel of the screen, so
// that the cameras that draw to the screen can be left out. Unset, it never does.
std::function<bool()>& ScreenOverlayHidesAll();

}  // namespace dw
