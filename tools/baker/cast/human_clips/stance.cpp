/*
 * Holds the model that the clips are built on: a Stance is a body pose plus targets for hands and
 * feet. The editing methods return changed copies and leave the limbs unsolved. Solved then bends
 * the legs and arms to reach the targets, and Acted calls it for each sampled moment. A later edit
 * can undo an earlier one, so the order of calls matters.
 */
#include "baker/cast/human_clips/stance.h"

namespace dw::baker::men {
namespace {

constexpr float kAnkleHeight = .09f, kStepLift = .06f;
// From a resting fist to the trigger finger.
constexpr Vec3 kTriggerFinger{0, -.04f, .015f};

// From the wrist to the grip, which is beside the knuckles whether or not it has a mount point.
Place GripInHand(const Skeleton& skeleton, int side) {
  // The cowboy's offset from knuckles to pistol mount is applied to the other skeleton's knuckles,
  // which fits hands of a different size.
  const Skeleton& man = CowboySkeleton();
  const Joint& mount = man[PistolR + side];
  const Vec3 knuckles = skeleton[FingersR + side].pivot - skeleton[HandR + side].pivot;
  return {knuckles + mount.pivot - man[FingersR + side].pivot, mount.axes};
}

Place ForeEndGrip(const Stance& stance) {
  return stance.hands[Right].grip * Grip({0, -.004f, .26f - stance.pump}, {-22, 52, 72});
}

// A wrist cannot twist: the forearm does, so it takes half of the hand's roll.
void ShareTwist(const Skeleton& skeleton, Pose& pose, int side) {
  const Vec3 axis = normalize(skeleton[HandR + side].pivot - skeleton[ForearmR + side].pivot);
  Quat& hand = pose.turns[HandR + side];
  // Keeping only the part of the rotation along the forearm leaves the pure twist. A twist of 60
  // gives the forearm 30, and the inverse takes the same 30 off the hand, so the hand's final
  // direction is unchanged.
  const Quat twist = normalize(Quat(hand.w, Project(Vec3(hand.x, hand.y, hand.z), axis)));
  const Quat half = Slerp(kNoRotation, twist, .5f);
  pose.turns[ForearmR + side] *= half;
  hand = inverse(half) * hand;
}

}  // namespace

Place Boot(Vec2 at, float yaw, float heel) {
  const Place ground{{at.x, 0, at.y}, AngleAxis(yaw, kY)};
  // Turns the foot about its toe: out to the toe, pitch, and back to the ankle. Raising the heel
  // thus leaves the toe on the ground.
  return ground * Place{kZ * kToeLength, AngleAxis(heel, kX)} *
         Place{{0, kAnkleHeight, -kToeLength}};
}

// Reads the hand targets from the pose, so solving it unedited keeps the arms where they were. The
// elbow's direction runs from the middle of the line between shoulder and wrist to the elbow. Only
// a pointer to `bones` is kept, so the skeleton must outlive the stance.
Stance::Stance(const Pose& pose, Place rightFoot, Place leftFoot, const Skeleton& bones)
    : skeleton(&bones), body(pose), feet{rightFoot, leftFoot} {
  for (int side : kSides) {
    auto joint = [&](Bone right) { return PlaceOf(*skeleton, pose, right + side).position; };
    hands[side] = {bones.Has(PistolR)
                       ? NodePlaceOf(bones, pose, PistolR + side)
                       : PlaceOf(bones, pose, HandR + side) * GripInHand(bones, side),
                   Normalised(joint(ForearmR) - (joint(ArmR) + joint(HandR)) / 2.f), kLoose};
  }
}

// Hands and feet keep their places in space, and Solved reaches back to them from the new trunk.
Stance Stance::Leaning(const Pose& overlay) const {
  Stance stance = *this;
  stance.body += overlay;
  return stance;
}

Stance Stance::Carried(const Pose& overlay) const {
  Stance stance = Leaning(overlay);
  // The motion of the chest from old pose to new, applied to the hands as if they were fixed to
  // it. The feet stay planted.
  const Place move =
      PlaceOf(*skeleton, stance.body, Chest) * PlaceOf(*skeleton, body, Chest).Inverse();
  for (Hand& hand : stance.hands) {
    hand.grip = move * hand.grip;
    hand.elbow = move.rotation * hand.elbow;
  }
  return stance;
}

// `elbow` is given as for the right arm and mirrored for the left, but `grip` is used as it is.
// Setting the left hand also takes it off the long gun.
Stance Stance::With(int side, Place grip, float fist, Vec3 elbow) const {
  Stance stance = *this;
  stance.hands[side] = {grip, normalize(OnSide(side, elbow)), fist};
  if (side == Left) stance.support = 0;
  return stance;
}

Stance Stance::WithBoth(Place right, float fist, Vec3 elbow) const {
  const Place left{OnSide(Left, right.position), Reflected(right.rotation)};
  return With(Right, right, fist, elbow).With(Left, left, fist, elbow);
}

Stance Stance::WithLongGun(Place grip, Vec3 elbow) const {
  Stance stance = With(Right, grip, kClosed, elbow);
  // The right hand must be set first, as the fore-end is measured from it. Support comes last
  // because With(Left) clears it.
  stance = stance.With(Left, ForeEndGrip(stance), .45f);
  stance.support = 1;
  return stance;
}

Stance Stance::Nudged(int side, Vec3 offset, Vec3 degrees) const {
  Stance stance = *this;
  // Multiplying on the right makes the offset and angles count in the hand's own frame.
  stance.hands[side].grip = hands[side].grip * Grip(offset, degrees);
  return stance;
}

Stance Stance::Twirled(int side, float degrees) const {
  Stance stance = *this;
  stance.hands[side].twirl = degrees;
  return stance;
}

Stance Stance::On(Place rightFoot, Place leftFoot) const {
  Stance stance = *this;
  stance.feet = {rightFoot, leftFoot};
  return stance;
}

Vec3 Stance::PointOf(Bone bone, Vec3 atRest) const {
  // Uses the body pose alone, without solving the limbs.
  return PlaceOf(*skeleton, body, bone).Point(atRest - (*skeleton)[bone].pivot);
}

Place Stance::Mount(Bone mount) const { return NodePlaceOf(*skeleton, Solved(), mount); }

Pose Stance::Solved() const {
  Pose pose = body;
  const Vec3 hipsForward = PlaceOf(*skeleton, pose, Pelvis).rotation * kZ;
  for (int side : kSides) {
    // The knee points between the way the hips face and the way the foot does.
    Plant(*skeleton, pose, kLeg.On(side), feet[side], hipsForward + feet[side].rotation * kZ);

    const Hand& hand = hands[side];
    // The long gun's mount is the pistol's, unless the pose works a lever by moving it in the hand.
    if (!skeleton->Has(LongGun)) {
      Plant(*skeleton, pose, kArm.On(side), hand.grip * GripInHand(*skeleton, side).Inverse(),
            hand.elbow);
    } else if (side == Right) {
      Hold(*skeleton, pose, kArm.On(side), LongGun, hand.grip, hand.elbow);
    } else {
      // Found again from the right hand on each solve, so the left follows recoil and pump. The
      // clamp is for blends that carry support past 0 or 1.
      const Place grip = baker::Mix(hand.grip, ForeEndGrip(*this), Clamp01(support));
      Hold(*skeleton, pose, kArm.On(side), PistolL, grip, hand.elbow);
    }
    // Has to follow the arm's solve, whose hand rotation it divides.
    ShareTwist(*skeleton, pose, side);
    pose += Fist(side, hand.fist);

    const Quat twirl = AngleAxis(hand.twirl, kX);
    pose.turns[PistolR + side] = twirl;
    // The shift cancels what the turn does to the trigger finger's point, so the gun spins about
    // the finger. It is set after the arm is solved and does not move the hand.
    pose.shifts[PistolR + side] = kTriggerFinger - twirl * kTriggerFinger;
  }
  return pose;
}

Stance Mix(const Stance& from, const Stance& to, float fraction) {
  auto blend = [fraction](const auto& a, const auto& b) { return baker::Mix(a, b, fraction); };
  // The skeleton comes from `from`, so both stances should share one.
  Stance stance = from;
  stance.body = blend(from.body, to.body);
  stance.support = blend(from.support, to.support);
  stance.pump = blend(from.pump, to.pump);
  for (int side : kSides) {
    const Hand &a = from.hands[side], &b = to.hands[side];
    stance.hands[side] = {blend(a.grip, b.grip), blend(a.elbow, b.elbow), blend(a.fist, b.fist),
                          blend(a.twirl, b.twirl)};
    stance.feet[side] = blend(from.feet[side], to.feet[side]);
  }
  return stance;
}

Stance Standing() {
  // clang-format off
  const Pose pose({.015f, -.007f, 0},
      {{Pelvis, {0, 4, 3}}, {Spine, {-2, 2, 0}}, {Chest, {1, -3, -2}}, {Head, {-1, 2, 2}},
       {ArmR, {10, 0, 9}}, {ForearmR, {-28, 0, -4}}, {ArmL, {4, 0, -6}}, {ForearmL, {-20, 0, 4}}});
  // clang-format on
  return {pose, Boot({.145f, -.03f}, 16), Boot({-.16f, .04f}, -16)};
}

Pose Breath(float breaths, float depth) {
  const Pose full(
      {0, .002f, 0},
      {{Chest, {-2, 0, 0}}, {Neck, {1.6f, 0, 0}}, {ClavicleR, {0, 0, 2}}, {ClavicleL, {0, 0, -2}}});
  // Where Wave is 1 the share is 0, and where it is -1 the share is `depth`. The neck takes back
  // 1.6 of the chest's 2 degrees to keep the head nearly level.
  return full * (depth * (1 - Wave(breaths)) / 2);
}

Acting WithSteps(Acting acting, std::vector<Step> steps) {
  // The feet start from frame 0 of the acting and then move by the steps alone. Steps apply in
  // list order, each from where the last left that foot, so a foot's steps must be listed in time
  // order.
  return [acting, steps, start = acting(0).feet](float frame) {
    Stance stance = acting(frame);
    stance.feet = start;
    for (const auto& [side, leaves, lands, to] : steps) {
      const float swing = InverseLerp(leaves, lands, frame), arc = sin(kPi * swing);
      Place& foot = stance.feet[side];
      foot = baker::Mix(foot, to, Ramp(swing, 0, 1));
      foot.position.y += kStepLift * arc;
      foot.rotation *= AngleAxis(14 * arc, kX);
    }
    return stance;
  };
}

Clip Acted(std::string name, int frames, Acting acting) {
  // `t` is the share of the clip, so the acting sees frames from 0 to `frames`.
  return {std::move(name), Frames(frames), [=](float t) { return acting(t * frames).Solved(); }};
}

}  // namespace dw::baker::men
