/*
 * Builds the handguns, one function each, by adding plates, rods, carvings and near-only trimmings
 * to the Workbench passed in. Most call Revolver first, because it returns the forward position
 * from which the barrel and the plates beneath it are laid out; the rest draw a body of their own.
 * Parts line up only through shared numbers: a decoration's flank, for one, follows from half the
 * thickness of what it lies on. The list at the end settles the models' numbers.
 */
#include "baker/cast/weapons/gun_parts.h"

namespace dw::baker::weapons {
namespace {

// Half the thickness of a frame and of a grip. Their plates are made twice as thick, 18 and 28,
// and trimmings take the same values as their flank, so a change here moves both together.
constexpr float kFrameFlank = 9, kGripFlank = 14;

// clang-format off
const Drawing kPloughGrip = {{20, 32}, {2, 43}, {-11, 33}, {-22, 10}, {-31, -20}, {-38, -47},
                             {6, -52}, {6, -26}, {8, -2}, {13, 16}};
const Drawing kBirdsHeadGrip = {{20, 28}, {2, 39}, {-13, 29}, {-25, 6}, {-29, -18}, {-22, -37},
                                {-6, -45}, {11, -41}, {4, -26}, {6, -4}, {12, 14}};
const Drawing kSawGrip = {{20, 28}, {4, 44}, {-24, 43}, {-15, 30}, {-21, 6}, {-31, -24},
                          {-33, -50}, {7, -50}, {8, -20}, {12, 10}};
const Drawing kCoffinGrip = {{20, 32}, {2, 44}, {-12, 34}, {-36, -36}, {-27, -58}, {-1, -60},
                             {12, -42}, {11, 12}};
// clang-format on

// Two scales, with the metal strap showing between them.
void Grip(Workbench& gun, const Drawing& outline, const Material& scales, const Material& strap) {
  // The edges slope from 14 off the middle down to 8.5, and the flat begins 5.5 inside the
  // outline. What is laid at kGripFlank has to keep within that flat, or it would hang clear of
  // the slope.
  gun.Plate(outline, 2 * kGripFlank, scales, 5.5f);
  if (!gun.detail.near) return;
  Drawing backstrap = outline;
  // Swelling the outline by 4% about the fist and shifting it back and down by .8 makes the strap
  // stand out behind and below but hardly in front: (-38, -47) goes to (-40.3, -49.7), while (20,
  // 32) goes to (20, 32.5).
  for (Vec2& point : backstrap) point = point * Vec2(1.04f) - Vec2(.8f, .8f);
  gun.Plate(backstrap, 9, strap);
}

struct Action {
  Material frame, cylinder;
  float length = 44, radius = 20.5f;  // of the cylinder
  int chambers = 6;
  float flute = 4;
  bool topStrap = true;
};

// A revolver's frame, cylinder and hammer. Returns where the barrel begins.
float Revolver(Workbench& gun, Muzzle muzzle, const Action& action) {
  constexpr float kBreech = 27;
  // Chambers lie .62 of the radius from the cylinder's axis and the first is at the top, so
  // dropping the axis by that much brings it in line with the barrel. With a muzzle 65.4 up and a
  // radius of 20.5 the axis is at 52.7.
  const float axis = muzzle.height - action.radius * .62f, front = kBreech + action.length;
  // For that axis the top is at 78.2 with a strap, 5 above the cylinder, and at 68.2 without one,
  // 5 below the cylinder's top.
  const float top = axis + action.radius + (action.topStrap ? 5 : -5);
  const float bottom = axis - action.radius - 7;
  // clang-format off
  gun.Plate({{-4, 34}, {14, bottom - 2}, {front + 4, bottom}, {front + 14, bottom + 12},
             {front + 14, top - 3}, {front + 8, top}, {21, top}, {13, axis + 10}, {2, axis - 2}},
            2 * kFrameFlank, action.frame, 2);
  // clang-format on
  gun.Inlay(Moved({{-1, -1}, {action.length + 2, -1}, {action.length + 2, 12}, {-1, 12}},
                  {kBreech, axis - action.radius}),
            kFrameFlank, kSoot);
  // The frame is solid, with no window cut in it. The cylinder shows because its radius is more
  // than the frame's flank of 9, and the soot laid just before, which reaches past it at both ends
  // and below, reads as the gap around it.
  gun.Cylinder(axis, {kBreech, front}, action.radius, action.chambers, action.flute,
               action.cylinder);
  // Rod draws at every distance, so this needs its own test. The shield widens up to 25, which is
  // 2 behind the cylinder's back face at 27.
  if (gun.detail.near) {
    const float shield = action.radius - 2;
    gun.Rod({0, axis}, {{14, shield * .5f}, {20, shield * .9f}, {25, shield}}, action.frame);
  }
  Hammer(gun, {10, axis + 9}, action.cylinder * .85f);
  gun.Studs({{13, bottom + 7}, {front + 7, bottom + 12}}, 2.4f, kFrameFlank, kBrightSteel);
  // The frame's front face is at front + 14, so a barrel starting here is sunk 2 into it and
  // leaves no gap. With the default length of 44 this is 83.
  return front + 12;
}

void RustyPocket(Workbench& gun) {
  // A Muzzle is height first and then forward, the reverse of a drawing's points: 65.4 up and
  // 109.3 forward.
  constexpr Muzzle kMuzzle{65.4f, 109.3f};
  constexpr Material kRust{Hex(0x8a5538), .15f, .45f}, kPaleWood{Hex(0xc9a877), 0, .2f};
  const float breech = Revolver(gun, kMuzzle, {kRust * .85f, kRust, 35, 19, 6, 3});
  Barrel(gun, kMuzzle, breech, {9, 8.5f}, kRust);
  FrontSight(gun, kMuzzle, 7, kRust * .8f);
  gun.Band({0, 50}, {breech, breech + 16}, 3.5f, kBlackIron);
  GuardedTrigger(gun, {42, 26}, kRust * .8f, 32);
  // clang-format off
  Grip(gun, {{20, 32}, {2, 42}, {-12, 31}, {-23, 6}, {-28, -20}, {-19, -25}, {-20, -37}, {5, -39},
             {6, -12}, {12, 16}}, kPaleWood, kRust * .7f);
  // clang-format on
  gun.Line({{-17, -18}, {-11, -9}, {-12, -1}, {-5, 14}}, 1.2f, kGripFlank, kWalnut * .6f);
  gun.Studs({{-3, -8}}, 3, kGripFlank, kRust);
}

void RanchHand(Workbench& gun) {
  constexpr Muzzle kMuzzle{65.4f, 198};
  const float breech = Revolver(gun, kMuzzle, {kGreySteel * .8f, kGreySteel});
  Barrel(gun, kMuzzle, breech, {9.5f, 8.5f}, kGreySteel);
  FrontSight(gun, kMuzzle, 8.5f, kGreySteel);
  gun.Rod({3, 52}, {{breech, 5.5f}, {172, 5.5f}, {178, 3}}, kGreySteel * .8f, 6);
  gun.Studs({{164, 51}}, 4, 7, kBrightSteel);
  GuardedTrigger(gun, {44, 25}, kGreySteel * .8f);
  Grip(gun, kPloughGrip, kWalnut, kGreySteel * .8f);
  gun.Studs({{-8, -6}}, 3, kGripFlank, kBrass);
}

void Deputy(Workbench& gun) {
  constexpr Muzzle kMuzzle{65.4f, 213.7f};
  const float breech = Revolver(
      gun, kMuzzle,
      {.frame = kBluedSteel, .cylinder = kBluedSteel * 1.2f, .flute = 0, .topStrap = false});
  // Without a top strap the frame ends at 68.2 and leaves the barrel in view above it. Starting 10
  // further back, at 73, brings the barrel to within 2 of the cylinder's face at 71.
  Barrel(gun, kMuzzle, breech - 10, {10.5f, 10}, kBluedSteel, 8);
  FrontSight(gun, kMuzzle, 8, kBrass);
  // Rings the cylinder: 52.7 is the axis that Revolver works out from this muzzle, and 22.3 clears
  // the radius of 20.5. Neither number follows if those change.
  gun.Band({0, 52.7f}, {38, 41}, 22.3f, kBrass);
  // The loading lever and its web.
  gun.Plate({{breech, 34}, {100, 38}, {112, 48}, {128, 51}, {128, 58}, {breech, 58}}, 12,
            kBluedSteel * .9f, 1.5f);
  gun.Rod({0, 50}, {{110, 4}, {192, 3}}, kGreySteel, 6);
  gun.Strap({{190, 47}, {192, 58}}, 5, 6, kBrass);
  GuardedTrigger(gun, {44, 25}, kBrass);
  Grip(gun, kPloughGrip, {Hex(0x5a3020), .2f, .1f}, kBrass);
  gun.Inlay(Star({-9, -8}, 10), kGripFlank, kGold);
}

void CardSharp(Workbench& gun) {
  constexpr Muzzle kMuzzle{46.2f, 131.5f};
  constexpr Material kNickel{Hex(0xa5a8aa), 1}, kPearl{Hex(0xd2cbd6), .5f, .06f};
  const Vec2 axis(0, kMuzzle.height);
  if (gun.detail.near) {
    // Five steps of 60 degrees give six barrels, from 30 to 330; one step more would lay a seventh
    // on the first. Rod takes (right, up), so here 0 degrees points right and not forward.
    for (Vec2 barrel : Arc(axis, Vec2(13), 30, 330, 5)) {
      gun.Rod(barrel, {{46, 7.6f}, {kMuzzle.forward, 7.2f}}, kNickel, 6);
      gun.Bore(barrel, kMuzzle.forward, 4.6f);
    }
  }
  // Near, a core of radius 11 fills the space between the barrels. From afar, where they are left
  // out, a rod of 20 stands for the whole bundle, which reaches 13 + 7.6 = 20.6.
  gun.Rod(axis, {{46, gun.detail(11.f, 20.f)}, {130, gun.detail(11.f, 20.f)}}, kNickel * .7f, 6);
  gun.Rod(axis, {{22, 13}, {32, 21}, {50, 21.5f}}, kNickel);
  gun.Band(axis, {50, 54}, 22.5f, kGold);
  gun.Band(axis, {116, 120}, 22, kGold);
  gun.Plate({{-8, 30}, {14, 18}, {44, 24}, {44, 66}, {20, 64}, {2, 52}}, 22, kNickel, 3);
  gun.Scroll({12, 40}, 10, 200, 11, kGold * .8f);
  // The bar hammer lies along the top.
  gun.Strap({{8, 57}, {22, 71}, {52, 74}, {58, 67}}, 6, 5, kBluedSteel);
  GuardedTrigger(gun, {40, 22}, kGold, 34);
  Grip(gun, kBirdsHeadGrip, kPearl, kNickel);
  gun.Inlay(Diamond({-10, -8}, {7.5f, 12}), kGripFlank, kRuby);
}

void Sidewinder(Workbench& gun) {
  constexpr Muzzle kMuzzle{58.6f, 194.7f};
  constexpr Material kCopper{Hex(0xa85e38), .9f}, kSnakeskin{Hex(0x5d8a45), .2f, .2f};
  const float breech = Revolver(gun, kMuzzle, {kCopper, kGreySteel * .8f, 40, 20});
  Barrel(gun, kMuzzle, breech, {9, 8}, kGreySteel * .8f);
  gun.Plate({{breech, 62}, {193, 62}, {193, 71}, {breech, 72}}, 7, kCopper, 1);
  for (float slot = 92; slot < 170; slot += 17)
    gun.Inlay(Moved({{0, 0}, {10, 0}, {11, 2.4f}, {1, 2.4f}}, {slot, 67.4f}), 3.5f, kSoot);
  FrontSight(gun, kMuzzle, 12, kBrightSteel);
  // The hinge on which it breaks open, and the latch.
  gun.Plate({{76, 22}, {88, 17}, {99, 24}, {104, 42}, {134, 52}, {76, 52}}, 13, kCopper, 2);
  gun.Studs({{89, 28}}, 6, 6.5f, kBrightSteel);
  gun.Strap({{14, 78}, {22, 73}, {40, 73}}, 14, 4, kBrightSteel);
  GuardedTrigger(gun, {44, 19}, kCopper);
  gun.Strap({{44, -5}, {38, -14}, {41, -23}}, 7, 3, kCopper);
  Grip(gun, kSawGrip, kSnakeskin, kCopper);
  for (int i = 0; i < 5; ++i) {
    // Each diamond is 14 below the last, twice its radius of 7, so one ends at the height where
    // the next begins. The fifth is at (-13, -34).
    const Vec2 centre = Vec2(-1, 22) + Vec2(-3, -14) * static_cast<float>(i);
    gun.Inlay(Diamond(centre, {7, 7}), kGripFlank, kSnakeskin * .42f);
    // Laid .3 further out than the dark diamond, since at the same depth the two would flicker
    // through each other.
    gun.Inlay(Diamond(centre, {3, 3}), kGripFlank + .3f, {Hex(0xd9d27c)});
  }
}

void LongMarshal(Workbench& gun) {
  constexpr Muzzle kMuzzle{64.5f, 272.9f};
  constexpr Material kIvory{Hex(0xd4ccb6), .3f};
  const float breech = Revolver(gun, kMuzzle, {kBrightSteel * .9f, kBrightSteel});
  Barrel(gun, kMuzzle, breech, {8.5f, 7}, kBrightSteel);
  FrontSight(gun, kMuzzle, 7, kGold);
  gun.Plate({{breech, 36}, {176, 56}, {176, 60}, {breech, 60}}, 6, kBrightSteel * .85f);
  gun.Band({0, kMuzzle.height}, {breech + 3, breech + 8}, 10, kGold);
  gun.Band({0, kMuzzle.height}, {244, 248}, 8.4f, kGold);
  gun.Strap({{27, 76}, {25, 88}}, 9, 3, kBluedSteel);
  GuardedTrigger(gun, {44, 24}, kBrightSteel);
  Grip(gun, kPloughGrip, kIvory, kBrightSteel);
  gun.Studs({{-4, 14}}, 6, kGripFlank, kGold);
  gun.Strap(Arc({-17, -61}, Vec2(10), 90, 450, 8), 3, 3, kBrightSteel);
}

void BrassHornet(Workbench& gun) {
  constexpr Muzzle kMuzzle{51.3f, 256.4f};
  gun.Plate({{-6, 32}, {14, 16}, {84, 16}, {98, 26}, {98, 63}, {34, 66}, {12, 58}}, 23, kBrass, 3);
  gun.Inlay({{70, 24}, {88, 28}, {88, 56}, {70, 57}}, 11.5f, kBrass * .72f);
  for (const float stripe : {26.f, 39.f, 52.f})
    gun.Line({{stripe, 23}, {stripe + 7, 40}, {stripe, 56}}, 6, 11.5f, kEbony);
  gun.Studs({{12, 38}, {79, 41}}, 2.8f, 12, kBrightSteel);
  Barrel(gun, kMuzzle, 96, {10, 9.5f}, kBlackIron * 1.3f, 8);
  gun.Rod({0, 35}, {{96, 7}, {248, 7}, {254, 4}}, kBrass);
  // Each collar spans 44 - 19 = 25 to 44 + 19 = 63 in height, which takes in both the barrel at
  // 51.3 and the rod at 35.
  for (const float band : {150.f, 222.f})
    gun.Carve({{{band, 44}, 11.5f, 19}, {{band + 9, 44}, 11.5f, 19}}, kBrass);
  FrontSight(gun, kMuzzle, 9, kBrass);
  Hammer(gun, {16, 58}, kBlackIron);
  Trigger(gun, {34, 16}, kGreySteel);
  gun.Strap({{74, 18}, {64, 2}, {52, -6}, {30, -7}, {20, 6}}, 8, 3.5f, kBlackIron * 1.3f);
  gun.Strap(Arc({38, -20}, Vec2(13), 90, 450, 9), 8, 3.5f, kBlackIron * 1.3f);
  Grip(gun, kPloughGrip, {Hex(0x93481f), .3f, .12f}, kBrass);
  gun.Studs({{-8, -6}}, 3, kGripFlank, kBrass);
}

void Undertaker(Workbench& gun) {
  constexpr Muzzle kMuzzle{67.2f, 291.2f};
  const float breech = Revolver(gun, kMuzzle, {kBlackIron * .85f, kBlackIron, 60, 26, 6, 0});
  Barrel(gun, kMuzzle, breech, {13, 12}, kBlackIron, 8);
  gun.Plate({{breech, 26}, {132, 30}, {150, 42}, {268, 44}, {280, 58}, {breech, 58}}, 16,
            kBlackIron * .85f, 2.5f);
  gun.Line({{154, 50}, {262, 51}}, 1.6f, 8, kGreySteel);
  gun.Studs({{122, 42}}, 4.5f, 8, kGreySteel);
  for (const float ring : {33.f, 76.f}) gun.Band({0, 51}, {ring, ring + 2}, 28, kGreySteel * .7f);
  FrontSight(gun, kMuzzle, 11, kBone);
  GuardedTrigger(gun, {46, 18}, kBlackIron, 40);
  Grip(gun, kCoffinGrip, kBone, kBlackIron);
  // The two strokes cross at the same depth, which does not show because soot has neither polish
  // nor wear and so is one even colour.
  gun.Line({{-4, 8}, {-14, -44}}, 5, kGripFlank, kSoot);
  gun.Line({{-17, -7}, {3, -11}}, 5, kGripFlank, kSoot);
}

void SilverWidow(Workbench& gun) {
  constexpr Muzzle kMuzzle{67.2f, 250};
  const float breech = Revolver(gun, kMuzzle, {kSilver * .92f, kSilver, 42, 24, 9, 2.5f});
  Barrel(gun, kMuzzle, breech, {9.5f, 9}, kSilver, 8);
  Barrel(gun, {47, 196}, breech, {11.5f, 11}, kSilver * .8f);
  gun.Plate({{breech, 30}, {112, 33}, {142, 46}, {142, 72}, {breech, 76}}, 24, kSilver, 2.5f);
  gun.Scroll({99, 47}, 12, 60, 12, kBlackIron);
  gun.Scroll({124, 58}, -11, 200, 12, kBlackIron);
  gun.Line({{148, 67}, {226, 67}}, 1.6f, 8.7f, kBlackIron);
  FrontSight(gun, kMuzzle, 8, kRuby);
  GuardedTrigger(gun, {44, 21}, kSilver);
  Grip(gun, kBirdsHeadGrip, kEbony, kSilver);
  // The tips overlap by 1, so the triangles join with no gap. This one is listed clockwise and the
  // next anticlockwise, which Inlay evens out.
  gun.Inlay({{-10, -8}, {-16, 4}, {-2, 3}}, kGripFlank, kRuby);
  gun.Inlay({{-10, -7}, {-18, -19}, {-4, -20}}, kGripFlank, kRuby);
}

void MuleKick(Workbench& gun) {
  constexpr Muzzle kMuzzle{63.9f, 361.2f};
  constexpr Material kOak{Hex(0x9a6232), .1f, .18f};
  // clang-format off
  gun.Carve({{{-52, -42}, 17, 25}, {{-40, -30}, 16, 23}, {{-10, 2}, 14, 19}, {{10, 32}, 14, 20},
             {{36, 48}, 15, 23}}, kOak);
  gun.Plate({{24, 26}, {128, 26}, {136, 34}, {136, 77}, {62, 79}, {44, 73}, {24, 66}}, 31,
            kGreySteel * .7f, 3);
  gun.Carve({{{136, 48}, 17, 20}, {{180, 49}, 17, 19, kRawhide}, {{191, 49}, 19, 21, kRawhide * .8f},
             {{202, 49}, 18, 20, kRawhide}, {{213, 49}, 19, 21}, {{216, 49}, 16, 18},
             {{262, 51}, 14, 15}}, kOak);
  gun.Strap({{84, 26}, {72, 2}, {52, -4}, {46, -34}, {24, -58}, {-4, -62}, {-20, -48}, {-14, -28}},
            9, 5, kGreySteel * .8f);
  // clang-format on
  gun.Inlay({{84, 36}, {118, 38}, {118, 50}, {84, 50}}, 15.5f, kBrass);
  gun.Studs({{40, 46}, {66, 62}}, 3, 15.5f, kBrightSteel);
  gun.Studs({{148, 48}, {160, 48}, {171, 48}, {230, 49}, {244, 50}}, 3.4f, 15.5f, kBrass);
  gun.Studs({{-41, -31}, {-31, -20}}, 3.6f, 15, kBrass);
  Barrel(gun, kMuzzle, 134, {11.5f, 11}, kBlackIron * 1.4f);
  gun.Rod({0, 45}, {{255, 8}, {348, 8}}, kBlackIron * 1.2f, 8);
  gun.Carve({{{318, 56}, 13, 21}, {{328, 56}, 13, 21}}, kGreySteel);
  FrontSight(gun, kMuzzle, 11, kBrass);
  Hammer(gun, {34, 70}, kBlackIron);
  Trigger(gun, {44, 26}, kGreySteel);
}

void ElDorado(Workbench& gun) {
  constexpr Muzzle kMuzzle{54, 330.4f};
  constexpr Material kChasing{Hex(0x8f5512)};
  for (const float right : {-10.5f, 10.5f}) {
    Barrel(gun, kMuzzle, 84, {12.5f, 10.5f}, kGold, 8, right);
    Hammer(gun, {24, 58}, kSilver, right);
  }
  gun.Plate({{-6, 34}, {14, 17}, {96, 17}, {112, 32}, {112, 52}, {84, 69}, {38, 69}, {10, 56}}, 40,
            kGold, 4);
  gun.Scroll({36, 41}, 15, 20, 20, kChasing);
  gun.Scroll({84, 40}, -15, 160, 20, kChasing);
  gun.Studs({{60, 46}}, 7, 20, kTurquoise);
  gun.Carve({{{108, 38}, 19, 13}, {{190, 41}, 17, 10}, {{214, 45}, 10, 5}}, kEbony);
  for (const float stone : {132.f, 156.f, 180.f})
    gun.Inlay(Diamond({stone, 39}, {9, 4}), 18, kTurquoise);
  // Each band is 8 long and 47 wide, to go round both barrels, whose axes are 21 apart.
  for (const float band : {226.f, 306.f})
    gun.Carve({{{band, 54}, 23.5f, 13}, {{band + 8, 54}, 23.5f, 13}}, kTurquoise, 4);
  gun.Strap({{86, 65}, {326, 63}}, 7, 4, kGold * .85f);
  FrontSight(gun, kMuzzle, 10, kRuby);
  GuardedTrigger(gun, {46, 17}, kGold, 42);
  Grip(gun, kPloughGrip, kGold * .9f, kGold);
  gun.Inlay({{5, 24}, {-5, 26}, {-15, 4}, {-28, -40}, {-2, -43}, {0, -4}}, kGripFlank, kTurquoise);
  gun.Studs({{-9, -10}}, 5, kGripFlank, kGold);
  gun.Carve({{{-16, -47}, 16, 25}, {{-17, -56}, 15, 23}, {{-18, -64}, 6, 9}}, kGold, 2);
}

}  // namespace

// The place in this list is the number of the model, from gun01 for RustyPocket to gun11 for
// ElDorado. Putting one in shifts the pistols after it and also the long guns, which are counted
// on from the size of this list.
std::vector<Recipe> Pistols() {
  return {RustyPocket, RanchHand,  Deputy,      CardSharp, Sidewinder, LongMarshal,
          BrassHornet, Undertaker, SilverWidow, MuleKick,  ElDorado};
}

}  // namespace dw::baker::weapons
