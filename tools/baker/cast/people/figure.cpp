/*
 * Models the body and its basic clothes as surfaces through rings, and gives the points to which
 * other garments are fastened. The constructor shapes the trunk and the right leg once, and the
 * methods then only read them. `On` and `OnLeg` turn a height, a bearing and a lift into a vertex
 * with its skin, and the shirt, the trousers and pinned ornaments all get their places that way.
 * Limbs are made for the right side and mirrored last. Skin weights mostly follow from height in
 * the standing pose, so parts at one height bend alike.
 */
#include "baker/cast/people/figure.h"

#include "baker/kit/palette.h"

namespace dw::baker::people {
namespace {

using namespace biped;

// The third value is the share of `high`: 0 at `from` and 1 at `to`. Between Pelvis and Spine, for
// example, y = 1.085 lies halfway from 1.01 to 1.16 and gives .5.
Skin Blend(Bone low, Bone high, float from, float to, float y) {
  return {low, high, InverseLerp(from, to, y)};
}

// Both blends meet in Spine: the first ends there at 1.16 and the second leaves it at 1.18. A
// switch at another height would make the weights jump.
Skin TrunkSkin(float y) {
  if (y < 1.16f) return Blend(Pelvis, Spine, 1.01f, 1.16f, y);
  return Blend(Spine, Chest, 1.18f, 1.38f, y);
}

// The switches at .3 and .7 lie between the blends, in the stretches that belong to the shin and
// the thigh alone. Keep them there if a range is moved.
Skin LegSkin(float y) {
  if (y < .3f) return Blend(FootR, ShinR, .08f, .17f, y);
  if (y < .7f) return Blend(ShinR, ThighR, .45f, .59f, y);
  return Blend(ThighR, Pelvis, .83f, 1.f, y);
}

// Height can stand for the place along the arm only because the arm hangs down in this pose, with
// the hand lowest.
Skin ArmSkin(float y) {
  if (y < 1.f) return Blend(HandR, ForearmR, .89f, .95f, y);
  if (y < 1.3f) return Blend(ForearmR, ArmR, 1.12f, 1.22f, y);
  return Blend(ArmR, ClavicleR, 1.405f, 1.46f, y);
}

// A ring about the right arm's line at a height.
Ring ArmRing(float y, float radius, Rgb colour) {
  // The keys hold only x and z, and their own y is 0; the height is added below. The line bends
  // back slightly at the elbow, at 1.17.
  const Keys<Vec3> line{{.92f, {.28f, 0, .02f}},
                        {1.17f, {.255f, 0, -.02f}, Ease::Linear},
                        {1.36f, {.232f, 0, -.008f}, Ease::Linear}};
  return {line(y) + kY * y, Vec2(radius, radius * 1.1f), colour, ArmSkin(y)};
}

// From below the shoulder to the wrist.
Rings SleeveRings(const Sleeves& s) {
  // The rings must run downward, because `Arms` appends them to those of the shoulder and lofts
  // them in order. Two rings at almost one height make an edge: in `Rolled` the radius drops from
  // .055 to .043 between 1.105 and 1.103, which forms the underside of the cuff.
  switch (s.cut) {
    case Sleeves::Rolled:
      return {ArmRing(1.345f, .063f, s.cloth), ArmRing(1.23f, .052f, s.cloth),
              ArmRing(1.175f, .049f, s.cuff),  ArmRing(1.145f, .057f, s.cuff),
              ArmRing(1.105f, .055f, s.skin),  ArmRing(1.103f, .043f, s.skin)};
    case Sleeves::Long:
      return {ArmRing(1.345f, .062f, s.cloth), ArmRing(1.29f, .057f, s.cloth),
              ArmRing(1.22f, .052f, s.cloth),  ArmRing(1.17f, .05f, s.cloth),
              ArmRing(1.11f, .051f, s.cloth),  ArmRing(1.04f, .046f, s.cloth),
              ArmRing(.99f, .036f, s.cuff),    ArmRing(.945f, .035f, s.skin)};
    case Sleeves::Wide:
      return {ArmRing(1.345f, .067f, s.cloth),  ArmRing(1.23f, .057f, s.cloth),
              ArmRing(1.17f, .054f, s.cloth),   ArmRing(1.11f, .054f, s.cloth),
              ArmRing(1.025f, .046f, s.cuff),   ArmRing(1.024f, .053f, s.cuff),
              ArmRing(.96f, .05f, s.cuff * .5f)};
    case Sleeves::Puffed:
      return {ArmRing(1.35f, .086f, s.cloth), ArmRing(1.31f, .078f, s.cuff),
              ArmRing(1.29f, .053f, s.skin),  ArmRing(1.22f, .048f, s.skin),
              ArmRing(1.17f, .043f, s.skin),  ArmRing(1.11f, .046f, s.skin)};
    case Sleeves::Bare:
      break;
  }
  return {ArmRing(1.345f, .06f, s.skin), ArmRing(1.29f, .057f, s.skin),
          ArmRing(1.22f, .048f, s.skin), ArmRing(1.17f, .043f, s.skin),
          ArmRing(1.11f, .047f, s.skin)};
}

// Drops rings that a distant model does not need, but none at which the colour changes much.
Rings Thinned(const Rings& rings, Detail detail) {
  // The list must not be empty, since its first ring is taken untested. The first, the second and
  // the last are always kept.
  if (detail.near) return rings;
  Rings kept{rings.front()};
  for (size_t i = 1; i < rings.size(); ++i) {
    const float gap = distance(rings[i].centre, kept.back().centre);
    const bool recoloured = distance(rings[i].colour, kept.back().colour) > .15f;
    // With a clear change of colour a ring .1 away from the last one kept stays, and without it
    // the ring goes. At .05 it goes either way, but hands a changed colour to the ring before it,
    // so that the colour is not lost.
    if (gap > .17f || (recoloured && gap > .06f) || i == 1 || i + 1 == rings.size())
      kept.push_back(rings[i]);
    else if (recoloured)
      kept.back().colour = rings[i].colour;
  }
  return kept;
}

}  // namespace

Shape Joined(std::initializer_list<Shape> parts) {
  Shape whole;
  for (const Shape& part : parts) whole += part;
  return whole;
}

Shape BothSides(const Shape& right) { return CowboySkeleton().BothSides(right); }

// Gives thin cloth an inside: a darker copy with its normals turned round, to which the cloth
// itself is added.
Shape Lined(const Shape& cloth, float shade) {
  Shape inside = cloth.Edited([&](Vertex& v) {
    v.normal = -v.normal;
    v.colour *= shade;
  });
  // Reversing the whole list of corners also reverses the winding of each triangle, so the copy
  // faces the other way, as its normals do.
  std::ranges::reverse(inside.corners);
  return inside += cloth;
}

Shape Woven(const Shape& cloth, int columns, Weave weave) {
  int corner = 0;
  return cloth.Edited([&](Vertex& v) {
    // This counts on six corners to a quad, with quads stored row by row. With 10 columns, corner
    // 66 is in quad 11, which is in an odd column and an odd row, so both factors apply. `columns`
    // should be even for a woven cloth; an odd number would shift the stripes by one in each row.
    const int quad = corner++ / 6;
    v.colour *= (1 - weave.columns * (quad % 2)) * (1 - weave.rows * (quad / columns % 2));
  });
}

Shape Dusty(const Shape& shape) {
  return shape.Edited([](Vertex& v) {
    const Vec3 p = v.position;
    // The noise uses abs(p.x), so left and right get the same mottling. Scaling keeps a negative
    // red negative, which the test below relies on. The sand then grows from nothing at .45
    // towards .2 near the ground; at y = .2 it is .1.
    v.colour *= 1 + .06f * Noise(Vec3(abs(p.x), p.y, p.z) * 14.f);
    // A dye may be darkened, but not mixed.
    if (v.colour.r >= 0)
      v.colour = mix(v.colour, palette::kSand * .8f, .2f * smoothstep(.45f, -.05f, p.y));
  });
}

Skin HangingSkin(Vec3 p) {
  if (p.y > .97f) return TrunkSkin(p.y);
  if (p.y < .72f) return {ThighL, ThighR, smoothstep(-.07f, .07f, p.x)};
  const float aside = smoothstep(0.f, .08f, abs(p.x));
  return {Pelvis, p.x > 0 ? ThighR : ThighL, smoothstep(.99f, .7f, p.y) * mix(.4f, 1.f, aside)};
}

Figure::Figure(Detail detail, Build build) : detail(detail), build(build) {
  // `front` moves the centre forward by half its amount and deepens the ring by the other half.
  // The back therefore stays where it was: with .1, only the front comes out, by .1.
  auto ring = [](float y, float z, Vec2 radius, float front, float power) {
    return Ring{{0, y, z + front / 2}, radius + Vec2(0, front / 2), {}, TrunkSkin(y), power};
  };
  const float ribs = mix(build.waist, build.chest, .65f), shoulders = mix(1.f, build.chest, .6f);
  // The order is from the bottom up, and `Levels` relies on it. The first three rings also serve
  // as the seat in `Trousers`, so a ring put in among them changes that too.
  trunk_ = {
      ring(.825f, -.008f, {.055f, .07f}, 0, 2),
      ring(.915f, -.012f, Vec2(.174f, .122f) * build.hips, 0, 2.5f),
      ring(kWaistline, 0, Vec2(.156f, .108f) * mix(build.hips, build.waist, .7f), build.belly * .8f,
           2.5f),
      ring(1.16f, .008f, Vec2(.148f, .105f) * build.waist, build.belly, 2.5f),
      ring(1.28f, .006f, Vec2(.176f, .122f) * ribs, build.belly * .5f + build.bust * .9f, 2.5f),
      ring(1.38f, .002f, Vec2(.197f, .13f) * build.chest, build.bust * .75f, 2.6f),
      ring(1.465f, -.006f, Vec2(.182f, .098f) * shoulders, 0, 2.4f),
      ring(kNeckline, -.008f, Vec2(.08f, .064f) * shoulders, 0, 2),
      ring(1.55f, -.004f, {.04f, .04f}, 0, 2)};
  leg_ = {{{.12f, .07f, -.015f}, {.043f, .056f}},  {{.119f, .16f, -.012f}, {.043f, .051f}},
          {{.116f, .33f, -.008f}, {.057f, .066f}}, {{.113f, .44f, .004f}, {.066f, .074f}},
          {{.11f, .52f, .02f}, {.064f, .071f}},    {{.107f, .6f, .016f}, {.072f, .08f}},
          {{.098f, .8f, .004f}, {.088f, .1f}},     {{.086f, .91f, -.006f}, {.09f, .11f}},
          {{.075f, 1.f, 0}, {.07f, .08f}}};
}

Vertex Figure::On(float y, float bearing, float lift, Rgb colour) const {
  auto at = [&](float rise, float turn) {
    return OnLoft(trunk_, kY, y + rise, bearing + turn, 0, {}).position;
  };
  // Going round by bearing and then up gives an outward normal: at the front that is X cross Y,
  // which is Z. With the two swapped, every lift would sink into the body.
  const Vec3 normal = normalize(cross(at(0, 4) - at(0, -4), at(.015f, 0) - at(-.015f, 0)));
  // A coarse cloth cuts corners, and has to stand farther off.
  return {at(0, 0) + normal * lift * detail(1.f, 1.5f), colour, TrunkSkin(y), normal};
}

float Figure::BearingAt(float x, float y) const {
  // Steps out from the front by half a degree until the trunk is as wide as `x`. An `x` beyond the
  // trunk's width gives 90, and a negative one gives the mirrored bearing.
  float bearing = 0;
  while (bearing < 90 && OnLoft(trunk_, kY, y, bearing, 0, {}).position.x < abs(x)) bearing += .5f;
  return x < 0 ? -bearing : bearing;
}

Shape Figure::Pinned(const Shape& part, float y, float bearing, float lift) const {
  const Vertex at = On(y, bearing, lift);
  // The part is modelled about the origin, facing +Z. All of it gets the skin of one point, so a
  // stiff thing such as a star does not bend.
  return part.Transformed(Compose(at.position, LookRotation(at.normal), Vec3(1))).Bound(at.skin);
}

std::vector<float> Figure::Levels(float bottom, float top) const {
  std::vector<float> levels{bottom};
  for (const Ring& ring : trunk_) {
    const float y = ring.centre.y;
    const bool needed = detail.near || y < 1.2f || y > 1.3f;
    // Levels within .012 of either end are left out, as they would make slivers. A distant model
    // also does without the ring at 1.28.
    if (needed && y > bottom + .012f && y < top - .012f) levels.push_back(y);
  }
  levels.push_back(top);
  return levels;
}

Vertex Figure::OnLeg(float y, float bearing, float lift, Rgb colour) const {
  Vertex v = OnLoft(leg_, kY, y, bearing, lift * detail(1.f, 1.4f), colour);
  // The rings of `leg_` are given no skin, so it has to be set here from the height.
  v.skin = LegSkin(y);
  return v;
}

Shape Figure::Shirt(Rgb cloth, Rgb skin, Weave weave, float neckline) const {
  std::vector<float> levels = Levels(kWaistline, 1.55f);
  const bool checked = weave.rows > 0 && detail.near;
  // The extra rows make the checks smaller. They are added at the end of the list, hence the sort
  // below.
  if (checked) levels.insert(levels.end(), {1.1f, 1.22f, 1.33f, 1.425f});
  // Puts a row right at a low neckline, so that the cloth ends there and not at the next level.
  if (neckline < kNeckline) levels.push_back(neckline);
  std::ranges::sort(levels);
  const int columns = detail(weave.columns > 0 ? 24 : 16, 8), rows = levels.size() - 1;
  const Shape shirt = Surface(columns, rows, [&](float u, float v) {
    // The .01 guards against rounding: v * rows may come out just under a whole number, and the
    // cast would then take the row below.
    const float y = levels[static_cast<int>(v * rows + .01f)];
    return On(y, 360 * (u + .5f / columns), detail(0.f, -.006f), y < neckline ? cloth : skin);
  });
  return Woven(shirt, columns, detail(weave, Weave{weave.columns / 2, weave.rows}))
      .Smoothed(detail(.75f, 1.f));
}

Shape Figure::Hand(Rgb colour) const {
  const Rings palm = {{{.279f, .935f, .018f}, {.024f, .03f}, colour, ArmSkin(.935f)},
                      {{.284f, .88f, .024f}, {.024f, .046f}, colour, HandR, 3},
                      {{.287f, .822f, .026f}, {.018f, .047f}, colour, HandR, 3}};
  if (!detail.near)
    return Loft({palm[0], palm[1], {{.275f, .78f, .026f}, {.026f, .05f}, colour, FingersR}}, 4);

  Shape hand = Loft(palm, 8);
  hand += Loft({{{.277f, .9f, .042f}, Vec2(.019f), colour, HandR},
                {{.257f, .862f, .068f}, Vec2(.015f), colour, ThumbR},
                {{.244f, .822f, .072f}, Vec2(.011f), colour, ThumbR}},
               5);
  // The fingers lie .0228 apart, and the last is .007 shorter at the middle joint and .014 at the
  // tip. Only the first has bones of its own; the other three share theirs.
  for (int finger = 0; finger < 4; ++finger) {
    const float z = .06f - .0228f * finger, shorter = finger == 3 ? .007f : 0;
    const Bone base = finger == 0 ? IndexR : FingersR, tip = finger == 0 ? IndexTipR : FingerTipsR;
    hand += Loft({{{.289f, .84f, z}, Vec2(.0155f), colour, {HandR, base}},
                  {{.284f, .787f + shorter, z}, Vec2(.0148f), colour, {base, tip}},
                  {{.256f, .756f + 2 * shorter, z}, Vec2(.012f), colour, tip}},
                 4);
  }
  return hand;
}

Shape Figure::Arms(const Sleeves& sleeves) const {
  const Rgb shoulder = sleeves.cut == Sleeves::Bare ? sleeves.skin : sleeves.cloth;
  const float puff = sleeves.cut == Sleeves::Puffed ? 1.25f
                     : sleeves.cut == Sleeves::Wide ? 1.08f
                                                    : 1;
  Rings rings = {
      {{.1f, 1.445f, -.005f}, {.055f, .06f}, shoulder, Chest},
      {{.172f, 1.432f, -.005f}, Vec2(.057f, .068f) * puff, shoulder, {ClavicleR, ArmR, .25f}},
      {{.213f, 1.402f, -.006f}, Vec2(.061f, .071f) * puff, shoulder, {ClavicleR, ArmR, .85f}}};
  if (!detail.near) rings.erase(rings.begin() + 1);
  for (const Ring& ring : SleeveRings(sleeves)) {
    // Under a glove the sleeve's rings are dropped, and the glove's own follow, still in downward
    // order.
    if (!sleeves.glove || ring.centre.y > sleeves.gloveTop) rings.push_back(ring);
  }
  const Rgb hand = sleeves.glove.value_or(sleeves.skin);
  if (sleeves.glove) {
    const float girth = mix(.032f, .05f, InverseLerp(.985f, 1.25f, sleeves.gloveTop));
    rings.push_back(ArmRing(sleeves.gloveTop, girth, hand));
    rings.push_back(ArmRing(sleeves.gloveTop - .002f, std::max(.043f, girth + .003f), hand));
    if (sleeves.gloveTop > 1.2f) rings.push_back(ArmRing(1.17f, .044f, hand));
    if (sleeves.gloveTop > 1.13f) rings.push_back(ArmRing(1.11f, .046f, hand));
  }
  // Divided by `build.limbs` because the loop below multiplies by it. The wrist thus stays at .027
  // for every build and fits the hand, which is not scaled.
  rings.push_back(ArmRing(.925f, .027f / build.limbs, hand));
  for (Ring& ring : rings) ring.radius *= build.limbs;

  const int sides = detail(10, 5);
  Shape arm = Loft(Thinned(rings, detail), sides);
  const Shape woven = Woven(arm, sides, detail(sleeves.weave, Weave{}));
  for (size_t i = 0; i < arm.corners.size(); ++i) {
    // Works because the woven copy has its corners in the same order. Only corners of the sleeve's
    // colour are taken over, so cuffs, skin and gloves stay plain.
    if (arm.corners[i].colour == sleeves.cloth) arm.corners[i] = woven.corners[i];
  }
  return BothSides((arm += Hand(hand)).Smoothed(detail(.6f, 1.f)));
}

Shape Figure::Boot(const Legwear& legwear) const {
  const Rgb leather = legwear.boot;
  const float arch = .012f * legwear.heel;
  const Rings foot = {
      {{0, .05f + 2 * arch, -.075f}, {.032f, .042f}, leather, FootR, 3},
      {{0, .061f + 2 * arch, -.01f}, {.047f, .058f}, leather, FootR, 3, .1f},
      {{0, .05f + arch / 2, .07f}, {.05f, .05f}, leather, FootR, 3, .2f},
      {{0, .031f, .135f}, {.045f, .031f}, leather * 1.1f, {FootR, ToeR, .7f}, 3, .1f},
      {{0, .028f, .205f}, {.017f, .018f}, leather, ToeR}};
  if (!detail.near) return Loft({foot[0], foot[2], foot[4]}, 4, kZ).Smoothed().At({.12f, 0, 0});

  Shape fittings;
  // The block is .044 high and centred at .022, so it stands exactly on the ground.
  if (legwear.heel > 0) fittings += Box({.066f, .044f, .07f}, palette::kInk).At({0, .022f, -.036f});
  if (legwear.spur) {
    fittings += Beam({0, .08f, -.07f}, {0, .075f, -.11f}, .008f, *legwear.spur);
    fittings += Tube({{-.003f, .075f, -.118f}, {.003f, .075f, -.118f}}, .019f, 6, *legwear.spur);
  }
  return Joined({Loft(foot, 8, kZ).Smoothed(.5f), fittings.Bound(FootR)}).At({.12f, 0, 0});
}

Shape Figure::Trousers(const Legwear& legwear) const {
  auto ring = [&](float y, float lift, Rgb colour) {
    const Vec3 front = OnLeg(y, 0, 0).position, side = OnLeg(y, 90, 0).position;
    const Vec3 centre(front.x, y, side.z);
    return Ring{centre, Vec2(side.x - centre.x, front.z - centre.z) + lift, colour, LegSkin(y)};
  };
  const Rgb cloth = legwear.cloth;
  const float top = legwear.bootTop;
  Rings rings = {ring(.07f, 0, legwear.boot)};
  // A low boot goes under the cloth: the hem starts dark inside at top + .01, turns at `top` and
  // goes up outside. A high boot takes the cloth in, so there the dark ring is at its rim.
  if (top < .2f) {
    rings.insert(rings.end(), {ring(top + .01f, 0, cloth * .5f), ring(top, .019f, cloth * .88f),
                               ring(top + .05f, .017f, cloth), ring(.33f, .006f, cloth)});
  } else {
    rings.insert(rings.end(),
                 {ring(.16f, 0, legwear.boot), ring(top - .045f, .002f, legwear.bootTrim),
                  ring(top, .007f, cloth * .5f), ring(top - .005f, -.006f, cloth * .9f)});
    if (top < .33f) rings.push_back(ring(top + .04f, .014f, cloth));
  }
  for (const Ring& level : leg_) {
    const float y = level.centre.y;
    // Skips the levels that the boot or the hem has already covered; going back below them would
    // fold the cloth over itself.
    if (y > std::max(top + .01f, .4f))
      rings.push_back(ring(y, 0, cloth * (y > .5f && y < .55f ? 1.07f : 1.f)));
  }
  const int sides = detail(legwear.weave.columns > 0 ? 14 : 10, 5);
  const Shape leg =
      Woven(Loft(Thinned(rings, detail), sides, kY), sides, detail(legwear.weave, Weave{}));

  Rings seat(trunk_.begin(), trunk_.begin() + 3);
  for (Ring& level : seat) level.colour = cloth;
  Shape right = Joined({leg.Smoothed(detail(.55f, 1.f)), Boot(legwear)});
  if (detail.near) {
    right += Surface(2, 2, [&](float u, float v) {
               // The middle of the pocket's lower edge drops by .015 to a point. Comparing with .5
               // is exact here, as two columns give u = 1 / 2.
               const float point = u == .5f && v == 0 ? .015f : 0;
               return OnLeg(mix(.835f, .905f, v) - point, mix(140.f, 190.f, u),
                            mix(.005f, .013f, v), cloth * .84f);
             }).Smoothed();
  }
  return Joined({Loft(seat, detail(16, 8), kY).Smoothed(.75f), BothSides(right)});
}

Shape Figure::Stockings(Rgb stocking, Rgb boot, float top) const {
  const Rings whole = {{{.12f, .07f, -.015f}, {.034f, .046f}, boot},
                       {{.119f, .15f, -.012f}, {.033f, .039f}, boot},
                       {{.117f, .27f, -.014f}, {.05f, .056f}, stocking},
                       {{.117f, .272f, -.014f}, {.044f, .05f}, stocking},
                       {{.114f, .38f, -.012f}, {.057f, .064f}, stocking},
                       {{.111f, .47f, .01f}, {.048f, .053f}, stocking},
                       {{.11f, .53f, .02f}, {.053f, .058f}, stocking},
                       {{.107f, .6f, .016f}, {.063f, .068f}, stocking},
                       {{.098f, .8f, .004f}, {.087f, .094f}, stocking},
                       {{.086f, .91f, -.006f}, {.088f, .1f}, stocking}};
  Rings rings;
  for (Ring ring : whole) {
    ring.skin = LegSkin(ring.centre.y);
    if (ring.centre.y <= top) rings.push_back(ring);
  }
  // `Boot` returns the foot at x = .12, so it is brought back to the middle before it is narrowed.
  // Scaled in place, it would slide inward to .096.
  const Shape shoe = Boot({.boot = boot}).At({-.12f, 0, 0}).Scaled({.8f, 1, .88f}).At({.12f, 0, 0});
  return BothSides(Joined({Loft(Thinned(rings, detail), detail(10, 5), kY).Smoothed(.8f), shoe}));
}

}  // namespace dw::baker::people
