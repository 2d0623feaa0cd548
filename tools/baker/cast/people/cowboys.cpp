// The eight suits that the player can wear, which also dress the cowboys of the story. Any head
// goes with any body and legs, so all have one build, and only the head shows its owner's skin.
#include "baker/cast/people/wardrobe.h"

namespace dw::baker::people {
namespace {

using namespace biped;
using namespace palette;

// The parts are kept apart because each becomes an element of its own and is then worn with parts
// of other suits. `Cowboys` picks them by pointer to member, so a fourth part would also need its
// own call of `add` there.
struct Suit {
  Shape head, body, pants;
};

// The neck and arms take kSkin, as in every suit here, so that a body matches whichever head is
// put on it; a portrait's own skin stays on the head. The waistcoat keeps the default lift of
// .012, which holds it clear of the shirt.
Suit Drifter(const Figure& figure) {
  const Portrait head(figure.detail, {.skin = kSkin, .hair = kBrownHair, .stubble = .85f});
  const Rgb shirt = Hex(0xe2d6b8);
  return {head.With({head.Hair(Haircut::UnderHat), head.Moustache(Whiskers::Horseshoe),
                     Hat(figure.detail, {.felt = Hex(0xa87c4c), .band = kDarkLeather})}),
          Joined({figure.Shirt(shirt, kSkin),
                  figure.Arms({Sleeves::Rolled, shirt, shirt * .88f, kSkin, kTan}),
                  Garment(figure, {.cloth = Hex(0x5c3a28), .buttons = kBrass}),
                  Neckerchief(figure, kScarlet)}),
          Joined({figure.Trousers({kDenim, kBootBrown, kLeather * 1.2f, .375f, kSteel}),
                  GunBelt(figure, {kLeather, kBrass})})};
}

Suit Farmhand(const Figure& figure) {
  const Portrait head(figure.detail, {.skin = Hex(0xe0a884),
                                      .hair = kGinger,
                                      .eyes = kGreenEyes,
                                      .jaw = .86f,
                                      .nose = .82f,
                                      .ears = 1.3f,
                                      .frown = -.8f,
                                      .brows = .8f,
                                      .eyesOpen = 1.25f,
                                      .smile = .4f});
  const HatStyle straw{.felt = Hex(0xdfc070),
                       .band = kRed,
                       .brim = .2f,
                       .curl = .3f,
                       .dip = 0,
                       .ragged = .022f,
                       .height = .105f,
                       .top = .082f,
                       .dome = .04f,
                       .crease = 0,
                       .pinch = 0,
                       .bandHeight = .018f,
                       .tilt = {-14, 0, -3}};
  const Rgb green = Hex(0x72a860), ochre = Hex(0xb98a3e);
  // The sleeves darken every second column and every second row by .27. Where both fall together
  // the green keeps .73 * .73, about .53 of its brightness, and that makes the check. On the arms
  // the cuffs and the skin stay plain, since `Arms` weaves only what has the colour of the cloth.
  const Weave check{.27f, .27f};
  // A boot top of .14 is below .2, so `Trousers` hangs the cloth over the boot instead of tucking
  // it in. `LegPatch` works on the right leg: the blue patch stays there, while the red one goes
  // through `OtherSide` to the left. `BothSides` would have shown each patch twice.
  return {
      head.With({head.Hair(Haircut::UnderHat), head.Locks(1.65f, .02f), head.Freckles(),
                 Hat(figure.detail, straw)}),
      Joined({figure.Shirt(green, kSkin, check), Collar(figure, green * .8f, .03f),
              figure.Arms({.cut = Sleeves::Rolled,
                           .cloth = green,
                           .cuff = kLinen,
                           .skin = kSkin,
                           .weave = check}),
              Braces(figure, Hex(0x7a3526))}),
      Joined({figure.Trousers({.cloth = ochre, .boot = kTan * .8f, .bootTop = .14f, .heel = .4f}),
              LegPatch(figure, {.47f, .59f}, {-45, 35}, kBlue),
              CowboySkeleton().OtherSide(LegPatch(figure, {.68f, .77f}, {-15, 45}, kRed)),
              GunBelt(figure, {.leather = kTan * .85f, .metal = kIron, .cartridges = false})})};
}

Suit Stranger(const Figure& figure) {
  const Portrait head(figure.detail, {.skin = Hex(0xc8987a),
                                      .hair = kGreyHair,
                                      .eyes = kBlueEyes,
                                      .jaw = 1.06f,
                                      .cheeks = .95f,
                                      .chin = .005f,
                                      .nose = 1.08f,
                                      .frown = 1.5f,
                                      .eyesOpen = .7f,
                                      .smile = -.5f,
                                      .stubble = 1,
                                      .age = 1});
  const HatStyle flat{.felt = kBlack,
                      .band = kSteel * .8f,
                      .brim = .205f,
                      .curl = .1f,
                      .dip = .1f,
                      .height = .092f,
                      .top = .092f,
                      .dome = .004f,
                      .crease = .006f,
                      .pinch = 0,
                      .bandHeight = .014f,
                      .tilt = {1, 0, 0}};
  // The coat is two pieces, a `Garment` for the trunk and `CoatSkirts` down to .68, with sleeves
  // from `Arms`. All three must have the same cloth, or it no longer looks like one coat. The boot
  // top at .485 tucks the trousers in, and the first level of the leg that they then use is .52.
  return {head.With({head.Hair(Haircut::UnderHat), head.Scar(), Hat(figure.detail, flat)}),
          Joined({figure.Shirt(kLinen, kSkin), Collar(figure, kLinen, .035f, 14),
                  StringTie(figure, kInk),
                  Garment(figure, {.cloth = kCharcoal,
                                   .lift = kCoatLayer,
                                   .gap = 6,
                                   .lapels = kBlack,
                                   .buttons = kSteel}),
                  CoatSkirts(figure, kCharcoal, .68f),
                  figure.Arms({Sleeves::Wide, kCharcoal, kBlack, kSkin, kBlack})}),
          Joined({figure.Trousers({kBlack * 1.2f, kInk, kCharcoal * 1.2f, .485f, kSteel}),
                  GunBelt(figure, {kInk * 1.4f, kSilver})})};
}

// What goes into `fringes` and `leggings` is made for the right side and mirrored once, at the
// end. Its bearings must therefore stay between 0 and 180, or it would run into its own mirror
// image.
Suit Trapper(const Figure& figure) {
  const Detail detail = figure.detail;
  const Portrait head(detail, {.skin = kRuddy,
                               .hair = Hex(0x6a3e22),
                               .jaw = 1.08f,
                               .cheeks = 1.06f,
                               .nose = 1.2f,
                               .frown = .4f,
                               .brows = 1.5f,
                               .age = .5f});
  const Rgb buckskin = Hex(0xc4914f), thong = kLeather * .8f;
  // The row runs down the back of the sleeve from 1.38 to 1.04, and each root is bound wholly to
  // one bone. The change at 1.17 comes about .62 of the way along, (1.38 - 1.17) / .34, near the
  // elbow, so that the lower tassels follow the forearm when the arm bends.
  Shape fringes = Fringe(detail(12, 0), {.025f, -.035f, -.06f}, [&](float along) {
    const float y = mix(1.38f, 1.04f, along);
    return Vertex{{mix(.26f, .285f, along), y, mix(-.07f, -.05f, along)},
                  buckskin * .8f,
                  y > 1.17f ? ArmR : ForearmR};
  });
  // The height 1.04 is the default hem of a `Shell`, which the coat below leaves as it is; if one
  // changes, so must the other. A lift of .032 puts the roots outside the coat's .024. This is the
  // one fringe that a distant model keeps, with four tassels instead of fourteen.
  fringes += Fringe(detail(14, 4), -kY * .075f, [&](float along) {
    return figure.On(1.04f, mix(14.f, 180.f, along), .032f, buckskin * .85f);
  });
  // Each pair is a range of bearings, one in front and one behind. The gap from 62 to 112 lies
  // about the side of the trunk, at 90, where the arm hangs.
  for (Vec2 yoke : {Vec2(24, 62), Vec2(112, 180)})
    fringes += Fringe(detail(7, 0), -kY * .07f, [&](float along) {
      return figure.On(1.34f, mix(yoke.x, yoke.y, along), .032f, buckskin * .72f);
    });

  // Bearing 100 is just behind the outside of the leg. `OnLeg` gives each root the skin for its
  // height, so the row bends with the knee, where shin and thigh blend between .45 and .59.
  Shape leggings = Fringe(detail(9, 0), {.045f, -.03f, -.015f}, [&](float along) {
    return figure.OnLeg(mix(.7f, .38f, along), 100, 0, buckskin * .7f);
  });
  // The straps sit at .15, .21 and .27 with slants of -.022, .022 and -.022. Neighbours lean
  // opposite ways, so that they look like one thong wound crosswise.
  for (int turn = 0; turn < 3; ++turn)
    leggings += LegStrap(figure, .15f + .06f * turn, turn % 2 ? .022f : -.022f, thong);
  // A heel of 0 makes `Boot` leave out the heel block and also flattens the arch, so the foot lies
  // level on the ground.
  return {head.With({head.Hair(Haircut::UnderHat), head.Beard(0, 84, .06f),
                     head.Moustache(Whiskers::Walrus), FurCap(detail, Hex(0x85705a), kInk * 1.4f)}),
          Joined({figure.Shirt(kRed, kSkin),
                  Garment(figure, {.cloth = buckskin,
                                   .lift = kCoatLayer,
                                   .opensAt = 1.3f,
                                   .buttons = kLinen,
                                   .yoke = buckskin * .8f}),
                  figure.Arms({Sleeves::Wide, buckskin, Hex(0xcfbfa2), kSkin, thong}),
                  FurCollar(figure, Hex(0xcfbfa2)), BothSides(fringes)}),
          Joined({figure.Trousers({.cloth = buckskin * .85f,
                                   .boot = Hex(0xb9a07a),
                                   .bootTrim = Hex(0xdccfb4),
                                   .heel = 0}),
                  BothSides(leggings),
                  GunBelt(figure, {.leather = thong, .metal = kLinen, .cartridges = false})})};
}

Suit Vaquero(const Figure& figure) {
  const Detail detail = figure.detail;
  const Portrait head(detail, {.skin = kOlive,
                               .hair = kBlackHair,
                               .jaw = .92f,
                               .nose = .95f,
                               .frown = .3f,
                               .eyesOpen = 1.1f,
                               .smile = .6f});
  const Rgb wine = Hex(0x86243a), sash = Hex(0xe2a238);
  const HatStyle sombrero{.felt = Hex(0xdcc595),
                          .band = wine,
                          .brim = .275f,
                          .curl = 0,
                          .dip = 0,
                          .dish = .05f,
                          .height = .19f,
                          .top = .05f,
                          .dome = .03f,
                          .crease = 0,
                          .pinch = 0,
                          .bandHeight = .04f,
                          .trim = wine,
                          .tilt = {-9, 0, 0}};
  // Twelve stitches at steps of 30 degrees close the full circle, so the count and the step must
  // change together, and an even count keeps the two colours alternating all the way round. Each
  // stitch is moved out to z = .155 and only then turned about the vertical axis; in the other
  // order all would land on one spot. For a distant model the loop does not run, and `Hat` gets an
  // empty shape.
  Shape stitches;
  for (int i = 0; i < detail(12, 0); ++i)
    stitches += Lathe({{.02f, 0}, {0, .006f}}, 4, i % 2 ? kTeal : kGold)
                    .At({0, .007f, .155f})
                    .Turned({0, 30.f * i, 0});
  // The bars lie at 1.23, 1.285 and 1.34 on the right, and are mirrored below. They are pinned at
  // .024, just outside the jacket's lift of .02, and at bearing 40, well beyond the 20 degrees to
  // which the jacket opens at the belly.
  Shape braid;
  for (int i = 0; i < detail(3, 0); ++i)
    braid += figure.Pinned(Box({.06f, .011f, .008f}, kGold), 1.23f + .055f * i, 40, kCoatLayer);
  // Negative bearings are on the left. The two tails belong on that side alone, so they are not
  // passed through `BothSides`. They start at 1.06, within the waistband's 1.03 to 1.125, and
  // stand outside its lift of .014, so that they seem to hang from it.
  const Shape sashEnd = Fringe(2, {-.02f, -.2f, .025f}, [&](float along) {
    return figure.On(1.06f, mix(-52.f, -22.f, along), .034f, sash);
  });
  // The jacket ends at 1.16 and the sash at 1.125, which leaves a strip of .035 where the shirt
  // shows. The hem has to stay above the sash, whose lift of .014 is less than the jacket's .02.
  return {head.With({head.Hair(Haircut::UnderHat), head.Moustache(Whiskers::Pencil),
                     Hat(detail, sombrero, stitches)}),
          Joined({figure.Shirt(kLinen, kSkin), Collar(figure, kLinen, .035f, 14),
                  figure.Pinned(Bow(.14f, kScarlet), 1.495f, 0, .02f),
                  Garment(figure, {.cloth = wine,
                                   .lift = .02f,
                                   .hem = 1.16f,
                                   .gap = 20,
                                   .edging = kGold,
                                   .yoke = wine * .62f}),
                  BothSides(braid), Waistband(figure, sash, 1.03f, 1.125f, .014f), sashEnd,
                  figure.Arms({Sleeves::Long, wine, kGold, kSkin, kBlack})}),
          Joined({figure.Trousers({kBlack * 1.3f, kInk, kInk, .3f, kSilver}),
                  Chaps(figure, Hex(0x8a4a28), .075f, kSilver),
                  GunBelt(figure, {kDarkLeather, kSilver})})};
}

Suit Preacher(const Figure& figure) {
  const Portrait head(figure.detail, {.skin = Hex(0xd4ad92),
                                      .hair = kBlackHair * 1.4f,
                                      .eyes = Hex(0x7d8a90),
                                      .jaw = .84f,
                                      .cheeks = .86f,
                                      .chin = .006f,
                                      .nose = 1.18f,
                                      .frown = 1.3f,
                                      .brows = .9f,
                                      .eyesOpen = 1.1f,
                                      .smile = -.9f,
                                      .age = 1});
  const Rgb violet = Hex(0x483662);
  const HatStyle round{.felt = Hex(0x342a44),
                       .band = violet * 1.4f,
                       .brim = .235f,
                       .curl = 0,
                       .dip = 0,
                       .dish = -.012f,
                       .height = .1f,
                       .top = .09f,
                       .dome = .055f,
                       .crease = 0,
                       .pinch = 0,
                       .bandHeight = .018f,
                       .tilt = {-3, 0, 0}};
  // The crossbar is .009 deep and the upright .008. With equal depths their front faces would
  // share a plane where they cross, and could flicker.
  const Shape cross = Joined(
      {Box({.016f, .1f, .008f}, kSilver), Box({.062f, .016f, .009f}, kSilver).At(kY * .018f)});
  Shape buckles;
  for (const float y : {.17f, .29f}) {
    // The buckle lies at .009 from the leg, just outside the strap's default lift of .007. It
    // takes the skin of this one point, so it stays rigid while it follows the leg.
    const Vertex at = figure.OnLeg(y + .009f, 40, .009f);
    buckles += LegStrap(figure, y, 0, kTan * .8f);
    // The distant model gets the empty shape here but keeps the strap, whose colour can still be
    // seen from afar.
    buckles += figure.detail(
        Box({.028f, .03f, .008f}, kSilver).Placed(at.position, 40).Bound(at.skin), Shape());
  }
  // The layers go outward in steps: the coat at .024, the belt at .028 and the cross at .034.
  // Raising the coat alone would bury what lies on it.
  return {head.With({head.Hair(Haircut::UnderHat), head.Locks(1.58f), head.Goatee(.04f),
                     Hat(figure.detail, round)}),
          Joined({figure.Shirt(kInk, kSkin), Collar(figure, Rgb(.96f), .04f, 0),
                  Garment(figure, {.cloth = violet, .lift = kCoatLayer, .opensAt = 1.44f}),
                  CoatSkirts(figure, violet, .36f),
                  ShoulderBelt(figure, Left, kLeather, kCoatLayer + .004f, kSilver),
                  figure.Pinned(cross, 1.39f, 22, kOnCoat),
                  figure.Arms({Sleeves::Wide, violet, kLinen, kSkin, kCharcoal})}),
          Joined({figure.Trousers({Hex(0x7c7c84), kBlack, kBlack, .42f}), BothSides(buckles),
                  GunBelt(figure, {kBlack * 1.3f, kSilver})})};
}

Suit Gunslinger(const Figure& figure) {
  const Portrait head(figure.detail, {.skin = Hex(0xd49c70),
                                      .hair = kBlond * .92f,
                                      .eyes = kBlueEyes,
                                      .jaw = 1.04f,
                                      .chin = .004f,
                                      .frown = 1.2f,
                                      .eyesOpen = .62f,
                                      .smile = -.2f,
                                      .stubble = .5f,
                                      .age = .7f});
  const HatStyle worn{.felt = Hex(0x6b5340),
                      .band = kTeal,
                      .brim = .2f,
                      .curl = .9f,
                      .dip = 1.3f,
                      .ragged = .008f,
                      .height = .118f,
                      .crease = .024f,
                      .pinch = .45f,
                      .bandHeight = .018f,
                      .tilt = {-5, 0, -4}};
  const Rgb sand = Hex(0xbba785);
  // The skirts reach down to .3 and hang over most of the chaps. The thigh straps are lifted to
  // .022, not the usual .007, to leave room for the leather beneath them.
  return {
      head.With({head.Hair(Haircut::UnderHat), head.Locks(1.61f, .023f),
                 head.InMouth(.07f, .006f, kDarkWood, Hex(0xe8702c)), Hat(figure.detail, worn)}),
      Joined({figure.Shirt(Hex(0x4e5560), kSkin),
              Garment(figure, {.cloth = sand,
                               .lift = kCoatLayer,
                               .gap = 18,
                               .lapels = sand * .72f,
                               .yoke = sand * .72f}),
              CoatSkirts(figure, sand, .3f), Collar(figure, sand * .85f, .075f, 62),
              Scarf(figure, Hex(0x2f9490)),
              figure.Arms({Sleeves::Wide, sand, sand * .8f, kSkin, kLeather})}),
      Joined({figure.Trousers({kDenim * .85f, kBootBrown, kBootBrown, .3f, kSteel}),
              Chaps(figure, kDarkLeather * 1.15f, .025f),
              BothSides(LegStrap(figure, .72f, 0, kTan, .022f)), GunBelt(figure, {kTan, kSteel})})};
}

Suit Marshal(const Figure& figure) {
  const Portrait head(figure.detail, {.skin = Hex(0xd8a07e),
                                      .hair = Hex(0xcfd0d2),
                                      .eyes = kBlueEyes,
                                      .jaw = 1.1f,
                                      .chin = .004f,
                                      .nose = 1.05f,
                                      .frown = .8f,
                                      .brows = 1.35f,
                                      .eyesOpen = .9f,
                                      .age = .7f});
  const Rgb white = Hex(0xece7da), navy = Hex(0x2b3a66);
  const HatStyle tall{.felt = white,
                      .band = kGold,
                      .brim = .215f,
                      .curl = 2.2f,
                      .height = .165f,
                      .crease = .04f,
                      .trim = kGold};
  // The pad is tilted while it is still at the origin and then moved to the shoulder; turned after
  // the move, it would swing far out of place, being about 1.5 from the origin. It is bound wholly
  // to ClavicleR, so it rises with the shoulder without bending.
  const Shape epaulette = Ellipsoid({.055f, .014f, .04f}, figure.detail(6, 3), kGold)
                              .Turned({0, 0, -20})
                              .At({.185f, 1.502f, -.005f})
                              .Bound(ClavicleR);
  // The star is pinned at a negative bearing, on the left breast, and is not mirrored. The gold
  // stripes start at .44, just above the boot top at .43, so a taller boot would cover their lower
  // ends.
  return {head.With({head.Hair(Haircut::UnderHat), head.Moustache(Whiskers::Handlebar),
                     Hat(figure.detail, tall, Star(.024f, kGold).At({0, .055f, .097f}))}),
          Joined({figure.Shirt(Hex(0x3a62ad), kSkin), Collar(figure, white, .035f, 14),
                  Cravat(figure, kScarlet), WatchChain(figure, 0),
                  Garment(figure, {.cloth = white,
                                   .lift = kCoatLayer,
                                   .gap = 22,
                                   .lapels = navy,
                                   .edging = kGold,
                                   .yoke = navy}),
                  CoatSkirts(figure, white, .52f),
                  figure.Pinned(Star(.046f, kGold), 1.35f, -52, kOnCoat), BothSides(epaulette),
                  figure.Arms({Sleeves::Wide, white, navy, kSkin, white * .92f})}),
          Joined({figure.Trousers({navy, kInk, kGold, .43f, kGold}),
                  BothSides(LegPatch(figure, {.44f, .94f}, {48, 66}, kGold)),
                  GunBelt(figure, {white * .85f, kGold})})};
}

}  // namespace

// Makes three elements for each of the eight suits, 24 in all, and bundles them in one call. The
// names carry the suit's place in the list, from cowboy_head_01 for `Drifter` to cowboy_pants_08
// for `Marshal`. A new suit should go at the end, since one put in earlier would rename all that
// follow.
Files Cowboys() {
  std::vector<Element> elements;
  int number = 0;
  for (const auto recipe :
       {Drifter, Farmhand, Stranger, Trapper, Vaquero, Preacher, Gunslinger, Marshal}) {
    // Each suit is built in full for both levels of detail, because the detail changes counts and
    // lifts and decides which ornaments exist.
    const Suit near = recipe(Figure({true})), far = recipe(Figure({false}));
    ++number;
    // Each part is shaded only by what every suit has.
    auto add = [&](const char* part, Shape Suit::*shape, Shape neighbours) {
      // The recipe copies both suits and the member pointer. They are locals of this turn of the
      // loop or of this call, while the elements outlive both, so captured references would
      // dangle. `Dusty` is applied to the finished part, so its dust lies over all the layers
      // alike.
      elements.push_back(
          {.name = fmt::format("cowboy_{}_{:02}", part, number),
           .recipe = [=](Detail detail) { return Dusty(detail(near.*shape, far.*shape)); },
           .neighbours = std::move(neighbours)});
    };
    // The neighbours come from a plain figure and not from the suit at hand. Otherwise the shade
    // of one suit's coat would stay on a head or on trousers that are worn with another body.
    const Figure plain({true});
    add("head", &Suit::head, plain.Shirt({}, {}));
    add("body", &Suit::body, plain.Trousers({}));
    add("pants", &Suit::pants, plain.Shirt({}, {}));
  }
  return ElementBundles(CowboySkeleton(), elements);
}

}  // namespace dw::baker::people
