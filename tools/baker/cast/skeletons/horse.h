// The horse's skeleton, and the places on and around it that its rider's clips rely on.
#pragma once

#include "baker/rig/pose.h"

namespace dw::baker::horse {

// The saddle follows Body. The head nods at Poll; Head itself lies in the middle of the skull,
// which keeps its hit box under a rider's line of fire.
// clang-format off
enum : Bone {
  Body, Pelvis, Loins, Back, Chest, Neck, Crest, Poll, Head, Dock, Tail, TailTip,
  ManeLowR, ManeLowL, ManeHighR, ManeHighL, EarR, EarL, BitR, BitL, ReinR, ReinL,
  ShoulderR, ShoulderL, ForearmR, ForearmL, CannonR, CannonL, HoofR, HoofL,
  ThighR, ThighL, GaskinR, GaskinL, HockR, HockL, HindHoofR, HindHoofL,
  Seat,
  // Points on the ground, which no clip moves.
  MountR, MountL, DismountR, DismountL, MountBehind, ThrownTo, FallsDeadAt, GroomStands
};
// clang-format on

constexpr Limb kForeleg{ForearmR, CannonR, HoofR, kZ};
constexpr Limb kHindLeg{GaskinR, HockR, HindHoofR, -kZ};

// The horse is drawn at the size of a cow pony, and then enlarged by this.
constexpr float kBuild = 1.1f;

// In metres, on the horse at rest: a seated rider's hips and right ankle, and where the reins end.
constexpr Vec3 kRiderHips{0, 1.815f, -.03f};
constexpr Vec3 kRiderAnkle{.415f, 1.14f, .12f};
constexpr Vec3 kHorn{0, 1.93f, .33f};

const Skeleton& HorseSkeleton();

}  // namespace dw::baker::horse
