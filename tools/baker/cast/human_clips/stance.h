// How a man's motions are written: as stances, which give the trunk in angles and the hands and
// feet as places, so that between two keys a gun travels straight and a boot stays where it is.
#pragma once

#include "baker/cast/skeletons/biped.h"
#include "baker/rig/clip.h"

namespace dw::baker::men {

using namespace biped;

// The middle of a fist, as the place of the pistol that it might hold. Unturned, it points forward
// with the thumb on top; the degrees are nose down, to the right, and right side up.
inline Place Grip(Vec3 position, Vec3 degrees) { return {position, FromEuler(degrees)}; }
// A boot on the ground at (x, z), with its heel raised by `heel` degrees.
Place Boot(Vec2 at, float yaw, float heel = 0);

// Where a right elbow points.
constexpr Vec3 kElbowDown{.45f, -1, -.35f}, kElbowOut{1, -.45f, -.25f}, kElbowBack{.5f, -.1f, -1};
constexpr Vec3 kElbowUp{.7f, .5f, .7f};
constexpr float kOpen = -.9f, kLoose = .1f, kClosed = 1;

struct Hand {
  Place grip;
  Vec3 elbow;
  float fist;
  float twirl = 0;  // degrees that the pistol has spun forward about the trigger finger
};

struct Stance {
  const Skeleton* skeleton;  // any biped's
  Pose body;
  std::array<Hand, 2> hands;
  std::array<Place, 2> feet;
  float support = 0;  // how firmly the left hand keeps to a long gun's fore-end
  float pump = 0;     // metres that it has slid back along it

  // Takes the hands from where the pose has them.
  Stance(const Pose& pose, Place rightFoot, Place leftFoot,
         const Skeleton& bones = CowboySkeleton());

  // These two add to the trunk's pose: the hands stay where they are, or go along with the chest.
  Stance Leaning(const Pose& overlay) const;
  Stance Carried(const Pose& overlay) const;

  Stance With(int side, Place grip, float fist = kClosed, Vec3 elbow = kElbowDown) const;
  // The left hand mirrors the right.
  Stance WithBoth(Place right, float fist = kClosed, Vec3 elbow = kElbowDown) const;
  Stance WithLongGun(Place grip, Vec3 elbow = kElbowOut) const;
  // Moves and turns a hand along its own axes.
  Stance Nudged(int side, Vec3 offset, Vec3 degrees = {}) const;
  Stance Twirled(int side, float degrees) const;
  Stance On(Place rightFoot, Place leftFoot) const;

  // Where a point of the bone at rest now is.
  Vec3 PointOf(Bone bone, Vec3 atRest) const;
  // The place of a gun in the holster, or on the back.
  Place Mount(Bone mount) const;
  Pose Solved() const;
};

Stance Mix(const Stance& from, const Stance& to, float fraction);

// At ease, as every clip of a standing man begins and ends.
Stance Standing();
// An overlay that is nothing at the start of each breath.
Pose Breath(float breaths, float depth = 1);

// A stance for each frame; Keys<Stance> with times in frames is one.
using Acting = std::function<Stance(float frame)>;
using Script = Keys<Stance>;

struct Step {
  int side;
  float leaves, lands;  // frames
  Place to;
};
// Keeps the feet where they are on the first frame, but for these steps.
Acting WithSteps(Acting acting, std::vector<Step> steps);

Clip Acted(std::string name, int frames, Acting acting);

}  // namespace dw::baker::men
