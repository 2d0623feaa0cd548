#include "baker/rig/gait.h"

namespace dw::baker {
namespace {

// Fractions of the stance.
constexpr float kFlatBy = .22f, kHeelRisesAt = .55f;
// The fraction of the swing, at either end, in which a foot still holds the body down.
constexpr float kContactFade = .25f;
// A leg that bears weight keeps a little bend.
constexpr float kStandingStretch = .992f;
// The farthest that a swinging foot carries on at the ground's speed, in strides.
constexpr float kMaxCarry = 1.1f;

// Below 1 the fraction of the stance; from 1 to 2 that of the swing.
float StepPhase(const Leg& leg, float t) {
  const float cycle = Repeat(t - leg.lands, 1);
  return cycle < leg.duty ? cycle / leg.duty : 1 + (cycle - leg.duty) / (1 - leg.duty);
}

// The ankle, from the point on the ground below it, when the sole is tipped over its toe or heel.
Vec3 RolledAnkle(const Leg& leg, float height, float pitch) {
  const Vec3 edge = kZ * (pitch > 0 ? leg.toe : -leg.heel);
  return edge + AngleAxis(pitch, kX) * (kY * height - edge);
}

// How far the body has to sink for the leg to reach `foot`.
float Shortfall(const Skeleton& skeleton, const Pose& pose, const Limb& limb, Vec3 foot) {
  const Vec3 hip = PlaceOf(skeleton, pose, limb.upper).position;
  const Vec3 knee = PlaceOf(skeleton, pose, limb.lower).position;
  const Vec3 ankle = PlaceOf(skeleton, pose, limb.end).position;
  const float reach = (distance(hip, knee) + distance(knee, ankle)) * kStandingStretch;
  const float level = std::min(length(Flattened(foot - hip)), reach * .8f);
  return hip.y - foot.y - std::sqrt(reach * reach - level * level);
}

// 1 on the ground, fading to 0 in the air.
float Contact(const Leg& leg, float t) {
  const float swing = StepPhase(leg, t) - 1;
  return 1 - Ramp(std::min(swing, 1 - swing), 0, kContactFade);
}

// Rises from 0 to 1 a quarter of the way through a swing, and dies away by its end.
float EarlyHump(float swing) { return 256 / 27.f * swing * std::pow(1 - swing, 3.f); }

void MoveGirdle(const Skeleton& skeleton, Pose& pose, const Leg& leg, Vec3 foot, float contact) {
  if (leg.girdle == kNoBone) return;
  const Joint& girdle = skeleton[leg.girdle];
  const Vec3 rest = skeleton[leg.limb.end].pivot;
  const Place trunk = PlaceOf(skeleton, pose, girdle.parent);
  const float ahead = trunk.Inverse().Point(foot).z + skeleton[girdle.parent].pivot.z - rest.z;
  pose += Angles({{leg.girdle, kX * (-leg.girdleSwing * ahead)}});

  const Vec3 line = foot - PlaceOf(skeleton, pose, leg.limb.upper).position;
  const float lack = length(line) - distance(rest, skeleton[leg.limb.upper].pivot);
  const float slide = Clamp(lack, -leg.girdleGive, leg.girdleGive) * contact;
  pose.shifts[leg.girdle] += inverse(trunk.rotation) * Normalised(line) * slide;
}

// The knee stays over the foot however the hips swing.
void BendLeg(const Skeleton& skeleton, Pose& pose, const Leg& leg, const Place& foot) {
  const Vec3 line = foot.position - PlaceOf(skeleton, pose, leg.limb.upper).position;
  const Vec3 pole = FromToRotation(-kY, line) * AngleAxis(leg.splay, kY) * leg.limb.bend;
  Plant(skeleton, pose, leg.limb, foot, pole);
}

}  // namespace

Place FootPlace(const Skeleton& skeleton, const Gait& gait, const Leg& leg, float t) {
  const Vec3 rest = skeleton[leg.limb.end].pivot;
  const Vec3 stride = gait.velocity * gait.seconds * leg.duty;
  const Quat splay = AngleAxis(leg.splay, kY);
  const Vec3 middle = Flattened(rest) + leg.centre;
  const float phase = StepPhase(leg, t);

  if (phase < 1) {
    const float rise = InverseLerp(kHeelRisesAt, 1, phase);
    const float pitch = leg.push * rise * rise - leg.strike * (1 - Ramp(phase, 0, kFlatBy));
    return {middle + stride * (.5f - phase) + splay * RolledAnkle(leg, rest.y, pitch),
            splay * AngleAxis(pitch, kX)};
  }

  // The foot leaves and lands moving with the ground, so it neither scuffs nor jerks.
  const float swing = phase - 1, eased = Ramp(swing, 0, 1);
  const float carry = std::min((1 - leg.duty) / leg.duty, kMaxCarry);
  const float ahead = eased - .5f - carry * swing * (1 - swing) * (1 - 2 * swing);
  const float arc = sin(
      kPi / 2 * (swing < leg.liftPeak ? swing / leg.liftPeak : (1 - swing) / (1 - leg.liftPeak)));
  const float roll = mix(leg.push, -leg.strike, eased);
  const Vec3 ankle =
      mix(RolledAnkle(leg, rest.y, leg.push), RolledAnkle(leg, rest.y, -leg.strike), eased);
  const float flight = leg.reach * EarlyHump(1 - swing) - leg.trail * EarlyHump(swing);
  return {middle + stride * ahead + Normalised(stride) * flight + splay * ankle +
              kY * (leg.lift * arc * std::sqrt(std::max(arc, 0.f))),
          splay * AngleAxis(roll + leg.curl * arc * arc, kX)};
}

void SetFoot(const Skeleton& skeleton, Pose& pose, const Leg& leg, const Place& foot,
             float contact) {
  MoveGirdle(skeleton, pose, leg, foot.position, contact);
  BendLeg(skeleton, pose, leg, foot);
}

Pose Stepping(const Skeleton& skeleton, const Gait& gait, Pose body, float t) {
  float sink = 0;
  for (const Leg& leg : gait.legs) {
    const Vec3 foot = FootPlace(skeleton, gait, leg, t).position;
    const float contact = Contact(leg, t);
    MoveGirdle(skeleton, body, leg, foot, contact);
    if (leg.girdleGive == 0)
      sink = std::max(sink, contact * Shortfall(skeleton, body, leg.limb, foot));
  }
  body = body.Moved(-kY * sink);
  for (const Leg& leg : gait.legs) BendLeg(skeleton, body, leg, FootPlace(skeleton, gait, leg, t));
  return body;
}

}  // namespace dw::baker
