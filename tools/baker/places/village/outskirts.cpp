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
  layout.Place(plants::Cottonwood(11), kCamp + Vec2(-9, 12));
  layout.KeepClear(kCamp, kPenRadius + 1);

  Outline pen;
  for (int i = 0; i <= kPenSides; ++i)
    pen.push_back(kCamp + Heading(i * 360.f / kPenSides) * kPenRadius);
  layout.objects.push_back({.name = "FenceForTutorial",
                            .piece = props::Fence(layout.Along(pen, 2.6f)),
                            .shown = false,
                            .wall = layout.Along(pen, kPenRadius)});

  markers::Exit(layout, SceneInOutType::PlayerBurn, {kCamp + Vec2(-5.5f, 0), 110}, 0);
  markers::Post(layout, NV_TutorialMoveTarget1, {kCamp + Vec2(1, -2.4f), -70});
  markers::Post(layout, NV_TutorialEnemyBurnPos1, {kCamp + Vec2(9, -5), -70});
  markers::Post(layout, NV_TutorialRunTarget2, {{-1, 37}, -50});
  markers::Post(layout, NV_TutorialPlayerWalkFrom, {kGate + Vec2(0, 8), 180});
  markers::Post(layout, NV_TutorialPlayerWalkTo, {kGate + Vec2(0, -6), 180});
  markers::Post(layout, NV_GameFinishWalkFrom, {kGate + Vec2(0, 4), 0});
  markers::Post(layout, NV_GameFinishWalkTo, {{-1.5f, 81}, 0});
}

void BuildRuin(Layout& layout) {
  layout.Place(BrokenHouse(), kRuin, 90);
  layout.jumpZones.push_back({Oblong(kRuin, {11, 8}, 90)});
  layout.Place(props::WreckedWagon(), kRuin + Vec2(-8, 7.5f), 25);
  layout.Place(props::Well().Tinted(kGreyWood, .4f), kRuin + Vec2(-7.5f, -8), 40);
  layout.Place(props::Stores(5), kRuin + Vec2(-8.5f, -3), 80);
  layout.Place(props::Woodpile(2), kRuin + Vec2(0, 9), 70);
  layout.Place(props::Stores(6), kRuin + Vec2(-17, 7), 100);
  layout.Place(props::Trough(), kRuin + Vec2(-14.5f, -4), 80);
  layout.Place(rocks::Boulder(1.1f, 3), kRuin + Vec2(-13, -10));
  layout.Place(props::Campfire(), kRuin + Vec2(1, -9));
  layout.Place(plants::DeadTree(9).Scaled(Vec3(1.4f)), kRuin + Vec2(8, 8));
  layout.Place(props::Windmill().Tinted(kRut, .45f).Turned({0, 0, 5}), kRuin + Vec2(9, -8), 60);
  layout.Add(props::Fence(layout.Along({kRuin + Vec2(-12, 12), kRuin + Vec2(-3, 13)}, 2.4f)));
  layout.Add(props::Fence(layout.Along({kRuin + Vec2(-9, -13), kRuin + Vec2(4, -14)}, 2.4f)));
  layout.KeepClear(kRuin, 8);

  markers::Post(layout, NV_DilapidatedHouse, {kRuin + Vec2(-17, 3.5f), -70});
  markers::SpawnArea(layout, NV_DilapidatedHouse, kRuin, 7, 9);
  markers::ShootPositions(layout, kRuin + Vec2(-13, 2), 17, 26);
}

// Three rows of targets, each with the two ends of its slide.
void MarkTargets(Layout& layout, float aim, Piece& idleTargets) {
  struct Row {
    const char* kind;
    float range, spread;  // degrees between neighbours
    int count;
  };
  constexpr Row kRows[] = {{"ahead", 9, 19, 4}, {"middle", 14, 15, 5}, {"back", 19, 13, 4}};
  constexpr float kSlide = 1;
  for (const Row& row : kRows) {
    for (int i = 0; i < row.count; ++i) {
      const float yaw = aim + (i - (row.count - 1) / 2.f) * row.spread;
      const Vec2 foot = kRangeStand + Heading(yaw) * row.range, slide = Heading(yaw + 90) * kSlide;
      const std::string path = fmt::format("ShootPractice/Targets/{}{}", row.kind, i);
      layout.Mark(path, foot, kY * (yaw + 180));
      layout.Mark(path + "/posA", foot - slide, kY * (yaw + 180));
      layout.Mark(path + "/posB", foot + slide, kY * (yaw + 180));
      layout.Place({Block({3, .1f, .3f}, kDarkWood * 1.3f)}, foot, yaw);
      if (i % 2 == 0)
        idleTargets += BullsEye(1.3f + row.range * .02f).Placed(layout.Resolve(foot), yaw);
    }
  }
}

void BuildRange(Layout& layout) {
  constexpr float kAim = 275, kEyeHeight = 1.7f, kBackstop = 23;
  layout.Place(FiringLine(), kRangeStand, kAim);
  Piece idleTargets;
  MarkTargets(layout, kAim, idleTargets);
  layout.objects.push_back({.name = "ShootTarget", .piece = idleTargets, .shown = true});
  for (int i = -11; i <= 11; ++i) {
    const float yaw = kAim + i * 3.3f;
    for (int layer = 0; layer < 2 + (Hash(i) > 0); ++layer) {
      layout.Place(props::HayBale().At(kY * (layer * .54f)),
                   kRangeStand + Heading(yaw + layer % 2 * 1.5f) * kBackstop,
                   yaw + 5 * Hash(i, layer));
    }
  }
  for (const float side : {-1, 1}) {
    const Outline flank = {kRangeStand + Heading(kAim + side * 90) * 5.f,
                           kRangeStand + Heading(kAim + side * 48) * kBackstop};
    layout.Add(props::Fence(layout.Along(flank, 2.4f)));
  }
  layout.KeepClear(kRangeStand + Heading(kAim) * 11.f, 15);

  const Vec3 eye = layout.Resolve(kRangeStand) + kY * kEyeHeight;
  layout.MarkStand("ShootPractice/MissionReceivePos", kRangeStand - Heading(kAim) * 4.5f,
                   kAim - 180);
  layout.MarkStand("ShootPractice/ShootPracticePos", kRangeStand, kAim);
  layout.Mark("ShootPractice/SpCamLookPoint", eye, kY * kAim);
  layout.Mark("ShootPractice/SpCamPos", eye - Raised(Heading(kAim), 0) * .1f, kY * kAim);
}

// The barriers line the outside of each bend.
void BuildRaceCourse(Layout& layout) {
  constexpr float kStep = 7, kSharpBend = 9, kVerge = 4.2f;
  markers::Race(layout, {{-8.5f, 16}, 110}, kRaceCourse);
  layout.Place(Signpost({{"RACE", -115}, {"RANGE", -145}}), {-11, 16.5f});
  Piece barriers;
  for (float along = kStep; along < kRaceCourse.Length() - 2 * kStep; along += kStep) {
    const float yaw = kRaceCourse.YawAt(along);
    const float bend =
        DeltaAngle(kRaceCourse.YawAt(along - kStep), kRaceCourse.YawAt(along + kStep));
    if (abs(bend) < kSharpBend) continue;
    const Vec2 foot = kRaceCourse.At(along, bend > 0 ? -kVerge : kVerge);
    barriers += RaceBarrier().Placed(layout.Resolve(foot), yaw + 90);
  }
  layout.objects.push_back({.name = "Fence", .piece = barriers, .shown = false});
}

void BuildDesertFinds(Layout& layout) {
  constexpr Vec2 kWreck{70, -88}, kFoxDen{58, 66}, kProspect{-56, 12};
  layout.Place(props::WreckedWagon(), kWreck, 130);
  layout.Place(props::Crate(.9f), kWreck + Vec2(-3.2f, 1.2f), 25);
  layout.Place(props::CattleSkull(), kWreck + Vec2(-4, 4), 140);
  layout.Place(props::Tent(kStraw * .9f), kProspect + Vec2(-4, 2), -100);
  layout.Place(props::Stores(8), kProspect + Vec2(-3, -3), -70);
  markers::Post(layout, NV_GoodsDropA, {kWreck + Vec2(-7, 4), -60});
  markers::Post(layout, NV_GoodsDropB, {kFoxDen, -140});
  markers::Post(layout, NV_GoodsDropC, {kProspect + Vec2(2, 0), 90});
  markers::SpawnArea(layout, NV_GoodsDropB, kFoxDen, 9, 6);
}

}  // namespace

void BuildOutskirts(Layout& layout) {
  BuildCamp(layout);
  BuildRuin(layout);
  BuildRange(layout);
  BuildRaceCourse(layout);
  BuildDesertFinds(layout);
}

}  // namespace dw::baker::village
