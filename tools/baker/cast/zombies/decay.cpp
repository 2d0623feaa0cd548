/*
 * Builds the decayed body parts and torn clothes as triangle shapes on a standing figure, for a
 * caller to join. Cloth is opened by dropping whole triangles, while holes and bare bone are laid
 * over the figure at small distances from its surface. Those distances set what covers what: the
 * hollow behind the ribs stands .006 off, the ribs .008, a shirt mostly .016 and a hole in it .02.
 * Cuts and overlays use absolute positions, so they belong before any scaling. From afar, small
 * parts are left out or built from fewer pieces.
 */
#include "baker/cast/zombies/decay.h"

namespace dw::baker::zombies {
namespace {

using namespace biped;

// The corner count must be a multiple of three, since the loop steps by a whole triangle and would
// otherwise run past the end. Nothing is split, so a cut follows the mesh and is rougher where the
// triangles are large.
Shape Kept(const Shape& shape, const std::function<bool(Vec3 middle)>& keep) {
  Shape kept;
  for (auto corner = shape.corners.begin(); corner != shape.corners.end(); corner += 3) {
    if (keep((corner[0].position + corner[1].position + corner[2].position) / 3.f))
      kept.corners.insert(kept.corners.end(), corner, corner + 3);
  }
  return kept;
}

// A ring of uneven points below a cuff; `on` gives the place at a drop and a bearing.
Shape Tatters(Detail detail, const std::function<Vertex(float drop, float bearing)>& on) {
  constexpr int kPoints = 7;
  Shape tatters;
  for (int i = 0; i < detail(kPoints, 0); ++i) {
    // Point 0 spans bearings 0 to 51.4 with its tip at 25.7, and point 6 ends at 360, so the ring
    // closes.
    auto bearing = [i](float part) { return 360 * (i + part) / kPoints; };
    tatters.Triangle(on(0, bearing(0)), on(.095f + .045f * Hash(i, 5), bearing(.5f)),
                     on(0, bearing(1)));
  }
  return Lined(tatters);
}

// A jagged hole with skin behind it. Its middle and size are a bearing and a height.
Shape Rent(Vec2 middle, Vec2 size, Rgb skin,
           const std::function<Vertex(float y, float bearing, Rgb colour)>& on) {
  constexpr int kPoints = 14;
  auto edge = [&](int i) {
    const float angle = kTau * i / kPoints;
    // The wrapped index gives edge 14 the same hash as edge 0, without which the rim would not
    // close. The bearing serves as the seed, so that holes in different places can differ.
    const Vec2 reach = Vec2(cos(angle), sin(angle)) * (.8f + .22f * Hash(i % kPoints, middle.x));
    // The cloth has parted along its weave, so the hole is ragged above and below.
    const Vec2 at = middle + size * Vec2(reach.x, reach.y * (i % 2 ? .55f : 1) + .4f * reach.x);
    return on(at.y, at.x, skin * .72f);
  };
  Shape rent;
  for (int i = 0; i < kPoints; ++i)
    rent.Triangle(on(middle.y, middle.x, skin), edge(i), edge(i + 1));
  return rent.Smoothed();
}

// A row with gaps in it, which points up or down by the sign of `length`.
Shape Teeth(Detail detail, float y, Vec2 arch, float length, int seed) {
  Shape teeth;
  for (int i = -3; detail.near && i <= 3; ++i) {
    if (Hash(i, seed) > .62f) continue;
    const float bearing = glm::radians(i * 17.f);
    const Vec3 root(arch.x * sin(bearing), y, .02f + arch.y * cos(bearing));
    teeth += Beam(root, root + Vec3(.002f * Hash(i), length * (1 + .3f * Hash(seed, i)), .002f),
                  .0115f, kBone);
  }
  return teeth;
}

Shape Cranium(Detail detail, const DeadFace& face) {
  const Rgb skin = face.skin;
  const Rings rings = {{{0, 1.634f, .022f}, {.05f, .076f}, skin * .8f, Head, 2.3f},
                       {{0, 1.655f, .012f}, {.06f, .086f}, skin * .9f, Head, 2.3f, -.15f},
                       {{0, 1.674f, .008f}, {.083f, .092f}, skin, Head, 2.8f},
                       {{0, 1.7f, 0}, {.077f, .086f}, skin, Head, 2.7f},
                       {{0, 1.724f, .005f}, {.08f, .098f}, skin, Head, 2.7f},
                       {{0, 1.768f, .002f}, {.076f, .09f}, skin, Head, 2.2f},
                       {{0, 1.797f, -.002f}, {.055f, .066f}, skin, Head},
                       {{0, 1.812f, -.004f}, {.014f, .018f}, skin, Head}};
  Shape skull =
      Loft(detail(rings, Rings{rings[0], rings[2], rings[5], rings[7]}), detail(14, 6), kY)
          .Smoothed(.6f);
  // From afar one dark panel across the face stands for both sockets, and the brows, nose and
  // teeth are not built.
  if (!detail.near)
    return skull += Panel({.115f, .04f}, kHollow, kHollow).Placed({0, 1.698f, .0935f}, 180);
  Shape half =
      Ellipsoid({.028f, .024f, .014f}, 8, kHollow).Smoothed().Placed({.037f, 1.698f, .08f}, 16);
  half += Loft({{{.004f, 1.713f, .098f}, Vec2(.008f), skin * .9f},
                {{.04f, 1.728f, .094f}, Vec2(.011f), skin * .9f},
                {{.072f, 1.718f, .062f}, Vec2(.007f), skin}},
               4)
              .Smoothed(.6f);
  half +=
      Ellipsoid({.006f, .014f, .007f}, 4, kHollow).Turned({0, 0, 16}).At({.006f, 1.669f, .098f});
  half += Ellipsoid({.009f, .022f, .015f}, 4, skin * .85f).Placed({.084f, 1.683f, -.004f}, -25);
  return Joined({skull, half.Mirrored(), Teeth(detail, 1.64f, {.047f, .074f}, -.019f, 2)});
}

// The jaw is modelled shut and swung open at the end. `onJaw` is joined before the turn, so a
// beard modelled on the shut jaw follows it.
Shape Jaw(Detail detail, const DeadFace& face, const Shape& onJaw) {
  const Vec3 hinge(0, 1.65f, -.005f);
  const Rings rings = {
      {{0, 1.578f, .058f}, {.03f * face.jaw, .04f}, face.skin * .9f, Head, 2.6f},
      {{0, 1.595f, .035f}, {.054f * face.jaw, .066f}, face.skin, Head, 2.3f, -.15f},
      {{0, 1.616f, .025f}, {.058f * face.jaw, .073f}, kHollow, Head, 2.3f, -.15f}};
  Shape jaw = Loft(rings, detail(10, 4), kY).Smoothed(.5f);
  jaw += Teeth(detail, 1.612f, {.044f, .07f}, .016f, 7);
  if (detail.near)
    jaw += Beam({.052f * face.jaw, 1.605f, .01f}, {.062f, 1.67f, 0}, .024f, face.skin * .8f)
               .Mirrored();
  // The hinge is brought to the origin for the turn and put back after, or the jaw would swing
  // about the ground. Only .7 of the gape becomes rotation: a gape of 20 turns the jaw 14 degrees
  // and slides it .022 down and .016 forward.
  return (jaw += onJaw)
      .At(-hinge)
      .Turned({face.gape * .7f, face.skew, face.skew * .6f})
      .At(hinge + Vec3(0, -.0011f, .0008f) * face.gape);
}

}  // namespace

// Mouldy reads this same mark and leaves such corners alone, so a shape has to glow before it is
// passed there.
Shape Glowing(const Shape& shape) {
  return shape.Edited([](Vertex& v) { v.light.w = 1; });
}

// The two tests are exact opposites, so a triangle whose middle is at x 0 goes to the right and is
// neither lost nor doubled.
Shape Halves(const Shape& right, const Shape& left) {
  return Kept(right, [](Vec3 p) { return p.x >= 0; }) += Kept(left, [](Vec3 p) { return p.x < 0; });
}

// Dividing by the radius turns the ellipsoid into a unit ball, so no radius may be zero. A very
// large radius on two axes makes a nearly level cut across the third.
Shape Torn(const Shape& cloth, Vec3 centre, Vec3 radius) {
  return Kept(cloth, [=](Vec3 p) { return length((p - centre) / radius) > 1; });
}

Shape Frayed(const Shape& cloth, float hem, float depth) {
  return cloth.Edited([=](Vertex& v) {
    Vec3& p = v.position;
    // The bearing is rounded to twentieths of a radian, about 2.9 degrees, so corners one above
    // the other share a bite and move as a column.
    const float bite = Hash(std::lround(std::atan2(p.x, p.z) * 20), 3) > 0 ? 1 : .1f;
    // The edges are given high to low, so the lift is full at the hem and nil from hem + 2 * depth
    // up. With a hem of .3 and a depth of .2, a full bite moves .3 to .5 and .5 to .6, and leaves
    // .7 where it is.
    p.y += depth * bite * smoothstep(hem + 2 * depth, hem, p.y);
  });
}

Shape Mouldy(const Shape& shape) {
  return shape.Edited([](Vertex& v) {
    if (v.light.w > 0) return;
    const Vec3 p = v.position;
    // The weights add up to 1, which keeps `earth` a valid share for the last mix. The second part
    // depends on height: .4 at the ground, .2 at .3 and nothing from .6 up.
    const float earth =
        .6f * smoothstep(-.1f, .55f, Noise(p * 11.f)) + .4f * smoothstep(.6f, 0.f, p.y);
    const Rgb faded =
        mix(v.colour, Rgb(dot(v.colour, Rgb(1 / 3.f))), .2f) * (1 + .12f * Noise(p * 27.f));
    v.colour = mix(faded, faded * kGraveDirt, earth);
  });
}

Shape RaggedShirt(const Figure& figure, const Rags& rags) {
  const std::vector<float> levels =
      figure.detail(std::vector<float>{rags.hem, 1.1f, 1.16f, 1.22f, 1.28f, 1.33f, 1.38f, 1.425f,
                                       1.465f, kNeckline},
                    std::vector<float>{rags.hem, 1.16f, 1.3f, 1.45f, kNeckline});
  const int columns = figure.detail(20, 8), rows = levels.size() - 1;
  const Shape shirt = Surface(columns, rows, [&](float u, float v) {
    // The small addition guards against truncation: a product that comes out as 2.9999 would
    // otherwise pick row 2 instead of 3.
    const int row = v * rows + .01f, column = u * columns + .01f;
    float y = levels[row], gap = rags.gap;
    // Odd columns are pulled .85 of the way up to 1.08, from .98 to 1.065 for instance, and even
    // ones by a hashed amount. The wrapped column makes the last equal the first, so a closed
    // shirt has no step at its seam.
    if (row == 0) y = mix(y, 1.08f, column % 2 ? .85f : .4f * abs(Hash(column % columns)));
    // Odd rows open 7 degrees wider, which makes the front edges uneven. A gap of zero must skip
    // this, or a closed shirt would split.
    if (gap > 0) gap += row % 2 * 7;
    return figure.On(y, mix(gap, 360 - gap, u), row == 0 ? .028f : .016f, rags.cloth);
  });
  return Woven(shirt, columns, rags.weave).Smoothed(.6f);
}

Shape SleeveTatters(const Figure& figure, Rgb cloth, float y) {
  const bool upper = y > 1.2f;
  return Tatters(figure.detail, [&](float drop, float bearing) {
    const Vec3 centre =
        upper ? Vec3(.232f + drop * .12f, y - drop, -.008f) : Vec3(.26f, y - drop, -.013f);
    const float radius = (upper ? .068f : .058f) * figure.build.limbs + .12f * drop;
    return Vertex{centre + AngleAxis(bearing, kY) * kZ * radius, cloth, upper ? ArmR : ForearmR};
  });
}

Shape LegTatters(const Figure& figure, Rgb cloth, float y) {
  return Tatters(figure.detail, [&](float drop, float bearing) {
    return figure.OnLeg(y - drop, bearing, .008f + .08f * drop, cloth);
  });
}

Shape Barefoot(const Figure& figure, Rgb cloth, Rgb skin) {
  constexpr float kTornAt = .42f;
  const Shape trousers =
      figure.Trousers({.cloth = cloth, .boot = skin, .bootTrim = skin, .bootTop = kTornAt});
  Shape leg = Loft({{{.12f, .05f, -.02f}, {.034f, .046f}, skin, FootR},
                    {{.119f, .16f, -.012f}, {.026f, .03f}, skin, ShinR},
                    {{.116f, .32f, -.012f}, {.042f, .05f}, skin, ShinR},
                    {{.113f, .44f, .004f}, {.04f, .046f}, skin, ShinR}},
                   figure.detail(7, 3), kY);
  leg += Loft({{{.12f, .035f, -.07f}, {.028f, .032f}, skin, FootR},
               {{.12f, .048f, .01f}, {.038f, .048f}, skin, FootR},
               {{.122f, .02f, .125f}, {.052f, .02f}, skin, FootR, 3}},
              figure.detail(6, 4), kZ);
  for (int toe = 0; toe < figure.detail(4, 0); ++toe) {
    const Vec3 root(.086f + .024f * toe, .016f, .115f);
    leg += Beam(root, root + Vec3(.003f * toe, -.005f, .06f - .008f * toe), .02f, skin).Bound(ToeR);
  }
  // Trousers below about .41 are cut away, boots included. The bare shin and the tatters both
  // reach up to .44, past the cut, so no gap shows between cloth and skin.
  return Kept(trousers, [](Vec3 p) { return p.y > kTornAt - .01f; }) +=
         BothSides(leg.Smoothed(.7f) += LegTatters(figure, cloth, kTornAt + .02f));
}

Shape Ribs(const Figure& figure, float from, float to) {
  const Detail detail = figure.detail;
  const std::vector<float> levels = detail(std::vector{1.14f, 1.21f, 1.28f, 1.33f, 1.38f, 1.44f},
                                           std::vector{1.16f, 1.3f, 1.43f});
  const int rows = levels.size() - 1;
  Shape ribs = Surface(detail(6, 3), rows, [&](float u, float v) {
    const int row = v * rows + .01f;
    // The hollow is drawn in at its ends: for bearings 15 to 85, the lowest row shrinks to 36 to
    // 64.
    const float narrowing = row == 0 ? .6f : row == rows ? .3f : .12f * (row % 2);
    return figure.On(levels[row], mix(from, to, mix(u, .5f, narrowing)), .006f, kHollow);
  });
  // Each rib curves down and away from the breastbone, and the lower ones more steeply.
  auto side = [&](float inner, float outer) {
    for (int rib = 0, count = detail(4, 3); rib < count; ++rib) {
      const float height = rib / (count - 1.f);
      Rings rings;
      for (int i = 0, steps = detail(3, 2); i <= steps; ++i) {
        const float along = static_cast<float>(i) / steps;
        const float y = mix(1.28f, 1.425f, height) - mix(.095f, .035f, height) * sin(along * 1.9f);
        const Vertex at = figure.On(y, mix(inner, outer, along * mix(.9f, .8f, height)), .008f);
        rings.push_back(
            {at.position, Vec2(detail(mix(.012f, .007f, along), .016f)), kBone, at.skin});
      }
      ribs += Loft(rings, detail(4, 3)).Smoothed(.7f);
    }
  };
  // `side` wants the bearing nearest the front first, so a range wholly on the left is passed
  // reversed. A range of -38 to 38 fails this test and gets its two sides, each starting from 0,
  // out of the next two.
  if (to < 0) side(to, from);
  if (to > 0) side(std::max(from, 0.f), to);
  if (from < 0 && to > 0) {
    side(0, from);
    ribs += figure.Pinned(Ellipsoid({.019f, .095f, .016f}, detail(6, 4), kBone), 1.35f, 0, .014f);
  }
  return ribs;
}

Shape Rents(const Figure& figure, Rgb skin, int seed) {
  Shape rents;
  if (!figure.detail.near) return rents;
  // A braced list is evaluated left to right, so a seed gives the same holes each time. Another
  // draw before these would move them all.
  Dice dice{seed};
  for (int side : kSides) {
    auto on = [&](float y, float bearing, Rgb colour) {
      return figure.OnLeg(y, bearing, .009f, colour);
    };
    const Shape leg = Joined({Rent({dice(-10, 40), side ? .53f : .7f}, {58, .06f}, skin, on),
                              Rent({dice(130, 190), side ? .72f : .58f}, {48, .05f}, skin, on)});
    rents += side == Right ? leg : CowboySkeleton().OtherSide(leg);
  }
  return rents;
}

Shape ShirtRent(const Figure& figure, Rgb skin, float y, float bearing) {
  if (!figure.detail.near) return {};
  return Rent({bearing, y}, {30, .06f}, skin, [&](float height, float turn, Rgb colour) {
    return figure.On(height, turn, .02f, colour);
  });
}

Shape Backbone(const Figure& figure) {
  Shape backbone;
  for (int i = 0; i < figure.detail(8, 0); ++i)
    backbone +=
        figure.Pinned(Ellipsoid({.022f, .02f, .026f}, 4, kBone), 1.11f + .052f * i, 180, .008f);
  return backbone;
}

Shape WithBareForearm(const Shape& arms, Detail detail) {
  if (!detail.near) return arms;
  // Takes out the right arm between .93 and 1.1. The bones run from .915 to 1.15, so they reach
  // past the cut at both ends.
  Shape stripped = Kept(arms, [](Vec3 p) { return p.x < 0 || p.y > 1.1f || p.y < .93f; });
  for (const float z : {-.014f, .014f})
    stripped += Loft({{{.279f, .915f, .02f + z * .7f}, Vec2(.016f), kBone, HandR},
                      {{.272f, .99f, .008f + z}, Vec2(.01f), kBone, ForearmR},
                      {{.257f, 1.15f, -.017f + z}, Vec2(.016f), kBone, ForearmR}},
                     5)
                    .Smoothed();
  return stripped;
}

Shape Chain(Detail detail, const std::vector<Vec3>& path, float link, Rgb iron) {
  if (!detail.near) return Tube(path, link * .25f, 3, iron);
  Shape chain;
  int count = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec3 run = path[i + 1] - path[i];
    // Each run gets a whole number of links, at least one, spread evenly: a run of .103 with links
    // of .055 gives 1.87, rounded to two.
    const int links = std::max(1.f, std::round(length(run) / link));
    for (int j = 0; j < links; ++j, ++count)
      chain += Ellipsoid(Vec3(.48f, .75f, .17f) * link, 4, iron * (count % 2 ? 1.2f : .85f))
                   .Turned({0, count % 2 * 90.f, 0})
                   .Transformed(Compose(path[i] + run * ((j + .5f) / links),
                                        FromToRotation(kY, run), Vec3(1)));
  }
  return chain;
}

Shape DeadHead(Detail detail, const DeadFace& face, std::initializer_list<Shape> parts,
               const Shape& onJaw) {
  constexpr float kEnlargement = 1.2f;
  const Shape eye =
      Glowing(Ellipsoid({.015f, .013f, detail(.009f, .016f)}, detail(6, 4), face.eyes));
  Shape head = Joined({Cranium(detail, face), Jaw(detail, face, onJaw), Joined(parts),
                       Ellipsoid(Vec3(.05f, .052f, .06f) * detail(1.f, .8f), detail(6, 4), kHollow)
                           .At({0, 1.605f, .026f}),
                       eye.At({.036f, 1.698f, .091f})});
  if (!face.oneEyed) head += eye.Scaled(Vec3(.75f)).At({-.036f, 1.697f, .092f});
  const Rgb skin = face.skin * .85f;
  // The head is lowered by 1.62 first so that it grows about its base and not about the ground:
  // the crown goes from 1.812 to about 1.852. `parts` grow with it, so hats and hair are modelled
  // on the smaller skull. The neck is added after, to keep its own size and bones.
  return head.At(kY * -1.62f).Scaled(Vec3(kEnlargement)).At({0, 1.622f, .005f}).Bound(Head) +=
         Loft({{{0, 1.49f, -.006f}, Vec2(.06f) * face.jaw, skin, Chest},
               {{0, 1.56f, -.01f}, Vec2(.039f) * face.jaw, skin, Neck},
               {{0, 1.67f, -.02f}, Vec2(.05f) * face.jaw, skin, Head}},
              detail(8, 4), kY)
             .Smoothed();
}

}  // namespace dw::baker::zombies
