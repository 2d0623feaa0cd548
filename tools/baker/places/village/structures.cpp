/*
 * Builds the structures of the village as Piece values, joined from plain solids with += and set
 * in place by At, Turned, Placed and Mirrored. Small parts such as Post, Truck and BarnDoor go
 * into the larger models, which callers ask for by size or seed. What is seen is kept apart from
 * the collision and the barrier, so a part added to `solid` alone changes neither. Buildings have
 * their front towards -z, and town.cpp counts on that when it turns them to a lot. No state passes
 * from call to call: what varies comes from the arguments.
 */
#include "baker/places/village/structures.h"

#include "baker/scenery/buildings.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::village {
namespace {

using namespace palette;

constexpr Rgb kPost = kDarkWood * 1.35f, kBrick = Hex(0xa5654a), kStone = Hex(0xa39480);

// The beam starts .3 below the foot, so that no gap shows where the ground dips. The collision
// follows the height, but the barrier is 2 tall whatever the post is: the 1.9 posts of RanchGate
// get one of 2 as well.
Piece Post(Vec3 foot, float height, float thickness = .2f) {
  return {.solid = Beam(foot - kY * .3f, foot + kY * height, thickness, kPost),
          .collision = Column(thickness * .6f, height).At(foot),
          .barrier = Column(thickness * .6f, 2).At(foot)};
}

// A framed leaf with a cross brace, standing on y = 0.
Shape BarnDoor(Vec2 size, Rgb paint) {
  const float half = size.x / 2;
  Shape door = Block({size, .08f}, paint);
  // One diagonal and one stile are modelled on the right, and Mirrored pairs them. The depths
  // differ on purpose: .08 for the leaf, .19 for the rails and .2 for the stiles, so that no two
  // faces share a plane and flicker where they cross at the corners.
  door += Beam({-half, .1f, -.04f}, {half, size.y - .1f, -.04f}, .14f, kCream).Mirrored();
  door += Block({.14f, size.y, .2f}, kCream).At(kX * half).Mirrored();
  for (const float y : {0.f, size.y - .14f}) door += Block({size.x, .14f, .19f}, kCream).At(kY * y);
  return door;
}

Piece Anvil() {
  const std::vector<Vec2> outline = {{-.22f, 0},   {.22f, 0},     {.1f, .14f},  {.32f, .24f},
                                     {.32f, .34f}, {-.52f, .32f}, {-.2f, .22f}, {-.1f, .14f}};
  Piece anvil{.solid = Lathe({{.38f, 0}, {.32f, .55f}}, 8, kPost), .barrier = Column(.35f, 1)};
  // Raised by .55, the height of the block beneath, so that the two must change together.
  anvil.solid += Extrude(outline, .2f, kIron * 1.2f).At(kY * .55f);
  return anvil;
}

Piece Forge() {
  // The hearth is .9 high and the back wall adds 1 on top of it, which is why the hood below
  // starts at 1.9. A change to either height has to be carried on to the embers and the hood.
  Piece forge = Obstacle(Block({2, .9f, 1.4f}, kBrick));
  forge.solid += Glowing(Block({1.3f, .06f, .8f}, Hex(0xff7a28))).At({0, .9f, -.1f});
  forge += Obstacle(Block({2, 1, .3f}, kBrick * .6f).At({0, .9f, .55f}));
  forge.solid +=
      Lathe({{1.3f, 1.9f}, {.6f, 2.8f}, {.55f, 6}, {.68f, 6.05f}, {.68f, 6.3f}}, 4, kBrick)
          .Mottled(.05f);
  forge.lamps.push_back({{0, 1.4f, -.8f}, 5});
  return forge;
}

// Upright planks from x = 0, snapped off at heights that run between the two given.
Piece BrokenWall(float length, float firstHeight, float lastHeight, int seed) {
  constexpr float kPlank = .33f;
  Dice dice{seed};
  Piece wall;
  // Rounded to whole planks, which then share the length evenly: 1.3 / .33 gives 4 planks at a
  // pitch of .325. The factor .95 below leaves a twentieth of the pitch open as a gap.
  const int count = std::round(length / kPlank);
  for (int i = 0; i < count; ++i) {
    const float left = length * i / count, right = length * (i + .95f) / count;
    // The height is taken at the plank's middle. From 2.6 down to 1.3 over 4 planks, the first
    // gets 2.44 before the dice bring it to between 2.1 and 2.68.
    const float top = mix(firstHeight, lastHeight, (i + .5f) / count) * dice(.86f, 1.1f);
    // Squaring the draw keeps most planks near the timber colour: a draw of .5 goes just .2 of the
    // way to cream, and the palest goes .8.
    const Rgb tint =
        mix(kTimber * 1.15f, kCream, std::pow(dice(0, 1), 2.f) * .8f) * dice(.85f, 1.05f);
    wall.solid += Extrude(
        {{left, -.3f}, {right, -.3f}, {right, top + dice(-.15f, .1f)}, {left, top}}, .07f, tint);
  }
  // The upper rail hangs at .8 of the lower end's height, so that it does not stick out over the
  // broken planks: ends of 1 and .95 put it at .76.
  const float lower = std::min(firstHeight, lastHeight);
  for (const float y : {.35f, lower * .8f})
    wall.solid += Beam({0, y, .08f}, {length, y + dice(-.06f, .06f), .08f}, .11f, kPost);
  // The collision follows the straight line between the two heights and leaves out the ragged
  // tops. The barrier is 1.2 high even where the planks are lower.
  wall.collision = Extrude({{0, 0}, {length, 0}, {length, lastHeight}, {0, firstHeight}}, .16f, {});
  wall.barrier = Slab({}, kX * length, 1.2f, .2f);
  return wall;
}

Piece RoofRemains() {
  Piece roof;
  for (const float x : {2.f, 3.7f, 5.4f}) {
    roof.solid += Beam({x, 3.1f, 4.2f}, {x, 5.2f, 0}, .17f, kPost);
    // The rafter at x = 2 is broken off, but on the same slope as the others: they fall 2.1 over
    // 4.2, so at 1.8 from the ridge it ends at 5.2 - .9 = 4.3.
    roof.solid += Beam({x, 5.2f, 0}, {x, x < 3 ? 4.3f : 3.1f, x < 3 ? -1.8f : -4.2f}, .17f, kPost);
  }
  roof.solid += Beam({5.8f, 5.2f, 0}, {.4f, 5.15f, 0}, .2f, kPost);
  roof.solid += Beam({.3f, 3.2f, 4}, {-2.2f, .1f, 2.9f}, .2f, kPost);
  const Rgb shingles = Hex(0x7a5c4a);
  roof += buildings::Boards(2.4f, .4f, {0, 3.5f, -3.6f}, {0, 5.3f, 0}, shingles, 2).At(kX * 4.6f);
  return roof += buildings::Boards(3.6f, .4f, {0, 3.1f, -4.4f}, {0, 4.7f, -1.2f}, shingles, 3)
                     .Placed(kX * 3.9f, 180);
}

// One axle with its two wheels. They stand at z = .75 either way, where Railway lays its rails,
// and their lowest point is at .25, which is the top of those rails (.12 + .13). Gauge and rail
// height must therefore change in both places.
Piece Truck(float x, float radius, Rgb colour) {
  const Shape wheel = Lathe({{radius, -.06f}, {radius, .06f}}, 10, colour).Turned({90, 0, 0});
  Shape axle = wheel.At({x, radius + .25f, -.75f});
  return {axle += wheel.At({x, radius + .25f, .75f})};
}

Piece Locomotive() {
  Shape body = Block({8.4f, .25f, 2.3f}, kRed).At({.2f, 1.15f, 0});
  body += Tube({{-3.6f, 2.1f, 0}, {1.6f, 2.1f, 0}}, .8f, 10, kGreen * .8f);
  for (const float x : {-2.6f, -1.1f, .4f})
    body += Tube({{x, 2.1f, 0}, {x + .12f, 2.1f, 0}}, .83f, 10, kBrass);
  body +=
      Lathe({{.26f, 2.8f}, {.26f, 3.5f}, {.72f, 4.4f}, {.5f, 4.75f}}, 8, kInk * 1.4f).At(kX * -3.f);
  body += Lathe({{.38f, 2.8f}, {.38f, 3.3f}, {.1f, 3.55f}}, 8, kBrass).At(kX * -.4f);
  body += Box(Vec3(.6f), kRed).At({-3.8f, 3.1f, 0});
  body += Block({2.5f, 2.5f, 2.3f}, kRed).At({2.8f, 1.4f, 0});
  // A single block runs through the cab and stands .02 proud of it on both flanks, which gives a
  // dark pane on either side.
  body += Block({1.4f, .85f, 2.34f}, kInk).At({2.8f, 2.7f, 0});
  body += Block({3.1f, .16f, 2.7f}, kIron).At({2.8f, 3.9f, 0});
  body += Extrude({{-5.5f, .35f}, {-4, .35f}, {-4, 1.3f}}, 2, kScarlet * .8f);
  Piece engine{body};
  for (const float x : {-3.3f, -2.2f}) engine += Truck(x, .42f, kIron);
  // The stretch along z moves these wheels from .75 out to 1.16. They reach up to 2.01, and would
  // otherwise vanish inside the cab and the running board, whose sides are at 1.15.
  for (const float x : {.3f, 2.4f}) engine += Truck(x, .88f, kScarlet * .75f).Scaled({1, 1, 1.55f});
  return engine;
}

Piece Boxcar(Rgb paint, int seed) {
  // The shed runs back from its front at z = 0. Turned by 90 degrees and started at x = -4.5, its
  // 9 m of depth lie centred along x, and its side wall at z = -1.3 takes the door.
  Piece car = buildings::Shed({.size = {2.6f, 9},
                               .eaves = 2.5f,
                               .rise = .3f,
                               .paint = paint,
                               .trim = kIron,
                               .windows = false},
                              seed)
                  .Placed({-4.5f, 1.4f, 0}, 90);
  car.solid += BarnDoor({1.9f, 2.2f}, paint * .7f).At({0, 1.5f, -1.33f});
  for (const float x : {-3.6f, -2.5f, 2.5f, 3.6f}) car += Truck(x, .42f, kIron);
  return car;
}

}  // namespace

Piece TownGate(float width) {
  const float half = width / 2;
  Piece gate{Tube({{-half - 1, 6.6f, 0}, {0, 6.7f, 0}, {half + 1, 6.62f, 0}}, .21f, 6, kPost)};
  // One side is built about its own post, for the right-hand end with its arms towards the road.
  // The left one is the same piece turned by 180 degrees, so what is added here appears at both
  // ends.
  Piece side = Obstacle(Lathe({{.85f, -.2f}, {.78f, .6f}, {.62f, 1.2f}}, 6, kStone).Mottled(.08f));
  side += Obstacle(Lathe({{.28f, 1}, {.26f, 3}, {.22f, 7.2f}}, 6, kPost));
  side.solid += Beam({0, 4.9f, 0}, {-1.7f, 6.6f, 0}, .17f, kPost);
  side += props::Lantern().At({-.55f, 3.2f, 0});
  side.solid += Beam({0, 3.8f, 0}, {-.7f, 3.8f, 0}, .06f, kInk);
  // Subtracting `half` cancels the shift that follows, so that the hangers end at x = 2.4 and -2.4
  // for any width, within the sign's 3 m either way. With a width of 10.5 it is -2.85 + 5.25 =
  // 2.4.
  side.solid += Beam({2.4f - half, 6.6f, 0}, {2.4f - half, 6, 0}, .05f, kInk);
  gate += side.At(kX * half);
  gate += side.Placed(kX * -half, 180);
  gate += props::CattleSkull().Scaled(Vec3(1.8f)).Turned({-55, 0, 0}).Placed({0, 7.1f, .1f}, 180);
  return gate += Signboard("DUSTWATER", {6, 1.05f}, kRed, kPost, kCream * 1.15f).At(kY * 5.55f);
}

Piece RanchGate(float width) {
  const float half = width / 2;
  // The right half of the gate. Its rails run from x = .1 to .1 short of the post, so the two
  // leaves leave a gap of .2 in the middle. The other half is turned, not mirrored, which puts its
  // brace on the opposite face.
  Piece leaf = Post(kX * half, 1.9f, .26f);
  for (const float y : {.35f, .75f, 1.15f})
    leaf.solid += Box({half - .2f, .14f, .05f}, kCream).At({half / 2, y, 0});
  leaf.solid += Beam({half, 1.7f, .05f}, {.2f, .35f, .05f}, .09f, kRed);
  leaf.solid += Block({.12f, 1.1f, .1f}, kRed).At({.12f, .2f, 0});
  Piece gate = leaf.Turned({0, 180, 0});
  return gate += leaf;
}

Piece Barn() {
  Piece barn = buildings::Shed({.size = {10, 12}, .eaves = 4.2f, .rise = 3.6f, .paint = kRed}, 21);
  barn.solid += Beam({5.4f, 4, -.1f}, {0, 7.9f, -.1f}, .24f, kCream).Mirrored();
  barn.solid += Panel({3.2f, 3.1f}, kInk * 1.5f, kInk).At({0, 1.55f, -.04f});
  // The leaves stand open: each covers x from 1.65 to 3.45, just beside the dark opening that ends
  // at 1.6. The rail above them reaches 3.7 and so carries them at both ends.
  barn.solid += BarnDoor({1.8f, 3.1f}, kRed * .75f).At({2.55f, 0, -.12f}).Mirrored();
  barn.solid += Box({7.4f, .14f, .2f}, kIron).At({0, 3.2f, -.12f});
  barn.solid += Panel({1.5f, 1.4f}, kInk * 1.5f, kInk).At({0, 5.6f, -.04f});
  barn.solid += Beam({0, 6.9f, 0}, {0, 6.9f, -1.4f}, .18f, kPost);
  barn.detail += Tube({{0, 6.9f, -1.25f}, {0, 5.3f, -1.25f}}, .02f, 3, kCream);
  // The loft opening is 1.4 high about 5.6, so its sill, on which the bale rests, is at 4.9.
  barn += props::HayBale().At({0, 4.9f, 0});
  barn += Signboard("LIVERY STABLE", {6, .85f}, kCream, kCream * .8f, kInk).At({0, 4, -.1f});
  barn +=
      buildings::Shed(
          {.size = {1.5f, 1.5f}, .eaves = 1.2f, .rise = .6f, .paint = kCream, .windows = false}, 2)
          .At({0, 7.7f, 4});
  // The height doubles as the source of the angle: bales on the ground stay square, and the
  // stacked one is turned by .55 * 30 = 16.5 degrees.
  for (const Vec3& at : {Vec3(4.4f, 0, -1), {4.3f, .55f, -.95f}, {-4.4f, 0, -.9f}})
    barn += props::HayBale().Placed(at, at.y * 30);
  return barn;
}

Piece Smithy() {
  constexpr float kHalf = 4, kOpenDepth = 4.2f;
  Piece smithy =
      buildings::Shed(
          {.size = {8, 5}, .eaves = 3.6f, .rise = 2, .paint = kGreyWood * .85f, .trim = kPost}, 31)
          .At(kZ * kOpenDepth);
  smithy += buildings::Boards(8.8f, .45f, {0, 3.2f, -.5f}, {0, 4.1f, kOpenDepth}, Hex(0x9a5f42), 4);
  // A level slab over the open front, 8 by 4.2. DressCanyonRoad marks a jump zone of the same
  // extent, so the two must change together.
  smithy.collision += Block({8, .2f, kOpenDepth}).At({0, 3.4f, kOpenDepth / 2});
  for (const float x : {-kHalf, kHalf}) {
    smithy += Post(kX * x, 3.2f, .24f);
    smithy.solid += Beam({x, 2.3f, 0}, {x * .77f, 3.15f, 0}, .12f, kPost);
  }
  smithy += Obstacle(Box({8.4f, .22f, .2f}, kPost).At(kY * 3.12f));
  smithy += Signboard("BLACKSMITH", {5.4f, .9f}, kInk, kPost, kBrass).At({.6f, 3.85f, -.2f});
  smithy += Forge().At({-2.7f, 0, 3.2f});
  smithy += buildings::Door(kPost, kPost).At({.6f, 0, kOpenDepth});
  smithy += Anvil().At({-1, 0, -1.5f});
  smithy += props::Barrel().At({-3.2f, 0, .4f});
  smithy += props::Woodpile(3).Placed({3.2f, 0, 2.4f}, 90);
  return smithy += props::Wheel(.7f).Turned({0, 90, 14}).At({2.3f, .68f, kOpenDepth - .25f});
}

Piece BrokenHouse() {
  // A run of wall from `from`, along +x at yaw 0, +z at -90, -x at 180 and -z at 90.
  struct Stretch {
    Vec2 from;
    float yaw, length, firstHeight, lastHeight;
  };
  // The runs go round the house from the front left corner, most starting where the last one
  // ended. Where they do not, there is an opening: 2.2 m for the door at the front (x from -1.8 to
  // .4), 2.6 m in the back wall and 3 m on the left. The two runs at x = 5.5 rise to 5.1 and fall
  // again as the gable under the ridge.
  const Stretch stretches[] = {
      {{-5.5f, -4}, 0, 1.3f, 2.6f, 1.3f},   {{-4.2f, -4}, 0, 2.4f, 1, .95f},
      {{.4f, -4}, 0, 1.3f, 3.1f, 3.1f},     {{1.7f, -4}, 0, 2, 1, 1},
      {{3.7f, -4}, 0, 1.8f, 3.1f, 3.2f},    {{5.5f, -4}, -90, 4, 3.2f, 5.1f},
      {{5.5f, 0}, -90, 4, 5.1f, 3.2f},      {{5.5f, 4}, 180, 5.5f, 3.2f, 3},
      {{-2.6f, 4}, 180, 2.9f, 1.2f, 2.8f},  {{-5.5f, 4}, 90, 2.6f, 2.8f, 1.1f},
      {{-5.5f, -1.6f}, 90, 2.4f, .9f, 2.6f}};
  Piece house = RoofRemains();
  // The seed is the place in the list, so a run put in the middle changes the look of those after
  // it.
  int seed = 0;
  for (const Stretch& s : stretches) {
    house += BrokenWall(s.length, s.firstHeight, s.lastHeight, ++seed)
                 .Placed({s.from.x, 0, s.from.y}, s.yaw);
  }
  for (const Vec3& corner : {Vec3(-5.5f, 0, -4), {-1.7f, 0, -4}, {5.5f, 0, -4}, {-5.5f, 0, 4}})
    house += Post(corner, 3.2f);
  house.solid += Beam({-2.4f, 3.15f, -4}, {5.7f, 3.1f, -4}, .22f, kPost);
  // The floor lies at .09, the height at which the crate and the barrel below are set down.
  house += buildings::Boards(10.6f, .35f, {0, .09f, -3.9f}, {0, .09f, 3.9f}, kTimber * .9f, 8);
  house += Obstacle(Loft({{{4.8f, 0, .5f}, {.8f, 1.3f}, kStone},
                          {{4.8f, 1.9f, .5f}, {.8f, 1.3f}, kStone * .9f},
                          {{5, 2.8f, .5f}, {.6f, .7f}, kStone},
                          {{5.1f, 6.4f, .5f}, {.55f, .6f}, kStone}},
                         4, kY)
                        .Mottled(.07f));
  house.solid += Panel({1, .95f}, kInk, kInk).Placed({4.2f, .58f, .5f}, 90);
  Dice dice{12};
  for (int i = 0; i < 22; ++i) {
    house.detail += Box({dice(1, 2.4f), .05f, .28f}, kGreyWood * dice(.75f, 1.1f))
                        .Turned({0, dice(0, 180), dice(-4, 4)})
                        .At({dice(-8, 4), .12f, dice(-6.5f, 6)});
  }
  house += props::Crate(.95f).Placed({.4f, .09f, .6f}, 20);
  return house += props::Barrel().At({3.9f, .09f, -2.9f});
}

Piece Gallows() {
  Piece gallows = buildings::Boards(3.4f, .3f, {0, 1.7f, -1.5f}, {0, 1.7f, 1.5f}, kGreyWood, 5);
  gallows += Obstacle(Block({3.1f, 1.6f, 2.7f}, kPost * .8f));
  for (int side = 0; side < 4; ++side) {
    // Odd sides face along x and so swap width and depth. A board wall is moved out by half the
    // depth plus .02, and turned only then, so that it swings round the centre: sides 0 and 2 end
    // 1.37 away, sides 1 and 3 end 1.57 away.
    const Vec2 size = side % 2 ? Vec2(2.7f, 3.1f) : Vec2(3.1f, 2.7f);
    gallows.solid += PlankWall({size.x, 1.6f}, .27f, kGreyWood, side)
                         .At(kZ * (-size.y / 2 - .02f))
                         .Turned({0, side * 90, 0});
  }
  gallows.solid += Beam({1.4f, 0, 1}, {1.4f, 5.2f, 1}, .24f, kPost).Mirrored();
  gallows.solid += Beam({1.4f, 4.2f, 1}, {.6f, 5.1f, 1}, .14f, kPost).Mirrored();
  gallows.solid += Box({3.6f, .24f, .26f}, kPost).At({0, 5.15f, 1});
  gallows.solid += Tube(
      {{0, 5.1f, 1}, {0, 3.9f, 1}, {.14f, 3.6f, 1}, {0, 3.45f, 1}, {-.14f, 3.6f, 1}, {0, 3.9f, 1}},
      .03f, 3, kStraw);
  // The steps fall by .29 from 1.45, and the fifth is .29 high itself, so the climb from the
  // ground is even.
  for (int step = 0; step < 5; ++step)
    gallows.solid +=
        Block({.36f, 1.45f - step * .29f, 1.1f}, kGreyWood * .9f).At(kX * (1.75f + step * .36f));
  gallows.barrier = Block({2, 1.2f, 1.1f}).At(kX * 2.4f);
  return gallows;
}

Piece Coffin() {
  const std::vector<Vec2> outline = {{-.2f, 0},    {.2f, 0},      {.36f, 1.4f},
                                     {.2f, 1.95f}, {-.2f, 1.95f}, {-.36f, 1.4f}};
  Shape coffin = Extrude(outline, .32f, Hex(0xbd9560));
  coffin += Box({.06f, .6f, .02f}, kDarkWood).At({0, 1.3f, -.17f});
  coffin += Box({.32f, .06f, .02f}, kDarkWood).At({0, 1.42f, -.17f});
  // The lid's cross was added first and so leans back with the coffin by 12 degrees, while the
  // barrier stays upright.
  return {.solid = coffin.Turned({12, 0, 0}), .barrier = Block({.7f, 2, .5f})};
}

Piece Grave(int seed) {
  Shape cross = Block({.12f, 1.2f, .06f}, kCream * .9f);
  cross += Box({.6f, .11f, .05f}, kCream * .85f).At({0, .85f, -.03f});
  // Scaled before it is moved, so that the offset is not stretched too: the mound is about 1.1
  // long either way and starts at the foot of the cross.
  Shape grave = Lathe({{.62f, -.05f}, {.4f, .2f}}, 6, kRut).Scaled({1, 1, 1.8f}).At(kZ * -1.1f);
  return {grave += cross.Turned({8 * Hash(seed), 0, 9 * Hash(seed, 1)})};
}

Piece NoticeBoard() {
  Piece board{PlankWall({1.9f, 1.1f}, .28f, kTimber, 7).At({0, 1, -.06f})};
  board += Obstacle(Block({1.9f, 1.1f, .08f}, kTimber * .8f).At(kY));
  for (const float x : {-.95f, .95f}) board += Post(kX * x, 2.35f, .13f);
  board += buildings::Boards(2.3f, .3f, {0, 2.2f, -.45f}, {0, 2.45f, .15f}, kGreyWood, 2);
  for (int i = -1; i <= 1; ++i)
    board +=
        WantedPoster().Turned({0, 0, 6 * Hash(i)}).At({i * .57f, 1.55f + .1f * Hash(i, 1), -.09f});
  return board;
}

Piece WashingLine(int seed) {
  // Picked by (i + seed) % 4, which needs a seed that is not negative, since a negative remainder
  // would index before the array.
  constexpr Rgb kCloth[] = {kCream * 1.15f, kScarlet, kDenim, kCream};
  Piece line = Post(kX * -2.2f, 2.1f, .1f);
  line += Post(kX * 2.2f, 2.1f, .1f);
  line.detail += Tube({{-2.2f, 2, 0}, {2.2f, 2, 0}}, .012f, 3, kCream);
  Dice dice{seed};
  for (int i = 0; i < 4; ++i) {
    const Vec2 size{dice(.5f, .85f), dice(.6f, 1.1f)};
    const Rgb cloth = kCloth[(i + seed) % 4];
    // Lowered by half its height first, so that the top edge lies on the axis and the sheet swings
    // from the line, not about its middle.
    const Shape sheet = Panel(size, cloth, cloth * .9f).At(kY * size.y / -2.f).TwoSided();
    line.solid += sheet.Turned({dice(5, 22), 0, 0}).At({i - 1.5f, 2, 0});
  }
  return line;
}

Piece Bill(const std::array<std::string_view, 3>& lines, Rgb paper, Rgb ink) {
  constexpr float kFrame = kBillSide + .16f, kTop = kBillHeight + kFrame / 2;
  Piece bill{.solid = Box({Vec2(kFrame), .1f}, kPost),
             .collision = Block({Vec2(kFrame), .1f}).At(kY * kFrame / -2.f)};
  bill.solid += Panel(Vec2(kBillSide), paper * .9f, paper).At(kZ * -.06f);
  float y = kBillSide * .3f;
  for (const std::string_view words : lines) {
    // Short words are limited by the letter height, long ones by the width. "BEER" gets 2.2 by
    // .62, while "HOT BATHS" is held to 2.52 wide and shrinks to .36 high.
    const float width = std::min(kBillSide * .84f, words.size() * .55f);
    const float height = std::min(.62f, 1.3f * width / words.size());
    bill.lettering += Lettering(words, {width, height}, ink).At({0, y, -.075f});
    y -= kBillSide * .3f;
  }
  // Up to here the board is modelled about the centre of its face. The cap, the legs and the
  // barrier are measured from the ground, and so have to be added after the lift.
  bill = bill.At(kY * kBillHeight);
  // A capping board against the weather, and the legs sunk behind the frame.
  bill.solid += Box({kFrame + .3f, .1f, .32f}, kGreyWood).At({0, kTop + .05f, .04f});
  for (const float x : {-1.f, 1.f}) bill += Post({x * (kBillSide / 2 - .35f), 0, .14f}, kTop, .16f);
  bill.barrier += Block({kFrame, 2, .3f}).At(kZ * .07f);
  return bill;
}

// Nothing of it stands in the line of fire.
Piece FiringLine() {
  Piece line = buildings::Boards(6, .3f, {0, .06f, -1.3f}, {0, .06f, 2}, kTimber * 1.1f, 6);
  line += Obstacle(Block({5.6f, .6f, .35f}, kTimber).At(kZ * -1.45f));
  // Assigned, not added: it replaces the barrier gathered so far with one of 1.2 over the .6
  // counter. The posts and barrels come after it, so that theirs are kept.
  line.barrier = Block({5.6f, 1.2f, .35f}).At(kZ * -1.45f);
  for (const float x : {-3, 3}) {
    line += Post({x, 0, 1.9f}, 4.3f);
    line += props::Barrel().At({x * 1.15f, 0, -1.2f});
  }
  return line += Signboard("SHOOTING RANGE", {5.6f, .8f}, kCream, kRed, kRed).At({0, 3.8f, 1.9f});
}

Piece BullsEye(float height) {
  Shape face;
  // The discs shrink from .6 to .15 while each stands .012 higher than the one before, so that the
  // smaller ones show in front of the larger.
  for (int ring = 0; ring < 4; ++ring) {
    const float radius = .6f - ring * .15f;
    face += Lathe({{radius, 0}, {radius, .05f + ring * .012f}}, 12,
                  ring % 2 ? kScarlet : kCream * 1.1f);
  }
  Shape target = face.Turned({-80, 0, 0}).At(kY * height);
  target += Beam({.45f, 0, -.05f}, {.1f, height, .08f}, .08f, kPost).Mirrored();
  return {target += Beam({0, 0, .8f}, {0, height, .08f}, .08f, kPost)};
}

Piece RaceBarrier() {
  Shape barrier = Beam({1, 0, -.35f}, {1, 1, 0}, .09f, kPost);
  barrier += Beam({1, 0, .35f}, {1, 1, 0}, .09f, kPost);
  barrier = barrier.Mirrored();
  // The remainder of -1 is -1, which still counts as true, so the colours alternate on both sides
  // of the middle. The pennant and its pole come after Mirrored and therefore stand at one end
  // alone.
  for (int i = -2; i <= 2; ++i)
    barrier += Box({.5f, .24f, .07f}, i % 2 ? kCream * 1.1f : kScarlet).At({i * .5f, .92f, 0});
  barrier += Beam(kX * 1.2f, {1.2f, 2.6f, 0}, .05f, kTimber);
  return {barrier += Extrude({{1.2f, 2.1f}, {1.2f, 2.6f}, {.3f, 2.35f}}, .01f, kScarlet)};
}

Piece Railway(float length) {
  constexpr float kSpan = 10, kSleeperGap = 1;
  Piece span{
      Extrude({{-2.2f, -.4f}, {2.2f, -.4f}, {1.5f, .08f}, {-1.5f, .08f}}, kSpan, kStone * .9f)};
  span.solid += Block({.1f, .13f, kSpan}, kIron * 1.3f).At({.75f, .12f, 0}).Mirrored();
  // The end is left out, so a span has 10 sleepers, at -5 to 4, and the next span brings the one
  // at the joint.
  for (float z = -kSpan / 2; z < kSpan / 2; z += kSleeperGap)
    span.solid += Panel({2.4f, .3f}, kPost, kPost).Turned({90, 0, 0}).At({0, .13f, z});
  Piece railway;
  // Lays whole spans, so the length is rounded up to the next 10: 25 gives three. They are
  // modelled along z, hence the turn.
  for (float x = -length / 2; x < length / 2; x += kSpan) railway += span.Placed(kX * x, 90);
  return railway;
}

Piece FreightTrain() {
  Piece train = Locomotive();
  Piece tender{Block({4.6f, 1.5f, 2.4f}, kGreen).At(kY * 1.1f)};
  tender += props::Woodpile(4).Scaled({1.8f, 1, 1.9f}).At(kY * 2.5f);
  tender.lettering += Lettering("D & W R.R.", {3.2f, .5f}, kBrass).At({0, 1.9f, -1.23f});
  for (const float x : {-1.4f, 1.4f}) tender += Truck(x, .42f, kIron);
  // The origin stays with the engine and the rest is coupled on towards +x. The tender ends at
  // 9.5, the first car fills 10.1 to 19.1 and the second starts at 19.9, so a longer vehicle means
  // moving those behind it.
  train += tender.At(kX * 7.2f);
  train += Boxcar(kOchre * .9f, 1).At(kX * 14.6f);
  return train += Boxcar(kRed, 2).At(kX * 24.4f);
}

}  // namespace dw::baker::village
