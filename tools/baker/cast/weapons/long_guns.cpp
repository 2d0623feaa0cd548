/*
 * Holds the recipes for the long guns, built from the shared gun parts and from the helpers here
 * for stock, fore-end and lever. Coordinates have the fist at the origin, x toward the muzzle and
 * y up. A gun states its muzzle once, and the barrel, bore and front sight are placed from it.
 * Neighbouring parts run into each other to hide their joints, and inlays lie at half the width of
 * the plate they decorate, so a change of width has to reach them too.
 */
#include "baker/cast/weapons/gun_parts.h"

namespace dw::baker::weapons {
namespace {

// Every stock ends 260 behind the fist, and every fore-end has room for a hand 260 before it, so
// that one set of motions serves all.
constexpr float kStockFlank = 18;

// clang-format off
const Drawing kStraightStock = {{52, 24}, {10, 17}, {-40, 3}, {-66, 8}, {-256, -14}, {-250, -70},
                                {-258, -124}, {-60, -44}, {0, -22}, {52, -14}};
// The butt is hollow: its middle points at -250 and -246 lie before the horns at -268 and -266.
// The butt straps of this stock trace the same four points 1 further back, so they have to change
// with it.
const Drawing kCrescentStock = {{52, 22}, {8, 16}, {-44, -2}, {-70, 4}, {-268, -22}, {-250, -48},
                                {-246, -84}, {-266, -128}, {-150, -76}, {-50, -40}, {52, -16}};
const Drawing kPistolGripStock = {{52, 22}, {10, 19}, {-36, 2}, {-62, 12}, {-254, -4}, {-260, -124},
                                  {-78, -52}, {-54, -48}, {-44, -72}, {-10, -62}, {8, -26},
                                  {52, -18}};
// clang-format on

void Stock(Workbench& gun, const Drawing& outline, const Material& wood, const Drawing& butt,
           const Material& plate) {
  // The full width is twice the flank, so whatever is inlaid at kStockFlank lies on the surface.
  gun.Plate(outline, 2 * kStockFlank, wood, 8);
  gun.Strap(butt, 30, 7, plate);
}

void Grain(Workbench& gun, const Material& wood) {
  gun.Line({{-90, -14}, {-160, -30}, {-236, -36}}, 2, kStockFlank, wood * .72f);
  gun.Line({{-120, -46}, {-180, -62}, {-236, -88}}, 2, kStockFlank, wood * .72f);
}

void ForeEnd(Workbench& gun, Vec2 ends, float height, float width, const Material& wood) {
  // Toward the front the wood thins and rises: its underside goes from height - 19 to height - 1.
  // The coach gun's {174, 370} gives sections at 174, 348 and 370.
  gun.Carve({{{ends.x, height}, width, 19},
             {{ends.y - 22, height + 3}, width - 1, 16},
             {{ends.y, height + 8}, width - 6, 9}},
            wood);
}

// The finger loop that works the action, behind the trigger guard.
void Lever(Workbench& gun, const Material& material) {
  GuardedTrigger(gun, {62, -15}, material, 42);
  // Both ends of the loop lie near the rear of the guard, which is at 62 + 2 - 21 = 43, so the two
  // have to move together.
  gun.Strap({{46, -34}, {30, -56}, {-8, -70}, {-36, -66}, {-40, -50}, {-24, -38}, {40, -22}}, 9, 5,
            material);
}

void CoachGun(Workbench& gun) {
  constexpr Muzzle kMuzzle{54, 582.6f};
  constexpr Material kWornWood{Hex(0x936740), 0, .28f};
  // The barrels' middles are 24 apart and their radii run from 15 to 12.5, so they merge along
  // their length and part only at the bevelled rim.
  for (const float right : {-12.f, 12.f}) {
    Barrel(gun, kMuzzle, 104, {15, 12.5f}, kBlackIron * 1.55f, 10, right);
    Hammer(gun, {72, 52}, kGreySteel, right * 1.4f);
  }
  gun.Strap({{104, 66}, {578, 63}}, 9, 4, kBlackIron);
  gun.Trim(Ellipsoid(Vec3(3.5f), 4, Rgb(1)).At({0, 67, 570}), kBrass);
  gun.Plate({{44, -6}, {96, 8}, {168, 20}, {176, 42}, {106, 42}, {106, 68}, {86, 64}, {44, 36}}, 46,
            kGreySteel, 4);
  gun.Inlay({{52, 8}, {96, 17}, {104, 28}, {94, 42}, {72, 44}, {52, 30}}, 23, kGreySteel * .7f);
  gun.Studs({{62, 20}, {90, 30}, {160, 31}}, 4, 23, kBrightSteel);
  gun.Strap({{88, 67}, {62, 56}, {46, 46}}, 8, 4, kBlackIron);
  ForeEnd(gun, {174, 370}, 32, 24, kWornWood);
  GuardedTrigger(gun, {72, 0}, kGreySteel * .8f, 54);
  // A second trigger in the same guard, whose length of 54 holds both: it spans 47 to 101.
  Trigger(gun, {84, 3}, kGreySteel);
  Drawing stock = kStraightStock;
  // Only this gun's copy changes. The first and last points are the top and bottom of the stock's
  // front end, moved here to suit a receiver whose rear runs from -6 to 36.
  stock.front().y = 40;
  stock.back().y = -4;
  Stock(gun, stock, kWornWood, {{-257, -13}, {-251, -70}, {-259, -124}}, kBlackIron);
  Grain(gun, kWornWood);
}

void PlainsRifle(Workbench& gun) {
  constexpr Muzzle kMuzzle{34.6f, 796.6f};
  constexpr Material kDarkStock{Hex(0x55341f), .15f, .16f};
  Barrel(gun, kMuzzle, 130, {14, 12}, kBluedSteel * .95f, 8);
  FrontSight(gun, kMuzzle, 12, kBrass);
  gun.Plate({{44, -18}, {132, -18}, {146, 0}, {146, 49}, {112, 49}, {100, 34}, {44, 26}}, 38,
            {Hex(0x8b8790), .6f, .35f}, 3);
  gun.Studs({{66, 2}, {126, -4}}, 4.5f, 19, kBrightSteel);
  Hammer(gun, {82, 34}, kBlackIron, 14);
  GuardedTrigger(gun, {70, -18}, kBlackIron * 1.3f, 52);
  ForeEnd(gun, {146, 440}, 13, 19, kDarkStock);
  for (const float band : {330.f, 408.f})
    gun.Carve({{{band, 23}, 20, 27}, {{band + 11, 23}, 20, 27}}, kBrightSteel * .85f);
  gun.Rod({0, 17}, {{436, 3.5f}, {760, 3.5f}}, kBrass, 5);
  // The tang sight: a ladder with a peephole.
  gun.Strap({{34, 20}, {31, 84}}, 10, 4, kBlackIron * 1.3f);
  gun.Band({0, 68}, {22, 30}, 9, kBrass);
  Stock(gun, kCrescentStock, kDarkStock, {{-269, -21}, {-251, -48}, {-247, -84}, {-267, -128}},
        kBrass);
  // At 41 against the stock's 36, the cover stands 2.5 proud of the wood on either side.
  gun.Plate({{-118, 1}, {-218, -12}, {-218, -110}, {-118, -68}}, 41, kHide * 1.35f, 6);
  for (int i = 0; i < 4; ++i) {
    const Vec2 top = Vec2(-136, -12) + Vec2(-21, -6) * static_cast<float>(i);
    const Shape round = Lathe({{1.5f, -56}, {5.5f, -42}, {6, 0}}, 5, Rgb(1));
    gun.Trim(round.At({22, top.y, top.x}).Mirrored(), kBrass);
  }
  // At 28 from the middle the strip passes over the rounds, which are centred at 22 and have a
  // radius of 6.
  gun.Line({{-124, -30}, {-212, -55}}, 15, 28, kHide);
}

void BearBreaker(Workbench& gun) {
  constexpr Muzzle kMuzzle{24.8f, 640.4f};
  constexpr Material kRedwood{Hex(0x8f3f24), .25f, .14f};
  Barrel(gun, kMuzzle, 170, {14.5f, 13.5f}, kBluedSteel);
  gun.Band({0, kMuzzle.height}, {604, 634}, 16.5f, kBluedSteel * .75f);
  FrontSight(gun, kMuzzle, 15, kBrass);
  gun.Rod({0, -2}, {{170, 11}, {540, 11}, {548, 6}}, kBluedSteel * .8f, 8);
  gun.Carve({{{508, 12}, 16, 29}, {{522, 12}, 16, 29}}, kGreySteel);
  gun.Plate({{42, -22}, {176, -22}, {184, -12}, {184, 42}, {80, 42}, {56, 36}, {42, 24}}, 38,
            kBluedSteel, 4);
  gun.Inlay({{104, 12}, {164, 12}, {168, 22}, {164, 32}, {104, 32}}, 19, kSoot);
  // Lies .3 further out than the dark inlay around it; on the same surface the two would flicker.
  gun.Inlay({{108, 16}, {142, 16}, {142, 29}, {108, 29}}, 19.3f, kBrightSteel);
  gun.Studs({{62, 0}, {160, -8}}, 3.5f, 19, kBrightSteel);
  std::vector<Section> pump;
  // In single steps this gives 13 sections from 212 to 368, the odd ones thicker and darker. One
  // step of 12 leaves the two ends, both even, and so a plain grip; the count has to stay even for
  // that.
  for (int i = 0; i <= 12; i += gun.detail(1, 12)) {
    const float radius = i % 2 ? 24 : 20.5f;
    pump.push_back({{212 + 13 * i, -3}, radius, radius, kRedwood * (i % 2 ? .72f : 1.1f)});
  }
  gun.Carve(pump, kRedwood, 2.3f);
  Hammer(gun, {48, 28}, kGreySteel);
  GuardedTrigger(gun, {66, -22}, kBluedSteel, 44);
  Stock(gun, kPistolGripStock, kRedwood, {{-256, -3}, {-262, -124}}, kEbony);
  for (const float scar : {-190.f, -170.f, -150.f})
    gun.Inlay({{scar + 14, -14}, {scar - 2, -38}, {scar - 12, -70}, {scar + 4, -42}}, 18, kBone);
  Thong(gun, {515, -14}, {512, -46}, kRuby);
  gun.Plate({{504, -50}, {520, -50}, {522, -70}, {514, -88}, {498, -100}, {507, -82}, {508, -68}},
            gun.detail(9, 4), kBone, 2.5f);
}

void GoldenEagle(Workbench& gun) {
  constexpr Muzzle kMuzzle{36.8f, 636.1f};
  constexpr Material kChasing{Hex(0x8f5512)}, kFineWalnut{Hex(0x6e3a1e), .35f, .12f};
  Barrel(gun, kMuzzle, 170, {11.5f, 10}, kBlackIron * 1.25f, 8);
  gun.Rod({0, 19}, {{170, 8}, {618, 8}}, kBlackIron, 6);
  FrontSight(gun, kMuzzle, 9, kGold);
  gun.Plate({{42, -16}, {164, -16}, {180, -4}, {180, 50}, {84, 50}, {64, 38}, {42, 26}}, 38, kGold,
            4);
  // An eagle with its wings spread.
  // clang-format off
  gun.Inlay({{122, -6}, {130, 2}, {126, 10}, {146, 14}, {164, 36}, {134, 27}, {127, 24}, {132, 34},
             {120, 37}, {117, 24}, {110, 27}, {80, 36}, {98, 14}, {118, 10}, {114, 2}}, 19, kChasing);
  // clang-format on
  gun.Scroll({62, 8}, 13, 0, 19, kChasing);
  ForeEnd(gun, {180, 400}, 16, 19, kFineWalnut);
  gun.Carve({{{366, 25}, 20, 25}, {{378, 25}, 20, 25}}, kGold);
  gun.Carve({{{556, 29}, 12, 21}, {{568, 29}, 12, 21}}, kGold);
  gun.Rod({0, 74}, {{40, 12}, {66, 12}, {76, 8}, {350, 8}, {364, 13}, {396, 13}}, kBrass, 8);
  // This bore has a colour of its own and serves as the front lens. Its 10.5 stays inside the
  // tube's end of 13.
  gun.Bore({0, 74}, 396, 10.5f, {Hex(0x7fc4e8)});
  // Both mounts start at 44, inside the receiver or the barrel below, and pass up through the tube
  // to end 2 above it.
  for (const float mount : {120.f, 300.f}) gun.Strap({{mount, 44}, {mount, 84}}, 18, 9, kBlackIron);
  Hammer(gun, {52, 30}, kBlackIron);
  Lever(gun, kGold);
  Stock(gun, kCrescentStock, kFineWalnut, {{-269, -21}, {-251, -48}, {-247, -84}, {-267, -128}},
        kGold);
  gun.Inlay(Star({-186, -50}, 22), kStockFlank, kGold);
  Thong(gun, {562, 4}, {558, -20}, kTurquoise);
  gun.Plate({{558, -22}, {567, -46}, {560, -78}, {540, -72}, {544, -42}}, 2, {Hex(0xf4eee0)});
  // Shares two corners with the white part, so no gap opens between them.
  gun.Plate({{560, -78}, {542, -108}, {540, -72}}, 2, kWalnut * .6f);
}

void Thunderhead(Workbench& gun) {
  constexpr Muzzle kMuzzle{29.3f, 568.5f};
  const Vec2 axis(0, kMuzzle.height);
  // Barrel only tapers between two radii, so this flaring one has its own sections, from 15 at 470
  // to 37 at the muzzle. The bore of 32 leaves a rim of 5.
  gun.Rod(axis, {{214, 17}, {470, 15}, {520, 19}, {552, 29}, {kMuzzle.forward, 37}}, kBlackIron);
  gun.Bore(axis, kMuzzle.forward, 32);
  gun.Band(axis, {462, 474}, 18, kSilver);
  gun.Band(axis, {560, 567}, 39, kSilver);
  // With a radius of 41 against the frame's half width of 15, the cylinder stands out on both
  // flanks. In height it runs from -36 to 46, within the frame's -48 to 56, and it stops 2 short
  // of the barrel at 214.
  gun.Cylinder(5, {132, 212}, 41, 6, 8, kGreySteel * .75f);
  gun.Band({0, 5}, {134, 142}, 44.5f, kSilver);
  gun.Plate({{42, -20},
             {92, -24},
             {118, -48},
             {226, -48},
             {236, -30},
             {236, 46},
             {226, 56},
             {112, 56},
             {80, 38},
             {42, 26}},
            30, kBlackIron, 3);
  // Drawn from its own rear end at the origin, so that Moved can put the same bolt on the frame
  // and on the fore-end.
  const Drawing bolt = {{0, 0}, {30, -13}, {28, -3}, {62, -10}, {28, 13}, {31, 2}};
  gun.Inlay(Moved(bolt, {54, 6}), 15, kSilver);
  ForeEnd(gun, {236, 420}, 0, 22, kEbony * 1.3f);
  gun.Inlay(Moved(bolt, {320, 2}), 21, kSilver);
  Hammer(gun, {74, 38}, kSilver);
  GuardedTrigger(gun, {66, -22}, kSilver, 44);
  Stock(gun, kPistolGripStock, kEbony * 1.3f, {{-256, -3}, {-262, -124}}, kSilver);
  gun.Inlay(
      {{-84, -8}, {-158, -22}, {-148, -36}, {-240, -92}, {-176, -36}, {-190, -18}, {-186, -12}},
      kStockFlank, kSilver);
  gun.Studs({{-232, -24}, {-232, -44}, {-30, -52}}, 4.5f, kStockFlank, kSilver);
}

}  // namespace

// Icons numbers these in this order, right after the pistols, so reordering them gives their
// pictures other names.
std::vector<Recipe> LongGuns() {
  return {CoachGun, PlainsRifle, BearBreaker, GoldenEagle, Thunderhead};
}

}  // namespace dw::baker::weapons
