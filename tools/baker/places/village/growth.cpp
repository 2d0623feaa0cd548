// What grows and lies about between everything else.
#include "baker/places/village/site.h"
#include "baker/scenery/nature.h"

namespace dw::baker::village {
namespace {

constexpr Rect kBasin{{-76, -120}, {98, 100}}, kStreet{{-12, -90}, {26, 40}};

// From 0 in the town to 1 in the desert.
float Wildness(Vec2 p) {
  // Reaches a half at 22 m from the main street's line, or 28 m from the square's centre,
  // whichever is nearer.
  return smoothstep(16.f, 28.f, std::min(kMainStreet.Distance(p), distance(p, kSquare) - 6));
}

// Negative on a road.
float FromRoads(const Layout& layout, Vec2 p) {
  // The square counts as a road of radius 13. The roads are read from the layout, so they must
  // have been added before anything is sown.
  float nearest = distance(p, kSquare) - 13;
  for (const Road& road : layout.Roads())
    nearest = std::min(nearest, road.path.Distance(p) - road.width / 2);
  return nearest;
}

// For what nobody can walk up to.
Piece Distant(Piece piece) { return {piece.solid += piece.far}; }

Piece Shrub(int seed) { return plants::Shrub(seed); }

void SowLargeThings(Layout& layout) {
  // The product is a chance: nothing outside the bound, and inside it more with distance from the
  // town.
  const auto within = [&](Vec2 p) { return Encloses(layout.bound, p) * Wildness(p); };
  // West of x = -70 is left out, where the cliffs run.
  const auto beyond = [&](Vec2 p) { return float(!Encloses(layout.bound, p) && p.x > -70); };
  const auto thickets = [&](Vec2 p) {
    // Growth is squared to make the clumps tighter. Where it is .5, the chance is .25 in the open
    // desert but about .06 in the town, where a quarter of the wildness is kept as a floor.
    return Encloses(layout.bound, p) * (.25f + .75f * Wildness(p)) * Growth(p) * Growth(p);
  };
  const auto boulder = [](int seed) { return rocks::Boulder(.7f + .5f * Hash(seed), seed); };

  layout.Scatter({.count = 150, .area = kBasin, .clearance = 2, .chance = within}, plants::Cactus);
  layout.Scatter({.count = 260, .clearance = 3, .chance = beyond},
                 [](int seed) { return Distant(plants::Cactus(seed)); });
  layout.Scatter({.count = 210, .area = kBasin, .clearance = 1.6f, .chance = within}, boulder);
  layout.Scatter({.count = 12, .area = kBasin, .clearance = 3, .chance = within},
                 [](int seed) { return plants::DeadTree(seed); });
  layout.Scatter({.count = 170, .area = kBasin, .clearance = .8f, .chance = thickets},
                 plants::PricklyPear);
  layout.Scatter({.count = 330, .area = kBasin, .clearance = .7f, .chance = thickets},
                 plants::Agave);
  layout.Scatter({.count = 4600, .area = kBasin, .chance = thickets, .sight = Sight::Middle},
                 Shrub);
  // The largest count of distant plants, enlarged by 1.4 because they are seen from afar and stand
  // further apart.
  layout.Scatter({.count = 900, .chance = beyond, .sight = Sight::Middle},
                 [](int seed) { return Distant(Shrub(seed).Scaled(Vec3(1.4f))); });
}

// Thickest along the roads, where it is seen most.
void SowGroundCover(Layout& layout) {
  const auto grass = [&](Vec2 p) {
    const float verge = FromRoads(layout, p);
    // Grass may creep 40 cm in over the edge of a road but no further.
    if (verge < -.4f || !Encloses(layout.bound, p)) return 0.f;
    // Full density up to 3 m from the edge, falling to 40% at 12 m; bare soil still keeps 8% of
    // it.
    return mix(.08f, 1.f, Growth(p)) * mix(1.f, .4f, smoothstep(3.f, 12.f, verge));
  };
  // A band centred .8 m outside the edge: full within .6 m of that line and gone at 1.6 m, so a
  // little spills onto the road.
  const auto kerbs = [&](Vec2 p) { return smoothstep(1.6f, .6f, abs(FromRoads(layout, p) - .8f)); };
  const auto nearRoads = [&](Vec2 p) { return FromRoads(layout, p) < 4 ? 1.f : .15f; };
  const auto tuft = [](int seed) { return plants::GrassTuft(seed); };
  const auto pebble = [](int seed) { return rocks::Boulder(.07f + .04f * Hash(seed), seed); };
  // With no clearance and roads allowed, the chance functions alone decide how close to a road
  // something may lie.
  const auto strew = [&](int count, Rect area, std::function<float(Vec2)> chance, auto make) {
    layout.Scatter({.count = count,
                    .area = area,
                    .clearance = 0,
                    .onRoads = true,
                    .chance = std::move(chance),
                    .sight = Sight::Near},
                   make);
  };
  strew(26000, kBasin, grass, tuft);
  // A second pass over the street's own rectangle thickens the edges there without raising the
  // count for the whole basin.
  strew(2600, kStreet, kerbs, tuft);
  strew(6000, kBasin, nearRoads, pebble);
  strew(700, kStreet, nearRoads, pebble);
}

}  // namespace

// Both steps test layout.bound and the second reads the roads too, so the land has to be shaped
// first.
void SowDesert(Layout& layout) {
  SowLargeThings(layout);
  SowGroundCover(layout);
}

}  // namespace dw::baker::village
