// The men of the town and the outlaws round it.
#include "baker/cast/people/wardrobe.h"
#include "baker/rig/coat.h"

namespace dw::baker::people {
namespace {

using namespace biped;
using namespace palette;

// The rope is the only part built by hand here; the rest comes from the shared figure, portrait
// and wardrobe pieces.
Shape Groom(Detail detail) {
  const Figure figure(detail, {.chest = .93f, .limbs = .93f});
  // Named rather than passed straight to Portrait, because Shirt and Arms take its skin too. The
  // head, neck and arms therefore stay one colour when it is changed.
  const Face face{.skin = kBrownSkin,
                  .hair = kBlackHair,
                  .jaw = .95f,
                  .cheeks = 1.06f,
                  .nose = 1.05f,
                  .ears = 1.25f,
                  .frown = -.7f,
                  .eyesOpen = 1.2f,
                  .smile = 1};
  const Portrait head(detail, face);
  const Rgb shirt = Hex(0xe6b848);
  Shape rope;
  // Each further coil lies .013 farther out to the left, is .008 taller above and below its
  // centre, and is a little lighter: the straw is multiplied by .85, .93 and 1.01 for coils 0, 1
  // and 2.
  for (int coil = 0; coil < detail(3, 1); ++coil) {
    std::vector<Vec3> loop;
    // The loop is an ellipse in the y-z plane. Counting up to and including steps repeats the
    // first point at the end, which closes the ring: 10 steps give 11 points. For coil 0 the path
    // starts at the top, y = 1.0, and reaches y = .76 halfway round.
    for (int i = 0, steps = detail(10, 5); i <= steps; ++i)
      loop.emplace_back(-.205f - .013f * coil, .88f + (.12f + .008f * coil) * cos(kTau * i / steps),
                        -.05f + .085f * sin(kTau * i / steps));
    rope += Tube(loop, .009f, 3, kStraw * (.85f + .08f * coil));
  }
  // The rope hangs from the hip down past the top of the left leg, so it is bound to both Pelvis
  // and ThighL. Tied to the pelvis alone, it would not answer to the leg's swing.
  return Joined({head.With({head.Hair(Haircut::UnderHat), FlatCap(detail, Hex(0x6f7f62))}),
                 figure.Shirt(shirt, face.skin),
                 figure.Arms({Sleeves::Rolled, shirt, shirt * .85f, face.skin}),
                 Braces(figure, kDarkLeather), Neckerchief(figure, kBlue),
                 figure.Trousers({Hex(0x8a7a62), kBootBrown, kTan, .46f}),
                 rope.Bound({Pelvis, ThighL}), GunBelt(figure, {kLeather, kIron, 0, false})});
}

// The skin is given three times, to the Portrait, the Shirt and the Arms, and the three have to
// agree or the neck and hands will not match the face.
Shape Shopowner(Detail detail) {
  const Figure figure(
      detail, {.chest = 1.05f, .waist = 1.25f, .hips = 1.08f, .limbs = 1.05f, .belly = .075f});
  const Portrait head(detail, {.skin = kRuddy,
                               .hair = kBlackHair,
                               .jaw = 1.2f,
                               .cheeks = 1.14f,
                               .nose = 1.2f,
                               .frown = .2f,
                               .brows = 1.4f,
                               .smile = .5f,
                               .age = .6f});
  // The apron starts at kWaistline and has no bib, unlike the blacksmith's, which begins at 1.4,
  // so the red garment and its buttons stay in view above it. The bow tie is pinned at bearing 0,
  // the front of the throat.
  return Joined(
      {head.With({head.Hair(Haircut::Fringe), head.Moustache(Whiskers::Handlebar)}),
       figure.Shirt(kLinen, kRuddy),
       figure.Arms({.cut = Sleeves::Long,
                    .cloth = kLinen,
                    .cuff = Rgb(.95f),
                    .skin = kRuddy,
                    .weave = {.2f}}),
       SleeveGarters(figure, kInk), Collar(figure, kLinen, .03f, 14),
       figure.Pinned(Bow(.11f, kInk), 1.505f, 0, .018f),
       Garment(figure, {.cloth = Hex(0xa02c2c), .hem = 1.06f, .opensAt = 1.28f, .buttons = kBrass}),
       Apron(figure, Hex(0xf0ebde), kWaistline, .42f),
       figure.Trousers({.cloth = kCharcoal, .boot = kInk, .bootTop = .11f})});
}

// Printed on the side toward its reader: a heading, a face under a hat, and the reward.
Shape WantedPoster() {
  // Each mark holds its height on the sheet, then its width and its own height, so x is the
  // vertical offset. They lie at z = -.002, just off the sheet on the reader's side. The third
  // mark, the face, spans -.03 to .06 and the second, the brim, crosses it at .033 to .047; what
  // rises above the brim reads as the crown. Both share one colour and depth, so the overlap does
  // not show. All marks keep inside the sheet's half height of .135.
  Shape poster = Panel({.21f, .27f}, kCream, kLinen).TwoSided();
  for (const Vec3& mark :
       {Vec3(.095f, .16f, .03f), Vec3(.04f, .11f, .014f), Vec3(.015f, .06f, .09f),
        Vec3(-.07f, .13f, .02f), Vec3(-.105f, .16f, .008f)})
    poster += Panel({mark.y, mark.z}, kLeather, kLeather).At({0, mark.x, -.002f});
  // The sheet is modelled round its own centre, so moving it to the joint's pivot makes it turn
  // about its middle when Warrant moves.
  return poster.At(NpcSkeleton()[Warrant].pivot).Bound(Warrant);
}

// The poster is part of this model, so it is baked with him, but it follows its own joint,
// Warrant, and can move apart from the body.
Shape Sheriff(Detail detail) {
  const Figure figure(detail, {.chest = 1.08f, .waist = 1.12f, .limbs = 1.05f, .belly = .02f});
  const Portrait head(detail, {.skin = kSkin,
                               .hair = kGreyHair * 1.15f,
                               .eyes = kBlueEyes,
                               .jaw = 1.14f,
                               .cheeks = 1.05f,
                               .nose = 1.12f,
                               .brows = 1.5f,
                               .eyesOpen = .85f,
                               .stubble = .3f,
                               .age = .8f});
  // Fields that are not named keep HatStyle's defaults, and the named ones have to follow the
  // order in which HatStyle declares them. That is why the smooth hats further down write out
  // crease and pinch as 0 instead of leaving them off.
  const HatStyle hat{.felt = Hex(0xcfc2a6),
                     .band = kLeather,
                     .brim = .21f,
                     .curl = 1.3f,
                     .height = .18f,
                     .top = .08f,
                     .dome = .05f,
                     .crease = .02f,
                     .pinch = .3f};
  const Rgb shirt = Hex(0x7fa2c4);
  // Things worn over clothes are given the lift of the layer they rest on: the chain uses
  // kWaistcoatLayer and the star kCoatLayer. A lift smaller than that of the cloth beneath would
  // sink them into it.
  return Joined(
      {head.With(
           {head.Hair(Haircut::UnderHat), head.Moustache(Whiskers::Walrus), Hat(detail, hat)}),
       figure.Shirt(shirt, kSkin), figure.Arms({Sleeves::Long, shirt, kLinen, kSkin}),
       Collar(figure, kLinen, .035f, 14), StringTie(figure, kInk),
       Garment(figure, {.cloth = kBlack * 1.15f, .lapels = kCharcoal * 1.2f, .buttons = kSilver}),
       WatchChain(figure, kWaistcoatLayer),
       figure.Pinned(Star(.052f, kGold), 1.35f, -40, kCoatLayer),
       figure.Trousers({Hex(0x9c8660), kDarkLeather, kDarkLeather, .13f, kSteel}),
       GunBelt(figure, {kDarkLeather, kSilver}), WantedPoster()});
}

// No Hair is asked for, so the scalp is bare under the headband. The beard starts at bearing 0,
// the middle of the chin.
Shape Blacksmith(Detail detail) {
  const Figure figure(
      detail, {.chest = 1.17f, .waist = 1.25f, .hips = 1.06f, .limbs = 1.32f, .belly = .03f});
  const Face face{.skin = Hex(0xc4835c),
                  .hair = kBlackHair * 1.2f,
                  .jaw = 1.22f,
                  .cheeks = 1.08f,
                  .nose = 1.22f,
                  .brows = 1.7f,
                  .eyesOpen = .85f,
                  .age = .5f};
  const Portrait head(detail, face);
  const Rgb hide = Hex(0x6e4426);
  // The tools start at the pocket's centre and rise to .11 and .1, while the pocket's top edge is
  // only .0425 above that centre. About .06 of each therefore sticks out, and the lower part is
  // hidden in the pocket.
  const Shape pocket = Joined({Box({.13f, .085f, .012f}, hide * .72f),
                               Beam({-.03f, 0, 0}, {-.045f, .11f, .004f}, .013f, kSteel),
                               Beam({0, 0, 0}, {.01f, .1f, .004f}, .013f, kIron)});
  // The pocket goes through detail with an empty Shape as the other choice, so one level of detail
  // carries it and the other has nothing there. It is pinned at bearing 0 over the apron, within
  // the bib that begins at 1.4.
  return Joined({head.With({head.Beard(0, 84, .05f), head.Moustache(Whiskers::Horseshoe),
                            head.Headband(kScarlet)}),
                 figure.Shirt(Hex(0x9b9a92), face.skin),
                 figure.Arms({Sleeves::Bare, {}, {}, face.skin, kDarkLeather * 1.3f, 1.03f}),
                 Apron(figure, hide, 1.4f, .38f), Braces(figure, hide * .7f),
                 detail(figure.Pinned(pocket, 1.19f, 0, .018f), Shape()),
                 figure.Trousers({.cloth = Hex(0x46505c),
                                  .boot = kDarkLeather,
                                  .bootTrim = kDarkLeather,
                                  .bootTop = .27f,
                                  .heel = .5f})});
}

// Its handle runs forward through the right fist, and its face is down when the forearm is level.
Shape SmithsHammer(Detail detail) {
  // Modelled with the grip at the origin, which is then moved to the pivot of Cup, the joint it is
  // bound to. The handle reaches .08 behind the fist and .3 ahead of it. The iron is centred at
  // .27, so the handle passes right through its middle.
  const Shape handle = Tube({{0, 0, -.08f}, {0, 0, .3f}}, .015f, detail(6, 3), kTimber);
  // The rings run from the steel striking face at y = -.075 up to y = .09, where the section
  // narrows to .008 one way and makes the wedge. The lowest ring is smaller than the next, which
  // bevels the edge of the face.
  const Shape iron = Loft({{{0, -.075f, 0}, Vec2(.03f), kSteel, 0, 4},
                           {{0, -.06f, 0}, Vec2(.037f), kIron, 0, 4},
                           {{0, .03f, 0}, Vec2(.037f), kIron, 0, 4},
                           {{0, .09f, 0}, {.034f, .008f}, kIron, 0, 4}},
                          detail(8, 4), kY);
  return Joined({handle.Smoothed(), iron.At({0, 0, .27f})}).At(NpcSkeleton()[Cup].pivot).Bound(Cup);
}

// The beard runs from bearing 46 to 84, which leaves the chin bare and gives side whiskers. With a
// length of 0 nothing hangs below the jaw.
Shape Merchant(Detail detail) {
  const Figure figure(detail, {.waist = 1.1f, .belly = .03f});
  const Portrait head(detail, {.skin = kFair,
                               .hair = Hex(0x7a4a26),
                               .cheeks = 1.05f,
                               .chin = .007f,
                               .frown = -.3f,
                               .smile = .6f,
                               .age = .3f});
  const HatStyle bowler{.felt = Hex(0x5e4430),
                        .band = kInk,
                        .brim = .135f,
                        .curl = 4.5f,
                        .dip = .8f,
                        .height = .125f,
                        .top = .094f,
                        .dome = .065f,
                        .crease = 0,
                        .pinch = 0};
  const Rgb tweed = Hex(0x6f8c55);
  // The flap is slightly wider and deeper than the bag, and its top at .0875 passes the bag's
  // .085, so it wraps the bag and no two faces coincide. The clasp is deeper still, .076 against
  // .068, and spans -.003 to .027, straddling the flap's lower edge at .0125.
  const Shape satchel = Joined({Box({.2f, .17f, .06f}, kTan, detail(.012f, 0.f)),
                                Box({.205f, .075f, .068f}, kLeather).At(kY * .05f),
                                Box({.025f, .03f, .076f}, kBrass).At(kY * .012f)});
  // The coat is made of three pieces, Garment, CoatSkirts and Arms, which share the tweed; the
  // weave is repeated for the body and the sleeves so that the pattern carries across. The strap
  // uses kOnCoat because it lies over the coat. Bearing 228 is the same as -132, which puts the
  // satchel behind the left hip.
  return Joined({head.With({head.Hair(Haircut::UnderHat), head.Beard(46, 84, 0),
                            head.Spectacles(kBrass), Hat(detail, bowler)}),
                 figure.Shirt(kLinen, kFair), Collar(figure, kLinen, .035f, 14),
                 Cravat(figure, Hex(0xd0742c)),
                 Garment(figure, {.cloth = tweed,
                                  .lift = kCoatLayer,
                                  .lapels = tweed * .65f,
                                  .buttons = kDarkLeather,
                                  .yoke = tweed * .7f,
                                  .weave = {.14f, .14f}}),
                 CoatSkirts(figure, tweed * .9f, .78f),
                 figure.Arms({.cut = Sleeves::Long,
                              .cloth = tweed,
                              .cuff = kLinen,
                              .skin = kFair,
                              .weave = {.14f, .14f}}),
                 ShoulderBelt(figure, Right, kLeather, kOnCoat),
                 figure.Pinned(satchel, .97f, 228, .07f),
                 figure.Trousers({.cloth = Hex(0x77604a), .boot = kBootBrown, .bootTop = .12f})});
}

// The beard hangs .16 below the chin, the longest in the town, and the locks come down to height
// 1.62, so both show under the hat.
Shape Prospector(Detail detail) {
  const Figure figure(detail, {.chest = .9f, .waist = .98f, .limbs = .86f, .belly = .025f});
  const Portrait head(detail, {.skin = kRuddy,
                               .hair = kWhiteHair,
                               .jaw = .92f,
                               .nose = 1.35f,
                               .ears = 1.25f,
                               .frown = -.6f,
                               .brows = 1.8f,
                               .eyesOpen = .8f,
                               .age = 1});
  const HatStyle floppy{.felt = Hex(0x857560),
                        .band = kDarkLeather,
                        .brim = .185f,
                        .curl = -1.1f,
                        .dip = -1.3f,
                        .ragged = .016f,
                        .height = .125f,
                        .top = .07f,
                        .dome = .04f,
                        .crease = .015f,
                        .pinch = .1f,
                        .bandHeight = .012f,
                        .tilt = {-12, 0, 5}};
  const Rgb flannel = Hex(0xbf5546);
  // The patch covers heights .48 to .58 and bearings -40 to 40, the front of the leg, well above
  // the boots, which end at .29.
  return Joined(
      {head.With({head.Hair(Haircut::UnderHat), head.Locks(1.62f, .02f), head.Beard(0, 84, .16f),
                  head.Moustache(Whiskers::Walrus), Hat(detail, floppy)}),
       figure.Shirt(flannel, kRuddy), figure.Arms({Sleeves::Long, flannel, flannel * .8f, kRuddy}),
       Braces(figure, kCream), figure.Trousers({Hex(0x66707a), kTan * .7f, kTan * .6f, .29f}),
       LegPatch(figure, {.48f, .58f}, {-40, 40}, kTan),
       GunBelt(figure, {kStraw * .7f, kIron, 1, false})});
}

Shape Liar(Detail detail) {
  const Figure figure(detail, {.chest = .92f, .waist = .92f, .limbs = .9f});
  const Portrait head(detail, {.skin = kOlive,
                               .hair = kBrownHair,
                               .jaw = .82f,
                               .cheeks = .92f,
                               .chin = -.004f,
                               .nose = 1.35f,
                               .frown = .6f,
                               .eyesOpen = .7f,
                               .smile = -.4f,
                               .stubble = .7f});
  const HatStyle slouch{.felt = Hex(0x5b5c48),
                        .band = kCream,
                        .brim = .18f,
                        .curl = -.7f,
                        .dip = 1.2f,
                        .ragged = .006f,
                        .height = .15f,
                        .top = .062f,
                        .crease = .01f,
                        .pinch = .2f,
                        .bandHeight = .012f,
                        .tilt = {-6, 0, 6}};
  const Rgb wool = Hex(0x76854c), shirt = Hex(0x8d7458);
  // The feather goes to Hat as an argument rather than into With, and its position is measured
  // from the hat: .097 to the side and .015 up. A place given in the model's own heights would put
  // it far above the head.
  return Joined(
      {head.With({head.Hair(Haircut::UnderHat), head.Goatee(.035f),
                  head.Moustache(Whiskers::Pencil),
                  Hat(detail, slouch, Feather(detail, .17f, kLinen, kRed).At({.097f, .015f, 0}))}),
       figure.Shirt(shirt, kOlive), figure.Arms({Sleeves::Long, shirt, shirt * .8f, kOlive}),
       Cape(figure, {kCream, kRed, kOchre, wool, wool}, .92f),
       figure.Trousers({Hex(0x5a4a3e), kTan * .75f, kTan * .9f, .33f}),
       GunBelt(figure, {kLeather, kIron, 1, false})});
}

// There is no waistcoat, so the coat closes over nothing but the shirt, and the parts below take
// their lifts from that.
Shape Dandy(Detail detail) {
  const Figure figure(detail, {.chest = .96f, .waist = .88f, .limbs = .92f});
  const Portrait head(detail, {.skin = kFair,
                               .hair = kBlond,
                               .eyes = kBlueEyes,
                               .jaw = .88f,
                               .chin = .005f,
                               .nose = 1.05f,
                               .frown = -.4f,
                               .brows = .7f,
                               .eyesOpen = .85f,
                               .smile = .3f});
  const Rgb coat = Hex(0x9a6cb4);
  const HatStyle topper{.felt = Hex(0xb9b6bd),
                        .band = coat * .7f,
                        .brim = .14f,
                        .curl = 4,
                        .dip = 1.2f,
                        .height = .215f,
                        .top = .106f,
                        .dome = .003f,
                        .crease = 0,
                        .pinch = 0,
                        .bandHeight = .04f,
                        .tilt = {-4, 0, -5}};
  // The gap leaves the coat open at the front, where the shirt, cravat and chain show. The chain
  // has a lift of 0 because it lies on the shirt, whereas the flower on the coat needs kOnCoat.
  // The second argument of Spectacles leaves just the right eyeglass.
  return Joined(
      {head.With({head.Hair(Haircut::UnderHat), head.Moustache(Whiskers::Handlebar),
                  head.Spectacles(kGold, true), Hat(detail, topper)}),
       figure.Shirt(Hex(0xf0d890), kFair), Collar(figure, Rgb(.96f), .052f, 24),
       Cravat(figure, Hex(0x2f9c98)), WatchChain(figure, 0),
       Garment(figure, {.cloth = coat, .lift = kCoatLayer, .gap = 20, .lapels = coat * .55f}),
       CoatSkirts(figure, coat, .5f, false),
       figure.Pinned(Flower(detail, .026f, kScarlet), 1.41f, -46, kOnCoat),
       figure.Arms({Sleeves::Long, coat, kLinen, kFair, Rgb(.94f)}),
       figure.Trousers({.cloth = Hex(0xdad4c8), .boot = kInk, .bootTop = .12f, .weave = {.24f}}),
       GunBelt(figure, {kInk * 1.3f, kGold, 1, false})});
}

Shape Gambler(Detail detail) {
  const Figure figure(detail, {.waist = .95f});
  const Portrait head(detail, {.skin = Hex(0xdaa683),
                               .hair = kBlackHair,
                               .eyes = kGreenEyes,
                               .jaw = .94f,
                               .cheeks = .95f,
                               .frown = 1.1f,
                               .eyesOpen = .75f,
                               .smile = .7f});
  const HatStyle boater{.felt = Hex(0xeee2c0),
                        .band = kScarlet * .8f,
                        .brim = .165f,
                        .curl = .5f,
                        .dip = 0,
                        .height = .075f,
                        .top = .096f,
                        .dome = .003f,
                        .crease = 0,
                        .pinch = 0,
                        .bandHeight = .036f,
                        .tilt = {-2, 0, 9}};
  // The scarlet square turned by 45 degrees becomes the diamond. It is .005 thick against the
  // card's .003, so it stands .001 proud of both faces and is not buried. Its diagonal, about
  // .025, fits the card's width of .044.
  const Shape ace =
      Joined({Box({.044f, .064f, .003f}, Rgb(.97f)),
              Box({.018f, .018f, .005f}, kScarlet).Turned({0, 0, 45}).At(kY * .008f)});
  const Rgb shirt = kBlack * 1.25f;
  // The card's place on the hat, x = .075 and z = .07, lies at a bearing of about 47 degrees, the
  // same angle given to Placed, so the card faces straight out from the crown. It is about .103
  // from the axis, just outside the crown's .096. Change the point and the angle together.
  return Joined(
      {head.With({head.Hair(Haircut::UnderHat), head.Moustache(Whiskers::Pencil),
                  head.Goatee(.015f), head.InMouth(.085f, .008f, kLeather, kGreyHair),
                  Hat(detail, boater, ace.Turned({0, 0, 15}).Placed({.075f, .06f, .07f}, 47))}),
       figure.Shirt(shirt, kSkin), Collar(figure, kLinen, .035f, 14), StringTie(figure, kScarlet),
       figure.Arms({Sleeves::Long, shirt, kLinen, kFair * .95f}), SleeveGarters(figure, kScarlet),
       Garment(figure,
               {.cloth = Hex(0x239468), .edging = kGold, .buttons = kGold, .weave = {.22f}}),
       WatchChain(figure, kWaistcoatLayer),
       figure.Trousers({.cloth = Hex(0x6a5a66), .boot = kInk, .bootTop = .12f}),
       GunBelt(figure, {kDarkLeather, kGold, 2, false})});
}

Shape BountyHunter(Detail detail) {
  const Figure figure(detail, {.chest = 1.05f});
  const Portrait head(detail, {.skin = Hex(0xb98462),
                               .hair = kBlackHair,
                               .jaw = 1.08f,
                               .cheeks = .94f,
                               .nose = 1.12f,
                               .frown = 1.7f,
                               .eyesOpen = .75f,
                               .smile = -.7f,
                               .stubble = 1,
                               .age = .6f});
  const HatStyle hat{.felt = Hex(0x392c26),
                     .band = kLinen * .85f,
                     .brim = .22f,
                     .curl = .7f,
                     .dip = 1.1f,
                     .height = .115f,
                     .crease = .025f,
                     .bandHeight = .012f};
  const Rgb oilskin = Hex(0x6c2f26);
  // As with the merchant's coat, Garment, CoatSkirts and Arms must share one cloth to look like a
  // single garment. The cartridge belt takes kOnShirt because it is worn under the coat, and the
  // coat's front gap is what lets it be seen.
  return Joined({head.With({head.Hair(Haircut::UnderHat), head.Locks(1.55f), head.EyePatch(),
                            head.Scar(), head.Moustache(Whiskers::Horseshoe), Hat(detail, hat)}),
                 figure.Shirt(kCharcoal, kOlive),
                 Garment(figure, {.cloth = oilskin, .lift = .018f, .gap = 20}),
                 CoatSkirts(figure, oilskin, .32f),
                 Cape(figure, {oilskin * .6f, oilskin * .85f}, 1.28f, 20),
                 ShoulderBelt(figure, Left, kTan, kOnShirt, kBrass),
                 figure.Arms({Sleeves::Wide, oilskin, kDarkLeather, kOlive, kInk * 1.3f}),
                 figure.Trousers({Hex(0x48423c), kInk * 1.2f, kDarkLeather, .44f, kSteel}),
                 GunBelt(figure, {kDarkLeather, kSteel, 2, false})});
}

// With the mask over the lower face, no beard or moustache is asked for.
Shape Robber(Detail detail) {
  const Figure figure(detail, {.chest = 1.06f, .waist = 1.05f, .limbs = 1.08f});
  const Portrait head(detail, {.skin = kSkin,
                               .hair = kBlackHair,
                               .nose = .85f,
                               .frown = 2,
                               .brows = 1.5f,
                               .eyesOpen = .9f});
  const HatStyle hat{.felt = kBlack * 1.15f,
                     .band = kRed,
                     .brim = .18f,
                     .curl = 3,
                     .ragged = .005f,
                     .height = .12f,
                     .tilt = {-2, 0, -3}};
  const Rgb shirt = Hex(0x9a9a9c);
  const Weave hoops{0, .5f};
  // The two belts cross on the chest. The second is lifted .008 more than the first, so it passes
  // over it; at the same lift their surfaces would cut into each other where they meet.
  return Joined(
      {head.With({head.Hair(Haircut::UnderHat), head.Mask(kScarlet * .9f), Hat(detail, hat)}),
       figure.Shirt(shirt, kSkin, hoops),
       figure.Arms({.cut = Sleeves::Rolled,
                    .cloth = shirt * .55f,
                    .cuff = shirt,
                    .skin = kSkin,
                    .glove = kInk * 1.3f}),
       ShoulderBelt(figure, Right, kLeather, kOnShirt, kBrass),
       ShoulderBelt(figure, Left, kLeather * .85f, kOnShirt + .008f, kBrass),
       figure.Trousers({Hex(0x4e3f38), kInk * 1.2f, kLeather, .38f, kIron}),
       GunBelt(figure, {kDarkLeather, kSteel})});
}

// The order is the order of the colours in each CoatFiles list in Townsmen. For npc_farmer_01,
// entry 2 is kStraw for the hat and entry 3 is kBrownHair for the hair. To add or move a dye,
// change all three lists with it.
enum FarmerDye { ShirtDye, OverallsDye, HatDye, HairDye, KerchiefDye };

// One model serves several farmers. Parts that differ between them use Dye in place of a fixed
// colour, while the skin, boots, belt and braces' cut are the same for all.
Shape Farmer(Detail detail) {
  const Figure figure(detail, {.waist = 1.12f, .hips = 1.04f, .belly = .035f});
  const Portrait head(detail, {.skin = kRuddy,
                               .hair = Dye(HairDye),
                               .jaw = 1.05f,
                               .cheeks = 1.05f,
                               .nose = 1.2f,
                               .ears = 1.15f,
                               .frown = .3f,
                               .brows = 1.3f,
                               .age = .6f});
  // The band takes the same dye as the kerchief round the neck, so the two always match, whichever
  // coat is worn.
  const HatStyle hat{.felt = Dye(HatDye),
                     .band = Dye(KerchiefDye),
                     .brim = .215f,
                     .curl = 0,
                     .dip = 0,
                     .dish = -.028f,
                     .ragged = .01f,
                     .height = .115f,
                     .top = .072f,
                     .dome = .02f,
                     .crease = 0,
                     .pinch = 0,
                     .bandHeight = .02f,
                     .tilt = {-12, 0, 0}};
  const Rgb shirt = Dye(ShirtDye), overalls = Dye(OverallsDye);
  const Weave check{.2f, .2f};
  // The overalls are put together from a bib, a waistband, braces, a pocket and trousers, and each
  // takes the overalls dye or a darker shade of it, so a new coat recolours them as one. The bib
  // and the waistband both start from kWaistline, which leaves no shirt showing between them. The
  // straw has the same colour for stem and tip, unlike the gambler's cigar with its grey end.
  return Joined(
      {head.With({head.Hair(Haircut::UnderHat), head.Beard(0, 84, .02f),
                  head.InMouth(.13f, .002f, kStraw, kStraw), Hat(detail, hat)}),
       figure.Shirt(shirt, kRuddy, check), Collar(figure, Dye(KerchiefDye), .035f, 0),
       figure.Arms({.cut = Sleeves::Rolled,
                    .cloth = shirt,
                    .cuff = shirt * .8f,
                    .skin = kRuddy,
                    .weave = check}),
       Apron(figure, overalls, 1.36f, kWaistline),
       Waistband(figure, overalls, kWaistline, 1.15f, .008f),
       Braces(figure, overalls * .85f, 1.15f),
       detail(figure.Pinned(Box({.1f, .08f, .008f}, overalls * .8f), 1.26f, 0, .014f), Shape()),
       figure.Trousers({.cloth = overalls, .boot = kBootBrown, .bootTop = .13f, .heel = .4f}),
       GunBelt(figure, {kLeather, kIron, 1, false})});
}

}  // namespace

// The names are those under which the models are baked, and the hammer is an element of its own,
// not part of the blacksmith. The farmer alone has a third value, the path of the coat he wears at
// first, and it must equal the path of one of the CoatFiles below.
Files Townsmen() {
  std::vector<Element> elements = {{"npc_groom", Groom},
                                   {"npc_shopowner", Shopowner},
                                   {"npc_sheriff", Sheriff},
                                   {"npc_blacksmith", Blacksmith},
                                   {"npc_01blacksmithtool01", SmithsHammer},
                                   {"npc_villager_01", Merchant},
                                   {"npc_villager_02", Prospector},
                                   {"npc_liar", Liar},
                                   {"npc_dandy", Dandy},
                                   {"npc_gambler", Gambler},
                                   {"npc_bountyhunter", BountyHunter},
                                   {"npc_robber", Robber},
                                   {"npc_farmer", Farmer, "Farmer/npc_farmer_01"}};
  // Dusty is laid over each finished shape here, so the recipes above use clean colours and a new
  // entry is dusted without asking. This has to come before ElementBundles takes the list.
  for (Element& element : elements) {
    // The capture copies the old recipe before the assignment replaces it. Capturing element by
    // reference instead would make the new recipe call itself without end.
    element.recipe = [clean = element.recipe](Detail detail) { return Dusty(clean(detail)); };
  }
  Files files = ElementBundles(NpcSkeleton(), elements);
  // Five colours in the order of FarmerDye: shirt, overalls, hat, hair and kerchief.
  files.merge(CoatFiles("Farmer/npc_farmer_01",
                        {Hex(0xd05545), Hex(0x4d6d98), kStraw, kBrownHair, kLinen}));
  // This coat and the next have no element of their own: they are other colourings for the one
  // npc_farmer model. A further farmer needs just another path and five more colours.
  files.merge(CoatFiles("Farmer/npc_farmer_02",
                        {Hex(0xeee4c8), Hex(0x7d5836), kCharcoal, kWhiteHair, kTeal}));
  files.merge(
      CoatFiles("Farmer/npc_farmer_03", {Hex(0xe6b648), Hex(0x4f6c48), kTan, kGinger, kScarlet}));
  return files;
}

}  // namespace dw::baker::people
