/*
 * Builds the forest's trees, undergrowth, dead wood and rocks, each about its own origin for a
 * caller to place. Variety comes from the seed, through Hash or through a Dice that is drawn from
 * step by step, so a draw added in the middle shifts what all later ones are used for. Shared
 * helpers make the tiers, trunks, leaf clumps and stalks, and the public functions join them into
 * Pieces. The larger trees carry a detailed and a far version, with plainer shapes beside them for
 * collision and the camera.
 */
#include "baker/places/forest/flora.h"

#include "baker/places/path.h"
#include "baker/scenery/nature.h"

namespace dw::baker::forest {
namespace {

// In degrees. Parts turned by successive multiples spread around without lining up: 0, 137.5, 275,
// 52.5, 190.
constexpr float kGoldenAngle = 137.5f;
constexpr Rgb kNewGrowth = Hex(0xa4bc58);

// Foliage is lit as one soft mass about this point, which also lets its vertices be shared.
Shape Rounded(const Shape& shape, Vec3 centre, float lift) {
  // Lift tips the normals upwards, so that the mass is brighter on top: with a lift of .6 a normal
  // of (1, 0, 0) becomes about (.86, .51, 0). Below 1 it cannot cancel the normal of a vertex
  // straight under the centre.
  return shape.Edited(
      [&](Vertex& v) { v.normal = normalize(Normalised(v.position - centre) + kY * lift); });
}

Piece Upright(const Shape& shape) {
  // Thin blades with true normals would be light or dark by the way they happen to face; pointing
  // up, they are lit alike.
  return {shape.Edited([](Vertex& v) { v.normal = kY; })};
}

// The furthest that the tips of a tier's boughs reach out and droop, for a radius of 1.
constexpr float kTipReach = 1.17f, kTipDroop = .19f;

// One tier of a conifer: a star of drooping boughs about the origin, dark towards the trunk.
Shape Whorl(float radius, float rise, int boughs, Rgb needles, int seed, bool underside) {
  // Even points are the tips of boughs and odd ones the notches between. The remainder makes the
  // point after the last the same as the first, which closes the star.
  const auto rim = [&](int i) {
    i %= 2 * boughs;
    const bool tip = i % 2 == 0;
    // The factors here and in the next line are what kTipReach and kTipDroop sum up, 1 + .17 and
    // .12 + .07, and must change with them, or tips will poke out of the camera's cone.
    const float reach = radius * (tip ? 1 + .17f * Hash(seed, i) : underside ? .6f : .72f);
    const float y = tip ? radius * (.07f * Hash(seed, i, 1) - .12f) : rise * .14f;
    return Vertex{Raised(Heading(180.f * i / boughs + seed * kGoldenAngle) * reach, y),
                  tip ? mix(needles, kNewGrowth, .24f) : needles * .82f};
  };
  Shape top, bottom;
  for (int i = 0; i < 2 * boughs; ++i) {
    top.Triangle({kY * rise, needles * .66f}, rim(i), rim(i + 1));
    // The corners run the other way round, so that this face looks down. It starts at .3 of the
    // rise, which leaves the tier some thickness.
    if (underside) bottom.Triangle({kY * rise * .3f, needles * .5f}, rim(i + 1), rim(i));
  }
  return Rounded(top += bottom, Vec3(0), .55f);
}

Shape Mossed(const Shape& shape, float amount) {
  return shape.Edited([&](Vertex& v) {
    // Flat tops are covered and upright sides stay bare, with noise to fray the edge. Where
    // normal.y is .7 and the noise 0, half of the amount is laid on.
    const float exposure = v.normal.y + .3f * Noise(v.position * 1.3f);
    v.colour = mix(v.colour, kMoss, amount * smoothstep(.55f, .85f, exposure));
  });
}

// A plainer trunk of the same taper, as far up as boughs leave room for the camera.
Shape TrunkCollision(float girth, float height) {
  // Ends at .7 of the height with a radius of .5 girth, where the drawn trunk has narrowed to
  // about .47.
  return Lathe({{girth * 1.8f, -.5f},
                {girth * 1.2f, girth * 1.6f},
                {girth * .92f, height * .35f},
                {girth * .5f, height * .7f}},
               6, {});
}

Shape Trunk(float girth, float height, Rgb bark) {
  const Shape trunk = Lathe({{girth * 1.8f, -.4f},
                             {girth * 1.12f, girth * 1.6f},
                             {girth * .85f, height * .35f},
                             {girth * .15f, height}},
                            girth > 1 ? 13 : 7, bark);
  return trunk.Smoothed(girth > .3f ? .35f : 1).Edited([&](Vertex& v) {
    // With y left out, the shade depends only on the way the bark faces, so it runs in streaks up
    // the trunk.
    v.colour *= 1 + .2f * Noise(v.normal * Vec3(7, 0, 7));
    // Only the buried ring is below zero; the green fades out from there to the ring above it.
    if (v.position.y < 0) v.colour = mix(v.colour, kMoss * .8f, .8f);
  });
}

// A ball of loose leaves over a core.
Piece LeafClump(float size, Rgb leaf, int leaves, Dice& dice) {
  const auto core = [&](float radius, int sides) {
    return Ellipsoid(Vec3(1, .8f, 1) * radius, sides, leaf * .9f).Turned({0, dice(0, 90), 0});
  };
  // The far core is larger, since it must fill out the clump without the loose leaves.
  Piece clump{.detail = core(size * .8f, 5), .far = core(size * 1.05f, 4)};
  for (int i = 0; i < leaves; ++i) {
    const Rgb tint = leaf * dice(.95f, 1.2f);
    // Capped so that big clumps do not get huge leaves: a size of .75 gives .18, a size of 1 gives
    // .2 instead of .24.
    const float half = std::min(size * .24f, .2f);
    Shape blade;
    blade.Triangle({{-half, size * .7f, 0}, tint}, {{half, size * .78f, 0}, tint},
                   {{0, size * 1.12f, half}, tint});
    // Equal steps of the cosine spread the leaves evenly over the ball, where equal angles would
    // crowd them at the top. Stopping short of -1 leaves the underside bare: 18 leaves run from
    // about 18 to 131 degrees from upright.
    const float tilt = glm::degrees(std::acos(1 - 1.7f * (i + .5f) / leaves));
    clump.detail +=
        blade.TwoSided().Turned({0, dice(0, 360), 0}).Turned({tilt, i * kGoldenAngle, 0});
  }
  clump.detail = Rounded(clump.detail, Vec3(0), .6f);
  clump.far = Rounded(clump.far, Vec3(0), .6f);
  return clump;
}

Shape Stalk(Vec3 tip, float width, Rgb colour) {
  Shape stalk;
  // The foot is 3 cm below the ground and darker, so that the stalk seems to grow out of it.
  stalk.Triangle({{-width, -.03f, 0}, colour * .7f}, {{width, -.03f, 0}, colour * .7f},
                 {tip, colour});
  return stalk.TwoSided();
}

}  // namespace

Piece Conifer(const ConiferKind& kind, int seed) {
  Dice dice{seed};
  const Rgb needles = mix(kind.needles, kMoss, dice(0, .25f)) * dice(.9f, 1.1f);
  // Each tier rises by two steps, so it covers the foot of the next. For a height of 10, bare .2
  // and 4 tiers, the step is 8 / 4.8 = 1.67; the last tier starts at 7 and peaks at 10.33, over a
  // trunk that ends at 9.
  const float crown = kind.height * (1 - kind.bare), step = crown / (kind.tiers + .8f);
  Piece tree{.detail = Trunk(kind.girth, kind.height * .9f, kind.bark),
             .far = Lathe({{kind.girth * 1.4f, -.4f}, {0, kind.height}}, 4, kind.bark).Smoothed()};
  // Smaller trees get no undersides, no camera stop and no collision.
  const bool grown = kind.height > 4;
  const float lowest = kind.height * kind.bare;
  // The camera meets a grown tree's boughs at a plain cone through the tips of each tier, which the
  // boughs droop inside of: it glides along that as it swings past, where the star of boughs itself
  // would make it start in and out.
  std::vector<Vec2> envelope = {{kind.girth, lowest + (grown ? step * .6f : 0)}};
  for (int i = 0; i < kind.tiers; ++i) {
    // The added .4 keeps the top tier from shrinking to nothing: of 4 tiers the last still has .38
    // of the spread.
    const float radius = kind.spread * std::pow(1 - float(i) / (kind.tiers + .4f), .85f);
    const Vec3 at(dice(-.05f, .05f) * radius, lowest + step * i, 0);
    const int boughs = radius > 3 ? 12 : radius > 1.5f ? 9 : 6;
    tree.detail += Whorl(radius, step * 2, boughs, needles, seed + i, grown).At(at);
    tree.far += Whorl(radius, step * 2, radius > 1.5f ? 4 : 3, needles, seed + i, false).At(at);
    // The tier may stand off the trunk's axis but the cone does not, so the shift is added to its
    // radius.
    envelope.push_back({radius * kTipReach + abs(at.x), at.y - radius * kTipDroop});
  }
  envelope.push_back({0, lowest + step * (kind.tiers + 1)});
  constexpr int kSides = 6;  // their flats lie within the tips' circle, so it is widened
  // For six sides this divides by cos 30 degrees, which widens the cone by about 15 percent.
  for (Vec2& point : envelope) point.x /= std::cos(kPi / kSides);
  if (grown) tree.cameraStop = Lathe(envelope, kSides, {});
  // Dead snags, only on trees with a long bare trunk. They start at the axis, so girth is added to
  // their length and .6 to 1.5 m stands clear of it.
  for (int i = 0; i < 5 && kind.bare > .35f; ++i) {
    const Shape snag = Lathe({{.07f, 0}, {0, kind.girth + dice(.6f, 1.5f)}}, 3, kind.bark * .7f);
    tree.detail += snag.Smoothed()
                       .Turned({dice(70, 105), i * kGoldenAngle, 0})
                       .At(kY * kind.height * kind.bare * dice(.45f, .95f));
  }
  // The trunk's own taper, up into the crown, since a rider's camera looks from higher than a man
  // can reach.
  if (grown) tree.collision = TrunkCollision(kind.girth, kind.height * .9f);
  // Done last and to the whole Piece, so that its parts keep their places relative to one another.
  return tree.Scaled(Vec3(dice(.85f, 1.2f))).Turned({dice(-2.5f, 2.5f), 0, 0});
}

Piece DistantConifer(int seed, int tiers) {
  Dice dice{seed};
  // The last tier starts two steps below the top and rises by two, so the tree peaks exactly at
  // height. There is no trunk.
  const float height = dice(11, 19), step = height / (tiers + 1);
  // Seeds that divide by 11 take one fixed colour instead of the mixture.
  const Rgb needles = seed % 11
                          ? mix(kSpruce.needles, kRedPine.needles, dice(0, 1)) * dice(.85f, 1.05f)
                          : Hex(0xa8a040);
  Shape tree;
  for (int i = 0; i < tiers; ++i) {
    const float radius = height * .21f * (1 - float(i) / (tiers + .6f));
    tree += Whorl(radius, step * 2, 3, needles, seed + i, false).At(kY * step * float(i));
  }
  return {tree};
}

Piece Aspen(int seed) {
  constexpr Rgb kWhite = Hex(0xe2dfcc), kScar = Hex(0x4a4640);
  Dice dice{seed};
  const float height = dice(8.5f, 11.5f), sway = dice(-.5f, .5f);
  // Trunk, scars and leaves all take their place from this curve, which keeps them together
  // however the tree sways.
  const auto spine = [&](float y) { return Vec3(sway * sin(y * .45f), y, 0); };
  Rings rings;
  for (float y = -.3f; y < height * .6f; y += dice(.9f, 1.6f))
    rings.push_back({spine(y), Vec2(.17f - y * .012f), kWhite});
  // Above the column the slim top stands among the leaves, where a rider's camera meets it.
  const Shape top = Tube({rings.back().centre, spine(height)}, rings.back().radius.x, 4, {});
  // Added only after top has read rings.back(), which has to be the last ring of the column there.
  rings.push_back({spine(height), Vec2(.03f), kWhite});
  Piece tree{.detail = Loft(rings, 5, kY).Smoothed(),
             .far = Tube({spine(-.3f), spine(height * .7f)}, .17f, 3, kWhite).Smoothed(),
             .collision = Column(.2f, height * .6f)};
  tree.cameraStop += top;
  // Skips the buried first ring and the tip. Each ring between gets two scars, nearly opposite,
  // turned 70 degrees further than those below.
  for (size_t i = 1; i + 1 < rings.size(); ++i) {
    const Shape scar = Panel({.16f, .06f}, kScar, kScar).At(-kZ * rings[i].radius.x * .98f);
    for (const float turn : {0, 170}) tree.detail += scar.Placed(rings[i].centre, turn + i * 70);
  }
  const Rgb leaf = mix(Hex(0xe6b93a), Hex(0xb4c046), dice(0, 1));
  constexpr int kClumps = 7;
  for (int i = 0; i < kClumps; ++i) {
    // The clumps climb from .55 of the height to the top and draw in as they go: the fourth has up
    // = .5, so it sits at .775 of the height and .925 m out. At least two clumps are needed, or
    // this divides by zero.
    const float up = float(i) / (kClumps - 1), y = height * mix(.55f, 1.f, up);
    const Vec3 out = Raised(Heading(i * kGoldenAngle) * mix(1.2f, .1f, up * up), 0);
    Piece clump = LeafClump(dice(.95f, 1.35f), leaf * dice(.9f, 1.05f), 15, dice);
    // High above a rider, where the camera meets the round of the leaves.
    const Bounds leaves = BoundsOf(clump.detail);
    // Five flat sides lie inside their circle, so half the size would cut into the leaves; .65
    // times cos 36 degrees still leaves about .53.
    clump.cameraStop = Ellipsoid(leaves.Size() * .65f, 5, {}).At(leaves.Centre());
    tree += clump.At(spine(y) + out);
  }
  return tree;
}

Piece Bush(int seed) {
  Dice dice{seed};
  const Rgb leaf = mix(Hex(0x41703c), seed % 6 ? Hex(0x7a9a40) : Hex(0xb08a38), dice(.1f, 1));
  // The core reaches .75 * .8 * .8 = .48 below its centre, so at .35 it is sunk .13 into the
  // ground. The smaller clump beside it ends at the same depth.
  Piece bush = LeafClump(.75f, leaf, 18, dice).At(kY * .35f);
  bush += LeafClump(.52f, leaf * 1.1f, 10, dice).At({.75f, .2f, 0});
  return bush.Scaled(Vec3(dice(.75f, 1.3f)));
}

// Each frond is a row of overlapping arrowheads along an arch.
Piece Fern(int seed) {
  constexpr int kFronds = 6, kLeaflets = 3;
  Dice dice{seed};
  const Rgb green = mix(Hex(0x4c8a3c), Hex(0x8cb04a), dice(0, 1));
  Shape fern;
  for (int i = 0; i < kFronds; ++i) {
    // High fronds reach less far: a lift of .35 gives a reach of 1, a lift of .7 gives .65.
    const float lift = dice(.35f, .7f), reach = 1.35f - lift;
    const auto rib = [&](float t) { return Vec3(0, lift * sin(t * 2.1f), reach * t); };
    Shape frond;
    for (int k = 0; k < kLeaflets; ++k) {
      // The arrowheads start at .12, .35 and .58 and are .44 long, so each begins well before the
      // one behind it ends.
      const float t = .12f + .23f * k;
      const Vec3 side = kX * (.17f - .035f * k);
      const Rgb tint = green * (.72f + .45f * t);
      frond.Triangle({rib(t) - side, tint}, {rib(t + .44f) + kY * .02f, tint * 1.15f},
                     {rib(t) + side, tint});
    }
    fern += frond.Turned({0, i * kGoldenAngle, 0});
  }
  return Upright(fern.Scaled(Vec3(dice(.75f, 1.3f))));
}

Piece Flowers(int seed, Rgb petal) {
  Dice dice{seed};
  Shape clump;
  for (int i = 0; i < 4; ++i) {
    const Vec3 tip(0, dice(.25f, .5f), dice(.08f, .3f));
    Shape flower = Stalk(tip, .02f, kMoss);
    // Petals with more blue than green become a tall spike, the others a nearly flat bloom.
    flower += Lathe({{.055f, -.02f}, {0, petal.b > petal.g ? .22f : .04f}}, 4, petal).At(tip);
    clump += flower.Turned({0, i * kGoldenAngle, 0});
  }
  return Upright(clump);
}

Piece Reeds(int seed) {
  Dice dice{seed};
  Shape reeds;
  for (int i = 0; i < 7; ++i) {
    const Vec3 tip(0, dice(.7f, 1.3f), dice(.1f, .4f));
    Shape reed = Stalk(tip, .03f, kNewGrowth * dice(.75f, 1));
    // Two of the seven carry a seed head, between .78 and .94 of the way to the tip.
    if (i < 2) reed += Tube({tip * .78f, tip * .94f}, .028f, 3, kBark);
    // Moved out before turning, so that the reeds rise from a small ring and not from one point.
    reeds += reed.At(kZ * .08f).Turned({0, i * kGoldenAngle, 0});
  }
  return Upright(reeds);
}

Piece Toadstools(int seed) {
  Shape ring;
  for (int i = 0; i < 3; ++i) {
    Shape toadstool = Lathe({{.035f, -.02f}, {.02f, .15f}}, 3, palette::kCream);
    toadstool += Lathe({{.12f, .13f}, {.06f, .2f}}, 5, seed % 2 ? palette::kScarlet : kSapwood);
    // The three shrink from 1.2 to .95 and .7, and steps of 130 degrees leave the ring slightly
    // uneven.
    ring +=
        toadstool.Smoothed().Scaled(Vec3(1.2f - .25f * i)).At(Raised(Heading(i * 130) * .16f, 0));
  }
  return {ring};
}

Shape Log(Vec3 from, Vec3 to, float radius, Rgb bark) {
  // The ends must differ, since an axis of no length has no direction.
  const Vec3 axis = normalize(to - from);
  return Tube({from, to}, radius, radius > .2f ? 7 : 5, bark).Edited([&](Vertex& v) {
    // Only the cut ends face within about 26 degrees of the axis, whichever way the log lies.
    if (abs(dot(v.normal, axis)) > .9f) v.colour = kSapwood;
  });
}

Piece Stump(int seed) {
  const float radius = .36f + .07f * Hash(seed);
  const Shape stump =
      Lathe({{radius * 1.7f, -.2f}, {radius * 1.1f, .2f}, {radius, kStumpHeight}}, 7, kBark);
  // The top is the only part that faces nearly straight up, so it alone shows cut wood. The
  // barrier is 1 m high whatever the stump's own height.
  return {.solid = stump.Mottled(.08f).Edited([](Vertex& v) {
            if (v.normal.y > .95f) v.colour = kSapwood;
          }),
          .collision = Column(radius, kStumpHeight),
          .barrier = Column(radius, 1)};
}

Piece FallenTrunk(int seed) {
  Dice dice{seed};
  const float half = dice(2.2f, 3.4f);
  const Vec3 butt(-half, .42f, 0), top(half, .25f, 0);
  // Radii shrink from the torn root end to the tip. At the butt a radius of .52 about a height of
  // .42 sinks the trunk .1 into the ground.
  const Shape trunk = Loft({{butt - kX * .3f, Vec2(.8f), kBark * .7f},
                            {butt + kX * .3f, Vec2(.52f), kBark},
                            {{0, .38f, .1f}, Vec2(.47f), kBark},
                            {top, Vec2(.4f), kSapwood * .7f},
                            {top + Vec3(.6f, .15f, 0), Vec2(.06f), kSapwood}},
                           7);
  Piece fallen{.solid = Mossed(trunk.Mottled(.06f), .9f),
               .collision = Block({2 * half, .85f, .8f}),
               .barrier = Block({2 * half, 1.1f, .8f})};
  for (int i = 0; i < 7; ++i) {
    const Shape root = Lathe({{.17f, .3f}, {0, dice(1.1f, 1.6f)}}, 3, kBark * .8f);
    // Leaned out first, then fanned about the trunk's axis: seven steps of 51 degrees make 357,
    // almost a full turn.
    fallen.solid += root.Turned({0, 0, 18}).Turned({i * 51, 0, 0}).At(butt);
    // Turns 1, 3 and 5 also leave a broken branch along the trunk, in detail only.
    if (i % 2) fallen.detail += root.Turned({dice(-60, 60), 0, 0}).At({dice(-1, half), .2f, 0});
  }
  return fallen;
}

Piece MossyBoulder(float size, int seed) {
  Piece rock = rocks::Boulder(size, seed, Hex(0x7e8690));
  // Moss changes colours alone, so the rest of the piece still fits this shape.
  rock.solid = Mossed(rock.solid, .9f);
  return rock;
}

Piece Crag(float radius, float height, int seed) {
  Dice dice{seed};
  const Rgb stone = mix(kGranite, Hex(0xa09484), dice(0, .6f)) * dice(.82f, 1.08f);
  // The profile below must keep rising, so ledge + .35 has to stay under shoulder. At worst that
  // asks for .35 * height > .35 + .3 * radius; a crag of radius 2.6 and height 6 has 2.1 against
  // 1.13.
  const float ledge = height * dice(.35f, .65f), shoulder = height - radius * .3f;
  const Vec3 away(seed % 89 * 7.3f, 0, 0);
  const Shape pillar = Lathe({{radius * 1.1f, -2},
                              {radius, ledge},
                              {radius * .86f, ledge + .35f},
                              {radius * .84f, shoulder},
                              {radius * .55f, height}},
                             6, stone);
  // Displacement depends on where the shape is, so each crag is moved to its own stretch of x,
  // roughened and moved back. Otherwise crags of one size would be dented alike. Seeds 89 apart
  // share a stretch.
  const Shape rough = pillar.At(away).Displaced(radius * .16f, .5f).At(-away);
  return {.solid = Mossed(rough.Mottled(.03f), .85f), .rock = rough};
}

Piece SnowyPeak(float radius, float height, int seed) {
  constexpr int kSides = 18, kRows = 8;
  constexpr Rgb kSnow = Hex(0xffffff), kScree = Hex(0x5c6a88), kTimberline = Hex(0x2f5a4c);
  Shape peak = Surface(kSides, kRows, [&](float u, float v) {
    // The remainder gives the last column the same hashes as the first, so that the surface closes
    // without a seam.
    const int column = std::lround(u * kSides) % kSides, row = std::lround(v * kRows);
    // Columns are 20 degrees apart and shift by .3 of that, 6 degrees, so neighbours do not cross.
    const Vec2 way = Heading(360.f * (column + .3f * Hash(column, row, seed)) / kSides);
    const float ridge = 1 + .3f * Noise({way * 2.2f, seed}) + .15f * Hash(column, seed);
    // The top row is left without jitter, since all its points meet at the summit, where 1 - v is
    // 0.
    const float y = std::pow(v, 1.35f) + (row < kRows ? .035f * Hash(row, column, seed) : 0);
    return Vertex{Raised(way * radius * ridge * (1 - v), y * height)};
  });
  peak = peak.Displaced(height * .045f, 9 / height);
  for (auto v = peak.corners.begin(); v != peak.corners.end(); v += 3) {
    const Vec3 centre = (v[0].position + v[1].position + v[2].position) / 3.f;
    const float altitude = centre.y / height + .16f * Noise(centre / 28.f);
    // One colour for the whole triangle keeps the snow line sharp. A centre at half the height is
    // scree, but noise of .5 lifts it to .58 and it turns to snow.
    v[0].colour = v[1].colour = v[2].colour = altitude > .55f  ? kSnow
                                              : altitude > .2f ? kScree
                                                               : kTimberline;
  }
  return {peak};
}

}  // namespace dw::baker::forest
