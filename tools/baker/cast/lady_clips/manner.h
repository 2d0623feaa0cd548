// Each kind of woman has the same nine clips, in a manner of her own.
#pragma once

#include "baker/cast/human_clips/stagecraft.h"

namespace dw::baker::ladies {

using namespace men;

// The lengths in frames that a manner's motions are written to.
constexpr int kPastimeFrames = 100, kTalkFrames = 90, kFrightFrames = 48, kDeathFrames = 66;

struct Carriage {
  float hipSway;  // degrees
  float lift;     // how high the feet come at a run, in metres
  int walkFrames, runFrames;
  // What she does with her arms, given the trunk and the fraction of the cycle.
  std::function<Stance(const Stance&trunk, float t)> walking, running;
};

struct Manner {
  std::string suffix;  // of the clips' names
  Stance rest;
  Acting pastime, talk;
  Stance frightened;
  Acting death;
  Carriage carriage;
};
Manner Townswoman();
Manner Showgirl();
Manner Coquette();

Clips Dances();

// Feet close together, and arms that hang clear of a skirt.
Stance Poised(const Pose& overlay = {});
// `stance` with a hand at a place that goes along with the bone. The place is given for the right
// hand of a body at rest.
Stance Touching(const Stance& stance, int side, Bone bone, Vec3 at, Vec3 degrees, float fist = -.4f,
                Vec3 elbow = kElbowDown);
Stance HandOnHip(const Stance& stance, int side);
// `out` is 0 with the skirt just gathered and 1 with it spread wide.
Stance HoldingSkirt(const Stance& stance, int side, float out = 0);

}  // namespace dw::baker::ladies
