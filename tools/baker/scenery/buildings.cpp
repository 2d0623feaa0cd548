/*
 * Assembles buildings with their front wall at z = 0, the street toward -Z and the rooms toward
 * +Z. FalseFronted sets a tall front before a Shed, then adds doors, windows, boardwalk, porch and
 * signs; Cabin, Chapel and Outhouse each dress a Shed in their own way. Parts are modelled about a
 * handy origin and moved afterwards, so the order of At, Turned and Mirrored matters. Detail, far
 * and collision shapes are often separate, and a change of size may have to be made in each.
 */
#include "baker/scenery/buildings.h"

#include "baker/scenery/lettering.h"
#include "baker/scenery/props.h"

namespace dw::baker::buildings {
namespace {

using namespace palette;

// Glass is a gradient from the dark room to the reflected sky.
constexpr Rgb kGlassLow = Hex(0x1f2733), kGlassHigh = Hex(0x587890), kLamplight = Hex(0xffc56a);
// The posts stand .15 behind the deck's front edge. Depths in front of the wall are negative.
constexpr float kPorchTop = 3.05f, kPorchFront = .15f - kDeckDepth;
// Where an awning's sloping cloth begins and ends, as height and depth.
constexpr Vec2 kAwningFront{kPorchTop + .1f, kPorchFront - .28f}, kAwningTop{kPorchTop + .9f, 0};

// Built around the middle of the opening. The far panel is .14 larger on each side and lies behind
// the glass, which leaves a border of trim showing.
Piece Frame(Vec2 size, Rgb trim) {
  Piece frame{
      .detail = Box({.12f, size.y, .12f}, trim).At({size.x / 2 + .05f, 0, -.04f}).Mirrored(),
      .far = Panel(size + .28f, trim, trim).At({0, .02f, -.02f})};
  frame.detail += Box({size.x + .42f, .17f, .2f}, trim).At({0, size.y / 2 + .08f, -.06f});
  return frame;
}

// The right half of the skyline, from the edge to the centre, measured from the cornice.
std::vector<Vec2> Skyline(Parapet style, float half) {
  switch (style) {
    case Parapet::Flat:
      return {{half, .3f}, {0, .3f}};
    case Parapet::Stepped:
      // Two points with the same x make a riser: for a half width of 3, the steps stand at 2.04
      // and 1.02 from the centre.
      return {{half, .2f},        {half * .68f, .2f},  {half * .68f, .7f},
              {half * .34f, .7f}, {half * .34f, 1.2f}, {0, 1.2f}};
    case Parapet::Peaked:
      return {{half, .2f}, {half * .7f, .2f}, {0, 1.4f}};
    case Parapet::Arched:
      break;
  }
  // A flat shoulder runs in to .58 of the half width, and from there a quarter of an ellipse
  // climbs: i = 0 gives a height of .3, and i = 5 gives 1.45 at the centre.
  std::vector<Vec2> points = {{half, .3f}};
  for (int i = 0; i <= 5; ++i)
    points.push_back({half * .58f * sin((5 - i) * kPi / 10), .3f + 1.15f * sin(i * kPi / 10)});
  return points;
}

Piece FalseFront(const Shop& shop, float height, int seed) {
  const float half = shop.width / 2;
  std::vector<Vec2> outline = Skyline(shop.parapet, half);
  Shape side, brackets;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[i + 1];
    // Each strip is .12 longer than its stretch of outline so that the corners close, and a little
    // deeper than the one before so that overlapping faces do not share a plane.
    side += Box({distance(a, b) + .12f, .13f, .4f + .004f * i}, shop.trim)
                .Turned({0, 0, glm::degrees(std::atan2(b.y - a.y, b.x - a.x))})
                .At({(a + b) / 2.f, .03f});
  }
  // Closes the outline along the cornice for the extrusion. This has to follow the loop, or trim
  // would run along these edges too.
  outline.insert(outline.end(), {{0, 0}, {half, 0}});
  side += Extrude(outline, .16f, shop.paint * .95f).At({0, 0, .08f});
  // The cornice is still at y = 0 here, so the corner post hangs down from it by the full height
  // until the front is lifted below.
  side += Box({.24f, height, .26f}, shop.trim).At({half - .06f, -height / 2, .07f});
  // Starting at half a step keeps the spacing of .9 across the centre once mirrored. A half width
  // of 4 gets brackets at .45, 1.35, 2.25 and 3.15.
  for (float x = .45f; x < half; x += .9f)
    brackets += Box({.12f, .26f, .2f}, shop.trim).At({x, -.21f, -.1f});

  Piece front{side.Mirrored(), brackets.Mirrored()};
  front.solid += Box({shop.width + .4f, .16f, .55f}, shop.trim).At({0, 0, -.06f});
  front = front.At(kY * height);
  // The plank walls already stand on the ground, so they are added after the lift. The far one has
  // planks five times as wide.
  front.detail += PlankWall({shop.width, height}, .24f, shop.paint, seed);
  front.far += PlankWall({shop.width, height}, 1.2f, shop.paint, seed);
  front += Obstacle(Block({shop.width, height, .12f}, kTimber * .8f).At(kZ * .08f));
  return front;
}

Piece PorchPosts(const Shop& shop) {
  const float half = shop.width / 2 - .12f;
  // A balcony's posts go on past its floor to 4.4.
  const float height = shop.porch == Porch::Balcony ? kPorchTop + 1.35f : kPorchTop;
  Piece posts{Box({shop.width, .2f, .14f}, shop.trim).At(kY * kPorchTop)};
  // The inner pair at .36 leaves the way to the door open; the railings in PorchOf use the same
  // fraction.
  for (const float x : {-half, -half * .36f, half * .36f, half}) {
    Piece post{.detail = Loft({{kY * kDeckHeight, Vec2(.14f), shop.trim},
                               {kY * 1.2f, Vec2(.14f), shop.trim},
                               {kY * 1.26f, Vec2(.1f), shop.trim},
                               {kY * height, Vec2(.1f), shop.trim}},
                              4),
               .far = Tube({{}, kY * height}, .12f, 3, shop.trim),
               // Up to the roof, or the camera backs into a post at head height.
               .collision = Column(.1f, height)};
    for (const float way : {-1, 1}) {
      // Leaves out the brace that would stick out past an end post: at x = half only the one
      // toward the centre remains.
      if (abs(x + way * .1f) > half) continue;
      post.detail +=
          Beam({0, kPorchTop - .6f, 0}, {way * .5f, kPorchTop - .05f, 0}, .08f, shop.trim);
    }
    posts += post.At(kX * x);
  }
  posts += props::Lantern().At({half * .2f, kPorchTop - .7f, 0});
  return posts.At(kZ * kPorchFront);
}

// Where the valance that hangs from an awning's front edge ends, as height and depth.
constexpr Vec2 kValanceFoot{kPorchTop - .18f, kPorchFront - .3f};

Shape Awning(float width) {
  constexpr int kStripes = 17;
  const Vec2 profile[] = {kValanceFoot, kAwningFront, kAwningTop};
  // v of 0, .5 and 1 picks the valance's foot, the front edge and the top in turn. Each pair fills
  // y and z of the vertex.
  const Shape cloth = Surface(kStripes, 2, [&](float u, float v) {
    return Vertex{{(.5f - u) * width, profile[int(v * 2)]}, int(u * kStripes) % 2 ? kCream : kRed};
  });
  return cloth.TwoSided();
}

Piece PorchOf(const Shop& shop, int seed) {
  const float half = shop.width / 2 - .12f, floor = kPorchTop + .2f;
  Piece porch = PorchPosts(shop);
  if (shop.porch == Porch::Awning) {
    porch.solid += Awning(shop.width + .2f);
    // In these pairs x is the height and y the depth, so the slab rises from 3.15 at the front
    // edge to 3.95 at the wall.
    porch.collision += UnderRoof(shop.width + .2f, {0, kAwningFront.x, kAwningFront.y},
                                 {0, kAwningTop.x, kAwningTop.y});
    // The valance hangs below the slab, at the height of a rider's camera.
    porch.collision += Block({shop.width + .2f, kAwningFront.x - kValanceFoot.x, .1f})
                           .At({0, kValanceFoot.x, kValanceFoot.y});
  } else if (shop.porch == Porch::Balcony) {
    porch +=
        Boards(shop.width + .2f, .4f, {0, floor, kPorchFront - .2f}, kY * floor, kTimber, seed);
    // One railing along the front and one back to the wall at either end, all standing on the
    // balcony's floor at 3.25.
    porch += props::Railing({-half, floor, kPorchFront}, {half, floor, kPorchFront}, shop.trim);
    for (const float x : {-half, half})
      porch += props::Railing({x, floor, kPorchFront}, {x, floor, 0}, shop.trim);
    // Out to the boards' front edge, which is level with a rider's hat.
    const float depth = .2f - kPorchFront;
    porch.collision += Block({shop.width + .2f, .25f, depth}).At({0, kPorchTop, -depth / 2});
  } else {
    // Any style other than an awning or a balcony gets this board roof, so the caller has to keep
    // Porch::None away.
    const Vec3 eaves{0, kPorchTop + .1f, kPorchFront - .35f}, ridge = kY * (kPorchTop + .85f);
    porch += Boards(shop.width + .4f, .4f, eaves, ridge, seed % 2 ? Hex(0x9a5f42) : kGreyWood * .9f,
                    seed);
    porch.collision += UnderRoof(shop.width + .4f, eaves, ridge);
    for (const float x : {-half, half}) {
      porch += props::Railing({x * .36f, kDeckHeight, kPorchFront}, {x, kDeckHeight, kPorchFront},
                              shop.trim);
    }
  }
  return porch;
}

Piece Boardwalk(float width, int seed) {
  Piece deck =
      Boards(width, .26f, {0, kDeckHeight, -kDeckDepth}, kY * kDeckHeight, kTimber * 1.15f, seed);
  // Dark filling under the boards, set in by .1 on every side so that it stays in their shadow.
  deck.solid +=
      Block({width - .2f, .46f, kDeckDepth - .2f}, kDarkWood).At({0, -.2f, -kDeckDepth / 2});
  deck.collision += Block({width, kDeckHeight, kDeckDepth}).At(kZ * -kDeckDepth / 2.f);
  // The step is .5 deep and its middle lies .25 beyond the deck, so its back edge meets the deck's
  // front.
  return deck += Obstacle(Block({2.2f, .16f, .5f}, kTimber).At({0, 0, -kDeckDepth - .25f}));
}

// Set across the boardwalk, it stays readable from down the street.
Piece Shingle(const Shop& shop) {
  // Modelled with the bracket at the origin and the board hanging below it, then carried as one to
  // the porch's right end.
  Piece sign = Signboard(shop.shingle, {1.45f, .46f}, shop.board, shop.trim, shop.letters)
                   .Placed(-kY * .46f, 90);
  sign.solid += Beam(kZ, -kZ * .85f, .06f, kInk);
  for (const float z : {-.5f, .5f}) sign.detail += Beam(kZ * z, {0, -.2f, z}, .025f, kInk);
  // A board at the camera's height, which it would otherwise pass through.
  sign.collision += Block({.1f, .66f, 1.65f}).At(-kY * .79f);
  return sign.At({shop.width / 2 - .12f, kPorchTop, -kDeckDepth - .85f});
}

// Planks cut to the slope of the roof.
Shape GableWall(const House& house, float plank, int seed) {
  const float half = house.size.x / 2;
  Shape wall = PlankWall({house.size.x, house.eaves}, plank, house.paint, seed);
  const Shape gable = PlankWall({house.size.x, house.rise}, plank, house.paint, seed + 1);
  return wall += gable.Warped([&](Vec3 p) {
    // Half the gable's width at this height. With a half width of 3 and a rise of 2, a vertex at x
    // = 2.5, y = 1 is pulled in to 1.5, while one at x = 1 stays. The clamp comes before the lift
    // to the eaves because p.y is measured from the gable's foot.
    const float reach = half * std::max(0.f, 1 - p.y / house.rise);
    return Vec3(Clamp(p.x, -reach, reach), p.y + house.eaves, p.z);
  });
}

}  // namespace

// A flat slab at the eaves' height left the roof above it open, and the camera that looks over a
// rider stood inside the boards.
Shape UnderRoof(float width, Vec3 low, Vec3 high) {
  constexpr float kThickness = .15f;
  const Vec3 span = high - low;
  // The box lies along z and is tipped until it follows the span; a positive turn about x would
  // lower its far end, hence the minus. Moving it down by half its thickness brings its top, not
  // its middle, to the line from low to high.
  return Box({width, kThickness, length(span)}, {})
      .Turned({-glm::degrees(std::atan2(span.y, span.z)), 0, 0})
      .At((low + high) / 2.f - kY * kThickness / 2.f);
}

Piece Window(Vec2 size, Rgb trim, bool lit) {
  const Vec2 half = size / 2.f;
  const Shape glass =
      lit ? Glowing(Panel(size, kLamplight, kLamplight * .8f)) : Panel(size, kGlassLow, kGlassHigh);
  Shape curtain;
  // Hangs from the top corner and is drawn aside: in a window of .9 by 1.2 it reaches in to x =
  // .09 at the top and down the edge to y = -.36. Mirrored, it makes the pair.
  curtain.Triangle({{half, -.05f}, kCream * .8f}, {{half.x, -half.y * .6f, -.05f}, kCream * .6f},
                   {{half.x * .2f, half.y, -.05f}, kCream * .7f});
  Piece window = Frame(size, trim);
  window.solid += glass.At(kZ * -.04f);
  window.detail += curtain.Mirrored();
  window.detail += Box({size.x + .36f, .09f, .26f}, trim).At({0, -half.y - .04f, -.08f});
  window.detail += Panel({.05f, size.y}, trim, trim).At(kZ * -.06f);
  // Slightly nearer the street than the upright bar, so the two do not flicker where they cross.
  window.detail += Panel({size.x, .06f}, trim, trim).At(kZ * -.065f);
  return window;
}

Piece Door(Rgb leaf, Rgb trim) {
  const Vec2 size(1.1f, 2.2f);
  Piece door = Frame(size, trim);
  door.solid += Panel(size, leaf, leaf * .8f).At(kZ * -.04f);
  door.detail += Panel({.7f, .8f}, kGlassLow, kGlassHigh).At({0, .45f, -.055f});
  door.detail += Panel({.7f, .7f}, leaf * .8f, leaf * .65f).At({0, -.55f, -.055f});
  door.detail += Box(Vec3(.06f), kBrass).At({.45f, -.1f, -.07f});
  // Frame centres the opening on the origin; raising it by half its height puts the threshold at y
  // = 0.
  return door.At(kY * size.y / 2.f);
}

Piece SwingDoors(Rgb trim) {
  const Vec2 size(1.5f, 2.2f);
  // One leaf, measured from the middle of the opening. It spans -.6 to .55, so the lit panel
  // behind shows above and below, and mirroring leaves a gap of .04 between the leaves.
  const std::vector<Vec2> leaf = {
      {.02f, -.5f}, {.74f, -.6f}, {.74f, .25f}, {.4f, .32f}, {.02f, .55f}};
  Piece doors = Frame(size, trim);
  doors.solid += Glowing(Panel(size, Hex(0x5a3018), kInk), .5f).At(kZ * -.04f);
  doors.solid += Extrude(leaf, .05f, kOchre).At(kZ * -.08f).Mirrored();
  return doors.At(kY * size.y / 2.f);
}

Piece Boards(float width, float boardWidth, Vec3 low, Vec3 high, Rgb colour, int seed) {
  Piece boards;
  Dice dice{seed};
  // Rounded down, after which the boards are widened to fill the width: 2 by .33 gives 6 boards of
  // .333. A width smaller than one board gives only the slab beneath.
  const int count = width / boardWidth;
  for (int i = 0; i < count; ++i) {
    const Rgb tint = colour * dice(.84f, 1.1f);
    const Vec3 a = kX * (width * i / count - width / 2), b = a + kX * (width / count);
    // Lets each board overshoot the low edge by up to .07 along the slope, for a ragged eave.
    // `drop` is the thickness seen from the front.
    const Vec3 edge = low + normalize(low - high) * dice(0, .07f), drop = kY * .06f;
    boards.solid.Quad({edge + a, tint}, {high + a, tint}, {high + b, tint}, {edge + b, tint});
    boards.detail.Quad({edge + a - drop, tint}, {edge + a, tint}, {edge + b, tint},
                       {edge + b - drop, tint});
  }
  const Vec3 span = high - low;
  boards.solid += Box({width, .05f, length(span)}, colour * .7f)
                      .Turned({-glm::degrees(std::atan2(span.y, span.z)), 0, 0})
                      .At((low + high) / 2.f - kY * .06f);
  return boards;
}

Piece Shed(const House& house, int seed) {
  const float half = house.size.x / 2, depth = house.size.y, eaves = house.eaves;
  // Called once with planks of .3 for the detail and once with 1.2 for the far view, so both have
  // the same outline.
  const auto walls = [&](float plank) {
    Shape all = PlankWall({depth, eaves}, plank, house.paint, seed)
                    .Placed({half, 0, depth / 2}, -90)
                    .Mirrored();
    all += GableWall(house, plank, seed + 1);
    return all += GableWall(house, plank, seed + 2).Placed(kZ * depth, 180);
  };
  // The roof overhangs the wall by .35 and has to fall on at the same slope. With a half width of
  // 3, a rise of 2 and eaves at 3, the low edge is at 3 - .233 + .12 = 2.887 and the ridge at
  // 5.12, which is 2 in 3 throughout. The .12 lifts it clear of the planks.
  Piece side = Boards(depth + .3f, .7f, {0, eaves - .35f * house.rise / half + .12f, -half - .35f},
                      kY * (eaves + house.rise + .12f), house.roof, seed)
                   .Placed(kZ * (depth / 2 + .15f), -90);
  for (const float z : {.07f, depth - .05f})
    side.solid += Block({.18f, eaves + .3f, .18f}, house.trim).At({half - .04f, -.3f, z});
  // A window reaches .6 above its middle, so stopping .7 short of the eaves keeps it on the wall.
  // Low sheds get no row at all.
  for (float y = 1.9f; house.windows && y < eaves - .7f; y += kStorey) {
    const Piece window = Window({.9f, 1.2f}, house.trim, house.lit);
    for (const float along : depth > 6 ? std::vector{.27f, .72f} : std::vector{.5f})
      side += window.Placed({half, y, depth * along}, -90);
  }

  // The core stays .04 behind the planks on all four sides, so its faces do not fight with theirs,
  // and it goes .5 into the ground.
  const float inner = half - .04f;
  const std::vector<Vec2> outline = {
      {-inner, -.5f}, {inner, -.5f}, {inner, eaves}, {0, eaves + house.rise}, {-inner, eaves}};
  Piece shed = Obstacle(Extrude(outline, depth - .08f, house.paint * .7f).At(kZ * depth / 2.f));
  shed += {.detail = walls(.3f), .far = walls(1.2f)};
  shed += side;
  // Roof, posts and windows must all be in `side` by now, since this makes the whole left side
  // from it.
  return shed += side.Scaled({-1, 1, 1});
}

Piece Cabin(const House& house, int seed) {
  const float half = house.size.x / 2, top = house.eaves + house.rise;
  Piece cabin = Shed(house, seed);
  cabin += Door(house.roof, house.trim).At({-half * .4f, .15f, 0});
  cabin += Window({.9f, 1.1f}, house.trim, house.lit).At({half * .45f, 1.7f, 0});
  cabin += Obstacle(Block({1.6f, .16f, .7f}, kGreyWood).At({-half * .4f, 0, -.35f}));
  cabin += Boards(2, .33f, {0, 2.5f, -1}, kY * 2.9f, house.roof, seed).At(kX * -half * .4f);
  // The chimney starts at the eaves' height, under the slope of the roof, which hides its foot.
  cabin.solid += Beam({half * .35f, house.eaves, house.size.y * .7f},
                      {half * .35f, top + .7f, house.size.y * .7f}, .55f, Hex(0x9a6a52));
  return cabin;
}

Piece FalseFronted(const Shop& shop, int seed) {
  const float eaves = kDeckHeight + kStorey * shop.storeys, half = shop.width / 2;
  // The shed's ridge boards lie 1.42 above the eaves, so even the smaller addition of 1.5 hides
  // the roof from the street.
  const float height = eaves + (shop.storeys == 1 ? 2.3f : 1.5f);
  Piece piece = FalseFront(shop, height, seed);
  piece += Shed({.size = {shop.width - .3f, kShopDepth},
                 .eaves = eaves,
                 .rise = 1.3f,
                 .paint = mix(shop.paint, kTimber, .45f),
                 .trim = shop.trim},
                seed + 50)
               .At(kZ * .1f);
  // The shed starts .1 behind the front, so its back wall is at kShopDepth + .1; the half turn
  // makes the door face outward there.
  piece += Door(shop.paint * .7f, shop.trim).Placed({half * .3f, .05f, kShopDepth + .1f}, 180);
  piece += Boardwalk(shop.width + 1, seed);
  piece +=
      (shop.swingDoors ? SwingDoors(shop.trim) : Door(shop.board, shop.trim)).At(kY * kDeckHeight);
  for (const float x : {-.58f, .58f})
    piece += Window({half * .42f, 1.5f}, shop.trim).At({half * x, 1.85f, 0});
  if (shop.storeys > 1) {
    for (const float x : {-.62f, 0.f, .62f})
      piece += Window({.95f, 1.5f}, shop.trim).At({half * x, 5.1f, 0});
  }
  if (shop.porch != Porch::None) piece += PorchOf(shop, seed);
  if (!shop.shingle.empty()) piece += Shingle(shop);
  piece += Signboard(shop.name, {shop.width * .76f, 1.1f}, shop.board, shop.trim, shop.letters)
               .At({0, height - 1.02f, -.1f});
  // A flat parapet rises only .3, too little for a year set .6 above the cornice. A seed of 30
  // gives 1868 + 6 = 1874.
  if (shop.parapet != Parapet::Flat) {
    piece.lettering += Lettering(std::to_string(1868 + seed % 12), {1.2f, .42f}, shop.trim)
                           .At({0, height + .6f, -.03f});
  }
  return piece +=
         WantedPoster().Turned({0, 0, 4 * Hash(seed)}).At({-half * .26f - .08f, 1.9f, -.035f});
}

Piece Chapel() {
  Piece chapel = Shed({.size = {7, 12}, .eaves = 4.5f, .rise = 3, .paint = kCream}, 9);
  chapel.solid += Beam({3.9f, 4.3f, -.1f}, {0, 7.65f, -.1f}, .25f, kRed).Mirrored();
  for (const float x : {-2.4f, 2.4f}) chapel += Window({.8f, 2}, kCream).At({x, 2.5f, 0});

  const std::vector<Vec2> louvre = {{-.5f, 0}, {.5f, 0}, {.5f, 1.2f}, {0, 1.7f}, {-.5f, 1.2f}};
  Shape side = PlankWall({2.6f, 10.5f}, .35f, kCream, 6);
  side += Extrude(louvre, .1f, kInk).At(kY * 8.2f);
  Shape tower = Lathe({{2.3f, 10.4f}, {1.3f, 11.3f}, {.05f, 15}}, 4, kGreen);
  // Each wall is moved out before it is turned, so the four quarter turns carry it round the
  // origin into a square tower that straddles the chapel's front.
  for (int i = 0; i < 4; ++i) tower += side.At(kZ * -1.3f).Turned({0, i * 90, 0});
  tower += Box({3, .2f, 3}, kCream).At(kY * 7.7f);
  tower += Beam(kY * 14.8f, kY * 16.3f, .14f, kCream);
  tower += Beam({-.45f, 15.8f, 0}, {.45f, 15.8f, 0}, .14f, kCream);
  chapel.solid += tower;
  // Just inside the tower's walls of 2.6, and solid to the foot of the spire.
  chapel += Obstacle(Block({2.55f, 10.4f, 2.55f}, kCream * .7f));
  // Scaled before it is moved, so the door grows to 2.86 tall while its distance of 1.3, the
  // tower's face, stays as given.
  return chapel += Door(kRed, kCream).Scaled(Vec3(1.3f)).At(kZ * -1.3f);
}

Piece Outhouse() {
  Piece hut = Shed({.size = {1.3f, 1.3f},
                    .eaves = 2.1f,
                    .rise = .4f,
                    .paint = kGreyWood,
                    .trim = kTimber,
                    .windows = false},
                   3);
  // A plain panel serves as the door, because Door is 2.2 tall and the eaves here are at 2.1.
  hut.solid += Panel({.8f, 1.85f}, kTimber * .8f, kTimber).At({0, 1, -.04f});
  hut.detail += Panel(Vec2(.13f), kInk, kInk).Turned({0, 0, 45}).At({0, 1.6f, -.05f});
  return hut;
}

}  // namespace dw::baker::buildings
