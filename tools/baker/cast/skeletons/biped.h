// The skeletons of everything that walks on two legs. At rest the arms hang with the palms inward,
// the thumbs forward and the fingers half closed.
#pragma once

#include "baker/rig/pose.h"

namespace dw::baker::biped {

// In a pose, Pelvis and Spine follow Body, thighs follow Pelvis, and Neck and clavicles follow
// Chest, wherever the game's hierarchy has their nodes.
// clang-format off
enum : Bone {
  Body, Pelvis, Spine, Chest, Neck, Head,
  ClavicleR, ClavicleL, ArmR, ArmL, ForearmR, ForearmL, HandR, HandL,
  ThumbR, ThumbL, IndexR, IndexL, IndexTipR, IndexTipL, FingersR, FingersL, FingerTipsR, FingerTipsL,
  ThighR, ThighL, ShinR, ShinL, FootR, FootL, ToeR, ToeL,
  // Mount points, which only the cowboy and npc skeletons have. In a hanging hand a gun points down
  // with its top forward, a knife points forward, and a cup has its top forward.
  PistolR, PistolL, HolsterR, HolsterL, LongGun, SlungGun, Knife, Cup,
  // Carries the paper that the sheriff reads, which at rest is hidden inside his chest.
  Warrant,
  BoneCount
};
// clang-format on

constexpr Limb kArm{ArmR, ForearmR, HandR, -kZ};
constexpr Limb kLeg{ThighR, ShinR, FootR, kZ};
// From the ankle to where a boot's sole rolls over.
constexpr float kToeLength = .17f, kHeelLength = .06f;

// Where the game looks for the spine and the thighs.
enum class Hierarchy { SpineBesidePelvis, SpineUnderPelvis, ThighsUnderSpine };

// A skeleton without mount points, with the pivots of a man stretched by `scale`. A build of other
// proportions follows this with MovePivot.
Skeleton MakeSkeleton(std::string character, Hierarchy hierarchy, Vec3 scale = Vec3(1));

// These two have the same pivots, so clips and shapes serve both.
const Skeleton& CowboySkeleton();
const Skeleton& NpcSkeleton();

constexpr Vec3 kLadyScale{.88f, .965f, .92f};
const Skeleton& LadySkeleton();
constexpr Vec3 kZombieScale{1, 1.04f, 1};
const Skeleton& ZombieSkeleton();

// An overlay for one hand: 1 closes it round a grip, -1 opens it flat.
Pose Fist(int side, float closed = 1);

}  // namespace dw::baker::biped
