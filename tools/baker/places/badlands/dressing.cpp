/*
 * Dresses a layout with bottle perches, scattered litter, cracked ground and a skeleton. The first
 * three helpers write straight into the Layout they are given, while Carcass returns a Piece for
 * its caller to place. CrackGround gathers its plates into one Piece and adds that once, at the
 * end.
 */
#include "baker/places/badlands/dressing.h"

#include <fmt/format.h>

#include "baker/scenery/props.h"

namespace dw::baker::badlands {

void PerchBottle(Layout& layout, int id, Vec2 spot) {
  // One height serves both props, so the mark does not depend on which was placed.
  constexpr float kPerchHeight = .88f;
  layout.Place(id % 2 ? props::Barrel() : props::Crate(.9f), spot, id * 25);
  layout.KeepClear(spot, 2);
  layout.Mark(fmt::format("Bottles/{}", id), layout.Resolve(spot) + kY * kPerchHeight);
}

void Strew(Layout& layout, int count, Rect area, std::function<float(Vec2)> chance,
           const std::function<Piece(int)>& make) {
  layout.Scatter({.count = count,
                  .area = area,
                  .clearance = 0,
                  .onRoads = true,
                  .steepest = 38,
                  .chance = std::move(chance),
                  .sight = Sight::Near},
                 make);
}

// The plates are the bricks of a running bond with every joint pushed about, so each has six sides.
void CrackGround(Layout& layout, Rect area, float plate, Rgb colour,
                 const std::function<float(Vec2)>& cover) {
  constexpr IVec2 kRound[] = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
  // Hashing the grid position alone gives neighbouring plates the same joint. Here x counts half
  // plates and y whole rows.
  const auto joint = [&](IVec2 at) {
    // The parity pushes the middle of each long side outward and its ends inward, which turns the
    // brick into a hexagon.
    const Vec2 push(.2f * Hash(at.x, at.y), ((at.x + at.y) % 2 ? -.15f : .15f));
    return area.low + (Vec2(at.x * .5f, at.y + .2f * Hash(at.x, at.y, 1)) + push) * plate;
  };
  Piece plates;
  for (int row = 0; row * plate < area.Size().y; ++row) {
    for (int column = row % 2; column * plate / 2 < area.Size().x; column += 2) {
      const Vec2 middle = area.low + Vec2(column * .5f + .5f, row + .5f) * plate;
      const float amount = cover(middle);
      // The hash shifts the threshold from plate to plate, so the field ends raggedly.
      if (amount <= .15f + .15f * Hash(column, row, 2)) continue;
      const Rgb tint = colour * (1 + .03f * Hash(column, row, 3));
      const auto corner = [&](int i) {
        // At full cover a corner goes 94% of the way to its joint, at half cover 84.5%, so the
        // cracks widen.
        const Vec2 p = mix(middle, joint(IVec2(column, row) + kRound[i]), mix(.75f, .94f, amount));
        return Vertex{layout.Resolve(p) + kY * .03f, tint};
      };
      plates.solid.Quad(corner(1), corner(2), corner(5), corner(0));
      plates.solid.Quad(corner(2), corner(3), corner(4), corner(5));
    }
  }
  plates.solid = plates.solid.Edited([](Vertex& v) { v.normal = kY; });
  layout.Add(plates, Sight::Middle);
}

Piece Carcass() {
  constexpr Rgb kBone = Hex(0xe6dcc4);
  Piece bones = props::CattleSkull().At({.1f, 0, -1.3f});
  bones.solid += Tube({{0, .05f, -1}, {.05f, .08f, 0}, {-.1f, .04f, 1.2f}}, .05f, 4, kBone);
  for (int i = 0; i < 6; ++i) {
    // The third rib is full size, the first .8 of that and the last .7.
    const float z = i * .2f - .6f, size = 1 - .1f * abs(i - 2);
    bones.solid += Tube({{0, .05f, z},
                         {.4f * size, .2f * size, z},
                         {.46f * size, .5f * size, z + .05f},
                         {.26f * size, .78f * size, z + .1f}},
                        .03f, 3, kBone)
                       .Mirrored();
  }
  return bones;
}

}  // namespace dw::baker::badlands
