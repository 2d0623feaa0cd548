/*
 * Works out vertex light and the soil picture by casting rays at two sets of occluders, the pieces
 * and the ground, which are gathered once in the constructor. Lit stores sky, sun and lamp light
 * for each welded vertex, and SoilMap paints roads over the soil and darkens both where pieces
 * hide the sky. The layout is held by reference, so it must outlive this object, and pieces placed
 * after construction cast no shade.
 */
#include "baker/places/lighting.h"

#include "baker/pipeline/job.h"

namespace dw::baker {
namespace {

constexpr float kSunRange = 150;
constexpr float kSurfaceGap = .03f;  // rays start this far out
constexpr float kLampHousing = .4f;  // what is this near a lamp does not shade it
constexpr float kDeepestShade = .3f;

Occluders CastersOf(const Layout& layout) {
  std::vector<const Shape*> shapes;
  for (const PlacedPiece& placed : layout.Pieces()) {
    // Water, glow and lettering are left out below as well, so they cast no shade whatever the
    // sight of their piece.
    if (placed.sight == Sight::Near || placed.sight == Sight::Backdrop) continue;
    shapes.insert(shapes.end(), {&placed.piece.solid, &placed.piece.detail});
  }
  return Occluders(shapes);
}

Occluders GroundOf(const Layout& layout) {
  // An empty set indoors lets Lit test the ground without a special case.
  if (!layout.GetTerrain()) return Occluders(Shape());
  const Terrain::Faces faces = layout.GetTerrain()->Triangles();
  return Occluders(std::array{&faces.soil, &faces.rock});
}

Rgb PaintRoads(const std::vector<Road>& roads, Vec2 point, Rgb soil) {
  constexpr float kVerge = .9f;
  for (const Road& road : roads) {
    // Negative inside the road. Leaving the noise aside, cover is 1 from .9 inside the edge, .5 on
    // it, and 0 from .9 outside. Later roads are painted over earlier ones.
    const float outside = road.path.Distance(point) - road.width / 2;
    if (outside > 2 * kVerge) continue;
    const float cover = smoothstep(kVerge, -kVerge, outside + kVerge * Patches(point, 1.4f, 3));
    soil = mix(soil, MottledSoil(point, road.colour, road.colour * .72f, road.colour), cover * .9f);
  }
  return soil;
}

// A square of samples, read back smoothly.
class Field {
 public:
  Field(int side, const std::function<float(Vec2 uv)>& sample) : side_(side), values_(side * side) {
    // Rows run in parallel and each writes only its own values, so `sample` must bear being called
    // from several threads.
    ParallelFor(side, [&](int y) {
      for (int x = 0; x < side; ++x)
        values_[y * side + x] = sample((Vec2(x, y) + .5f) / float(side));
    });
  }

  // Under a tent three samples wide, which also irons out the noise of so few rays.
  float At(Vec2 uv) const {
    // Undoes the half-sample offset of the constructor: with 4 samples a side, uv .125 gives 0,
    // the first sample.
    const Vec2 centre = uv * float(side_) - .5f;
    float sum = 0, weights = 0;
    for (int i = 0; i < 9; ++i) {
      const IVec2 cell = IVec2(glm::round(centre)) + IVec2(i % 3 - 1, i / 3 - 1);
      // Rounding moves at most .5 and the offset adds 1, so no weight is negative. Along one axis
      // a centre of 2.25 weighs cells 1, 2 and 3 by .25, 1.25 and .75. Their sum varies with the
      // centre, hence the division at the end.
      const Vec2 weight = 1.5f - abs(Vec2(cell) - centre);
      // Clamped only after weighing, so that the border samples repeat beyond the edge.
      const IVec2 inside = glm::clamp(cell, 0, side_ - 1);
      sum += values_[inside.y * side_ + inside.x] * weight.x * weight.y;
      weights += weight.x * weight.y;
    }
    return sum / weights;
  }

 private:
  int side_;
  std::vector<float> values_;
};

}  // namespace

Lighting::Lighting(const Layout& layout, Quality quality)
    : layout_(layout), quality_(quality), pieces_(CastersOf(layout)), ground_(GroundOf(layout)) {}

// The ground counts as a plane and as half an occluder, since it throws light back.
float Lighting::SkyLight(Vec3 origin, Vec3 normal, float range) const {
  if (range <= 0) return 1;
  const float open =
      pieces_.SkyVisibility(origin, normal, range, quality_ == Quality::Draft ? 6 : 24);
  const Terrain* terrain = layout_.GetTerrain();
  if (!terrain) return open;
  // Falls from 1 at the ground to 0 at .4 of the range above it, which is 1 m for a range of 2.5.
  // At the ground a wall then keeps .75 of its light, a face looking down .5, and one looking up
  // all of it.
  const float nearness = 1 - Clamp01((origin.y - terrain->HeightAt(Plan(origin))) / (range * .4f));
  return open * (1 - .25f * (1 - normal.y) * nearness);
}

float Lighting::LampLight(Vec3 origin, Vec3 normal) const {
  float sum = 0;
  for (const Lamp& lamp : layout_.atmosphere.lamps) {
    const float range = distance(lamp.position, origin);
    if (range >= lamp.range) continue;
    const Vec3 way = Normalised(lamp.position - origin);
    // Half way to the lamp's range this is .25. A face that looks straight at the lamp gets all of
    // that, and a shadowed one .12 of it.
    const float falloff = (1 - range / lamp.range) * (1 - range / lamp.range);
    const bool seen = dot(normal, way) > 0 && !pieces_.Blocked(origin, way, range - kLampHousing);
    // A little comes round by other surfaces, which keeps shadows from going black.
    sum += lamp.strength * falloff * (seen ? .35f + .65f * dot(normal, way) : .12f);
  }
  return std::min(sum, 1.f);
}

IndexedShape Lighting::Lit(const Shape& shape, float occlusionRange) const {
  IndexedShape lit = shape.Weld();
  // Sampling a little way into the face keeps corners that touch other parts from going black.
  std::vector<Vec4> neighbours(lit.vertices.size(), Vec4(0));
  for (size_t i = 0; i < lit.indices.size(); ++i) {
    // Relies on Weld giving one index per corner in the old order. Corner 4 belongs to the
    // triangle from 3, so it adds corners 5 and 3; w counts them for the average.
    const Vertex* triangle = &shape.corners[i / 3 * 3];
    neighbours[lit.indices[i]] +=
        Vec4(triangle[(i + 1) % 3].position + triangle[(i + 2) % 3].position, 2);
  }
  const Vec3 toSun = Normalised(layout_.atmosphere.toSun);
  for (size_t i = 0; i < lit.vertices.size(); ++i) {
    Vertex& v = lit.vertices[i];
    const Vec3 inward = (Vec3(neighbours[i]) / neighbours[i].w - v.position) * .2f;
    const Vec3 origin = v.position + ClampLength(inward, .5f) + v.normal * kSurfaceGap;
    const Vec3 sunward = origin + toSun * .1f;
    // Must come before the lamps, whose light is scaled by it: a sky of .5 leaves them .3 + .7 *
    // .25 = .475.
    v.light.x = SkyLight(origin, v.normal, occlusionRange);
    v.light.y = layout_.atmosphere.HasSun() && !pieces_.Blocked(sunward, toSun, kSunRange) &&
                !ground_.Blocked(sunward, toSun, kSunRange);
    // Lamps shine from many sides, so without this nothing would have a shadow at its foot.
    v.light.z = LampLight(origin, v.normal) * mix(kDeepestShade, 1.f, v.light.x * v.light.x);
  }
  return lit;
}

Image Lighting::SoilMap() const {
  // Only for a layout with terrain.
  const Terrain& terrain = *layout_.GetTerrain();
  const TerrainPlan& plan = terrain.GetPlan();
  const int side = plan.soilMapSize / (quality_ == Quality::Draft ? 2 : 1);
  const auto pointAt = [&](Vec2 uv) { return mix(plan.area.low, plan.area.high, uv); };
  // Sampled at half the map's side, since each sample costs 8 rays and Field smooths between them.
  const Field sky(side / 2, [&](Vec2 uv) {
    const Vec2 p = pointAt(uv);
    return pieces_.SkyVisibility(Raised(p, terrain.HeightAt(p) + kSurfaceGap), kY,
                                 layout_.occlusionRange, 8, kPi * Hash(p.x * 99, p.y * 99));
  });

  Image map({side, side});
  ParallelFor(side, [&](int y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 uv = (Vec2(x, y) + .5f) / float(side), p = pointAt(uv);
      // The root softens the shade: soil with no sky at all still keeps sqrt(.3), about .55, of
      // its colour.
      const float shade = std::sqrt(mix(kDeepestShade, 1.f, sky.At(uv)));
      map.At(x, y) = ToPixel({PaintRoads(layout_.Roads(), p, plan.soil(p)) * shade, 1});
    }
  });
  return map;
}

}  // namespace dw::baker
