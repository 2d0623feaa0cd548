/*
 * Builds the horse's saddlery and bridle as meshes. Sheets and head straps are laid on the lofts
 * of barrel and skull, so they follow a change in those rings, while the saddle, bags and stirrups
 * stand at fixed coordinates and have to be moved by hand. Paired parts are modelled on the right
 * side alone and doubled at the end.
 */
#include "baker/cast/horse/coats.h"
#include "baker/cast/horse/model.h"
#include "baker/kit/palette.h"

namespace dw::baker::horse {
namespace {

// Something laid over the back.
struct Sheet {
  float back, front;  // z
  float spread;       // degrees down each side
  float lift;
  Rgb colour;
  float rounding = 0;  // of its corners
};

Shape Draped(const Rings& barrel, const Sheet& sheet, int columns, int rows) {
  auto point = [&](float u, float v) {
    // Rounding shortens the sheet towards its side edges. With .25, the sixth power takes under
    // half a percent halfway down but a quarter at the edge, so a sheet from -.24 to .32 runs from
    // -.17 to .25 there.
    const float across = u * 2 - 1, shrink = 1 - sheet.rounding * std::pow(abs(across), 6.f);
    const float z = mix(sheet.back, sheet.front, .5f + (v - .5f) * shrink);
    Vertex vertex = OnLoft(barrel, kZ, z, 180 + across * sheet.spread, sheet.lift, sheet.colour);
    vertex.uv = BlanketUv(v, abs(across));
    return vertex;
  };
  return Surface(columns, rows, point).Smoothed(.8f);
}

Shape Concho(Vec3 position, float radius) {
  // A low six-sided cone, stood on its axis and then turned 75 degrees so that its point faces out
  // from the right flank, tilted slightly up.
  return Lathe({{radius, 0}, {0, radius * .6f}}, 6, kFittings).Turned({0, 0, -75}).At(position);
}

// The fender hangs from the seat to a stirrup that lies under the ball of a seated rider's foot.
Shape Stirrup() {
  // Points shared with the rider or the skeleton are divided by kBuild to bring them into the
  // units of the plain coordinates used here.
  const Vec3 tread = (kRiderAnkle + Vec3(.025f, -.085f, .1f)) / kBuild;
  const Vec3 top = tread + Vec3(-.01f, .15f, -.01f);
  Shape shape = Loft({{top, {.008f, .028f}, kSaddle},
                      {{.335f, 1.2f, .15f}, {.012f, .085f}, kSaddle},
                      {{.29f, 1.35f, .12f}, {.012f, .095f}, kSaddle},
                      {{.17f, 1.5f, .1f}, {.012f, .06f}, kSaddle}},
                     4, kY);
  // The tube ends at the point it starts from, which closes the stirrup into a loop.
  return shape += Tube({top, tread + Vec3(.062f, .07f, 0), tread + kX * .058f, tread - kX * .058f,
                        tread + Vec3(-.062f, .07f, 0), top},
                       .013f, 4, kFittings);
}

Shape SaddleBag(Detail detail) {
  Shape bag = Box({.1f, .25f, .25f}, kSaddle, detail(.03f, 0.f));
  if (detail.near) {
    // The flap stands out past the bag: its face is at .059 against .05, its top at .135 against
    // .125.
    bag += Box({.11f, .11f, .262f}, kSaddle * .75f, .02f).At({.004f, .08f, 0});
    bag += Concho({.058f, .045f, 0}, .024f);
  }
  return bag.Turned({0, 0, 14}).At({.325f, 1.33f, -.4f});
}

Shape BreastCollar() {
  constexpr Vec2 kStrap{.022f, .022f};
  // The last ring lies on x = 0, where it meets its mirror image. Moving it sideways would open a
  // gap in front.
  return Loft({{{.2f, 1.45f, .28f}, kStrap, kSaddle, Body},
               {{.24f, 1.35f, .5f}, kStrap, kSaddle, Chest},
               {{.24f, 1.3f, .62f}, kStrap, kSaddle, Chest},
               {{.2f, 1.26f, .72f}, kStrap, kSaddle, Chest},
               {{.115f, 1.2f, .815f}, kStrap, kSaddle, Chest},
               {{0, 1.16f, .842f}, kStrap, kSaddle, Chest}},
              4);
}

// From the bit to the horn, by way of a bone that the clips keep clear of the neck.
Shape Rein() {
  const Skeleton& skeleton = HorseSkeleton();
  const Vec3 bit = skeleton[BitR].pivot / kBuild, slack = skeleton[ReinR].pivot / kBuild;
  constexpr Vec2 kThickness{.009f, .011f};
  // The ends follow the head and the body, and the middle stretch follows ReinR alone, so posing
  // that bone shapes the slack.
  return Loft({{bit, kThickness, kStraps, Head},
               {slack + Vec3(-.015f, -.02f, .17f), kThickness, kStraps, ReinR},
               {slack + Vec3(0, .025f, -.17f), kThickness, kStraps, ReinR},
               {kHorn / kBuild, kThickness, kStraps, Body}},
              4);
}

Shape SeatAndBedroll(Detail detail) {
  Shape shape = Loft({{{0, 1.63f, -.24f}, {.12f, .035f}, kSaddle * .7f},
                      {{0, 1.55f, -.18f}, {.17f, .09f}, kSaddle},
                      {{0, 1.49f, -.06f}, {.17f, .07f}, kSaddle},
                      {{0, 1.5f, .14f}, {.14f, .065f}, kSaddle},
                      {{0, 1.57f, .27f}, {.15f, .1f}, kSaddle},
                      {{0, 1.58f, .33f}, {.08f, .05f}, kSaddle}},
                     detail(10, 4), kZ)
                    .Smoothed(.6f);
  return shape += Tube({{-.3f, 1.55f, -.37f},
                        {-.12f, 1.61f, -.37f},
                        {.12f, 1.61f, -.37f},
                        {.3f, 1.55f, -.37f}},
                       .085f, detail(8, 6), kBedroll)
                      .Smoothed(.4f);
}

}  // namespace

Shape Saddlery(const Rings& barrel, Detail detail) {
  Shape tack =
      Draped(barrel, {-.3f, .38f, 96, detail(.018f, .03f), kPainted}, detail(12, 6), detail(4, 2));
  tack += SeatAndBedroll(detail);
  tack += SaddleBag(detail).Mirrored();
  // Without near detail, the blanket, seat, bedroll and bags are the whole of it.
  if (!detail.near) return tack;

  // The blanket is lifted by .018 or .03, so .036 keeps this skirt above it.
  tack += Draped(barrel, {-.24f, .32f, 56, .036f, kSaddle * .8f, .25f}, 12, 4);
  // A spread of 180 degrees each way makes the sheet meet itself under the belly as a girth.
  tack += Draped(barrel, {.17f, .25f, 180, .01f, palette::kCream * .8f}, 16, 1);
  tack += Lathe({{.024f, -.1f}, {.016f, -.03f}, {.038f, -.015f}, {.03f, 0}}, 6, kStraps)
              .At(kHorn / kBuild);
  Shape right = Stirrup();
  // These ends lie on the bedroll's own line, and the radius is .007 more than the roll's, so the
  // strap wraps it.
  right += Tube({{.14f, 1.604f, -.37f}, {.17f, 1.595f, -.37f}}, .092f, 8, kStraps);
  right += Concho({.147f, 1.58f, .27f}, .026f);
  right += Concho({.168f, 1.56f, -.17f}, .026f);
  right += BreastCollar();
  right += Rein();
  // This half has points bound to ReinR, a bone of one side, so the skeleton does the doubling.
  return tack += HorseSkeleton().BothSides(right);
}

Shape Bridle(const Rings& skull) {
  auto on = [&](float z, float degrees) {
    return OnLoft(skull, kZ, z, degrees, .004f, {}).position;
  };
  Shape right = Tube({on(.04f, 120), on(.14f, 98), on(.25f, 92), on(.35f, 88), on(.5f, 76)}, .012f,
                     4, kStraps);
  right += Concho(on(.5f, 74) + kX * .008f, .026f);
  right += Concho(on(.07f, 114) + kX * .008f, .018f);
  Shape bridle = right.Mirrored();
  for (const float z : {.06f, .41f}) {
    bridle += Surface(12, 1, [&](float u, float v) {
      return OnLoft(skull, kZ, z + v * .028f, u * 360, .007f, kStraps);
    });
  }
  return bridle;
}

}  // namespace dw::baker::horse
