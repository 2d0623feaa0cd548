// The camp where the story begins, the broken house, the shooting range and the race course.
#include "baker/places/village/site.h"
#include "baker/places/village/structures.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::village {
namespace {

using namespace palette;
using enum ScenePosType;

void BuildCamp(Layout& layout) {
  constexpr float kPenRadius = 13;
  constexpr int kPenSides = 16;
  layout.Place(props::Tent(), kCamp + Vec2(-8, 5), -60);
  layout.Place(props::Campfire(), kCamp + Vec2(-4.5f, 4.5f));
  layout.Place(props::Wagon(), kCamp + Vec2(-6, -7.5f), 70);
  layout.Place(props::Stores(3), kCamp + Vec2(-1, 8.5f), 10);
  layout.Place(props::Woodpile(5), kCamp + Vec2(-10.5f, -1), 80);
  layout.Place(plants::Cottonwood(11, kLeaves), kCamp + Vec2(-9, 12));
  layout.KeepClear(kCamp, kPenRadius + 1);

  // The count is inclusive, so the last point repeats the first and closes the ring. Each of the
  // 16 sides is about 5 m long.
  Outline pen;
  for (int i = 0; i <= kPenSides; ++i)
    pen.push_back(kCamp + Heading(i * 360.f / kPenSides) * kPenRadius);
  // A named object that starts hidden, unlike the fences that are simply added to the layout.
  layout.objects.push_back({.name = "FenceForTutorial",
                            .piece = props::Fence(layout.Along(pen, 2.6f)),
                            .shown = false,
                            .wall = layout.Along(pen, kPenRadius)});

  // This exit and the first two posts must stay within the pen's 13 m; the furthest of them is
  // about 10.3 m from its centre.
  markers::Exit(layout, SceneInOutType::PlayerBurn, {kCamp + Vec2(-5.5f, 0), 110}, 0);
  markers::Post(layout, NV_TutorialMoveTarget1, {kCamp + Vec2(1, -2.4f), -70});
  markers::Post(layout, NV_TutorialEnemyBurnPos1, {kCamp + Vec2(9, -5), -70});
  markers::Post(layout, NV_TutorialRunTarget2, {{-1, 37}, -50});
  // The opening walk goes 14 m through the gate; the finishing walk comes back the other way,
  // hence the yaw of 0 instead of 180.
  markers::Post(layout, NV_TutorialPlayerWalkFrom, {kGate + Vec2(0, 8), 180});
  markers::Post(layout, NV_TutorialPlayerWalkTo, {kGate + Vec2(0, -6), 180});
  markers::Post(layout, NV_GameFinishWalkFrom, {kGate + Vec2(0, 4), 0});
  markers::Post(layout, NV_GameFinishWalkTo, {{-1.5f, 81}, 0});
}

// It faces north, so that the first fight is not fought against the sun.
void BuildRuin(Layout& layout) {
  // Everything here is given as metres out from the house's front and to its right, so changing
  // this yaw swings the yard, fences and markers round together.
  constexpr Lot kHouse{kRuin, 165};
  const auto put = [&](const Piece& piece, float out, float right, float yaw = 0) {
    layout.Place(piece, kHouse.Before(out, right), kHouse.yaw + yaw);
  };
  // Here x means out and y means right, as in Before, and not places on the plan.
  const auto fence = [&](Vec2 from, Vec2 to) {
    const Outline ends = {kHouse.Before(from.x, from.y), kHouse.Before(to.x, to.y)};
    layout.Add(props::Fence(layout.Along(ends, 2.4f)));
  };
  put(BrokenHouse(), 0, 0);
  layout.jumpZones.push_back({Oblong(kRuin, {11, 8}, kHouse.yaw)});
  put(props::WreckedWagon(), 8, -7.5f, -65);
  put(props::Well().Tinted(kGreyWood, .4f), 7, 8, -50);
  put(props::Stores(5), 8, 3, -10);
  put(props::Woodpile(2), 0, -9, -20);
  put(props::Stores(6), 16, -6, 10);
  put(props::Trough(), 14.5f, 4.5f, -10);
  put(rocks::Boulder(1.1f, 3), 13, 10);
  put(props::Campfire(), 1, 9);
  put(plants::DeadTree(9).Scaled(Vec3(1.4f)), -7, -8);
  // Leans by 5 degrees before it is placed, to look neglected.
  put(props::Windmill().Tinted(kRut, .45f).Turned({0, 0, 5}), -7, 10, 20);
  fence({12, -12}, {3, -13});
  fence({9, 13}, {-4, 14});
  layout.KeepClear(kRuin, 7);
  // The first circle covers the house and this one the yard, from 5 to 15 m out; they overlap by 2
  // m.
  layout.KeepClear(kHouse.Before(10), 5);

  markers::Post(layout, NV_DilapidatedHouse, kHouse.FacingOut(18));
  markers::SpawnArea(layout, NV_DilapidatedHouse, kRuin, 7, 9);
  markers::ShootPositions(layout, kHouse.Before(14), 18, 26);
}

// The track a target slides along: a sleeper with an iron rail, behind a low screen of weathered
// boards that hides the hinge from the firing line. The screen stops nothing.
Piece TargetSlide(int seed) {
  // Must stay longer than the travel that MarkTargets gives, which is 1 m to either side; this
  // leaves half a metre of rail beyond each end.
  constexpr float kLength = 3;
  Piece slide{.solid = Box({kLength, .08f, .28f}, kDarkWood * 1.25f).At(kY * .04f).Mottled(.06f)};
  // The rail's underside is a shade below the sleeper's top at .08, so no gap shows between them.
  slide.solid += Box({kLength + .1f, .035f, .05f}, kIron).At(kY * .095f);
  // The posts stand 1.6 m from the middle, so their outer faces are flush with the ends of the 3.3
  // m screen.
  for (const float end : {-1.f, 1.f})
    slide.solid +=
        Box({.1f, .34f, .1f}, kTimber * .8f).At({end * (kLength / 2 + .1f), .17f, -.42f});
  slide.solid += PlankWall({kLength + .3f, .3f}, .15f, kGreyWood, seed).At(kZ * -.47f);
  return slide;
}

// Three rows of targets, each with the two ends of its slide.
void MarkTargets(Layout& layout, float aim, Piece& idleTargets) {
  // Each row is a fan centred on the aim. Four targets at 19 degrees stand at -28.5, -9.5, 9.5 and
  // 28.5 degrees from it, and five at 15 have one dead ahead.
  struct Row {
    const char* kind;
    float range, spread;  // degrees between neighbours
    int count;
  };
  // The middle row's "_M" lets each of its targets slide either way.
  constexpr Row kRows[] = {{"ahead", 9, 19, 4}, {"middle_M", 14, 15, 5}, {"back", 19, 13, 4}};
  constexpr float kSlide = 1;
  for (const Row& row : kRows) {
    for (int i = 0; i < row.count; ++i) {
      const float yaw = aim + (i - (row.count - 1) / 2.f) * row.spread;
      // The slide runs square to the line of fire, so a target moves sideways and hardly changes
      // its range.
      const Vec2 foot = kRangeStand + Heading(yaw) * row.range, slide = Heading(yaw + 90) * kSlide;
      const std::string path = fmt::format("ShootPractice/Targets/{}{}", row.kind, i);
      // Turned by 180 to face the stand. The two ends share the target's path as a prefix, so the
      // three marks must be renamed together.
      layout.Mark(path, foot, kY * (yaw + 180));
      layout.Mark(path + "/posA", foot - slide, kY * (yaw + 180));
      layout.Mark(path + "/posB", foot + slide, kY * (yaw + 180));
      // The range times ten plus the index gives each board wall its own seed, as long as a row
      // has fewer than ten targets.
      layout.Place(TargetSlide(int(row.range) * 10 + i), foot, yaw);
      // An odd row shows all its targets, an even row of four just the outer two, which makes
      // nine. They grow with range, from 1.48 in front to 1.68 at the back, to stay readable.
      if (row.count % 2 || i % 3 == 0)
        idleTargets += BullsEye(1.3f + row.range * .02f).Placed(layout.Resolve(foot), yaw);
    }
  }
}

// The bank of earth that the bales are stacked against, so that stray shots end in dirt. It is low
// at its ends and highest behind the middle row. It stops the camera too, and nobody walks on it.
Piece Berm(float aim, float radius) {
  // Pairs of distance outwards and height: a steep face towards the stand, a crest of 2.9 m and a
  // longer drop behind.
  constexpr float kProfile[][2] = {{0, 0}, {1.2f, 1.6f}, {2.6f, 2.7f}, {4, 2.9f}, {5.6f, 0}};
  constexpr int kSteps = std::size(kProfile) - 1, kAlong = 36;
  const Shape bank = Surface(kSteps, kAlong, [&](float out, float along) {
    // The small addition stops rounding from turning a step such as 2.9999 into 2, which would
    // read the wrong row of the profile.
    const int step = out * kSteps + .01f, cell = along * kAlong;
    // Rises over the first 22% of the arc and falls over the last, so both ends run out at ground
    // level.
    const float ends = smoothstep(0.f, .22f, along) * (1 - smoothstep(.78f, 1.f, along));
    const Vec2 way = Heading(aim + mix(-40.f, 40.f, along));
    const Rgb earth = mix(Hex(0x8a5a36), Hex(0xb98457), float(step) / kSteps);
    // Sunk by 5 cm so that its edges are buried rather than hovering.
    return Vertex{Raised(way * (radius + kProfile[step][0]), kProfile[step][1] * ends - .05f),
                  earth * (1 + Hash(step, cell, 11) * .06f)};
  });
  return {.solid = bank.TwoSided(), .collision = bank, .barrier = bank};
}

void BuildRange(Layout& layout) {
  constexpr float kAim = 275, kEyeHeight = 1.7f, kBackstop = 23;
  layout.Place(FiringLine(), kRangeStand, kAim);
  Piece idleTargets;
  MarkTargets(layout, kAim, idleTargets);
  layout.objects.push_back({.name = "ShootTarget", .piece = idleTargets, .shown = true});
  // Placed with no turn because Berm has already built the aim into its shape. It starts half a
  // metre behind the middle of the bales.
  layout.Place(Berm(kAim, kBackstop + .5f), kRangeStand, 0, Sight::Far);
  for (int i = -11; i <= 11; ++i) {
    // At 23 m, 3.3 degrees is about 1.3 m between stacks, and the 23 stacks reach 36.3 degrees to
    // each side, inside the bank's 40.
    const float yaw = kAim + i * 3.3f;
    for (int layer = 0; layer < 2 + (Hash(i) > 0); ++layer) {
      // Bales from different cuttings, some greener and some bleached.
      const Rgb cutting = Hash(i, layer, 3) > 0 ? kSage : kCream;
      // Odd layers are shifted by 1.5 degrees, about .6 m, so the joints do not line up from one
      // layer to the next.
      layout.Place(
          props::HayBale().Tinted(cutting, .18f + .14f * Hash(i, layer, 5)).At(kY * (layer * .54f)),
          kRangeStand + Heading(yaw + layer % 2 * 1.5f) * kBackstop, yaw + 5 * Hash(i, layer));
    }
  }
  // The fences close the sides as far as the end of the bales, so that the range is entered only
  // from behind the firing line.
  for (const float side : {-1, 1}) {
    // Starts 5 m beside the stand, runs out wide to the backstop's distance and then turns in to
    // 38 degrees, just past the last stack.
    const Outline flank = {kRangeStand + Heading(kAim + side * 90) * 5.f,
                           kRangeStand + Heading(kAim + side * 48) * kBackstop,
                           kRangeStand + Heading(kAim + side * 38) * kBackstop};
    layout.Add(props::Fence(layout.Along(flank, 2.4f)));
  }
  // Covers from 4 m behind the stand to 26 m ahead, which takes in the lanes and the bales.
  layout.KeepClear(kRangeStand + Heading(kAim) * 11.f, 15);

  const Vec3 eye = layout.Resolve(kRangeStand) + kY * kEyeHeight;
  // Behind the line and facing away from the targets, unlike the shooting position, which faces
  // them.
  layout.MarkStand("ShootPractice/MissionReceivePos", kRangeStand - Heading(kAim) * 4.5f,
                   kAim - 180);
  layout.MarkStand("ShootPractice/ShootPracticePos", kRangeStand, kAim);
  layout.Mark("ShootPractice/SpCamLookPoint", eye, kY * kAim);
  // A hand's breadth behind the look point at the same height, so the camera looks level along the
  // aim from the shooter's eye.
  layout.Mark("ShootPractice/SpCamPos", eye - Raised(Heading(kAim), 0) * .1f, kY * kAim);
}

// The barriers line the outside of each bend.
void BuildRaceCourse(Layout& layout) {
  constexpr float kStep = 7, kSharpBend = 9, kVerge = 4.2f;
  markers::Race(layout, {kRacePost, 110}, kRaceCourse);
  layout.Place(Signpost({{"RACE", -115}, {"RANGE", -145}}), kRaceSignpost);
  Piece barriers;
  // Stops two steps short of the end, so the yaw one step ahead is still taken on the course and
  // the finish stays open.
  for (float along = kStep; along < kRaceCourse.Length() - 2 * kStep; along += kStep) {
    const float yaw = kRaceCourse.YawAt(along);
    // The turn over 14 m of course, signed. Stretches that turn by less than 9 degrees get no
    // barrier.
    const float bend =
        DeltaAngle(kRaceCourse.YawAt(along - kStep), kRaceCourse.YawAt(along + kStep));
    if (abs(bend) < kSharpBend) continue;
    // The second argument counts to the right. A positive bend turns right, so its outside is on
    // the left, 4.2 m from the middle and 2.5 m beyond the edge of the track.
    const Vec2 foot = kRaceCourse.At(along, bend > 0 ? -kVerge : kVerge);
    barriers += RaceBarrier().Placed(layout.Resolve(foot), yaw + 90);
  }
  // All barriers are merged in world positions into one object, so they are shown and hidden
  // together; they start hidden.
  layout.objects.push_back({.name = "Fence", .piece = barriers, .shown = false});
}

void BuildDesertFinds(Layout& layout) {
  constexpr Vec2 kWreck{70, -88}, kFoxDen{58, 66}, kProspect{-56, 12};
  layout.Place(props::WreckedWagon(), kWreck, 130);

  layout.Place(props::CattleSkull(), kWreck + Vec2(-4, 4), 140);
  layout.Place(props::Tent(kStraw * .9f), kProspect + Vec2(-4, 2), -100);
  layout.Place(props::Stores(8), kProspect + Vec2(-3, -3), -70);
  markers::Post(layout, NV_GoodsDropA, {kWreck + Vec2(-7, 4), -60});
  markers::Post(layout, NV_GoodsDropB, {kFoxDen, -140});
  markers::Post(layout, NV_GoodsDropC, {kProspect + Vec2(2, 0), 90});
  // Just this drop has a spawn area, under the same id as its post, so the two must keep matching.
  markers::SpawnArea(layout, NV_GoodsDropB, kFoxDen, 9, 6);
}

// "Bottles/<id>" is where the table of collectables stands each bottle.
void PerchBottles(Layout& layout) {
  struct Perch {
    int id;
    Vec2 spot;
  };
  // The id is written out and not taken from the position in the list, so entries can be moved
  // about freely. It also picks the stand, a barrel for odd ids, and its turn.
  constexpr Perch kPerches[] = {{0, {66.5f, -86.5f}}, {3, {-19.6f, -12.2f}}, {4, {12.5f, -21.8f}},
                                {5, {17, -47.5f}},    {6, {9, -102}},        {7, {-42, -96.5f}},
                                {8, {-62, -40}},      {9, {60, -27}},        {10, {-58, 18}},
                                {11, {12, 84}},       {12, {41.5f, -56.5f}}};
  for (const Perch& perch : kPerches) {
    const Piece stand = perch.id % 2 ? props::Barrel() : props::Crate(.9f);
    const Vec3 foot = layout.Resolve(perch.spot);
    layout.Place(stand, foot, perch.id * 25);
    layout.KeepClear(perch.spot, 2);
    // One height serves both the barrel and the crate, so a change to the size of either must keep
    // its top at about .88, or the bottle floats or sinks.
    layout.Mark(fmt::format("Bottles/{}", perch.id), foot + kY * .88f);
  }
}

}  // namespace

// The builders share nothing but the layout, to which each adds its pieces, markers and named
// objects.
void BuildOutskirts(Layout& layout) {
  PerchBottles(layout);
  BuildCamp(layout);
  BuildRuin(layout);
  BuildRange(layout);
  BuildRaceCourse(layout);
  BuildDesertFinds(layout);
}

}  // namespace dw::baker::village
