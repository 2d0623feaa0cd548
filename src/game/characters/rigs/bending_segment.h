#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dw {

// The turn from one direction to another as seen along the axis, in [-180, 180].
float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);

// A chain of bones that shares one turn toward where its rig looks. Angles are in degrees.
struct BendingSegment {
  Ref<Node> firstTransform;  // an ancestor of the last, or the same bone
  Ref<Node> lastTransform;
  float thresholdAngleDifference = 0;  // it does not follow smaller angles
  float bendingMultiplier = 0.6f;      // its share of the rest; negative turns it away
  float maxAngleDifference = 30;       // it never lags by more
  float maxBendingAngle = 80;
  float responsiveness = 5;  // per second

  void Describe(Fields& fields);

  // Takes the present pose as the one in which it looks along `look`, in the world.
  void Init(Vec3 look, Vec3 up);
  void RestoreRotations() const;
  // Moves its angles on toward that world direction, and bends the bones by `effect` of them.
  void Bend(Vec3 lookDirWorld, float effect, float seconds);
  // The angle that it settles at when asked for this one.
  float Shaped(float angle) const;

  // --- Its state. Directions are in the space of the first bone's parent.

  float angleH = 0;
  float angleV = 0;
  Vec3 dirUp{0};
  Vec3 referenceLookDir{0};
  Vec3 referenceUpDir{0};
  std::vector<Ref<Node>> chain;     // from the last bone upward
  std::vector<Quat> origRotations;  // of the same bones
};

}  // namespace dw
