/*
 * Holds the recipes for the knives, each a function that adds its parts to a workbench. Drawings
 * have the fist at the origin, x toward the point and y up. A row of a blade gives a place along
 * it, then the heights of its lower edge, its ridge and its back; where the three meet, the blade
 * ends in a point. Handles, guards and blades overlap at their joints, so moving one means
 * checking its neighbours.
 */
#include "baker/cast/weapons/gun_parts.h"

namespace dw::baker::weapons {
namespace {

// A handle that is wound or stacked in turns of two materials, swelling toward its middle.
void WoundHandle(Workbench& knife, Vec2 ends, Vec2 girth, int turns, const Material& first,
                 const Material& second) {
  std::vector<Section> sections;
  // The step is either 1 or all the turns at once, which leaves just the two ends. With an even
  // number of turns, as in every call here, both ends have the first material and no ridge, so the
  // coarse handle is of one colour.
  for (int i = 0; i <= turns; i += knife.detail(1, turns)) {
    const float along = static_cast<float>(i) / turns;
    // The ends have .86 of the girth, the middle all of it, and odd turns stand out by 1. For the
    // dagger's {10, 13} that is {8.6, 11.2} at the ends and {11, 14} at turn 5 of 10.
    const Vec2 size = girth * (.86f + .14f * sin(kPi * along)) + Vec2(i % 2);
    sections.push_back({{mix(ends.x, ends.y, along), 0}, size.x, size.y, i % 2 ? second : first});
  }
  knife.Carve(sections, first, 2.4f);
}

void Jewel(Workbench& knife, Vec2 centre, float radius, const Material& material) {
  knife.Trim(Ellipsoid(Vec3(radius), 6, Rgb(1)).At({0, centre.y, centre.x}), material);
}

// clang-format off
void CampKnife(Workbench& knife) {
  constexpr Material kDullSteel{Hex(0x8e8f92), .3f, .2f};
  knife.Blade({{50, -9, 4, 12}, {60, -17, 3, 12}, {110, -17, 3, 12}, {150, -13, 3, 11},
               {176, -5, 4, 8}, {190, 5, 5, 5}}, 4, kDullSteel);
  const Drawing handle = {{52, 13}, {0, 14}, {-48, 11}, {-58, 2}, {-56, -16}, {-44, -18}, {-30, -12},
                          {4, -14}, {32, -10}, {46, -16}, {52, -14}};
  knife.Plate(handle, 19, {Hex(0xa8794a), 0, .2f}, 4);
  // Follows the first five points of the handle, so the two must change together.
  knife.Strap({{52, 13}, {0, 14}, {-48, 11}, {-58, 2}, {-56, -16}}, 4, 1.5f, kDullSteel);
  // 9.5 is half of the handle's 19: studs and inlays take the distance from the middle to the
  // flank, a plate its full width.
  knife.Studs({{-38, 0}, {-2, 1}, {34, 1}}, 3.4f, 9.5f, kBrass);
  knife.Strap({{-54, -8}, {-72, -14}, {-84, -34}, {-76, -44}, {-64, -30}, {-54, -10}}, 3, 3, kHide);
}

void Skinner(Workbench& knife) {
  constexpr Material kAntler{Hex(0xd9c39a), 0, .15f}, kBark{Hex(0x80593a)};
  knife.Blade({{52, -10, 3, 11}, {64, -19, 2, 11}, {105, -24, 0, 11}, {145, -22, 4, 15},
               {178, -9, 13, 22}, {200, 12, 25, 31}, {212, 39, 39, 39}}, 4.5f, kGreySteel * 1.15f);
  knife.Carve({{{-70, -17}, 15, 19, kBark}, {{-62, -12}, 16, 20, kBark}, {{-54, -8}, 11, 14},
               {{-32, -2}, 11, 13, kBark * 1.4f}, {{-20, 0}, 12, 14}, {{6, 1}, 11, 13, kBark * 1.4f},
               {{16, 1}, 12, 14}, {{44, 0}, 10, 13}}, kAntler, 2);
  // A tine that branches off, rises to the rear and thins to 1 at its tip.
  knife.Carve({{{-44, 2}, 7, 8}, {{-58, 18}, 5, 5}, {{-60, 34}, 1, 1}}, kAntler, 2);
  // Covers the joint: the handle ends at 44 and the blade begins at 52.
  knife.Carve({{{43, -2}, 11, 17}, {{53, -3}, 9, 18}}, kGreySteel * .8f);
  knife.Studs({{-8, 0}, {30, 0}}, 2.6f, 10.5f, kBrass);
}

void BootDagger(Workbench& knife) {
  knife.Blade({{54, -9, 0, 9}, {68, -13, 0, 13}, {140, -12, 0, 12}, {200, -7, 0, 7},
               {234, 0, 0, 0}}, 6, kBrightSteel, Grind::TwoEdges);
  knife.Line({{62, 0}, {150, 0}}, 2.6f, 3, kGreySteel * .6f);
  WoundHandle(knife, {-46, 48}, {10, 13}, 10, kEbony * 1.3f, kEbony * .8f);
  knife.Plate({{47, -24}, {53, -27}, {56, -10}, {56, 10}, {53, 27}, {47, 24}}, 15, kGreySteel, 2);
  for (const float end : {-27.f, 27.f}) Jewel(knife, {51, end}, 5.5f, kBrightSteel);
  knife.Rod({0, 0}, {{-66, 3}, {-58, 13}, {-50, 13}, {-45, 9}}, kGreySteel, 8);
}

void FrontierBowie(Workbench& knife) {
  // Between 72 and 76 the edge drops from -14 to -27 and makes the heel. Past 218 the back falls
  // from 19 to 7, which gives the clipped point.
  knife.Blade({{56, -12, 4, 17}, {72, -14, 4, 17}, {76, -27, 3, 17}, {160, -29, 2, 18},
               {218, -27, 2, 19}, {246, -22, 0, 10}, {280, -10, 2, 7}, {306, 9, 9, 9}},
              6.5f, kBrightSteel * .95f);
  knife.Line({{84, 9}, {196, 10}}, 4, 3.1f, kGreySteel * .6f);
  knife.Strap({{58, 18}, {170, 19}}, 7, 3, kBrass);
  WoundHandle(knife, {-52, 48}, {12, 16}, 12, kHide * 1.25f, kHide * .7f);
  knife.Plate({{48, -30}, {43, -44}, {50, -46}, {57, -30}, {57, 24}, {64, 38}, {57, 40}, {48, 24}},
              20, kBrass, 2.5f);
  knife.Carve({{{-50, 0}, 12, 16}, {{-62, -3}, 14, 20}, {{-72, -8}, 8, 13}}, kBrass, 2.4f);
}

void ObsidianFang(Workbench& knife) {
  std::vector<BladeSection> sections;
  const int flakes = knife.detail(14, 4);
  for (int i = 0; i <= flakes; ++i) {
    const float along = static_cast<float>(i) / flakes, curve = 20 * along * along;
    // The blade is widest where the mix gives .5, a little over a third of the way along, and odd
    // flakes stand out by 3. The last is set to 0 outright, since the sine of a rounded pi is not
    // exactly zero.
    const float half = i == flakes ? 0 : 26 * sin(kPi * mix(.22f, 1.f, along)) + 3 * (i % 2);
    sections.push_back({52 + 240 * along, curve - half, curve + .25f * half * Hash(i), curve + half});
  }
  knife.Blade(sections, 13, {Hex(0x352d48), 1}, Grind::Knapped);
  knife.Carve({{{-68, 0}, 13, 20}, {{-58, 0}, 15, 21}, {{-42, 0}, 10, 13}, {{0, 0}, 10, 12},
               {{30, 0}, 11, 15}}, kBone, 2);
  for (const float knuckle : {-11.f, 11.f}) Jewel(knife, {-67, knuckle}, 12, kBone);
  // Starts over the bone, which ends at 30, and runs past the root of the blade at 52, so it hides
  // the joint.
  WoundHandle(knife, {26, 68}, {14, 21}, 6, kTurquoise, kTurquoise * .65f);
  Thong(knife, {40, -18}, {34, -44}, kRuby);
  knife.Plate({{34, -46}, {40, -62}, {26, -92}, {24, -62}}, 2, kTurquoise);
}

void CaneCutter(Workbench& knife) {
  constexpr Material kCord{Hex(0xc9b27c), 0, .1f}, kForged{Hex(0x777c84), .4f, .3f};
  knife.Blade({{52, -15, -4, 15}, {70, -22, -9, 15}, {200, -29, -14, 16}, {310, -42, -24, 19},
               {364, -44, -25, 23}, {394, -28, -12, 27}, {412, 30, 30, 30}}, 4.5f, kForged * 1.15f);
  // The sweep stops at 300 because the outline closes itself; at 360 the first corner would come
  // twice.
  knife.Inlay(Arc({366, 8}, Vec2(6), 0, 300, 5), 2.2f, kSoot);
  knife.Line({{84, 6}, {320, 6}}, 3, 2.2f, kForged * .65f);
  WoundHandle(knife, {-50, 50}, {12, 16}, 14, kCord, kCord * .68f);
  knife.Plate({{-48, 15}, {-66, 12}, {-76, -4}, {-72, -30}, {-58, -30}, {-48, -15}}, 22, kWalnut, 4);
  knife.Carve({{{48, -1}, 12, 19}, {{57, -1}, 10, 19}}, kBlackIron * 1.3f);
  knife.Studs({{-63, -8}}, 4, 11, kBrass);
  knife.Strap({{-70, -26}, {-84, -50}, {-78, -76}, {-64, -56}, {-66, -28}}, 4, 4, {Hex(0xb03a2a)});
}

void BrokenSabre(Workbench& knife) {
  knife.Blade({{56, -14, 2, 14}, {150, -13, 3, 16}, {250, -6, 10, 23}, {340, 6, 22, 34},
               {408, 18, 34, 46}, {418, 20, 33, 38}, {432, 23, 35, 41}, {440, 25, 30, 32},
               {456, 29, 29, 29}}, 6, kBrightSteel);
  // Keeps about midway between the ridge and the back, as at 340, where 28 lies between 22 and 34.
  // A new curve for the blade needs a new one here.
  knife.Line({{76, 7}, {150, 9}, {250, 16}, {340, 28}, {392, 37}}, 4.5f, 2.9f, kGreySteel * .65f);
  WoundHandle(knife, {-52, 48}, {11, 14}, 12, {Hex(0x27355e)}, kBrass * .8f);
  knife.Plate({{48, -36}, {57, -36}, {57, 26}, {66, 40}, {58, 44}, {48, 28}}, 34, kBrass, 3);
  knife.Strap({{53, -34}, {38, -52}, {0, -58}, {-40, -48}, {-62, -28}, {-62, -8}}, 15, 4, kBrass);
  knife.Strap({{50, -18}, {24, -40}, {-6, -56}}, 8, 3, kBrass);
  knife.Carve({{{-50, 0}, 12, 15}, {{-64, -3}, 13, 17}, {{-73, -7}, 6, 9}}, kBrass, 2);
  Thong(knife, {-66, -14}, {-84, -52}, kGold);
  knife.Trim(Lathe({{12, -42}, {9, -14}, {4, 0}}, 8, Rgb(1)).Mottled(.2f).At({0, -54, -84}), kGold);
}

void SilverReaper(Workbench& knife) {
  std::vector<BladeSection> sections;
  const int steps = knife.detail(21, 7);
  for (int i = 0; i <= steps; ++i) {
    const float along = static_cast<float>(i) / steps;
    // The fade keeps the root straight where it meets the guard. With 21 steps a full wave gets
    // six sections; with 7, each section falls where the sine is zero, so the coarse blade is
    // straight.
    const float wave = 9 * sin(kTau * 3.5f * along) * smoothstep(0.f, .15f, along);
    // The second factor is 1 until along = 6/7 and then falls to 0, so the last seventh narrows to
    // a point.
    const float half = mix(23.f, 13.f, along) * std::min(1.f, 7 * (1 - along));
    sections.push_back({58 + 420 * along, wave - half, wave, wave + half});
  }
  knife.Blade(sections, 8, kSilver, Grind::TwoEdges);
  WoundHandle(knife, {-50, 46}, {11, 14}, 10, {Hex(0x5c1620)}, kEbony);
  const Drawing wing = {{44, 0}, {46, 26}, {58, 50}, {84, 62}, {68, 44}, {63, 24}, {82, 0}};
  Drawing guard = wing;
  // Skips the first and last points, which lie on y = 0 and would come twice: 7 points and 5
  // mirrored ones make 12. Going backward keeps the outline running one way round.
  for (size_t i = wing.size() - 2; i > 0; --i) guard.push_back(wing[i] * Vec2(1, -1));
  knife.Plate(guard, 18, kGold, 3);
  knife.Studs({{60, 0}}, 8, 9, kRuby);
  knife.Rod({0, 0}, {{-64, 16}, {-56, 12}, {-48, 14}}, kGold, 8);
  Jewel(knife, {-73, 0}, 16, kRuby);
}
// clang-format on

}  // namespace

// Icons numbers its pictures by this order, from knige_01 for CampKnife to knige_08 for
// SilverReaper, so a new knife belongs at the end.
std::vector<Recipe> Knives() {
  return {CampKnife,    Skinner,    BootDagger,  FrontierBowie,
          ObsidianFang, CaneCutter, BrokenSabre, SilverReaper};
}

}  // namespace dw::baker::weapons
