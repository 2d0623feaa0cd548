/*
 * Helpers for gaits and falls that work on any skeleton passed in. Striding turns a body motion
 * and a set of legs into a cyclic clip, while the others reshape a stance or wrap an Acting.
 * Collapsing wraps Settling, so the knees are corrected after the bounce is added.
 */
#include "baker/cast/human_clips/stagecraft.h"

namespace dw::baker::men {

Leg OtherLeg(Leg right) {
  // Takes the leg by value and mirrors its centre and splay, leaving the caller's leg as it was.
  right.limb = kLeg.On(Left);
  right.lands += .5f;
  right.centre = OnSide(Left, right.centre);
  right.splay = -right.splay;
  return right;
}

Clip Striding(std::string name, const Skeleton& skeleton, int frames, float speed, Motion body,
              std::vector<Leg> legs) {
  for (Leg& leg : legs) {
    leg.toe = kToeLength;
    leg.heel = kHeelLength;
  }
  const Gait gait{Frames(frames), kZ * speed, std::move(legs)};
  // The skeleton is captured by reference and must outlive the clip; the gait and the body motion
  // are copied.
  return {std::move(name), gait.seconds,
          [=, &skeleton](float t) { return Stepping(skeleton, gait, body(t), t); }};
}

Pose Bent(Vec3 back, Vec3 head) {
  return Angles({{Spine, back * .6f}, {Chest, back * .4f}, {Neck, head * .4f}, {Head, head * .6f}});
}

Stance Tumbled(const Stance& stance, Vec3 hips, Vec3 tilt, float bow, Vec3 head) {
  // Carried adds to the shift already there, so that is subtracted first and the hips land on
  // `hips` exactly. The feet are not moved.
  const Vec3 offset = hips - (*stance.skeleton)[Body].pivot - stance.body.shifts[Body];
  return stance.Carried(Pose(offset, {{Body, tilt}}) + Bent(kX * bow, head));
}

Stance Slack(const Skeleton& skeleton, const Pose& pose) {
  return {pose, PlaceOf(skeleton, pose, FootR), PlaceOf(skeleton, pose, FootL), skeleton};
}

Place Lying(Vec2 at, Vec3 degrees) { return Grip({at.x, .085f, at.y}, degrees); }

Stance Clutching(const Stance& stance, int side, Vec3 wound) {
  const Quat chest = PlaceOf(*stance.skeleton, stance.body, Chest).rotation;
  const Quat across = FromEuler({-10, side == Right ? -80 : 80, 0});
  return stance.With(side, {stance.PointOf(Chest, wound), chest * across}, -.3f, kElbowOut);
}

Acting Settling(Acting fall, float lands, float nod) {
  return [=](float frame) {
    // abs makes both halves of the swing go upward, so the body never dips below its lying pose.
    const float bounce = abs(Settle(frame, lands, lands + 16, 1.2f));
    const Pose jolt({0, .04f, 0}, {{Chest, {nod * .5f, 0, 0}}, {Head, {nod, 0, 0}}});
    Stance stance = fall(frame).Leaning(jolt * bounce);
    // Leaning leaves the hands behind, so they are raised here, and by more than the hips' .04.
    for (Hand& hand : stance.hands) hand.grip.position.y += .09f * bounce;
    return stance;
  };
}

Acting Collapsing(Acting fall, float lands, float nod) {
  constexpr float kKneecap = .05f;
  // A knee rises by less than the hips do, so it takes a few tries.
  constexpr int kTries = 5;
  return [settling = Settling(std::move(fall), lands, nod)](float frame) {
    Stance stance = settling(frame);
    // Each try solves the legs and lifts the body by what the lower knee lacks: a knee at .02
    // gives a lift of .03. Once both knees are at .05 or higher the lift is 0, and it is never
    // downward.
    for (int i = 0; i < kTries; ++i) {
      const Pose pose = stance.Solved();
      const float knee = std::min(PlaceOf(*stance.skeleton, pose, ShinR).position.y,
                                  PlaceOf(*stance.skeleton, pose, ShinL).position.y);
      stance.body = stance.body.Moved(kY * std::max(0.f, kKneecap - knee));
    }
    return stance;
  };
}

}  // namespace dw::baker::men
