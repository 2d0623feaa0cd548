// Each of the dead still wears what he was buried in.
#include "baker/cast/zombies/decay.h"
#include "baker/cast/zombies/zombies.h"

namespace dw::baker::zombies {
namespace {

using namespace biped;
using namespace palette;

constexpr Build kWasted{.chest = .95f, .waist = .82f, .hips = .95f, .limbs = .82f};
constexpr Rgb kMarshLight = Hex(0xc8ff50), kEmber = Hex(0xffb428), kFrost = Hex(0x8cf4ff);
constexpr Rgb kRope = Hex(0xc0a068), kRust = Hex(0x7a5846);

// Mould goes on after joining, so its blotches run across the seams between pieces, and before
// scaling, because Mouldy measures the height of the earth in unscaled units.
Shape Risen(std::initializer_list<Shape> parts) {
  return Mouldy(Joined(parts)).Scaled(kZombieScale);
}

Portrait HairOf(Detail detail, Rgb hair) { return {detail, {.hair = hair}}; }

// A shirt in the skin's own colour serves as the bare body beneath ribs, gaps and tears.
Shape Trunk(const Figure& figure, Rgb skin) { return figure.Shirt(skin, skin); }

// The right sleeve is torn off at the elbow and the left at the shoulder.
Shape TornSleeves(const Figure& figure, Rgb cloth, Rgb skin) {
  // With a radius of 9 sideways this is a nearly level cut: the wide sleeve goes below .9 + .42 =
  // 1.32, and only the stump at the shoulder is left.
  const Shape stump =
      Torn(figure.Arms({Sleeves::Wide, cloth, cloth, skin}), {0, .9f, 0}, {9, .42f, 9});
  // SleeveTatters makes a right sleeve only, so the left one comes from BothSides, and Halves
  // throws its right copy away. Those tatters start at 1.35, above the stump's edge at 1.32, so
  // they overlap the cloth.
  return Halves(Joined({figure.Arms({Sleeves::Rolled, cloth, cloth, skin}),
                        SleeveTatters(figure, cloth, 1.125f)}),
                Joined({figure.Arms({Sleeves::Bare, {}, {}, skin}), figure.detail(stump, Shape()),
                        BothSides(SleeveTatters(figure, cloth, 1.35f))}));
}

Shape Preacher(Detail detail) {
  const Figure figure(detail, kWasted);
  const Rgb skin = Hex(0xa4b88c), frock = Hex(0x4c465c);
  const HatStyle hat{.felt = frock,
                     .band = kBlack,
                     .brim = .21f,
                     .curl = -.4f,
                     .ragged = .022f,
                     .height = .1f,
                     .top = .09f,
                     .crease = 0,
                     .pinch = 0,
                     .tilt = {-14, 0, 7}};
  const Shape cross =
      Joined({Box({.02f, .13f, .01f}, kGold), Box({.08f, .02f, .01f}, kGold).At(kY * .025f)});
  // The hole in the frock has its centre near bearing 47, close to the middle of the ribs' 15 to
  // 85, so moving one means moving the other. Frayed gets the same .3 as CoatSkirts, since it
  // measures its lift from the hem.
  return Risen({DeadHead(detail, {skin, kMarshLight, 26},
                         {HairOf(detail, kWhiteHair).Locks(1.56f, .018f), Hat(detail, hat)}),
                Trunk(figure, skin), Ribs(figure, 15, 85),
                Torn(RaggedShirt(figure, {frock}), {.12f, 1.3f, .11f}, {.085f, .11f, .1f}),
                Collar(figure, kLinen, .04f, 0), Rents(figure, skin, 1),
                ShirtRent(figure, skin, 1.36f, 205), ShirtRent(figure, skin, 1.19f, 150),
                figure.Pinned(cross.Turned({0, 0, -12}), 1.33f, -14, .03f),
                figure.Arms({Sleeves::Wide, frock, frock * .8f, skin}),
                Frayed(CoatSkirts(figure, frock, .3f), .3f, .2f),
                figure.Trousers({.cloth = kCharcoal * 1.3f, .boot = kInk, .bootTop = .11f})});
}

Shape Prospector(Detail detail) {
  const Figure figure(detail, {.waist = .95f, .limbs = .9f});
  const Rgb skin = Hex(0x94aca0), flannel = Hex(0xb04434), canvas = Hex(0x7c6a4c),
            tin = Hex(0xb8923c);
  // Helmet and lamp are placed on the head as it is before DeadHead enlarges it.
  Shape helmet =
      Lathe({{.135f, 1.742f}, {.098f, 1.756f}, {.092f, 1.8f}, {.06f, 1.838f}, {.01f, 1.85f}},
            detail(12, 6), tin)
          .Smoothed(.5f);
  helmet += Tube({{0, 1.795f, .07f}, {0, 1.795f, .125f}}, .032f, detail(8, 4), kIron);
  // Sits just past the end of the tube at .125, and glows so that Mouldy leaves it bright.
  helmet += Glowing(Ellipsoid({.026f, .026f, .012f}, detail(8, 4), kEmber).At({0, 1.795f, .126f}));
  // The pick that killed him is still in his back.
  const Shape pick = Joined({Loft({{{0, 0, -.05f}, Vec2(.012f), kIron},
                                   {{0, .04f, .2f}, {.022f, .03f}, kIron},
                                   {{0, 0, .44f}, Vec2(.004f), kIron}},
                                  4),
                             Beam({0, -.04f, .2f}, {0, .56f, .2f}, .034f, kTimber)});
  // The ribs' range reaches 38 degrees to each side, while the shirt opens at 24, or 31 on odd
  // rows, so the range runs on beneath the cloth. Halves leaves the boot on the right leg and
  // bares the left. The pick is pinned at 165, in his back.
  return Risen(
      {DeadHead(detail, {skin, kEmber, 16, 5}, {helmet},
                HairOf(detail, kGreyHair * 1.3f).Beard(0, 50, .1f)),
       Trunk(figure, skin), Ribs(figure, -38, 38), Rents(figure, skin, 2),
       ShirtRent(figure, skin, 1.2f, 215), RaggedShirt(figure, {flannel, 1, 24, {.22f, .22f}}),
       TornSleeves(figure, flannel, skin), figure.Pinned(pick.Turned({0, 0, 35}), 1.33f, 165, 0),
       Halves(figure.Trousers({canvas, kBootBrown, kTan, .4f}), Barefoot(figure, canvas, skin)),
       GunBelt(figure, {kDarkLeather, kIron, 0, false})});
}

Shape Soldier(Detail detail) {
  const Figure figure(detail, kWasted);
  const Rgb skin = Hex(0xb4b490), tunic = Hex(0x3a4c86), slacks = Hex(0x7490b0);
  Shape kepi = Loft({{{0, 1.75f, 0}, {.086f, .1f}, kInk},
                     {{0, 1.772f, .002f}, {.086f, .1f}, tunic},
                     {{0, 1.835f, .03f}, {.07f, .078f}, tunic}},
                    detail(10, 5))
                   .Smoothed(.4f);
  kepi += Ellipsoid({.075f, .008f, .06f}, detail(8, 4), kInk).At({0, 1.752f, .105f});
  kepi += detail(Star(.022f, kGold).At({0, 1.8f, .108f}), Shape());
  Shape buttons;
  // Four buttons from 1.16 to 1.43, pinned at .02 to stand just outside the shirt's .016. From
  // afar there are none.
  for (int i = 0; i < detail(4, 0); ++i)
    buttons += figure.Pinned(Ellipsoid(Vec3(.013f), 4, kGold), 1.16f + .09f * i, 0, .02f);
  Shape arrows;
  for (const auto& [y, bearing, lean] :
       {std::tuple{1.4f, 145.f, -18.f}, {1.3f, 222.f, 4.f}, {1.17f, 140.f, 16.f}}) {
    const Shape flights = Box({.06f, .004f, .09f}, kScarlet).At(kZ * .36f);
    const Shape arrow = Joined({Beam({}, kZ * .42f, .012f, kStraw),
                                detail(Joined({flights, flights.Turned({0, 0, 90})}), Shape())});
    // The shaft starts at the origin, so turning before pinning tilts the arrow about the point
    // where it enters.
    arrows += figure.Pinned(arrow.Turned({lean, 0, 0}), y, bearing, 0);
  }
  const Shape epaulette =
      Ellipsoid({.06f, .018f, .05f}, detail(6, 4), kGold).At({.17f, 1.495f, 0}).Bound(ClavicleR);
  // The tunic is torn open at the back from about 1.07 to 1.41, over the lower part of Backbone,
  // which runs from 1.11 to 1.474. WithBareForearm wraps the finished arms, because it cuts away
  // what is already there.
  return Risen({DeadHead(detail, {skin, kFrost, 24, -6, 1, true}, {kepi}), Trunk(figure, skin),
                Backbone(figure),
                Torn(RaggedShirt(figure, {tunic, .94f}), {0, 1.24f, -.13f}, {.06f, .17f, .1f}),
                ShoulderBelt(figure, Left, kLinen, .024f), Collar(figure, kGold, .035f),
                BothSides(epaulette), arrows, buttons, Rents(figure, skin, 3),
                ShirtRent(figure, skin, 1.2f, -40),
                WithBareForearm(figure.Arms({Sleeves::Rolled, tunic, kGold, skin}), detail),
                figure.Trousers({slacks, kInk, kInk, .46f})});
}

Shape Bride(Detail detail) {
  const Figure figure(detail, {.chest = .84f, .waist = .7f, .limbs = .72f, .bust = .035f});
  const Rgb skin = Hex(0x9cb4c4), satin = Hex(0xd8d4c8), rose = Hex(0x8c2440);
  Shape veil = Lined(
      Surface(detail(10, 4), detail(4, 2),
              [&](float u, float v) {
                const float ragged = v == 0 ? .07f * Hash(u * 10) : 0;
                // The cube keeps the veil wide for most of its height and closes it near the
                // crown: halfway up, the radius is still .174.
                const float radius = mix(.19f, .06f, v * v * v);
                // Bearings 95 to 265 go round the back of the head and leave the face open.
                const Vec3 out = AngleAxis(mix(95.f, 265.f, u), kY) * kZ;
                return Vertex{out * radius * Vec3(.8f, 1, 1) + kY * (mix(1.4f, 1.83f, v) + ragged),
                              satin};
              })
          .Smoothed(.5f),
      .85f);
  // Near, there are five flowers from -72 to 72 degrees; from afar a step of 2 leaves three, all
  // of them rose. In C++ -1 % 2 is -1, which still counts as true, so the colours alternate on
  // both sides of 0.
  for (int i = -2; i <= 2; i += detail(1, 2))
    veil += Flower(detail, .028f, i % 2 ? satin : rose)
                .Turned({-40, 0, 0})
                .At({0, 1.8f, .085f})
                .Turned({0, 36.f * i, 0});
  const Portrait hair = HairOf(detail, kBlackHair);
  // Frayed has to get the .36 that Skirts gets, since it takes that height for the hem.
  return Risen({DeadHead(detail, {skin, kFrost, 30, 0, .85f},
                         {hair.Hair(Haircut::Swept), hair.Locks(1.5f, .02f), veil}),
                figure.Shirt(satin, skin, {}, 1.41f), Ribs(figure, -85, -25),
                Waistband(figure, rose, 1.085f, 1.135f, .012f),
                WithBareForearm(figure.Arms({Sleeves::Puffed, satin, satin * .8f, skin}), detail),
                Frayed(Skirts(figure, {satin, satin * .7f, .5f, .22f, .36f, .06f}), .36f, .16f),
                figure.Stockings(skin, satin * .7f, .8f)});
}

Shape Convict(Detail detail) {
  const Figure figure(
      detail, {.chest = 1.36f, .waist = 1.45f, .hips = 1.15f, .limbs = 1.42f, .belly = .08f});
  const Rgb skin = Hex(0x949c78), drill = Hex(0xc8c0a8);
  // Modelled in place round the right forearm. Manacle and chain are later bound to ForearmR as
  // one piece, so the chain swings stiffly with the arm.
  Shape irons = Lathe({{.054f, .94f}, {.058f, 1.01f}}, detail(8, 4), kIron).At({.276f, 0, .013f});
  irons +=
      Chain(detail, {{.32f, .97f, -.02f}, {.35f, .88f, -.06f}, {.35f, .7f, -.07f}}, .055f, kRust);
  Shape stripes = Waistband(figure, kRope, .96f, 1.f, .036f);
  // Each band is .065 high and the next starts .13 above it, so dark and plain stripes are equally
  // wide. The lowest begins at .52, clear of the tear that Barefoot makes at .42.
  for (const float y : {.52f, .65f, .78f}) {
    stripes += BothSides(Surface(detail(10, 5), 1, [&](float u, float v) {
                           return figure.OnLeg(y + .065f * v, 360 * (u + .5f / detail(10, 5)),
                                               .005f, drill * .28f);
                         }).Smoothed());
  }
  Shape stitches;
  // The stitches climb the front from 1.1 to 1.4. They show because the shirt's gap of 30 leaves
  // the front uncovered.
  for (int i = 0; i < detail(6, 0); ++i)
    stitches += figure.Pinned(Box({.055f, .008f, .008f}, kHollow).Turned({0, 0, 18 * Hash(i)}),
                              1.1f + .06f * i, 0, .003f);
  const Shape collar = Lathe({{.105f, 1.51f}, {.1f, 1.565f}}, detail(10, 5), kIron).Bound(Chest);
  return Risen(
      {DeadHead(detail, {skin, kEmber, 12, 7, 1.4f}, {}), Trunk(figure, skin), stitches, collar,
       Backbone(figure),
       Torn(RaggedShirt(figure, {drill, 1, 30, {0, .72f}}), {0, 1.34f, -.17f}, {.08f, .13f, .1f}),
       figure.Arms({Sleeves::Bare, {}, {}, skin}), BothSides(irons.Bound(ForearmR)),
       Barefoot(figure, drill, skin), stripes});
}

Shape Cowhand(Detail detail) {
  const Figure figure(detail, {.waist = .85f, .limbs = .88f});
  const Rgb skin = Hex(0xb0a884), shirt = Hex(0x6c9488);
  const HatStyle hat{
      .felt = Hex(0x8c7454), .band = kDarkLeather, .ragged = .02f, .tilt = {-16, 0, -9}};
  // The leather opens at 40 degrees, or 47 on odd rows, just inside the ribs' 48. The hat is torn
  // before DeadHead enlarges it, so the place of the hole is measured on the unscaled hat.
  return Risen({DeadHead(detail, {skin, kMarshLight, 22, -10, 1, true},
                         {Torn(Hat(detail, hat), {.15f, 1.78f, .12f}, Vec3(.07f)),
                          HairOf(detail, kGinger).Locks(1.62f, .018f)}),
                Trunk(figure, skin), Ribs(figure, -48, 48),
                RaggedShirt(figure, {kLeather, 1.02f, 40}), Neckerchief(figure, kOchre),
                ShirtRent(figure, skin, 1.3f, 160),
                WithBareForearm(TornSleeves(figure, shirt, skin), detail),
                figure.Trousers({kDenim, kBootBrown, kTan, .375f, kRust}),
                Chaps(figure, kTan * .8f, .05f), GunBelt(figure, {kDarkLeather, kRust, 1, false})});
}

Shape HangedMan(Detail detail) {
  const Figure figure(detail, {.chest = .92f, .waist = .7f, .hips = .92f, .limbs = .76f});
  const Rgb skin = Hex(0xa498b0);
  const Shape noose =
      Lathe({{.05f, 1.49f}, {.1f, 1.5f}, {.105f, 1.53f}, {.06f, 1.555f}}, detail(8, 4), kRope)
          .Bound(Chest);
  const Portrait hair = HairOf(detail, kBlackHair * 1.4f);
  Rings rope;
  // Near, eleven points lead from the noose at 1.53 down to the waist rope at 1.03, drifting from
  // bearing -75 to -35. From afar only the first, middle and last remain.
  for (int i = 0; i <= 10; i += detail(1, 5)) {
    const Vertex at = figure.On(1.53f - .05f * i, -75 + 4.f * i, .035f);
    // The first four rings swell and shrink between .03 and .024 like the coils of a knot; below
    // them the rope is an even .015.
    rope.push_back({at.position, Vec2(i < 4 ? .03f - .006f * (i % 2) : .015f),
                    kRope * (i % 2 ? .8f : 1), at.skin});
  }
  // Both ranges of ribs are wholly positive, so neither draws a breastbone. Bearings 186 to 250
  // put the second set on his back.
  return Risen({DeadHead(detail, {skin, kMarshLight, 32, 9},
                         {hair.Hair(Haircut::Fringe), hair.Locks(1.54f, .014f)}),
                Trunk(figure, skin), noose, Loft(rope, detail(5, 3)).Smoothed(.5f),
                Ribs(figure, 5, 80), Ribs(figure, 186, 250), Rents(figure, skin, 7),
                Backbone(figure), figure.Arms({Sleeves::Bare, {}, {}, skin}),
                Waistband(figure, kRope, 1.02f, 1.05f, .014f),
                Barefoot(figure, Hex(0x5c4c3c), skin)});
}

}  // namespace

// The builders are passed as functions and not as finished shapes, because each model depends on
// the Detail it is given.
Files Models() {
  return ElementBundles(ZombieSkeleton(), {{"zombies_zombies_01", Preacher},
                                           {"zombies_zombies_02", Prospector},
                                           {"zombies_zombies_03", Soldier},
                                           {"zombies_zombies_04", Bride},
                                           {"zombies_zombies_05", Convict},
                                           {"zombies_zombies_06", Cowhand},
                                           {"zombies_zombies_07", HangedMan}});
}

}  // namespace dw::baker::zombies
