// The skeleton that the four-legged wild animals share, and how its legs follow its feet.
#pragma once

#include "baker/rig/motion.h"

namespace dw::baker::animals {

// clang-format off
enum : Bone {
  Body, Pelvis, Spine, Spine1, Spine2, Neck, Neck1, Head, Jaw, Tail, Tail1, Tail2,
  Ear, EarL, Blade, BladeL, Arm, ArmL, Forearm, ForearmL, Wrist, WristL, ForePaw, ForePawL,
  Thigh, ThighL, Shank, ShankL, Hock, HockL, HindPaw, HindPawL
};
// clang-format on

// Pivots are (z, y); those of pairs are the right one's.
struct Anatomy {
  std::string character;
  std::string prefix = "Bip001";  // of every bone's name
  Vec2 pelvis, spine, spine1;
  std::optional<Vec2> spine2;
  Vec2 neck;
  std::optional<Vec2> neck1;
  Vec2 head;
  float headPitch;  // the head is modelled level about its pivot, then tipped down by this
  float headScale = 1;
  Vec2 jaw;  // in the head's frame, as is the ear
  Vec3 ear;
  std::array<Vec2, 3> tail;
  float foreTrack, hindTrack;  // from the middle to a foot
  std::array<Vec2, 5> fore;    // blade, shoulder, elbow, wrist, paw
  std::array<Vec2, 4> hind;    // hip, knee, hock, paw

  Mat4 HeadFrame() const;
  Skeleton Bones() const;
};

// Feet are numbered `Fore + side` and `Hind + side`.
enum Pair { Fore = 0, Hind = 2 };
constexpr int kFeet = 4;
constexpr Bone PawOf(int foot) { return foot < Hind ? ForePaw + foot : HindPaw + foot - Hind; }
// The bone from which the forelegs and the neck hang.
inline Bone Chest(const Skeleton& skeleton) { return skeleton[Neck].parent; }

// Bends a leg to put its paw at `paw`. `fold` is in degrees at the wrist or hock, beyond what the
// leg's own stretch gives.
void PlacePaw(const Skeleton& skeleton, Pose& pose, int foot, const Place& paw, float fold);

struct Foothold {
  Vec3 offset{0};  // from rest, given as for the right side
  float fold = 0;
  float pitch = 0;    // toes down
  float carried = 0;  // 0 stays with the ground, 1 moves with the trunk
};
constexpr Foothold Carried(Vec3 offset, float fold = 0, float pitch = 0) {
  return {offset, fold, pitch, 1};
}

// A key pose: the trunk, head and tail, and where the feet are.
struct Stance {
  Pose body;
  std::array<Foothold, kFeet> feet{};

  Stance With(int foot, const Foothold& hold) const;
  Stance WithBoth(Pair pair, const Foothold& hold) const;
};
// A foot that changes its place on the ground steps there.
Stance Mix(const Stance& from, const Stance& to, float fraction);
Pose Standing(const Skeleton& skeleton, const Stance& stance);

// Turns about one axis: nose down, and nose to the right.
constexpr Vec3 Pitch(float degrees) { return {degrees, 0, 0}; }
constexpr Vec3 Yaw(float degrees) { return {0, degrees, 0}; }

// Parts of a pose, to be added up. Angles are in degrees.
Pose Trunk(Vec3 offset, Vec3 degrees = Vec3(0));
Pose Arch(float degrees);   // rounds the back; below 0 hollows it
Pose Curve(float degrees);  // head and tail to the right
Pose Look(const Skeleton& skeleton, Vec3 neck, Vec3 head = Vec3(0));
Pose Gape(float degrees);
Pose EarsBack(float degrees);
Pose TailUp(float degrees, float curl = 0);
// A wave that runs down the tail; `degrees` is its size in pitch and yaw.
Pose TailWave(Vec2 degrees, float t, float cycles = 1, float peak = 0);

}  // namespace dw::baker::animals
