/*
 * Builds headwear from lathed, lofted and gridded surfaces, some of them then bent by a warp. Hat,
 * FurCap and FlatCap are modelled about the middle of their base at the origin, and OnHead
 * stretches, tilts and lifts them into place, while Bonnet is drawn at head height from the start.
 * Hat joins a brim, a crown and a band made with one side count. Feather, Flower and Bow stay at
 * the origin for a caller to place, for instance as the ornament of Hat.
 */
#include "baker/cast/people/hats.h"

#include "baker/kit/palette.h"

namespace dw::baker::people {
namespace {

constexpr float kBandRadius = .097f;

// The order matters: the stretch and the tilt both work about the origin, so the lift comes last.
// A band of radius .097 becomes .093 by .111, a little more than the skull's .08 by .097 once
// Portrait::With has enlarged it by 1.1.
Shape OnHead(const Shape& hat, Vec3 tilt) {
  return hat.Scaled({.96f, 1, 1.14f}).Turned(tilt).At({0, 1.749f, .003f});
}

Shape Brim(Detail detail, const HatStyle& style, int sides) {
  const float middle = mix(.09f, style.brim, .55f), hem = style.brim - .016f;
  const Rgb edge = style.trim.value_or(style.felt), under = style.felt * .9f;
  auto ring = [](float radius, float y, Rgb colour) { return Ring{kY * y, Vec2(radius), colour}; };
  // The rings run outward beneath, round the edge and back inward on top. The inner ones, at .07,
  // lie inside the crown's .097, which hides where they end.
  Rings rings = {ring(.07f, -.004f, under),      ring(middle, -.004f, under),
                 ring(style.brim, -.004f, edge), ring(style.brim + .003f, .005f, edge),
                 ring(hem, .006f, style.felt),   ring(middle, .006f, style.felt),
                 ring(.07f, .006f, style.felt)};
  // The ring at `hem` is there to end the trim's colour sharply, so a brim of one colour does
  // without it. The index depends on the order above.
  if (!style.trim) rings.erase(rings.begin() + 4);
  if (!detail.near) rings = {rings.front(), ring(style.brim, 0, style.felt), rings.back()};
  return Loft(rings, sides, kY).Warped([&](Vec3 p) {
    // With the defaults, a side point at x = .19 has `out` of about .77 and rises .19 * .19 * 1.9
    // * .77, or 5 cm, while the front sinks by less than 2 cm. `rim` is 0 at `middle` and 1 at the
    // edge.
    const float radius = length(Flattened(p)), out = smoothstep(.08f, .24f, radius);
    const float rim = InverseLerp(middle, style.brim, radius);
    const Vec3 wander = Vec3(Noise(p * Vec3(40, 0, 40)), Noise(p * Vec3(17, 0, 17) + 5.f), 0);
    p += (Normalised(Flattened(p)) * wander.x + kY * wander.y) * style.ragged * rim;
    return p + kY * (out * (p.x * p.x * style.curl - p.z * p.z * style.dip) + style.dish * rim);
  });
}

Shape Crown(Detail detail, const HatStyle& style, int sides) {
  const float shoulder = style.height - style.dome, waist = mix(kBandRadius, style.top, .42f);
  std::vector<Vec2> profile = {{kBandRadius, 0},
                               {waist, shoulder / 2},
                               {style.top, shoulder},
                               {style.top * .78f, shoulder + style.dome * .7f},
                               {style.top * .36f, style.height},
                               {0, style.height}};
  if (!detail.near) profile = {profile[0], profile[2], profile[4]};
  return Lathe(profile, sides, style.felt).Warped([&](Vec3 p) {
    const float rise = p.y / style.height;
    // A groove from front to back, deepest at x = 0 and gone .06 to either side, in the upper
    // third. The pinch narrows only the front. Both are measured on the unbent point, so neither
    // shifts the other.
    const float crease = smoothstep(.06f, 0.f, abs(p.x)) * smoothstep(.66f, 1.f, rise);
    const float pinch = smoothstep(-.02f, .08f, p.z) * smoothstep(.25f, .85f, rise);
    return Vec3(p.x * (1 - style.pinch * pinch), p.y - style.crease * crease, p.z);
  });
}

}  // namespace

Shape Hat(Detail detail, const HatStyle& style, const Shape& ornament) {
  const int sides = detail(18, 7);
  // Makes the band lean in as the crown does: .0023 over its height by default. Both this and
  // Crown divide by `height`, which must not be 0.
  const float narrowing = (kBandRadius - style.top) * style.bandHeight / style.height * .8f;
  const Shape band = Surface(sides, 1, [&](float u, float v) {
    const float angle = kTau * (u + .5f / sides), radius = kBandRadius + .004f - narrowing * v;
    return Vertex{{radius * sin(angle), .004f + style.bandHeight * v, radius * cos(angle)},
                  style.band};
  });
  Shape felt =
      Joined({Brim(detail, style, sides), Crown(detail, style, sides), band}).Smoothed(.6f);
  if (style.ragged > 0) felt = felt.Mottled(.04f);
  // The ornament joins after the smoothing and mottling, so these leave it alone, but before the
  // stretch and tilt.
  return OnHead(felt += ornament, style.tilt);
}

Shape FurCap(Detail detail, Rgb fur, Rgb stripe) {
  Shape cap = Lathe({{.088f, -.018f}, {.113f, -.006f}, {.116f, .04f}, {.1f, .075f}, {.05f, .095f}},
                    detail(14, 6), fur)
                  .Displaced(.007f, 60)
                  .Mottled(.14f);
  Rings tail;
  const int bands = detail(7, 3);
  for (int i = 0; i <= bands; ++i) {
    const float along = static_cast<float>(i) / bands;
    // The tail swings to the right and backward as it falls .27, and is thickest a little above
    // its middle. Odd rings are light fur and even ones the stripe.
    tail.push_back({{.05f * along * along, .05f - .27f * along, -.1f - .055f * sin(along * 2.2f)},
                    Vec2(.008f + .027f * sin(kPi * mix(.15f, .97f, along))),
                    i % 2 ? fur * 1.25f : stripe});
  }
  return OnHead((cap += Loft(tail, detail(6, 3))).Smoothed(.4f), {-7, 0, 0});
}

Shape FlatCap(Detail detail, Rgb cloth) {
  const int sides = detail(16, 6);
  const Shape crown =
      Lathe({{.096f, -.004f}, {.098f, .016f}, {.122f, .04f}, {.095f, .076f}, {.01f, .09f}}, sides,
            cloth)
          .Warped([](Vec3 p) {
            // The two lowest rings stay round to fit the head. Those above slide forward and slope
            // down to the front: at y = .076 by .023 and, at z = .095, by .011.
            return p + Vec3(0, -.12f * p.z, .3f * p.y) * smoothstep(.02f, .04f, p.y);
          });
  const Shape peak = Ellipsoid({.085f, .008f, .07f}, detail(10, 4), cloth * .7f)
                         .Turned({10, 0, 0})
                         .At({0, .002f, .088f});
  return OnHead(Joined({Woven(crown, sides, {.12f}), peak}).Smoothed(.5f), {-9, 10, 5});
}

Shape Bonnet(Detail detail, Rgb cloth, Rgb ribbon) {
  // From the back of the head to the edge of the brim: z, then the radius there.
  const std::vector<Vec2> profile = {{-.15f, .01f}, {-.135f, .085f}, {-.07f, .125f}, {-.01f, .118f},
                                     {.015f, .12f}, {.07f, .138f},   {.115f, .162f}};
  const int rows = detail(6, 3), columns = detail(14, 5);
  const Shape hood = Surface(columns, rows, [&](float u, float v) {
    // The .01 keeps rounding from dropping a row. From afar every second entry is used, so `rows`
    // must divide 6.
    const Vec2 at = profile[static_cast<int>(v * rows + .01f) * (6 / rows)];
    const float angle = glm::radians(mix(128.f, -128.f, u));
    // The brim juts out fully over the forehead and to 35% at its lower ends, which stop 52
    // degrees short of straight down on either side.
    const float z = at.x > 0 ? at.x * mix(.35f, 1.f, sin(kPi * u)) : at.x;
    // The equality holds because the value is copied from the table unchanged. The table and this
    // test must change together.
    return Vertex{{at.y * sin(angle) * .92f, 1.715f + at.y * cos(angle), z},
                  detail.near && at.x == -.01f ? ribbon : cloth};
  });
  const Shape ties =
      Tube({{.085f, 1.645f, 0}, {.05f, 1.575f, .035f}, {0, 1.556f, .055f}}, .007f, 3, ribbon)
          .Mirrored();
  return Joined({Lined(Woven(hood, columns, {.05f}).Smoothed(.6f), .9f),
                 detail(Joined({ties, Bow(.09f, ribbon).At({0, 1.55f, .07f})}), Shape())});
}

Shape Feather(Detail detail, float length, Rgb vane, Rgb tip) {
  Rings rings;
  const int steps = detail(5, 2);
  for (int i = 0; i <= steps; ++i) {
    const float along = static_cast<float>(i) / steps,
                width = .02f + .15f * sin(kPi * std::pow(along, 1.3f) * .97f);
    // At the end it stands .84 of the length high and .56 of it back.
    rings.push_back(
        {Vec3(0, sin(along * 1.7f), cos(along * 1.7f) - 1) * length * Vec3(1, .85f, .5f),
         Vec2(width * .45f, width) * length, along > .55f ? tip : vane});
  }
  return Loft(rings, detail(4, 3)).Smoothed(.6f);
}

Shape Flower(Detail detail, float radius, Rgb petals) {
  if (!detail.near) return {};
  const Shape bloom =
      Lathe({{radius * .4f, 0}, {radius, radius * .45f}, {radius * .3f, radius * .7f}}, 6, petals)
          .Mottled(.12f);
  return Joined({bloom, Ellipsoid(Vec3(radius * .32f), 3, palette::kBrass).At(kY * radius * .7f)})
      .Turned({90, 0, 0});
}

Shape Bow(float width, Rgb ribbon) {
  // The first ring lies on the mirror plane, so the two halves meet in the knot.
  return Loft({{{0, 0, 0}, Vec2(.1f, .09f) * width, ribbon * .8f},
               {{width * .12f, 0, 0}, Vec2(.1f, .1f) * width, ribbon},
               {{width * .5f, 0, -width * .08f}, Vec2(.34f, .1f) * width, ribbon}},
              4)
      .Mirrored();
}

}  // namespace dw::baker::people
