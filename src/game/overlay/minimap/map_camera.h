// The map is a flat thing in a plane of its own, in which +z is north. It is never drawn as part
// of the world: a MapView paints what a MapCamera looks at straight into the interface, which costs
// a few triangles and is as sharp as the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace dw {

inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

// One view's way from the map plane to the space of its node.
struct MapLens {
  Vec2 ToView(Vec2 point) const { return (point - seen.Centre()) * unitsPerMapUnit; }

  Rect seen;
  float unitsPerMapUnit;
  std::optional<CircleMask> mask;
};

// Something that lies on the map, and shows while it is running.
class MapLayer : public Component {
 public:
  virtual void Draw(Painter& painter, const MapLens& lens) = 0;
};

// A picture between two corners. It is loaded when it is first drawn.
class MapSheet final : public MapLayer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const MapLens& lens) override;

 private:
  // The picture is decoded and taken in between frames, so that the first frame with a map does
  // not wait for it; until then the sheet shows as its surround.
  bool IsPictureReady();

  std::string picture_;
  TexturePtr texture_;
  Ref<Node> leftDown_, rightTop_;
  Colour surround_ = kWhite;  // of what lies beyond its edges
};

// A route, as a flat ribbon.
class PathLine final : public MapLayer {
 public:
  // Its corners go round it.
  using Segment = std::array<Vec2, 4>;

  void Describe(Fields& fields) override { fields("width", width)("colour", colour_); }
  void Draw(Painter& painter, const MapLens& lens) override;

  // Replaces the route with one quad for each step between the points.
  void CreateEdge(std::span<const Vec3> points);
  void ClearEdge() { segments_.clear(); }
  const std::vector<Segment>& Segments() const { return segments_; }

 private:
  float width = 0.1f;
  Colour colour_ = kWhite;
  std::vector<Segment> segments_;
};

// Looks straight down on a square of the map from its node.
class MapCamera final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Half the square's side.
  float orthographicSize = 1;
  // From the bottom up.
  std::vector<Ref<MapLayer>> layers;
};

// Shows what a camera looks at, with north along its node's y: turn the node to turn the map.
class MapView final : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;

  Ref<MapCamera> camera;

 private:
  bool round_ = false;
};

}  // namespace dw
