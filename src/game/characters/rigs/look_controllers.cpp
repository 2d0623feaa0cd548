/*
 * Turns chains of bones towards a goal after the clips have posed them, then turns chosen limbs
 * back. Init must succeed first, since the late update does nothing without it. Each frame Fade
 * settles the weight, and Bend then applies it segment by segment. The derived rigs differ in
 * where the goal comes from and in whether the weight fades.
 */
#include "game/characters/rigs/look_controllers.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace dw {
namespace {

constexpr float kInstantFadeSpeed = 10000;

Vec3 LimbDirection(const Node& joint) {
  return joint.ChildCount() > 0 ? joint.Child(0).Position() - joint.Position() : Vec3(0);
}

}  // namespace

void LookRig::Describe(Fields& fields) {
  fields.Optional("rootNode", rootNode);
  fields("segments", segments)("nonAffectedJoints", nonAffectedJoints);
  fields("headLookVector", headLookVector)("headUpVector", headUpVector);
  fields("effect", effect)("overrideAnimation", overrideAnimation);
}

void LookRig::Init() {
  // A stand-in for a model that failed to load has no bones to bend.
  const auto hasBones = [](const BendingSegment& s) { return s.firstTransform && s.lastTransform; };
  init = std::ranges::all_of(segments, hasBones);
  if (!init) return;

  if (!rootNode) rootNode = GetNode();
  const Quat root = rootNode->Rotation();
  for (BendingSegment& segment : segments) {
    segment.Init(root * Normalised(headLookVector), root * Normalised(headUpVector));
    // Overwritten for each segment, so the last one decides; all segments should hang below the
    // same animator.
    animator_ = segment.firstTransform->GetInParents<Animator>();
  }
  jointDirections.assign(nonAffectedJoints.size(), Vec3(0));
}

void LookRig::OnLateUpdate() {
  const float seconds = Time::Delta();
  // The goal is checked before Fade runs, so a fade stands still while there is no target.
  if (!init || seconds == 0 || !HasGoal() || !Fade(seconds)) return;
  KeepUnbent();
  Bend(seconds);
}

void LookRig::KeepUnbent() const {
  if (!animator_) return;
  for (const BendingSegment& segment : segments) {
    for (const Ref<Node>& bone : segment.chain) animator_->KeepUnbent(*bone);
  }
  for (const NonAffectedJoints& limb : nonAffectedJoints) animator_->KeepUnbent(*limb.joint);
}

void LookRig::Bend(float seconds) {
  // The directions have to be noted before a segment bends, because bending the spine moves these
  // limbs too.
  for (size_t i = 0; i < jointDirections.size(); ++i) {
    jointDirections[i] = LimbDirection(*nonAffectedJoints[i].joint);
  }
  for (BendingSegment& segment : segments) {
    if (overrideAnimation) segment.RestoreRotations();
    lookDirWorld = Normalised(LookDirection());
    segment.Bend(lookDirWorld, effect, seconds);
  }
  for (size_t i = 0; i < jointDirections.size(); ++i) {
    Node& joint = *nonAffectedJoints[i].joint;
    const Vec3 bent = LimbDirection(joint);
    // If bending swung a limb by 40 degrees, an effect of 0.25 leaves it 10 degrees from its noted
    // direction.
    const Vec3 wanted = Slerp(jointDirections[i], bent, nonAffectedJoints[i].effect);
    joint.SetRotation(FromToRotation(bent, wanted) * joint.Rotation());
  }
}

void FadingLookRig::SetCurrentGunLookState(LookStates state, float time) {
  if (state == curLookState) return;
  curLookState = state;
  if (state == LookStates::Disable) {
    effect = 0;
  } else if (state == LookStates::Enable) {
    effect = 1;
  } else {
    // A time of 0.5 gives a speed of 2 per second, enough for the full way from 0 to 1; a fade
    // that starts halfway takes half as long.
    accSpeed = time > 0 ? 1 / time : kInstantFadeSpeed;
  }
}

bool FadingLookRig::Fade(float seconds) {
  switch (curLookState) {
    case LookStates::Disable:
      break;
    case LookStates::ToDisable:
      effect = Clamp01(effect - accSpeed * seconds);
      // Once the weight is 0 the state becomes Disable, so this frame already goes without
      // bending.
      if (effect > 0) break;
      curLookState = LookStates::Disable;
      SetEnabled(false);
      break;
    case LookStates::ToEnable:
      effect = Clamp01(effect + accSpeed * seconds);
      if (effect == 1) curLookState = LookStates::Enable;
      break;
    case LookStates::Enable:
      effect = 1;
      break;
  }
  return curLookState != LookStates::Disable;
}

void GunLookController::Describe(Fields& fields) {
  LookRig::Describe(fields);
  fields.Optional("Target", Target).Optional("LookStartBone", LookStartBone);
}

void DoubleGunLookController::Describe(Fields& fields) {
  LookRig::Describe(fields);
  fields.Optional("Target", Target)("Neck", Neck);
}

}  // namespace dw
