// The ogres go armed and armoured in what the miners left behind.
#include "baker/cast/ogres/anatomy.h"
#include "baker/cast/zombies/decay.h"

namespace dw::baker::ogres {
namespace {

using namespace biped;
using namespace palette;
using people::Joined, people::Lined;
using zombies::Chain, zombies::Glowing, zombies::kBone;

constexpr Rgb kScrap = Hex(0x6c6e78), kRust = Hex(0x9c5630), kFire = Hex(0xff8c28),
              kOre = Hex(0x58e0d8);

Shape Rusty(const Shape& iron) {
  return iron.Edited([](Vertex& v) {
    v.colour = mix(v.colour, kRust, .75f * smoothstep(-.1f, .6f, Noise(v.position * 11.f)));
  });
}

// Lays a weapon that is modelled upright in the hanging right hand.
Shape InFist(const Shape& weapon) {
  // The weapon's origin becomes the point the fist closes on, so each weapon is modelled with its
  // grip at y 0 and some haft below it.
  return weapon.Turned({90 + kHaftSlant, 0, 0}).At(kFist).Bound(HandR);
}

// A belt, with a ragged hide hanging from it before and behind.
Shape Loincloth(const Anatomy& body, Rgb hide, float length) {
  const Detail detail = body.detail;
  const int columns = detail(20, 8);
  const Shape belt = Surface(columns, 1, [&](float u, float v) {
    return body.On(mix(.93f, 1.03f, v), 360 * u, .035f, kDarkLeather);
  });
  // Its top edge reaches .03 above the belt's lower edge but stands only .025 off the body against
  // the belt's .035, so it tucks in behind. The hem flares out to .055.
  const Shape wrap = Surface(columns, 2, [&](float u, float v) {
    return body.On(mix(.8f, .96f, v), 360 * u, .025f + .03f * (1 - v), hide * .6f);
  });
  Shape flaps;
  for (const float middle : {0.f, 180.f}) {
    const int strips = detail(6, 2);
    flaps += Surface(strips, 2, [&](float u, float v) {
      // The small addition keeps rounding from dropping a column to the strip before it when u *
      // strips falls just short of a whole number.
      const int strip = u * strips + .01f;
      const float fall = 1 - v, across = 2 * u - 1;
      // Looked up at the belt's height for every row and lowered afterwards, so the flap hangs
      // down instead of following the trunk's curve. It narrows from 46 degrees either side to 30
      // at the hem.
      Vertex p = body.On(.96f, middle + across * mix(46.f, 30.f, fall), .03f + .05f * fall,
                         hide * (1 + .16f * Hash(strip)));
      // Odd strips hang .08 lower than even ones, which makes the ragged edge, and the corners are
      // drawn up by .08. With a length of .42 the middle strip of six falls .5 and the outer edges
      // .34.
      p.position.y -= fall * (length - .08f * abs(across) + .08f * (strip % 2));
      // Above the hem the middle stays with the pelvis and the edges lean towards the thigh on
      // their own side. The hem itself is shared by both thighs according to x, half each at the
      // centre, so a stride pulls it without tearing it.
      p.skin = fall < 1 ? Skin(Pelvis, p.position.x > 0 ? ThighR : ThighL, fall * abs(across))
                        : Skin(ThighL, ThighR, smoothstep(-.2f, .2f, p.position.x));
      return p;
    });
  }
  // The blade of a shovel guards each hip.
  const Shape blade =
      Extrude({{-.13f, 0}, {-.14f, -.17f}, {0, -.31f}, {.14f, -.17f}, {.13f, 0}}, .025f, kScrap);
  const Shape tasset =
      Rusty(blade.Turned({-16, 90, 0}).At({.385f, .96f, 0})).Bound({Pelvis, ThighR, .5f});
  return Joined({Joined({belt, wrap}).Smoothed(.6f), Lined(flaps.Smoothed(.4f)),
                 OgreSkeleton().BothSides(tasset)});
}

// Lapped plates from the side of a cart, on the right shoulder.
Shape Pauldron(Detail detail, float size, int spikes) {
  Shape plates;
  for (int i = 0; i < detail(3, 1); ++i) {
    const float radius = .24f - .025f * i;
    Shape plate = Rusty(Lathe({{radius, -.05f}, {radius * .92f, .03f}, {radius * .5f, .1f}},
                              detail(8, 5), kScrap * (1 - .1f * i)));
    // Rivets go on the first plate alone. Each is set out at the rim before it is turned, so the
    // 45 degree steps carry the eight of them right round.
    for (int rivet = 0; i == 0 && rivet < detail(8, 0); ++rivet)
      plate += Box(Vec3(.026f), kSteel).At({0, -.015f, radius * .9f}).Turned({0, 45.f * rivet, 0});
    plates += plate.Turned({0, 0, -18.f * i}).At({.075f * i, -.06f * i, 0});
  }
  // The offsets centre the row: three spikes stand at -.13, 0 and .13, and a single one at 0. The
  // outer tips are lower, at .282 against .36.
  for (int i = 0; i < spikes; ++i) {
    const float z = .13f * (i - (spikes - 1) / 2.f);
    plates +=
        Horn(detail, {{0, .05f, z}, {.02f, .2f, z * 1.3f}, {-.03f, .36f - abs(z) * .6f, z * 1.5f}},
             .04f, kSteel * .8f);
  }
  // Scaled about its own origin before it is moved, so a larger size does not shift it off the
  // shoulder. The binding is split so that it lifts partway with the arm.
  return plates.Scaled(Vec3(size))
      .Turned({0, 0, -28})
      .At({.53f, 1.74f, .01f})
      .Bound({ClavicleR, ArmR, .55f});
}

// Barrel hoops round the right forearm.
Shape Bracer(Detail detail, float girth) {
  // `girth` has to keep pace with the physique's `arms`, or a thicker forearm would break through
  // the hoops; the boss has 1.16 for both.
  const Rings rings = {{{.656f, .86f, .05f}, Vec2(.105f * girth), kScrap},
                       {{.65f, .9f, .04f}, Vec2(.12f * girth), kDarkLeather},
                       {{.635f, 1, .012f}, Vec2(.14f * girth), kScrap},
                       {{.628f, 1.05f, 0}, Vec2(.155f * girth), kScrap}};
  return Rusty(Loft(detail(rings, Rings{rings[0], rings[3]}), detail(8, 5))).Bound(ForearmR);
}

// Faces +Z.
Shape CartWheel(Detail detail, float radius) {
  Shape wheel = Lathe({{radius, -.02f}, {radius, .025f}, {radius * .8f, .025f}, {radius * .78f, 0}},
                      detail(10, 5), kScrap * 1.2f);
  // Three bars across the whole width make six spokes. At 1.7 radii long they end at .85 of the
  // radius, inside the rim.
  for (int i = 0; i < detail(3, 0); ++i)
    wheel += Box({radius * 1.7f, .03f, .025f}, kSteel).At(kY * .015f).Turned({0, 60.f * i, 0});
  return Rusty(wheel).Turned({90, 0, 0});
}

// Over the left shoulder and round under the right arm.
Shape ChainSash(const Anatomy& body) {
  Shape sash;
  auto at = [&](int i) {
    // Height and bearing go round together: the chain is lowest, at 1.21, under the right arm (i =
    // 3) and highest, at 1.75, on the left (i = 9). Point 12 gets the same lift as point 0, so the
    // loop closes.
    return body.On(1.48f - .27f * sin(kTau * i / 12), 30.f * i,
                   i % 12 == 0 || i == 6 || i == 11 ? .065f : .035f);
  };
  for (int i = 0; i < 12; ++i)
    sash += Chain(body.detail, {at(i).position, at(i + 1).position}, .1f, kScrap).Bound(at(i).skin);
  return sash;
}

// A pit prop, with rail spikes driven through its end.
Shape Club(Detail detail) {
  Shape club = Lathe({{.045f, -.2f}, {.048f, .15f}, {.09f, .5f}, {.12f, .85f}, {.08f, .92f}},
                     detail(7, 4), kTimber)
                   .Mottled(.12f);
  club += Rusty(Lathe({{.108f, .55f}, {.116f, .62f}}, detail(7, 4), kScrap));
  // Steps of 137 degrees, close to the golden angle, scatter the spikes round the wood so that
  // they do not fall into rows.
  for (int i = 0; i < detail(7, 2); ++i)
    club += Horn(detail, {{0, 0, .07f}, {0, .02f, .23f}}, .026f, kSteel)
                .Placed(kY * (.68f + .026f * i), 137.f * i);
  return club;
}

// The head of an ore stamp on a length of rail.
Shape Maul(Detail detail) {
  Shape maul = Rusty(Joined({Box({.045f, 1.3f, .085f}, kScrap).At(kY * .38f),
                             Box({.26f, .28f, .5f}, kScrap * .85f, .035f).At(kY * .98f)}));
  for (const float z : {-.22f, .22f})
    maul += Box({.3f, .32f, .08f}, kSteel * .75f, detail(.025f, 0.f)).At({0, .98f, z});
  // A little wider than the .26 head, so the glow stands .005 proud on either side, and short
  // enough in z to fit between the steel caps.
  return maul += Glowing(Box({.27f, .05f, .2f}, kFire).At(kY * .98f));
}

// A miner's helmet that is far too small, with its candle alight.
Shape TinHat(Detail detail) {
  Shape hat = Lathe({{.15f, 0}, {.105f, .018f}, {.095f, .07f}, {.04f, .11f}}, detail(10, 5), kOchre)
                  .Smoothed(.5f);
  // The candle's top is at .13 and the flame's foot at .125, so the two touch. Both are added
  // before the hat is tilted, to tilt with it.
  hat += Tube({{0, .02f, .11f}, {0, .13f, .11f}}, .02f, detail(6, 3), kBone);
  hat += Glowing(Ellipsoid({.02f, .04f, .02f}, 4, kFire).At({0, .165f, .11f}));
  return hat.Turned({-6, 0, -14}).At({.025f, 1.92f, .29f}).Bound(Head);
}

Shape HornedHelm(Detail detail) {
  Shape helm = Rusty(
      Lathe({{.185f, 1.87f}, {.172f, 1.91f}, {.135f, 1.99f}, {.04f, 2.04f}}, detail(10, 5), kScrap)
          .At(kZ * .3f));
  helm += Box({.04f, .14f, .025f}, kScrap).At({0, 1.855f, .488f});
  helm += Horn(detail,
               {{.12f, 1.92f, .3f},
                {.27f, 1.94f, .31f},
                {.38f, 2.04f, .35f},
                {.39f, 2.18f, .42f},
                {.33f, 2.3f, .47f}},
               .065f, kBone)
              .Mirrored();
  // Five strands near and three far, from the same span of i. The middle tip hangs lowest, at
  // 1.32, and the outermost end at 1.4.
  for (int i = -2; i <= 2; i += detail(1, 2))
    helm += Horn(detail,
                 {{.055f * i, 1.62f, .47f - .012f * i * i},
                  {.06f * i, 1.5f, .5f - .012f * i * i},
                  {.04f * i, 1.32f + .04f * abs(i), .49f}},
                 .055f, Hex(0xc8c4bc));
  return helm.Bound(Head);
}

// A boiler's fire door, with the fire still behind it.
Shape FireDoor(const Anatomy& body) {
  const Detail detail = body.detail;
  const Shape plate = Surface(detail(6, 3), 3, [&](float u, float v) {
    return body.On(mix(1.f, 1.35f, v), mix(-55.f, 55.f, u), .04f, kScrap * .8f);
  });
  // The rim's inner edge is .78 of .16, about .125, which is the radius of the glowing disc that
  // fills it.
  Shape door = CartWheel(detail, .16f);
  door += Glowing(Ellipsoid({.125f, .125f, .012f}, detail(8, 4), kFire));
  const Vertex at = body.On(1.15f, 0, .06f);
  // Rust goes on the plate alone: the wheel has had its own already, and the fire must keep its
  // colour.
  return Rusty(plate) += door.At(at.position).Bound(at.skin);
}

// Ore has grown through the hide of his back.
Shape Crystals(const Anatomy& body) {
  Shape crystals;
  // A fixed seed gives the same crystals at each bake. Every turn of the loop draws twice, so the
  // far model's five are the first five of the near one's eleven.
  Dice dice{11};
  for (int i = 0; i < body.detail(11, 5); ++i) {
    // They alternate sides of the spine and shrink on the way down. The first sits at 1.92, above
    // an ordinary trunk's top of 1.86, so this needs the boss's hump, which raises the top to 2.0.
    const float bearing = 180 + (i % 2 ? 1 : -1) * dice(5, 55), y = 1.92f - .045f * i,
                length = dice(.4f, .62f) - .02f * i;
    const Vertex at = body.On(y, bearing, -.05f);
    // The glow grows from nothing at the root to .6 at the tip. It has to be set before the
    // crystal is turned, while y still measures the distance along it.
    const Shape crystal =
        Lathe({{.055f, 0}, {.08f, length * .7f}, {.004f, length}}, body.detail(5, 3), kOre)
            .Mottled(.25f)
            .Edited([&](Vertex& v) { v.light.w = .6f * v.position.y / length; });
    crystals += crystal.Turned({14 + 5.f * i, bearing, 0}).At(at.position).Bound(Chest);
  }
  return crystals;
}

}  // namespace

Shape Ogre(Detail detail) {
  const Anatomy body(
      detail,
      {.hide = Hex(0x7c8c62), .belly = Hex(0xc4bc84), .eyes = Hex(0xffd838), .paunch = 1.06f});
  const Skeleton& bones = OgreSkeleton();
  // The pauldron is modelled for the right shoulder and moved to the left here, where the sash
  // also runs highest. The small wheel sits over the belt in front as its buckle.
  return Joined({body.Whole(), Loincloth(body, Hex(0x80603c), .42f), ChainSash(body),
                 TinHat(detail),
                 CartWheel(detail, .12f).At(body.On(.96f, 0, .09f).position).Bound(Pelvis),
                 bones.OtherSide(Pauldron(detail, 1, 0)), bones.BothSides(Bracer(detail, 1)),
                 InFist(Club(detail))});
}

Shape Boss(Detail detail) {
  const Anatomy body(detail, {.hide = Hex(0x86606c),
                              .belly = Hex(0xb89488),
                              .eyes = kFire,
                              .paunch = .9f,
                              .shoulders = 1.12f,
                              .arms = 1.16f,
                              .hump = .14f,
                              .tusks = 1.45f});
  const Shape greave = Rusty(Box({.2f, .3f, .07f}, kScrap, detail(.025f, 0.f)))
                           .Turned({14, 0, 0})
                           .At({.272f, .36f, .15f})
                           .Bound(ShinR);
  // Pauldron, bracer and greave are joined for the right side and doubled in one go. Crystals and
  // fire door take their places from `body`, so they follow this physique's narrower paunch and
  // higher back.
  return Joined({body.Whole(), Loincloth(body, Hex(0x48404c), .52f), HornedHelm(detail),
                 FireDoor(body), Crystals(body),
                 OgreSkeleton().BothSides(Joined(
                     {Pauldron(detail, 1.18f, detail(3, 1)), Bracer(detail, 1.16f), greave})),
                 InFist(Maul(detail))});
}

}  // namespace dw::baker::ogres
