#pragma once

#include <functional>

#include "baker/places/path.h"
#include "baker/scenery/piece.h"

namespace dw::baker {

// The functions are called from several threads.
struct TerrainPlan {
  Rect area;          // should reach some way beyond where anyone can stand
  float cell = 2.5f;  // between vertices
  std::function<float(Vec2)> height;
  // Painted into the soil map, beneath the roads and the shade around what stands there.
  std::function<Rgb(Vec2)> soil;
  // Optional. Faces too steep to walk are then left flat, each in the colour of its centre.
  std::function<Rgb(Vec3)> rock;
  int soilMapSize = 1024;
  // A coarse apron carries the same height and soil this far beyond the area; 0 for none.
  float apron = 1200;
};

struct Road {
  Path path;
  float width = 5;
  Rgb colour = palette::kRoad;
  int carts = 1;  // pairs of wheel ruts
};

// A grid of heights, and the triangles through them.
class Terrain {
 public:
  explicit Terrain(TerrainPlan plan);

  const TerrainPlan& GetPlan() const { return plan_; }
  // Exactly on the triangles.
  float HeightAt(Vec2 point) const;
  Vec3 NormalAt(Vec2 point) const;

  struct Faces {
    Shape soil;  // white and smooth, with the soil map's coordinates
    Shape rock;
  };
  Faces Triangles() const;
  Shape Apron() const;
  // Strips that carry the picture of a rut.
  Shape Ruts(const Road& road) const;

 private:
  Vec3 Corner(int column, int row) const;

  TerrainPlan plan_;
  IVec2 cells_;
  std::vector<float> heights_;
};

// Noise on the plan, in [-1, 1], with features about `size` metres across.
inline float Patches(Vec2 point, float size, int seed) { return Noise({point / size, seed}); }
// The same with finer detail, for hills.
float Rolling(Vec2 point, float size, int seed);
// Painted ground: crisp patches of a darker earth and of low growth.
Rgb MottledSoil(Vec2 point, Rgb soil, Rgb earth, Rgb growth);

}  // namespace dw::baker
