/*
 * Turns a depth function over level beds into a faceted rock mesh, and colours other shapes by the
 * same beds. Carver first samples the depth into one array, then Faces walks the same grid and
 * joins the vertices of neighbouring boxes wherever rock meets open air. Banded instead cuts
 * finished triangles at the top of each bed. Hoodoo and FallenBlock loft their own forms, varied
 * by seeded dice.
 */
#include "baker/places/badlands/strata.h"

#include <array>

namespace dw::baker::badlands {
namespace {

using Index = glm::ivec3;  // column, bed, row

constexpr float kLowest = -4, kDustOnLedges = .8f;

// The depth is sampled on a grid in the middle of each bed. Each box of eight samples that the
// surface crosses has one vertex, which lies on the seam between its two beds, so that the bands
// stay crisp however the face winds.
class Carver {
 public:
  explicit Carver(const RockMass& mass) : mass_(mass) {
    const IVec2 cells = glm::ceil(mass.area.Size() / mass.cell);
    // Plan samples outnumber cells by one, and one layer of sky is added over the top bed. An area
    // of 10 by 7.5 with cells of 2 gives 6 by 5 samples.
    size_ = {cells.x + 1, mass.beds.size() + 1, cells.y + 1};
    // Needs size_ already set. The visiting order, x fastest and then y and z, must match the
    // index worked out in Depth.
    ForEachSample([&](Index at) { depths_.push_back(Sample(at)); });
  }

  Piece Faces() const {
    Piece rock;
    ForEachSample([&](Index at) {
      AddFace(rock, at, 0);
      AddFace(rock, at, 2);
      IsPlateau(at) ? AddPlateau(rock, at) : AddFace(rock, at, 1);
    });
    return rock;
  }

 private:
  // The remainder lets AddFace ask for axis + 1 and axis + 2 and wrap round to x.
  static Index Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }

  void ForEachSample(const std::function<void(Index)>& visit) const {
    for (int z = 0; z < size_.z; ++z) {
      for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) visit({x, y, z});
      }
    }
  }

  Vec2 PlanOf(Index at) const { return mass_.area.low + Vec2(at.x, at.z) * mass_.cell; }
  float Bottom(int bed) const { return bed ? mass_.beds[bed - 1].top : kLowest; }
  bool IsSky(int bed) const { return bed == size_.y - 1; }
  float Depth(Index at) const { return depths_[(at.z * size_.y + at.y) * size_.x + at.x]; }

  float Sample(Index at) const {
    // A rim and a lid of open air close the surface, and keep the neighbours of any solid sample
    // inside the grid.
    if (IsSky(at.y) || IsBorder(at)) return -mass_.cell;
    const Bed& bed = mass_.beds[at.y];
    return mass_.depth(Raised(PlanOf(at), (Bottom(at.y) + bed.top) / 2), bed);
  }

  // The thicker bed has more say, so thick beds stand sheer and thin ones slope between them.
  Vec3 VertexOf(Index box) const {
    constexpr IVec2 kRound[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // A trace of weight on the box's middle avoids dividing by zero and, if left unchanged, shows
    // that no edge was crossed.
    constexpr float kFaint = 1e-3f;
    float weights = kFaint;
    Vec2 sum = (PlanOf(box) + mass_.cell / 2) * weights;
    for (int bed = box.y; bed <= box.y + 1 && !IsSky(bed); ++bed) {
      // Squaring makes a bed of 3 m outweigh one of 1 m by nine to one.
      const float thickness = mass_.beds[bed].top - Bottom(bed), weight = thickness * thickness;
      for (int side = 0; side < 4; ++side) {
        const Index from(box.x + kRound[side].x, bed, box.z + kRound[side].y);
        const Index to(box.x + kRound[side + 1].x, bed, box.z + kRound[side + 1].y);
        if ((Depth(from) > 0) == (Depth(to) > 0)) continue;
        // Depths of 1.5 and -.5 put the crossing .75 of the way along. The test above ensures that
        // the divisor is not zero.
        sum += mix(PlanOf(from), PlanOf(to), Depth(from) / (Depth(from) - Depth(to))) * weight;
        weights += weight;
      }
    }
    const Vec2 p = sum / weights;
    // Inside a flat top no edge is crossed, so the vertex stays at the box's middle, exactly
    // level. AddPlateau relies on this to span many cells with one quad.
    if (weights == kFaint) return Raised(p, mass_.beds[box.y].top);
    const float wave = .55f * Patches(p, 19, 2) + .22f * Noise({p / 5.f, box.y / 2});
    return Raised(p, mass_.beds[box.y].top + wave * mass_.roughness);
  }

  // Whether the rock's top lies just above this sample and all its neighbours, dead level.
  bool IsPlateau(Index at) const {
    // A solid sample is neither border nor sky, so the neighbours read below exist.
    if (Depth(at) <= 0) return false;
    for (int i = 0; i < 9; ++i) {
      const Index near = at + Index(i % 3 - 1, 0, i / 3 - 1);
      if (Depth(near) <= 0 || Depth(near + Step(1)) > 0) return false;
    }
    return true;
  }

  // Nobody gets up there, so the first of a run of samples lays one strip for them all.
  void AddPlateau(Piece& rock, Index first) const {
    constexpr int kLongestRun = 8;
    const auto continues = [&](Index at) {
      // Runs also break at multiples of eight: a plateau from x = 5 to 18 becomes strips 5 to 7, 8
      // to 15 and 16 to 18.
      return at.x % kLongestRun && IsPlateau(at) && IsPlateau(at - Step(0));
    };
    if (continues(first)) return;
    Index last = first;
    while (continues(last + Step(0))) ++last.x;
    const Rgb colour = mix(mass_.beds[first.y].colour, mass_.ledge, kDustOnLedges);
    const Index before = first - Step(0);
    rock.solid.Quad({VertexOf(before - Step(2)), colour}, {VertexOf(before), colour},
                    {VertexOf(last), colour}, {VertexOf(last - Step(2)), colour});
  }

  bool IsBorder(Index at) const { return at.x % (size_.x - 1) == 0 || at.z % (size_.z - 1) == 0; }

  void AddFace(Piece& rock, Index at, int axis) const {
    const Index next = at + Step(axis), u = Step(axis + 1), v = Step(axis + 2);
    if (next[axis] == size_[axis] || (Depth(at) > 0) == (Depth(next) > 0)) return;
    if (axis != 1 && (at.y == 0 || IsBorder(at) || IsBorder(next))) return;  // never seen
    std::array corners = {VertexOf(at - u - v), VertexOf(at - v), VertexOf(at), VertexOf(at - u)};
    // Reverses the winding when the rock is on the far side, so that the face always looks into
    // the open.
    if (Depth(next) > 0) std::swap(corners[1], corners[3]);

    const Bed& bed = mass_.beds[Depth(at) > 0 ? at.y : next.y];
    const Vec3 normal = Normalised(cross(corners[2] - corners[0], corners[3] - corners[1]));
    // Dust starts at a normal.y of .45 and is full at .9; undersides get none.
    const float dust = kDustOnLedges * smoothstep(.45f, .9f, normal.y);
    const float middle = (corners[0].y + corners[2].y) / 2;
    // Rain leaves dark streaks down from the top of a face.

    const Rgb colour = mix(bed.colour, mass_.ledge, dust) * (1 + .025f * Hash(at.x, at.y, at.z));
    const auto vertex = [&](int i) {
      // Seeding by formation lets a wet patch run on across the beds that share one.
      const float wet = smoothstep(-.1f, .7f, Patches(Plan(corners[i]), 3, bed.formation));
      const float streak = wet * (1 - dust) * (corners[i].y > middle ? .24f : .07f);
      return Vertex{corners[i], colour * (1 - streak)};
    };
    Shape face;
    face.Quad(vertex(0), vertex(1), vertex(2), vertex(3));
    rock.solid += face.Edited([&](Vertex& v) { v.normal = normal; });
    // The test is on the bottom of the sample's bed: with a reach of 14, a bed from 12 to 17 keeps
    // its collision up to its top.
    if (Bottom(at.y) < mass_.reach) rock.collision += face;
  }

  const RockMass& mass_;
  Index size_;
  std::vector<float> depths_;
};

// What is left of a polygon on one side (+1 above, -1 below) of a level.
std::vector<Vec3> Clipped(const std::vector<Vec3>& polygon, float level, float side) {
  std::vector<Vec3> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // A corner exactly on the level is kept for both sides, and the strict test below does not add
    // it again.
    if ((a.y - level) * side >= 0) kept.push_back(a);
    if ((a.y - level) * (b.y - level) < 0) kept.push_back(mix(a, b, (level - a.y) / (b.y - a.y)));
  }
  return kept;
}

}  // namespace

Piece Carve(const RockMass& mass) { return Carver(mass).Faces(); }

Shape Banded(const Shape& shape, const Beds& beds) {
  Shape banded;
  // Corners come in threes, one triangle each, so their count must be a multiple of three.
  for (auto v = shape.corners.begin(); v != shape.corners.end(); v += 3) {
    std::vector<Vec3> rest = {v[0].position, v[1].position, v[2].position};
    // Beds must run upward, since each takes its slice from what the last one left. With tops at 2
    // and 5, a triangle from 0 to 6 loses the part above 5.
    for (const Bed& bed : beds) {
      const std::vector<Vec3> slice = Clipped(rest, bed.top, -1);
      const Rgb colour = bed.colour * v->colour;
      for (size_t i = 2; i < slice.size(); ++i)
        banded.Triangle({slice[0], colour}, {slice[i - 1], colour}, {slice[i], colour});
      rest = Clipped(rest, bed.top, 1);
    }
  }
  return banded;
}

Piece Hoodoo(float radius, float height, int seed, const Beds& beds) {
  // Each is a height and a girth, as fractions.
  constexpr Vec2 kProfile[] = {{-.12f, 1.7f}, {.1f, 1.15f}, {.27f, .95f}, {.33f, .72f}, {.38f, .9f},
                               {.55f, .8f},   {.62f, .52f}, {.67f, .68f}, {.78f, .55f}, {.87f, .3f},
                               {.885f, .85f}, {.95f, .92f}, {1, .45f}};
  Dice dice{seed};
  const Vec2 lean(dice(-.5f, .5f), dice(-.5f, .5f));
  Rings rings;
  for (const Vec2& step : kProfile) {
    // The first ring takes bed 1, and the count wraps after the last bed. The cap reads beds[1]
    // directly, so at least two beds are needed.
    const Bed& bed = beds[(rings.size() + 1) % beds.size()];
    // The cap's lowest rings are only .015 apart, and this jitter could swap them, so it stops
    // below .8. Lower rings are at least .05 apart and keep their order.
    const float y = (step.x + (step.x < .8f ? dice(-.02f, .02f) : 0)) * height;
    const Vec2 centre = (lean * step.x + Vec2(dice(-.1f, .1f), dice(-.1f, .1f))) * radius;
    rings.push_back({Raised(centre, y), Vec2(dice(.88f, 1.15f), dice(.8f, 1.05f)) * step.y * radius,
                     step.x > .86f ? beds[1].colour * .85f : bed.colour});
  }
  return Obstacle(Loft(rings, 7, kY).Displaced(radius * .16f, 1.3f / radius).Mottled(.035f));
}

Piece FallenBlock(float size, int seed, Rgb colour) {
  Dice dice{seed};
  const Vec2 girth(dice(.9f, 1.25f), dice(.7f, .95f));
  const Rgb tint = colour * dice(.88f, 1.1f);
  const Shape lump = Loft({{kY * -.45f, girth, tint * .92f, {}, 3},
                           {{dice(-.1f, .1f), .62f, 0}, girth * .95f, tint * 1.06f, {}, 3},
                           {{dice(-.2f, .2f), .95f, 0}, girth * .62f, tint * 1.1f, {}, 3}},
                          5 + seed % 2, kY);
  // Scaling comes last, so the displacement grows with the block and every size is equally rough.
  return Lump(lump.Turned({dice(-16, 16), dice(0, 360), dice(-12, 12)})
                  .Displaced(.14f, 1.9f)
                  .Scaled(Vec3(size)));
}

}  // namespace dw::baker::badlands
