// The motions that all four-legged animals have, each in its own manner.
#pragma once

#include "baker/cast/animals/frame.h"
#include "baker/rig/clip.h"

namespace dw::baker::animals {

// When each foot lands: right fore, left fore, right hind, left hind.
using Footfalls = std::array<float, kFeet>;
constexpr Footfalls kWalk{.24f, .74f, 0, .5f};
constexpr Footfalls kTrot{.5f, 0, 0, .5f};

struct Pace {
  int frames;
  float
      speed;  // the clip is played at one rate, so this is the speed that the game gives the animal
  Footfalls lands;
  float duty;
  float lift;
  float fold = 70;      // of the wrist in mid-swing
  float toe;            // how far ahead of its last joint a foot rolls off the ground
  float fling = 0;      // metres that hind feet fly out behind and forefeet ahead
  float narrow = .25f;  // how far the feet come in toward the middle, as a fraction
  Vec2 reach{0};        // how far ahead of rest the fore and hind stances are centred
  Pose carriage;        // held throughout
  float bob = 0;        // metres
  float sway = 0;       // degrees that a walk rolls hips and shoulders
  float rock = 0;       // degrees that a gallop pitches
  float flex = 0;       // degrees that the back bends: sideways in a walk, up and down in a gallop
  float nod = 0;
  float tail = 0;
};
Clip Walk(const Skeleton& skeleton, const Pace& pace);
Clip Gallop(const Skeleton& skeleton, const Pace& pace);

// A clip from key stances, with `overlay` added before the legs are solved. The tail and ears
// trail.
Clip Acted(const Skeleton& skeleton, std::string name, int frames, Keys<Stance> keys,
           Motion overlay = {});

// Breathes, shifts its weight, looks about and flicks an ear; it begins and ends at rest.
Clip Idle(const Skeleton& skeleton, float tailSwing, float pant = 0);
Clip Flinch(const Skeleton& skeleton, float gape);

struct Fall {
  int frames;
  float flank;  // how high the spine is when it lies on its side
  Vec3 neck;    // the turns that lay the head on the ground
  Vec3 head{0};
  float gape = 14;
  Pose tail;
};
// Starts, buckles at the forelegs, rolls onto its left side, bounces and goes slack.
Clip Death(const Skeleton& skeleton, const Fall& fall);

}  // namespace dw::baker::animals
