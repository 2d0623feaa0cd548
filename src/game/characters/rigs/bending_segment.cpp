/*
 * Turns a chain of bones toward a world direction, with lag and limits. Init stores the reference
 * look and up in the space of the first bone's parent, so a turn of the whole body does not count
 * as looking aside. Bend measures the goal against that reference, moves two smoothed angles on,
 * and spreads the resulting turn over the chain. It starts from the bones' present rotations, so
 * repeated calls pile up unless the pose is put back in between.
 */
#include "game/characters/rigs/bending_segment.h"

namespace dw {
namespace {

constexpr float kUpResponsiveness = 5;  // per second

// Zero counts as positive, so that opposite directions, whose cross product is zero, are 180 apart
// and not 0.
float Sign(float value) { return value < 0 ? -1.f : 1.f; }

Vec3 Perpendicular(Vec3 v, Vec3 axis) { return v - Project(v, axis); }

Quat ParentRotation(const Node& bone) {
  return bone.Parent() ? bone.Parent()->Rotation() : kNoRotation;
}

}  // namespace

float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis) {
  const Vec3 a = Perpendicular(dirA, axis);
  const Vec3 b = Perpendicular(dirB, axis);
  return Angle(a, b) * Sign(glm::dot(axis, glm::cross(a, b)));
}

void BendingSegment::Describe(Fields& fields) {
  fields.Optional("firstTransform", firstTransform).Optional("lastTransform", lastTransform);
  fields("thresholdAngleDifference", thresholdAngleDifference);
  fields("bendingMultiplier", bendingMultiplier)("maxAngleDifference", maxAngleDifference);
  fields("maxBendingAngle", maxBendingAngle)("responsiveness", responsiveness);
}

void BendingSegment::Init(Vec3 look, Vec3 up) {
  const Quat toParent = glm::inverse(ParentRotation(*firstTransform));
  referenceLookDir = toParent * look;
  dirUp = referenceUpDir = toParent * up;
  angleH = angleV = 0;

  chain.clear();
  origRotations.clear();
  // Runs up to the root if the first bone is not an ancestor of the last.
  for (Node* bone = &*lastTransform; bone; bone = bone->Parent()) {
    chain.emplace_back(bone);
    origRotations.push_back(bone->LocalRotation());
    if (bone == firstTransform) break;
  }
}

void BendingSegment::RestoreRotations() const {
  for (size_t i = 0; i < chain.size(); ++i) chain[i]->SetLocalRotation(origRotations[i]);
}

float BendingSegment::Shaped(float angle) const {
  const float beyondThreshold = std::max(0.f, std::abs(angle) - thresholdAngleDifference);
  // With the default settings, 50 degrees gives 30, which is 0.6 of it, while 100 gives 70,
  // because 60 would lag by more than 30.
  const float size =
      std::max(beyondThreshold * std::abs(bendingMultiplier), std::abs(angle) - maxAngleDifference);
  return Clamp(Sign(bendingMultiplier) * Sign(angle) * size, -maxBendingAngle, maxBendingAngle);
}

void BendingSegment::Bend(Vec3 lookDirWorld, float effect, float seconds) {
  const Quat parent = ParentRotation(*firstTransform);
  const Vec3 goal = glm::inverse(parent) * lookDirWorld;
  const float horizontal = AngleAroundAxis(referenceLookDir, goal, referenceUpDir);
  const auto pitchOf = [up = referenceUpDir](Vec3 direction) {
    return AngleAroundAxis(Perpendicular(direction, up), direction, glm::cross(up, direction));
  };
  // The clip's own look need not be level: two pistols are held a little raised.
  const float vertical = pitchOf(goal) - pitchOf(referenceLookDir);
  angleH = Lerp(angleH, Shaped(horizontal), seconds * responsiveness);
  angleV = Lerp(angleV, Shaped(vertical), seconds * responsiveness);

  const Vec3 referenceRight = glm::cross(referenceUpDir, referenceLookDir);
  const Vec3 look = Normalised(AngleAxis(angleH, referenceUpDir) *
                               AngleAxis(angleV, referenceRight) * referenceLookDir);
  const Vec3 upGoal = Normalised(Perpendicular(referenceUpDir, look));
  dirUp = Normalised(Perpendicular(Slerp(dirUp, upGoal, seconds * kUpResponsiveness), look));

  const Quat turn = parent * LookRotation(look, dirUp) *
                    glm::inverse(parent * LookRotation(referenceLookDir, referenceUpDir));
  // Turning a bone carries those below it, so the shares add up: of 30 degrees over three bones
  // each adds 10, and the last turns by 30. Init must have filled the chain, whose size divides
  // here.
  const Quat share = Slerp(kNoRotation, turn, effect / static_cast<float>(chain.size()));
  for (const Ref<Node>& bone : chain) bone->SetRotation(share * bone->Rotation());
}

}  // namespace dw
