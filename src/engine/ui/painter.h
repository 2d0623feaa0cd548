#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/element.h"

namespace dw {

// Keeps what lies on the side of a line that `normal` points to, fading in over `softness`.
struct Cut {
  static Cut Through(Vec2 point, Vec2 normal, float softness = 0) {
    return {normal, -glm::dot(normal, point), softness};
  }
  float DistanceTo(Vec2 point) const { return glm::dot(normal, point) + offset; }

  Vec2 normal{0};
  float offset = 0;
  float softness = 0;
};

// Turns the rectangles of elements into few batches of triangles. It clips them itself, so that
// clipping costs no draw call, and lets an element join an earlier batch with the same brush when
// nothing painted since lies in its way.
class Painter {
 public:
  // For the screen, or for what lies in the world before a camera.
  explicit Painter(const Camera* camera = nullptr) : camera_(camera) {}

  void Paint(std::span<const StackedElement> elements, DrawList& list);
  // Whether that area of the node, placed so on the screen, would be drawn upright over all of it.
  bool CoversTheScreen(const Node& node, const Placement& placement, const Rect& area);

  // --- For the element, in its node's space

  const Placement& GetPlacement() const { return *placement_; }
  Vec2 ToPixels(Vec2 point) const { return origin_ + axes_ * point; }
  // Pixels to the unit along its x and its y.
  Vec2 PixelScale() const { return {glm::length(axes_[0]), glm::length(axes_[1])}; }
  bool IsUpright() const { return axes_[0].y == 0 && axes_[1].x == 0; }
  bool IsInView(const Rect& area) const;

  void Use(const Brush& brush);
  // These hold until they are set again, or the next element begins.
  void SetCuts(std::initializer_list<Cut> cuts);
  // `uv.low` goes to the bottom left of the area, and `uv.high` to its top right.
  void Quad(const Rect& area, const Rect& uv, Colour bottom, Colour top);
  void Quad(const Rect& area, const Rect& uv, Colour colour) { Quad(area, uv, colour, colour); }
  // Of a part so plain that it looks the same drawn from `plainHalvings` mipmap levels coarser than
  // its size asks for, as the stretched middle of a frame may: it asks only for that level.
  void Quad(const Rect& area, const Rect& uv, Colour colour, int plainHalvings);
  // Of one colour and any convex shape, with its corners in order around it.
  void Quad(const std::array<Vec2, 4>& corners, Colour colour);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Colour colour;
  };
  // Convex. A quad gains at most two corners from each of the six cuts.
  struct Polygon {
    std::span<Vertex> Corners() { return {corners.data(), count}; }
    Polygon KeptBy(const Cut& cut) const;

    std::array<Vertex, 16> corners;
    size_t count = 0;
  };
  struct Batch {
    Brush brush;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Rect> areas;
  };

  // False when nothing on that node can be seen.
  bool Begin(const Node& node, const Placement& placement);
  void QuadSayingLevel(const Rect& area, const Rect& uv, Colour bottom, Colour top,
                       int plainHalvings);
  void SayLevel(const Vertex (&corners)[4], int plainHalvings) const;
  void AddQuad(const Vertex (&corners)[4]);
  void AddCut(Polygon polygon, size_t nextCut);
  void Add(std::span<const Vertex> polygon);
  void FileStroke();

  const Camera* camera_;
  const Placement* placement_ = nullptr;
  Vec2 origin_{0};
  glm::mat2 axes_{1};
  Rect view_{};            // in pixels
  std::vector<Cut> cuts_;  // in pixels: those of the clip, then the element's own
  size_t clipCuts_ = 0;
  Batch stroke_;  // what the element has painted with its present brush
  std::vector<Batch> batches_;
};

}  // namespace dw
