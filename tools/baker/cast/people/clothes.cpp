/*
 * Builds clothes and worn gear as shapes laid on a Figure. Pieces typically ask the figure for a
 * point at a height and a bearing in degrees, lift it off the body and hand a grid of such points
 * to Surface; bearing 0 is the front, 90 the right side and 180 the back. One-sided parts are
 * modelled on the right and doubled by BothSides. Layers are kept apart only by small differences
 * in lift, so a changed lift has to be checked against what lies under and over it. The figure's
 * detail chooses between a near and a far version, and many trimmings exist only near.
 */
#include "baker/cast/people/clothes.h"

#include "baker/cast/people/hats.h"
#include "baker/kit/palette.h"

namespace dw::baker::people {
namespace {

using namespace biped;
using namespace palette;

// Which of `count` + 1 rows or columns a Surface is asking for.
int Step(float fraction, int count) { return fraction * count + .01f; }

// Cloth on the trunk between two heights; `bearing` gives its course at each.
Shape Cloth(const Figure& figure, int columns, Vec2 heights, float lift, Rgb colour,
            const std::function<float(float u, float y)>& bearing) {
  // The rows sit at the figure's own levels, which need not be evenly spaced, so v is turned into
  // an index and not into a height.
  const std::vector<float> levels = figure.Levels(heights.x, heights.y);
  const int rows = levels.size() - 1;
  return Surface(columns, rows, [&](float u, float v) {
    const float y = levels[Step(v, rows)];
    return figure.On(y, bearing(u, y), lift, colour);
  });
}

// A flat strap through points that have the normals of what they lie on.
Shape Strap(const std::vector<Vertex>& path, float width) {
  const int rows = path.size() - 1;
  return Surface(1, rows,
                 [&](float u, float v) {
                   // Each point takes its direction from the neighbours on both sides, clamped at
                   // the ends, and u of 0 or 1 moves it half a width to either edge, square to
                   // both the path and the normal.
                   const int i = Step(v, rows);
                   Vertex point = path[i];
                   const Vec3 along =
                       path[std::min(i + 1, rows)].position - path[std::max(i - 1, 0)].position;
                   point.position += normalize(cross(along, point.normal)) * width * (u - .5f);
                   return point;
                 })
      .Smoothed(.8f);
}

// Up the front, over the right shoulder and down the back, `x(y)` from the middle.
std::vector<Vertex> OverShoulder(const Figure& figure, float from, float lift, Rgb colour,
                                 const std::function<float(float y)>& x) {
  std::vector<Vertex> path;
  const std::vector<float> levels = figure.Levels(from, 1.495f);
  for (float y : levels) path.push_back(figure.On(y, figure.BearingAt(x(y), y), lift, colour));
  path.push_back(figure.On(1.508f, 90, lift, colour));
  for (auto y = levels.rbegin(); y != levels.rend(); ++y)
    path.push_back(figure.On(*y, 180 - figure.BearingAt(x(*y), *y), lift, colour));
  return path;
}

// It goes by bearing and not by distance, so tiers that lie one over another move together.
Skin SkirtSkin(Vec3 p) {
  constexpr float kFollow = .72f;
  // The thigh's pull fades to nothing at the middle of the front and back, where the choice of
  // thigh flips, so the cloth does not tear there. With a sideways part of .2 at height .94 both
  // factors are .5, and the weight is .72 * .5 * .5 = .18.
  const float aside = smoothstep(0.f, .4f, abs(Normalised(Flattened(p)).x));
  return {Pelvis, p.x > 0 ? ThighR : ThighL, kFollow * aside * InverseLerp(1.08f, .8f, p.y)};
}

Shape Cartridge(Rgb brass) { return Tube({{0, -.02f, 0}, {0, .022f, 0}}, .0085f, 3, brass); }

// A pointed yoke and a half belt: the back is the side that the player sees most.
Shape BackSeams(const Figure& figure, const Shell& shell) {
  constexpr int kColumns = 8;
  const float heights[] = {1.38f, 1.465f, 1.525f};
  const Rgb yoke = shell.yoke.value_or(shell.cloth * 1.16f);
  // The bottom row dips to 1.31 at the middle of the back and climbs to 1.379 at the ends, just
  // short of the next row at 1.38 so that the two never meet. The even column count puts a vertex
  // exactly on the point.
  Shape seams = Surface(kColumns, 3, [&](float u, float v) {
                  const int row = Step(v, 3);
                  const float y =
                      row == 0 ? mix(1.31f, 1.379f, std::sqrt(abs(2 * u - 1))) : heights[row - 1];
                  return figure.On(y, mix(105.f, 255.f, u), shell.lift + .004f, yoke);
                }).Smoothed(.6f);
  // A garment that ends this high has too little cloth below the yoke to carry the half belt at
  // 1.125 to 1.158.
  if (shell.hem > 1.1f) return seams;
  seams += Cloth(figure, 4, {1.125f, 1.158f}, shell.lift + .005f, shell.cloth * .7f,
                 [](float u, float) { return mix(145.f, 215.f, u); });
  const Shape stud = Ellipsoid(Vec3(.011f), 4, shell.buttons.value_or(kBrass));
  return seams += BothSides(figure.Pinned(stud, 1.141f, 152, shell.lift + .006f));
}

Shape Holster(Detail detail, Rgb leather) {
  // From the muzzle end upward; the far version lofts only the first and last ring.
  const Rings rings = {{{.208f, .68f, .022f}, {.02f, .026f}, leather},
                       {{.21f, .83f, .008f}, {.028f, .044f}, leather * .55f},
                       {{.211f, .855f, .004f}, {.031f, .05f}, leather},
                       {{.21f, .925f, -.004f}, {.032f, .058f}, leather}};
  // The strap's lower end goes with the thigh and its upper end with the pelvis, so it bridges the
  // two when the leg swings.
  const Shape hanger = Loft({{{.19f, .87f, 0}, {.008f, .055f}, leather * .8f, ThighR},
                             {{.183f, .98f, -.005f}, {.008f, .04f}, leather * .8f, Pelvis}},
                            4, kY);
  return Joined({Loft(detail(rings, Rings{rings[0], rings[3]}), detail(6, 4), kY).Bound(ThighR),
                 detail(hanger, Shape())});
}

}  // namespace

Shape Garment(const Figure& figure, const Shell& shell) {
  const Detail detail = figure.detail;
  // Half the front opening, in degrees from the middle, at a height. It spreads from shell.gap at
  // opensAt to 44 at 1.52, and by 9 more from 1.12 down to 1.03. Everything that follows the front
  // edge must ask this function, or it drifts off the cloth.
  auto gap = [&](float y) {
    return shell.gap + (44 - shell.gap) * InverseLerp(shell.opensAt, 1.52f, y) +
           9 * InverseLerp(1.12f, 1.03f, y);
  };
  const Vec2 heights(shell.hem, kNeckline);
  const int columns = detail(18, 8);
  // One sheet that runs from the right edge round the back to the left edge.
  Shape garment = Cloth(figure, columns, heights, shell.lift, shell.cloth,
                        [&](float u, float y) { return mix(gap(y), 360 - gap(y), u); });
  garment = Woven(garment, columns, detail(shell.weave, Weave{})).Smoothed(.6f);
  if (!detail.near) return garment;

  // A facing turns each edge in to the shirt, so that the cloth has thickness.
  const std::vector<float> levels = figure.Levels(heights.x, heights.y);
  const int rows = levels.size() - 1;
  // From here to BothSides only the right half is built, so bearings run from the gap to 180.
  Shape half = Surface(1, rows, [&](float u, float v) {
    const float y = levels[Step(v, rows)];
    return figure.On(y, gap(y), shell.lift * u, shell.cloth * .7f);
  });
  half += Surface(columns / 2, 1, [&](float u, float v) {
    return figure.On(shell.hem, mix(gap(shell.hem), 180.f, u), shell.lift * v, shell.cloth * .6f);
  });
  if (shell.lapels) {
    // The lapel is 1 degree wide where the front opens, 24 at 1.465 and 20 at the neckline. It
    // starts a degree inside the edge, so the edge of the cloth does not show past it.
    const Keys<float> width{{shell.opensAt, 1}, {1.465f, 24, Ease::Linear}, {kNeckline, 20}};
    half += Cloth(figure, 2, {shell.opensAt, kNeckline}, shell.lift + .006f, *shell.lapels,
                  [&](float u, float y) { return gap(y) - 1 + width(y) * u; });
  }
  if (shell.edging) {
    half += Cloth(figure, 1, heights, shell.lift + .003f, *shell.edging,
                  [&](float u, float y) { return gap(y) + 7 * u; });
    half += Cloth(figure, 9, {shell.hem, shell.hem + .018f}, shell.lift + .003f, *shell.edging,
                  [&](float u, float y) { return mix(gap(y), 180.f, u); });
  }
  if (shell.hem < 1.1f)
    half += figure.Pinned(Box({.06f, .013f, .008f}, shell.cloth * 1.3f), 1.16f, shell.gap + 34,
                          shell.lift);
  garment += Joined({BothSides(half), BackSeams(figure, shell)});
  // Added after the halves are doubled, so the buttons stay on one side. They go down from opensAt
  // in steps of .055, and the loop's test also keeps an empty colour from being read.
  for (int i = 0; shell.buttons && i < 3; ++i) {
    const float y = shell.opensAt - .055f * i;
    garment += figure.Pinned(Ellipsoid(Vec3(.0095f), 4, *shell.buttons), y, gap(y) + 4,
                             shell.lift + .003f);
  }
  return garment;
}

Shape CoatSkirts(const Figure& figure, Rgb cloth, float hem, bool frontPanels) {
  const Detail detail = figure.detail;
  // The heights must rise, so the hem has to be below .84 near and below .9 far.
  const std::vector<float> levels =
      detail.near ? std::vector<float>{hem, mix(hem, .84f, .5f), .84f, .97f, 1.06f}
                  : std::vector<float>{hem, .9f, 1.06f};
  const int rows = levels.size() - 1;
  auto panel = [&](int columns, Vec2 atWaist, Vec2 atHem) {
    return Surface(columns, rows, [&](float u, float v) {
      const float y = levels[Step(v, rows)], fall = InverseLerp(1.06f, .45f, y);
      // The panel goes from its waist bearings to its hem bearings between 1.06 and .93 and keeps
      // the latter from there down.
      const Vec2 span = mix(atWaist, atHem, smoothstep(1.06f, .93f, y));
      const float bearing = mix(span.x, span.y, u), fold = Step(u, columns) % 2 * .016f * fall;
      // Below .93 the outline of the body at .93 is kept and pushed outward, so the skirts hang
      // instead of following the legs; the true height is put back afterwards.
      Vec3 p = figure.On(std::max(y, .93f), bearing, 0).position;
      p += Normalised(Flattened(p)) *
           (kCoatLayer + .018f * Ramp(fall, 0, .15f) + .065f * fall + fold);
      p.y = y;
      // Naming ThighR alone is enough, because the panels cover the right half and BothSides makes
      // the left.
      Skin skin = y > .96f ? HangingSkin(p) : Skin(Pelvis, ThighR, mix(.45f, 1.f, fall));
      // A long hem is kicked up by the calf.
      if (y < .45f) skin = {ThighR, ShinR, .65f};
      return Vertex{p, cloth * (1 - .1f * fall), skin};
    });
  };
  // With front panels the two pieces meet at bearing 90 at the waist but end at 116 and 68 at the
  // hem, which leaves a slit at the side for the leg.
  Shape half = frontPanels ? panel(detail(4, 2), {90, 180}, {116, 178})
                           : panel(detail(3, 1), {100, 180}, {135, 176});
  if (frontPanels) half += panel(detail(2, 1), {27, 90}, {32, 68});
  return BothSides(Lined(half.Smoothed(.5f)));
}

Shape Collar(const Figure& figure, Rgb cloth, float height, float gap) {
  const Shape collar = Surface(figure.detail(10, 4), 1, [&](float u, float v) {
    Vertex p = figure.On(1.522f, mix(gap, 360 - gap, u), height * .2f, cloth);
    const float flare = height > .05f ? 1.08f : .8f;
    // The upper edge is scaled about the vertical axis and then raised. A collar taller than .05
    // leans outward in depth (1.08) and keeps its breadth (.99); a lower one closes in toward the
    // neck, to .8 and .74.
    if (v == 1) p.position = p.position * Vec3(flare * .92f, 1, flare) + kY * height;
    return p;
  });
  return Lined(collar.Smoothed(.6f), .8f);
}

Shape FurCollar(const Figure& figure, Rgb fur) {
  // A roll that thickens from the front edge up to the shoulder. It ends at 182, just past the
  // middle of the back, so the two halves overlap there and leave no seam.
  Rings half;
  for (const auto& [y, bearing, radius] : {std::tuple{1.3f, 10.f, .012f},
                                           {1.4f, 22.f, .04f},
                                           {1.48f, 50.f, .05f},
                                           {1.5f, 95.f, .052f},
                                           {1.49f, 140.f, .052f},
                                           {1.485f, 182.f, .05f}}) {
    const Vertex at = figure.On(y, bearing, .028f);
    half.push_back({at.position, Vec2(radius), fur, at.skin});
  }
  return BothSides(
      Loft(half, figure.detail(6, 3)).Displaced(.009f, 45).Mottled(.12f).Smoothed(.4f));
}

Shape Cape(const Figure& figure, const std::vector<Rgb>& bands, float front, float gap) {
  // One row for each band's lower edge, one where the hanging part ends, and two that close over
  // the shoulders to the neck. Three bands give rows 0 to 3 hanging and 4 and 5 at fixed reaches.
  // At least one band is needed, for the division by hanging and for the colour index.
  const int columns = figure.detail(20, 8), rows = bands.size() + 2;
  const float breadth = mix(1.f, figure.build.limbs, .3f), depth = figure.build.chest;
  const Shape cape = Surface(columns, rows, [&](float u, float v) {
    const float angle = glm::radians(mix(gap, 360 - gap, u)), aside = abs(sin(angle));
    const int row = Step(v, rows), hanging = rows - 2;
    // The hem lies at front before and behind and rises to at least 1.25 at the sides, which
    // leaves the arms free.
    const float hem = mix(front, std::max(front, 1.25f), std::pow(aside, .9f));
    const float rise = std::min(1.f, static_cast<float>(row) / hanging);
    const float fold = Step(u, columns) % 2 * .012f * (1 - rise);
    Vec3 reach(mix(.345f, .295f, rise) * breadth + fold, mix(hem, 1.425f, rise),
               mix(.175f, .168f, rise) * depth + figure.build.bust + fold);
    if (row == rows - 1) reach = {.235f * breadth, 1.512f, .125f};
    if (row == rows) reach = {.07f, 1.565f, .07f};
    const Vec3 p = reach * Vec3(sin(angle), 1, cos(angle) * (1 + .15f * aside));
    const Bone trunk = p.y > 1.24f ? Chest : Spine;
    // Cloth within .15 of the middle stays wholly with the trunk, and from .3 outward the arm has
    // .8 of it.
    const Skin skin(trunk, p.x > 0 ? ArmR : ArmL, .8f * smoothstep(.15f, .3f, abs(p.x)));
    return Vertex{p, bands[std::min<int>(row, bands.size() - 1)], skin};
  });
  return Lined(cape.Smoothed(.6f));
}

Shape Neckerchief(const Figure& figure, Rgb cloth) {
  const Detail detail = figure.detail;
  // The point of the kerchief is set by this figure's own chest, so it rests on a deep one as well
  // as on a flat one.
  const float chest = figure.On(1.38f, 0, .012f).position.z;
  Shape kerchief = Loft({{{0, 1.505f, .01f}, {.092f, .094f}, cloth * .85f},
                         {{0, 1.54f, .004f}, {.088f, .09f}, cloth},
                         {{0, 1.572f, 0}, {.062f, .066f}, cloth}},
                        detail(10, 4));
  kerchief += Loft({{{0, 1.375f, chest}, {.004f, .004f}, cloth},
                    {{0, 1.46f, chest - .036f}, {.06f, .024f}, cloth * .9f},
                    {{0, 1.53f, .058f}, {.08f, .04f}, cloth}},
                   detail(6, 3), kY);
  if (detail.near) {
    kerchief += Ellipsoid(Vec3(.022f), 5, cloth).At({0, 1.54f, -.094f});
    kerchief += Loft({{{.005f, 1.535f, -.099f}, {.008f, .006f}, cloth},
                      {{.03f, 1.48f, -.127f}, {.025f, .008f}, cloth},
                      {{.05f, 1.415f, -.149f}, {.002f, .002f}, cloth}},
                     4)
                    .Mirrored();
  }
  return kerchief.Smoothed(.5f).Bound(Chest);
}

Shape Scarf(const Figure& figure, Rgb cloth) {
  Shape scarf = Loft({{{0, 1.49f, .014f}, {.09f, .1f}, cloth * .8f},
                      {{0, 1.52f, .012f}, {.102f, .108f}, cloth},
                      {{0, 1.545f, .006f}, {.088f, .094f}, cloth * .85f},
                      {{0, 1.575f, 0}, {.074f, .08f}, cloth}},
                     figure.detail(10, 4))
                    .Smoothed(.5f)
                    .Bound(Chest);
  // The two ends hang at different lengths, lifts and shades: -9 adds .006 of lift and 5 takes off
  // about .003, so the longer end lies over the other. They spread as they fall, the first from
  // -3.6 degrees at 1.5 to -14.4 at 1.2.
  for (const auto& [end, bearing] : {std::pair{1.2f, -9.f}, {1.3f, 5.f}}) {
    scarf += Cloth(figure, 1, {end, 1.5f}, kOnCoat - bearing / 1500, cloth * (1 - bearing / 60),
                   [&](float u, float y) { return bearing * (1.6f - y) * 4 + (u - .5f) * 22; });
  }
  return scarf;
}

Shape StringTie(const Figure& figure, Rgb ribbon) {
  Shape tie = figure.Pinned(Bow(.085f, ribbon), 1.505f, 0, .016f);
  if (!figure.detail.near) return tie;
  return tie +=
         BothSides(Strap({figure.On(1.37f, 11, kOnShirt, ribbon),
                          figure.On(1.465f, 6, .01f, ribbon), figure.On(1.5f, 1, .012f, ribbon)},
                         .014f));
}

Shape Cravat(const Figure& figure, Rgb silk) {
  Rings folds;
  // Only the positions are taken from the figure; the folds are bound to the chest as a whole, and
  // the part at the throat is darkened.
  for (const auto& [y, width] :
       {std::pair{1.35f, .008f}, {1.43f, .042f}, {1.49f, .022f}, {1.53f, .028f}})
    folds.push_back(
        {figure.On(y, 0, .008f).position, {width, .018f}, silk * (y > 1.48f ? .85f : 1.f), Chest});
  return Loft(folds, figure.detail(6, 3), kY).Smoothed(.5f);
}

Shape Braces(const Figure& figure, Rgb strap, float from) {
  Shape right =
      Strap(OverShoulder(figure, from, kOnShirt + .003f, strap,
                         [](float y) { return mix(.075f, .108f, InverseLerp(1.05f, 1.46f, y)); }),
            .034f);
  if (figure.detail.near)
    right += figure.Pinned(
        Box({.03f, .024f, .008f}, kBrass), from + .02f,
        figure.BearingAt(mix(.075f, .108f, InverseLerp(1.05f, 1.46f, from)), from), .014f);
  return BothSides(right);
}

Shape ShoulderBelt(const Figure& figure, int side, Rgb leather, float lift,
                   std::optional<Rgb> rounds) {
  // From the left hip, wider on a thicker waist, to .115 on the right. The back takes the same
  // distance from the middle, so front and back both cross the body.
  auto x = [&](float y) {
    return mix(-.15f * figure.build.waist, .115f, InverseLerp(1.08f, 1.48f, y));
  };
  std::vector<Vertex> path = OverShoulder(figure, 1.1f, lift + .004f, leather, x);
  // A point on the left side at 270 joins the back to the front, and the repeated first point
  // closes the loop.
  path.push_back(figure.On(1.075f, 270, lift + .004f, leather));
  path.push_back(path.front());
  Shape belt = Strap(path, rounds ? .058f : .032f);
  for (float y = 1.15f; rounds && figure.detail.near && y < 1.47f; y += .03f)
    belt += figure.Pinned(Cartridge(*rounds).Turned({0, 0, 56}), y, figure.BearingAt(x(y), y),
                          lift + .009f);
  // Built over the right shoulder and mirrored whole for the left.
  return side == Right ? belt : CowboySkeleton().OtherSide(belt);
}

Shape Waistband(const Figure& figure, Rgb cloth, float bottom, float top, float lift) {
  const int rows = figure.detail(3, 1);
  return Surface(figure.detail(16, 6), rows,
                 [&](float u, float v) {
                   // Near, the four rows of points are two at the bottom and two at the top. The
                   // outermost ones lie on the body and the inner ones are lifted, which gives the
                   // band thick edges. The far version has only the two lifted ones.
                   const bool edge = rows > 1 && (v == 0 || v == 1);
                   return figure.On(v < .5f ? bottom : top, 360 * u, edge ? 0 : lift, cloth);
                 })
      .Smoothed(.4f);
}

Shape Apron(const Figure& figure, Rgb cloth, float top, float hem) {
  Shape apron;
  // A top at or below the waistline means no bib, and a hem at or above it means no skirt.
  if (top > kWaistline) {
    apron +=
        Cloth(figure, figure.detail(6, 2), {kWaistline, top}, .012f, cloth, [&](float u, float y) {
          return (2 * u - 1) * figure.BearingAt(mix(.15f, .118f, InverseLerp(1.1f, 1.3f, y)), y);
        }).Smoothed(.6f);
  }
  if (hem >= kWaistline) return apron;
  apron += Waistband(figure, cloth * .85f, 1.03f, 1.065f, .022f);
  const int columns = figure.detail(8, 2);
  // The hem must be below .7 to keep these in order.
  const float heights[] = {hem, .7f, .84f, .95f, kWaistline};
  const Shape skirt = Surface(columns, 4, [&](float u, float v) {
    const float y = heights[Step(v, 4)], fall = InverseLerp(kWaistline, .5f, y);
    // Each column starts from the waist and is only widened and brought forward below it, so the
    // cloth falls past the legs. Odd columns stand out more toward the hem and make the folds.
    Vec3 p = figure.On(kWaistline, mix(-72.f, 72.f, u), .016f).position;
    p = Vec3(p.x * (1 + .2f * Ramp(fall, 0, .3f)), y,
             p.z + .025f * Ramp(fall, 0, .3f) + Step(u, columns) % 2 * .012f * fall);
    return Vertex{p, cloth * (1 - .12f * fall), HangingSkin(p)};
  });
  apron += figure.detail(figure.Pinned(Bow(.12f, cloth * .85f), kWaistline, 180, .03f), Shape());
  return apron += Lined(skirt.Smoothed(.5f));
}

Shape SleeveGarters(const Figure& figure, Rgb ribbon) {
  if (!figure.detail.near) return {};
  const Vec2 radius = Vec2(.062f, .068f) * figure.build.limbs;
  return BothSides(Loft({{{.242f, 1.275f, -.013f}, radius, ribbon, ArmR},
                         {{.239f, 1.3f, -.012f}, radius, ribbon, ArmR}},
                        10));
}

Shape WatchChain(const Figure& figure, float lift) {
  if (!figure.detail.near) return {};
  Rings links;
  for (int i = 0; i <= 4; ++i) {
    // The sine makes the chain sag: both ends are at 1.165 and the middle link at 1.125, while the
    // bearing goes from -2 to -34.
    const Vertex at = figure.On(1.165f - .04f * sin(kPi * i / 4), -2 - 8.f * i, lift + .005f);
    links.push_back({at.position, Vec2(.004f), kBrass, at.skin});
  }
  return Loft(links, 3);
}

Shape Fringe(int count, Vec3 drop, const std::function<Vertex(float)>& line) {
  Shape fringe;
  for (int i = 0; i < count; ++i) {
    // The tip is a copy of the line's own vertex halfway along the strand, so it keeps that
    // place's colour and skin. Of four strands, number 1 spans .25 to .5 and hangs from .375.
    Vertex tip = line((i + .5f) / count);
    tip.position += drop * (1 + .25f * Hash(i));
    fringe.Triangle(line(static_cast<float>(i) / count), tip, line((i + 1.f) / count));
  }
  return fringe.TwoSided();
}

Shape Star(float radius, Rgb metal) {
  constexpr int kCorners = 10;
  auto corner = [&](int i) {
    const float angle = kTau * i / kCorners;
    // Odd corners are drawn in to .45 of the radius, which makes five points. Corner 10 falls on
    // corner 0 and closes the star, and the middle stands out by a quarter of the radius.
    return Vertex{Vec3(-sin(angle), cos(angle), 0) * radius * (i % 2 ? .45f : 1.f), metal};
  };
  Shape star;
  for (int i = 0; i < kCorners; ++i)
    star.Triangle({kZ * radius * .25f, metal}, corner(i), corner(i + 1));
  return star;
}

Shape GunBelt(const Figure& figure, const GunRig& rig) {
  const Detail detail = figure.detail;
  // The belt sags toward the holster: .963 at the right side and 1.007 at the left. All that sits
  // on it takes its height from here.
  auto height = [&](float bearing) { return .985f - .022f * sin(glm::radians(bearing)); };
  const int rows = detail(3, 1);
  Shape belt = Surface(detail(16, 6), rows, [&](float u, float v) {
    const bool edge = detail.near && (v == 0 || v == 1);
    return figure.On(height(360 * u) + (v < .5f ? -.028f : .028f), 360 * u, edge ? 0 : .02f,
                     rig.leather);
  });
  if (detail.near) {
    belt += figure.Pinned(Box({.068f, .056f, .014f}, rig.metal, .006f), height(0), 0, .023f);
    // Ten cartridges across the back, from 135 to 225.
    for (float bearing = 135; rig.cartridges && bearing < 230; bearing += 10)
      belt += figure.Pinned(Cartridge(kBrass), height(bearing), bearing, .024f);
  }
  const Shape holster = Holster(detail, rig.leather);
  // One holster hangs on the right; any greater number gives a pair.
  if (rig.holsters > 0) belt += rig.holsters == 1 ? holster : BothSides(holster);
  return belt;
}

Shape Chaps(const Figure& figure, Rgb leather, float wing, std::optional<Rgb> conchos) {
  const Detail detail = figure.detail;
  const std::vector<float> levels =
      detail.near ? std::vector<float>{.13f, .33f, .44f, .52f, .6f, .7f, .8f, .92f}
                  : std::vector<float>{.13f, .52f, .75f, .9f};
  const int rows = levels.size() - 1;
  auto lift = [](float y) { return mix(.034f, .014f, InverseLerp(.13f, .5f, y)); };
  Shape chap = Surface(detail(9, 5), rows, [&](float u, float v) {
                 // Below .62 the leather wraps the leg from -125 to 215 degrees, and by .92 it
                 // narrows to -25 to 150, so it opens toward the crotch and the seat.
                 const float y = levels[Step(v, rows)], cut = smoothstep(.62f, .92f, y);
                 return figure.OnLeg(y, mix(mix(-125.f, -25.f, cut), mix(215.f, 150.f, cut), u),
                                     lift(y), leather);
               }).Smoothed(.55f);
  // The wing stands clear of the leg, so both its faces are seen. It is full at .3 and below, gone
  // by .95, and leaves out the topmost level.
  chap += Surface(1, rows - 1, [&](float u, float v) {
            const float y = levels[Step(v, rows - 1)];
            return figure.OnLeg(y, 105 + 12 * u, lift(y) + u * wing * smoothstep(.95f, .3f, y),
                                leather * 1.18f);
          }).TwoSided();
  for (float y = .2f; conchos && detail.near && y < .68f; y += .11f) {
    // The concho takes the skin of the point it sits on, so it stays with the leather when the
    // knee bends.
    const Vertex at = figure.OnLeg(y, 68, lift(y) + .002f);
    chap += Lathe({{.017f, 0}, {.006f, .008f}}, 5, *conchos)
                .Turned({90, 68, 0})
                .At(at.position)
                .Bound(at.skin);
  }
  return BothSides(chap);
}

Shape LegPatch(const Figure& figure, Vec2 heights, Vec2 bearings, Rgb cloth) {
  if (!figure.detail.near) return {};
  // The grid grows with the patch: 60 degrees by .12 gives 3 columns and 3 rows. Both ranges must
  // run upward, or there are no cells.
  return Surface(std::ceil((bearings.y - bearings.x) / 25),
                 std::ceil((heights.y - heights.x) / .05f),
                 [&](float u, float v) {
                   return figure.OnLeg(mix(heights.x, heights.y, v), mix(bearings.x, bearings.y, u),
                                       .004f, cloth);
                 })
      .Smoothed();
}

Shape LegStrap(const Figure& figure, float y, float slant, Rgb leather, float lift) {
  if (!figure.detail.near) return {};
  return Surface(8, 1,
                 [&](float u, float v) {
                   // The sine is 0 at both ends of the turn, so a slanted strap still meets
                   // itself.
                   return figure.OnLeg(y + slant * sin(kTau * u) + .018f * v, 360 * u, lift,
                                       leather);
                 })
      .Smoothed();
}

Shape Skirts(const Figure& figure, const Skirt& skirt) {
  // A full circle has 24 columns near and 8 far.
  const int columns = std::ceil((skirt.to - skirt.from) / figure.detail(15.f, 45.f));
  const std::vector<float> falls = figure.detail.near
                                       ? std::vector<float>{1, .88f, .62f, .36f, .15f, 0}
                                       : std::vector<float>{1, .3f, 0};
  const int rows = falls.size() - 1;
  const Shape cloth = Surface(columns, rows, [&](float u, float v) {
    // It is 0 in front, .5 at the sides and 1 at the back.
    const float bearing = mix(skirt.from, skirt.to, u),
                behind = .5f - cos(glm::radians(bearing)) / 2;
    // Falls run from 1 at the hem to 0 at the waist. They come straight from the table, so the
    // comparisons with 1 below are exact.
    const float fall = falls[Step(v, rows)], pleat = figure.detail(Step(u, columns) % 2, 0);
    // It is flatter at the sides, where the hands hang.
    const float aside = 4 * behind * (1 - behind);
    const Vertex waist = figure.On(1.1f, bearing, .004f);
    const float y = mix(1.1f, mix(skirt.front, skirt.back, smoothstep(0.f, .75f, behind)), fall) +
                    .015f * pleat * (fall == 1);
    // An exponent under 1 throws the cloth out soon after the waist; it is .55 in front and behind
    // and .8 at the sides, where the hem is also a tenth narrower. The cube keeps the bustle to
    // the back: a side gets only an eighth of it.
    const float radius = mix(length(Flattened(waist.position)), skirt.radius * (1 - .1f * aside),
                             std::pow(fall, .55f + .25f * aside)) +
                         .028f * pleat * fall +
                         skirt.bustle * std::pow(behind, 3.f) * Ramp(1.1f - y, 0, .18f);
    const Vec3 p = Normalised(Flattened(waist.position)) * radius + kY * y;
    return Vertex{p, (fall == 1 && figure.detail.near ? skirt.hemColour : skirt.cloth),
                  SkirtSkin(p)};
  });
  return Lined(cloth.Smoothed(.45f), .75f);
}

}  // namespace dw::baker::people
