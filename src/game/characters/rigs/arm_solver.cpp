/*
 * Poses a two-bone arm from the triangle of shoulder, elbow and goal. OnStart records how each
 * bone's own axes lie relative to the direction in which it points, so it must run before the
 * first Solve. Solve then finds the two directions, puts those corrections back on and blends from
 * the present pose by `transition`.
 */
#include "game/characters/rigs/arm_solver.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace dw {
namespace {

constexpr float kStillSquared = 1e-10f;
constexpr float kSlack = 0.0001f;  // metres; the arm is never quite straight

Quat AxisCorrection(const Node& bone, const Node& next) {
  return glm::inverse(LookRotation(next.Position() - bone.Position(), bone.Up())) * bone.Rotation();
}

// Between the upper arm and the line to a goal at that distance, in degrees.
float ShoulderAngle(float upper, float lower, float distance) {
  // Keeps the triangle possible: bones of 0.3 and 0.25 reach 0.5499 at most, however far away the
  // goal is.
  const float reach = Clamp(distance, kSlack, upper + lower - kSlack);
  // The law of cosines: with bones of 3 and 4 and a distance of 5 this is 1.8, and acos(1.8 / 3)
  // is about 53 degrees.
  const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  return glm::degrees(std::acos(Clamp(along / std::max(upper, kSlack), -1.f, 1.f)));
}

}  // namespace

void TPSA_IKArmSolver::Describe(Fields& fields) {
  fields("UpperArm", UpperArm)("Forearm", Forearm)("Hand", Hand);
  fields.Optional("Target", Target)("ElbowTarget", ElbowTarget);
  fields("IsActive", IsActive)("transition", transition)("Optimize", Optimize);
}

void TPSA_IKArmSolver::OnCreate() { Scene::KeepAcrossLoads(GetNode()); }

void TPSA_IKArmSolver::OnStart() {
  upperArmAxisCorrection = AxisCorrection(*UpperArm, *Forearm);
  forearmAxisCorrection = AxisCorrection(*Forearm, *Hand);
}

void TPSA_IKArmSolver::OnLateUpdate() {
  if (!IsActive || !Target) return;
  const std::array positions{UpperArm->Position(), Target->Position(), ElbowTarget->Position()};
  const auto isStill = [](Vec3 a, Vec3 b) { return SquaredLength(a - b) < kStillSquared; };
  // The stored shoulder starts at infinity, so the first frame is solved even if nothing has
  // moved.
  if (Optimize && std::ranges::equal(positions, lastPositions_, isStill)) return;
  lastPositions_ = positions;
  Solve();
}

void TPSA_IKArmSolver::Solve() {
  const Vec3 shoulder = UpperArm->Position();
  const Vec3 goal = Target->Position();
  const Vec3 outward = ElbowTarget->Position() - shoulder;
  const float upper = glm::distance(shoulder, Forearm->Position());
  const float lower = glm::distance(Forearm->Position(), Hand->Position());

  const float lift = ShoulderAngle(upper, lower, glm::distance(shoulder, goal));
  const Quat alongUpper = LookRotation(goal - shoulder, outward) * AngleAxis(-lift, kRight);
  const Vec3 elbow = shoulder + alongUpper * kForward * upper;
  const Quat alongLower = LookRotation(goal - elbow, outward);

  transition = Clamp01(transition);
  // Read before the upper arm turns: a turned parent carries its children along, and the blend
  // would start from a moved pose.
  const Quat forearmBefore = Forearm->Rotation();
  UpperArm->SetRotation(
      Slerp(UpperArm->Rotation(), alongUpper * upperArmAxisCorrection, transition));
  Forearm->SetRotation(Slerp(forearmBefore, alongLower * forearmAxisCorrection, transition));
  Hand->SetRotation(Target->Rotation());
}

}  // namespace dw
