// The dancers of the saloon and the women of the town. They are modelled on a man's pivots, and
// then scaled to their own skeleton.
#include "baker/cast/people/wardrobe.h"

namespace dw::baker::people {
namespace {

using namespace biped;
using namespace palette;

// Shared by the two saloon dancers, so a change here alters both. Homesteader and Matron give
// their own builds.
constexpr Build kSlender{.chest = .86f, .waist = .76f, .hips = 1.02f, .limbs = .8f, .bust = .045f};
constexpr Rgb kLace = Hex(0xf4eee2);

// The common starting face for all four women. Stubble and age stay at 0, and setting lips also
// brings the lashes and rouge. A recipe that wants another look changes the returned Face before
// it builds its Portrait, because Portrait keeps its own Face and does not see later changes.
Face Womanly(Rgb skin, Rgb hair, Rgb eyes, Rgb lips) {
  return {.skin = skin,
          .hair = hair,
          .eyes = eyes,
          .jaw = .86f,
          .cheeks = 1,
          .chin = -.003f,
          .nose = .64f,
          .ears = .8f,
          .frown = .1f,
          .brows = .5f,
          .eyesOpen = 1.3f,
          .smile = .45f,
          .lips = lips};
}

// The head keeps its roundness while the body is narrowed.
Shape Lady(const Shape& head, std::initializer_list<Shape> body) {
  // The head is first scaled by .97 / kLadyScale and the whole figure then by kLadyScale, so the
  // two cancel and the head ends at .97 of a man's, whatever kLadyScale holds. The body gets
  // kLadyScale alone.
  constexpr float kHeadSize = .97f;
  // Scaling works about the origin, so the head is moved until this point lies there, scaled, and
  // moved back. Without that its base would slide away from the body's neck.
  const Vec3 neck(0, 1.56f, 0);
  return Joined({head.At(-neck).Scaled(kHeadSize / kLadyScale).At(neck), Joined(body)})
      .Scaled(kLadyScale);
}

// The integer i / 2 puts two ribbons at each height, and the parity of i tilts them opposite ways,
// so each pair makes a cross. With 8 ribbons the crosses sit at 1.15, 1.195, 1.24 and 1.285. When
// detail picks 0 the loop does not run and the empty Shape adds nothing.
Shape Lacing(const Figure& figure, Rgb ribbon) {
  Shape lacing;
  for (int i = 0; i < figure.detail(8, 0); ++i)
    lacing += figure.Pinned(Box({.055f, .006f, .004f}, ribbon).Turned({0, 0, i % 2 ? 32 : -32}),
                            1.15f + .045f * (i / 2), 0, .004f);
  return lacing;
}

Shape Choker(Detail detail, Rgb ribbon, Rgb jewel) {
  if (!detail.near) return {};
  return Joined({Lathe({{.052f, 1.545f}, {.05f, 1.561f}}, 10, ribbon)
                     .Scaled({1, 1, 1.02f})
                     .At(kZ * -.002f)
                     .Smoothed(.6f),
                 Ellipsoid({.01f, .013f, .007f}, 4, jewel).At({0, 1.543f, .055f})})
      .Bound(Neck);
}

Shape CancanDancer(Detail detail) {
  const Figure figure(detail, kSlender);
  const Rgb skin = Hex(0xdca47e), red = Hex(0xc0243a);
  Face face = Womanly(skin, kBlackHair, kGreenEyes, Hex(0xb81c30));
  face.frown = .7f;
  face.eyesOpen = 1.1f;
  const Portrait head(detail, face);
  // Built round its own origin and then set on the side of the head, so the pieces move together
  // if the placing below changes.
  const Shape plume = Joined({Feather(detail, .24f, red, red * 1.25f),
                              Feather(detail, .19f, kBlack, kBlack).Turned({0, 0, -28}),
                              Flower(detail, .03f, kGold).Turned({0, 50, 0})});
  // The black overskirt runs from bearing 40 round the back to 320. Bearing 0 is the front, so 80
  // degrees stay open there and the red skirt shows through.
  return Lady(
      head.With({head.Hair(Haircut::Swept), head.Bun({0, 1.825f, -.055f}, .062f),
                 head.Earrings(kGold), plume.At({.075f, 1.785f, .03f})}),
      {figure.Shirt(red, skin, {}, 1.4f), Waistband(figure, kBlack, 1.385f, 1.412f, .008f),
       Waistband(figure, kBlack, 1.085f, 1.13f, .012f), Lacing(figure, kBlack),
       Choker(detail, kBlack, red), figure.Arms({Sleeves::Bare, {}, {}, skin, kBlack, 1.24f}),
       Skirts(figure, {red, kBlack, .66f, .24f, .34f, .06f}),
       Skirts(figure, {kBlack * 1.3f, kGold, .93f, .7f, .31f, .09f, 40, 320}),
       figure.Stockings(Hex(0x4a3640), red * .7f, .8f)});
}

Shape SaloonGirl(Detail detail) {
  const Figure figure(detail, kSlender);
  const Rgb blue = Hex(0x2f96a4), pink = Hex(0xf08aa8);
  Face face = Womanly(kFair, Hex(0xecc468), kBlueEyes, Hex(0xdc5468));
  face.frown = -.5f;
  face.eyesOpen = 1.3f;
  const Portrait head(detail, face);
  const Shape spray = Joined({Feather(detail, .2f, pink, kLace).Turned({-20, 0, 20}),
                              Flower(detail, .036f, pink).Turned({0, -55, 0})});
  // The bow is pinned at bearing 180, the middle of the back, and its height of 1.11 falls within
  // the pink waistband, which spans 1.085 to 1.14. Move the two together.
  return Lady(
      head.With({head.Hair(Haircut::Swept), head.Ringlets(), head.Earrings(kLace),
                 spray.At({-.078f, 1.775f, .035f})}),
      {figure.Shirt(blue, kFair, {}, 1.41f), Waistband(figure, kLace, 1.39f, 1.425f, .01f),
       Waistband(figure, pink, 1.085f, 1.14f, .012f),
       figure.Pinned(Bow(.26f, pink), 1.11f, 180, .05f), Lacing(figure, kLace),
       Choker(detail, pink, kLace), figure.Arms({Sleeves::Puffed, kLace, pink, kFair, kLace}),
       Skirts(figure, {kLace, pink, .46f, .36f, .37f}),
       Skirts(figure, {blue, blue * .6f, .8f, .46f, .385f, .05f}),
       figure.Stockings(kFair * .8f, blue * .5f, .8f)});
}

Shape Homesteader(Detail detail) {
  const Figure figure(detail, {.chest = .88f, .waist = .84f, .limbs = .84f, .bust = .035f});
  const Portrait head(detail, Womanly(kFair * .97f, Hex(0x8c4624), kGreenEyes, Hex(0xc47668)));
  const Rgb calico = Hex(0x6d86c0);
  // The second skirt is the lower half of the apron: it covers only bearings -45 to 45, over the
  // full calico one.
  return Lady(
      head.With({head.Hair(Haircut::Swept), head.Freckles(),
                 Bonnet(detail, Hex(0xf0dc9c), calico * .8f)}),
      {figure.Shirt(calico, kFair), Collar(figure, kLace, .03f, 8),
       figure.Arms({Sleeves::Long, calico, kLace, kFair}), Apron(figure, kLace, 1.37f, kWaistline),
       Braces(figure, kLace, 1.085f), Waistband(figure, kLace, 1.085f, 1.13f, .016f),
       figure.Pinned(Bow(.18f, kLace), 1.11f, 180, .035f),
       Skirts(figure, {calico, calico * .7f, .1f, .1f, .38f}),
       Skirts(figure, {kLace, kLace * .9f, .36f, .36f, .385f, 0, -45, 45}),
       figure.Stockings(kLace, kBootBrown, .4f)});
}

Shape Matron(Detail detail) {
  const Figure figure(detail,
                      {.chest = .95f, .waist = 1, .hips = 1.05f, .limbs = .92f, .bust = .05f});
  Face face = Womanly(Hex(0xe0b094), kGreyHair * 1.25f, kBlueEyes, Hex(0xa85a60));
  face.jaw = .95f;
  face.cheeks = 1.07f;
  face.nose = .9f;
  face.eyesOpen = 1;
  face.smile = -.3f;
  face.age = .7f;
  const Portrait head(detail, face);
  const Rgb plum = Hex(0x6e3560), shawl = Hex(0xd6b878);
  Shape posy = Feather(detail, .18f, kLace, kLace).Turned({-25, 0, 0}).At({-.09f, .02f, 0});
  // Each flower is pushed .1 out from the hat's axis and then turned about it, which spreads the
  // three along an arc at -60, -26 and 8 degrees. The order matters: turning before the push would
  // leave them all in one place.
  for (int i = 0; i < 3; ++i)
    posy += Flower(detail, .032f, i == 1 ? kLace : Hex(0xe87890))
                .Turned({-35, 0, 0})
                .At({0, .025f, .1f})
                .Turned({0, -60 + 34.f * i, 0});
  const HatStyle hat{.felt = plum * .75f,
                     .band = shawl,
                     .brim = .2f,
                     .curl = -.3f,
                     .dip = -.4f,
                     .height = .075f,
                     .top = .088f,
                     .crease = 0,
                     .pinch = 0,
                     .trim = shawl,
                     .tilt = {-6, 0, -7}};
  // The hat is widened about the upright axis through the model's origin, with y left at 1, since
  // scaling y would also shift it up or down from the ground. Its small rise comes from At alone.
  return Lady(head.With({head.Hair(Haircut::Swept), head.Bun({0, 1.68f, -.125f}, .052f),
                         head.Spectacles(kSilver), head.Earrings(kLace),
                         Hat(detail, hat, posy).Scaled({1.06f, 1, 1.04f}).At(kY * .022f)}),
              {figure.Shirt(plum, face.skin), Collar(figure, kLace, .045f, 0),
               Cape(figure, {kLace, shawl, shawl}, 1.14f, 5).Scaled({.95f, 1, .96f}),
               figure.Arms({Sleeves::Long, plum, kLace, face.skin, kBlack}),
               Skirts(figure, {plum, kBlack, .08f, .06f, .36f, .1f}),
               Skirts(figure, {plum * .72f, shawl, .78f, .5f, .345f, .12f}),
               figure.Stockings(kBlack, kInk, .4f)});
}

}  // namespace

// Each recipe ends in Lady, which brings a shape modelled on a man's pivots to the proportions of
// LadySkeleton. A new entry that skips Lady would not fit these joints.
Files Ladies() {
  return ElementBundles(LadySkeleton(), {{"lady_pro_01", CancanDancer},
                                         {"lady_pro_02", SaloonGirl},
                                         {"lady_bid_01", Homesteader},
                                         {"lady_bid_02", Matron}});
}

}  // namespace dw::baker::people
