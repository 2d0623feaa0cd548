// How agents make room for one another. Only this folder needs it.
#pragma once

#include <span>

#include "engine/base/maths.h"

namespace dw {

struct CrowdMember {
  Vec3 position;
  Vec3 velocity;  // level: what it would like to do
  float radius;
  bool yields;           // one that does not is still avoided by the others
  bool bumps = false;    // comes up against the others, and slides round them
  bool wedged = false;   // one that bumps, and was held up in the last frame
  bool travels = false;  // on its way to a destination
  // A long body whose ends have swung round since it last moved, as it turned.
  bool turned = false;
  // A long body's trunk runs from its middle to these two ends, level, and `radius` is kept off
  // the whole of it. For any other both are nought.
  Vec3 ahead{0};
  Vec3 behind{0};

  // The results, all level.
  Vec3 swerve{0};   // away from those it is about to meet; of length 1 for one that is dead ahead
  Vec3 overlap{0};  // the move that would take it clear of those it touches
  // For one that bumps: the part of its velocity that would carry it into another within the
  // frame. Left out, it comes up against them and slides along them. For one that travels: the
  // part that would carry it into one who is driven, where he will be at the frame's end.
  Vec3 blocked{0};
  // Another's end, or its own, swung into it: the overlap is to be undone within the frame.
  bool swept = false;
  // For one that gives way: a long body driven at it, it steps out of that body's way at this
  // velocity.
  Vec3 stepAside{0};
};

// Over a frame of `seconds`.
void WeighUpNeighbours(std::span<CrowdMember> members, float seconds);

}  // namespace dw
