// How agents make room for one another. Only this folder needs it.
#pragma once

#include <span>

#include "engine/base/maths.h"

namespace dw {

struct CrowdMember {
  Vec3 position;
  Vec3 velocity;  // level: what it would like to do
  float radius;
  bool yields;  // one that does not is still avoided by the others

  // The results, both level.
  Vec3 swerve{0};   // away from those it is about to meet; of length 1 for one that is dead ahead
  Vec3 overlap{0};  // the move that would take it clear of those it touches
};

void WeighUpNeighbours(std::span<CrowdMember> members);

}  // namespace dw
