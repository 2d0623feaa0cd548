/*
 * Models the saloon's serving side and sets it out along the south wall: the counter, the mirrored
 * and shelved wall behind it, casks, stores and stools. The pieces are modelled about their own
 * origins with their fronts toward -Z. BuildCounter, the one function visible outside, turns them
 * to face the room and posts the owner and the drinker on either side of the counter. Small
 * builders return shapes that the larger ones merge into a piece. The scatter comes from dice with
 * fixed seeds, so it depends on the order of the rolls.
 */
#include "baker/places/bar/furniture.h"
#include "baker/places/bar/site.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::bar {
namespace {

using namespace palette;

constexpr float kLength = 7, kTop = 1.08f, kMiddleX = 4.1f, kCounterZ = -1.85f;
constexpr float kBackDepth = .42f;

// A run of raised panels between pilasters, facing -Z.
Shape Panelling(int count) {
  // There is one pilaster more than there are panels, so the last pass adds no panel. With a count
  // of 7 the pitch is 1: pilasters stand from -3.5 to 3.5, and panels .7 wide lie midway between
  // them.
  const float pitch = kLength / count;
  Shape run;
  for (int i = 0; i <= count; ++i) {
    const float x = i * pitch - kLength / 2;
    run += Block({.12f, kTop - .06f, .1f}, kWalnut).At(kX * x);
    if (i < count)
      run += Box({pitch - .3f, .6f, .06f}, kMahogany * 1.3f, .025f).At({x + pitch / 2, .6f, 0});
  }
  return run;
}

Shape Till() {
  Shape till =
      Extrude({{-.2f, 0}, {.2f, 0}, {.2f, .12f}, {.05f, .32f}, {-.2f, .34f}}, .42f, kBrass);
  till += Box({.04f, .12f, .26f}, kIvory).At({-.1f, .4f, 0});
  // Two rows of five keys climb the sloping front, and the integer division i / 5 yields the row.
  // Key 7 is in row 1, at x = .11, y = .26, z = 0.
  for (int i = 0; i < 10; ++i)
    till +=
        Box(Vec3(.035f), kIvory).At({.17f - i / 5 * .06f, .18f + i / 5 * .08f, (i % 5 - 2) * .07f});
  return till;
}

Piece Counter() {
  constexpr float kDepth = .56f, kRail = -kDepth / 2 - .2f;
  Piece counter{.solid = Tessellated(Block({kLength, kTop - .06f, kDepth}, kMahogany), 1),
                .collision = Block({kLength, kTop, kDepth})};
  counter.solid += Panelling(7).At(kZ * -kDepth / 2.f);
  // The slab is .08 thick and centred .04 below kTop, so its upper face lies at kTop, where the
  // till and the drinks stand, and its underside sinks .02 into the body.
  counter.solid +=
      Tessellated(Box({kLength + .24f, .08f, kDepth + .22f}, kMahogany * 1.35f, .025f), 1.2f)
          .At(kY * (kTop - .04f));
  counter.solid += Tube({{-kLength / 2, .2f, kRail}, {0, .2f, kRail}, {kLength / 2, .2f, kRail}},
                        .028f, 5, kBrass);
  for (const float x : {-3.4f, -1.f, 1.f, 3.4f})
    counter.solid += Beam({x, .2f, kRail}, {x, .1f, -kDepth / 2}, .03f, kBrass);
  counter.solid += Till().Placed({-2.7f, kTop, .05f}, -90);
  Dice dice{3};
  for (const float x : {-1.9f, -1.65f, -.9f, 1.1f, 1.3f, 2.1f, 2.9f, 3.1f}) {
    // A pass takes three rolls whichever drink comes up, since Bottle rolls dice of its own. Its
    // seed is x * 10 cut to an integer: -1.65 gives -16.
    const float kind = dice(0, 3);
    const Shape drink = kind < 1 ? Bottle(x * 10) : kind < 2 ? BeerMug() : Tumbler();
    counter.solid += drink.Placed({x, kTop, dice(-.25f, .15f)}, dice(0, 360));
  }
  for (const float x : {-3.2f, .2f}) counter.solid += Spittoon().At({x, 0, kRail - .2f});
  return counter;
}

// Scenery cannot reflect, so the glass is painted with streaks of sheen.
Piece Mirror(Vec2 size) {
  Shape glass = Panel(size, Hex(0x6d6258), Hex(0xa9b4b0));
  // A streak is an x offset and a width. In glass 1.45 high the shear shifts its ends by .33,
  // which brings the leftmost corner to -1.33, just inside the half width of 1.35.
  for (const Vec2& streak : {Vec2(-.85f, .3f), Vec2(-.5f, .08f), Vec2(.7f, .18f)}) {
    glass += Panel({streak.y, size.y}, Hex(0x80786c), Hex(0xc6cfc8)).Warped([&](Vec3 p) {
      return p + Vec3(streak.x + p.y * .45f, 0, -.004f);
    });
  }
  Piece mirror{
      .solid = Glowing(glass, .45f),
      .lettering =
          Lettering("FINE WHISKEY", {size.x * .75f, .3f}, kVelvet * .7f).At({0, .42f, -.02f})};
  mirror.solid += Frame(size, .1f, kGilt);
  return mirror;
}

Shape BottleRow(float from, float to, int seed) {
  Dice dice{seed};
  Shape row;
  // The gap to the next bottle is rolled anew each time. No bottle is centred at or beyond `to`,
  // and a range with `from` >= `to` gives an empty row.
  for (float x = from; x < to; x += dice(.13f, .22f))
    row += Bottle(dice(0, 9999)).At({x, 0, dice(-.26f, -.18f)});
  return row;
}

Piece BackBar() {
  constexpr float kCornice = 3.05f, kBay = 1.55f, kEnd = kLength / 2;
  Piece back{.solid = Tessellated(Block({kLength, kTop, kBackDepth}, kMahogany), 1.2f)
                          .At(kZ * -kBackDepth / 2.f),
             .collision = Block({kLength, kCornice, kBackDepth}).At(kZ * -kBackDepth / 2.f)};
  back.solid += Panelling(8).At(kZ * -kBackDepth);
  back.solid +=
      Tessellated(Panel({kLength, kCornice}, kOak, kOak * .8f), .8f).At({0, kCornice / 2, -.07f});
  back.solid += Tessellated(Box({kLength + .4f, .28f, .6f}, kMahogany, .06f), 1.5f)
                    .At({0, kCornice + .1f, -.25f});
  back.solid += Beam({-kEnd, kCornice + .1f, -.55f}, {kEnd, kCornice + .1f, -.55f}, .05f, kGilt);
  back += Mirror({2.7f, 1.45f}).At({0, 2.2f, -.1f});
  back += Longhorns().Scaled(Vec3(.8f)).At({0, kCornice + .55f, -.5f});
  back.solid += BottleRow(-1.3f, -.5f, 20).At(kY * kTop);
  for (int i = 0; i < 6; ++i) back.solid += Tumbler().At({.5f + i * .13f, kTop, -.25f});

  const Shape column = Lathe(
      {{.1f, kTop}, {.06f, 1.3f}, {.09f, 1.7f}, {.055f, 2.8f}, {.11f, kCornice}}, 6, kMahogany);
  for (const int side : {-1, 1}) {
    // The shelves fill the bays from kBay to kEnd, so half is .975 and the right-hand bottles
    // start at 1.75 and stop short of 3.3. Shelf 0 is level with kTop; the spacing of .48 clears
    // the tallest bottle, .37.
    const float middle = side * (kBay + kEnd) / 2, half = (kEnd - kBay) / 2;
    for (const float x : {kBay, kEnd - .08f}) back.solid += column.At({side * x, 0, -.32f});
    for (int shelf = 0; shelf < 4; ++shelf) {
      const float y = kTop + shelf * .48f;
      back.solid += Box({half * 2, .04f, .3f}, kWalnut).At({middle, y - .015f, -.2f});
      back.solid +=
          BottleRow(middle - half + .2f, middle + half - .2f, shelf * 2 + side).At(kY * y);
    }
    back += Sconce().At({side * kBay, 2.45f, -.38f});
    back.lamps.push_back({{middle, 2, -1.3f}, 3.5f, .5f});
  }
  return back;
}

// Casks on their sides, tapped.
Piece KegRack() {
  Piece keg = props::Barrel().Turned({-90, 0, 0}).At({0, .36f, .46f});
  keg.solid += Tube({{0, .22f, -.42f}, {0, .22f, -.56f}, {0, .14f, -.58f}}, .022f, 4, kBrass);
  // Cleared before the keg is copied three times, so that the rack's single block stands for all
  // of them.
  keg.collision = {};
  Piece rack{.collision = Block({1.5f, 1.3f, 1})};
  for (const Vec2& at : {Vec2(-.36f, 0), Vec2(.36f, 0), Vec2(0, .6f)}) rack += keg.At({at, 0});
  return rack;
}

}  // namespace

void BuildCounter(Layout& layout) {
  layout.Place(Counter(), {kMiddleX, kCounterZ}, kOnSouth);
  layout.Place(BackBar(), {kMiddleX, kSouth}, kOnSouth);
  layout.Place(KegRack(), {9.9f, kSouth + .55f}, kOnSouth);
  layout.Place(props::Stores(3), {12, kSouth + .7f}, kOnSouth);
  // Stools stand on the room's side, kCounterZ + .85, and leave the stretch round x = 6.2 free for
  // the drinker's marker below.
  for (const float x : {1.4f, 2.3f, 7.2f}) layout.Place(Stool(), {x, kCounterZ + .85f}, x * 40);

  // The owner stands close behind the counter, so that he can be spoken to across it.
  markers::Post(layout, ScenePosType::Bar_BarOwner, {{3.7f, kCounterZ - .72f}, 0}, 2);
  markers::Post(layout, ScenePosType::Bar_BarDrink, {{6.2f, kCounterZ + .85f}, -25}, 1.9f);
}

}  // namespace dw::baker::bar
