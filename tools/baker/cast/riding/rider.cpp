/*
 * Poses the rider from the trunk outward and moves him between the horse's space and that of its
 * points. Figure's methods each return a changed copy, so calls can be chained, and limbs are
 * solved against the trunk as it is at that moment. The trunk must therefore be finished first.
 */
#include "baker/cast/riding/rider.h"

#include "baker/cast/riding/riding.h"
#include "baker/rig/travel.h"

namespace dw::baker {
namespace riding {

using namespace biped;

// A pose stores how far the hips are from their rest pivot, so the place asked for is turned into
// that difference.
Figure::Figure(Vec3 hips, std::initializer_list<BoneAngles> angles)
    : pose(hips - Man()[Body].pivot, angles) {}

Figure Figure::Foot(int side, Vec3 ankle, Vec3 degrees, Vec3 knee) const {
  Pose planted = pose;
  Plant(Man(), planted, kLeg.On(side), {ankle, FromEuler(degrees)}, knee);
  return planted;
}

// The knee is aimed the way the foot points.
Figure Figure::Foot(int side, const Pose& asIn) const {
  Pose planted = pose;
  const Place foot = PlaceOf(Man(), asIn, FootR + side);
  Plant(Man(), planted, kLeg.On(side), foot, foot.rotation * kZ);
  return planted;
}

Figure Figure::InStirrup(int side) const {
  return Foot(side, OnSide(side, horse::kRiderAnkle), {-10, side == Right ? 14 : -14, 0},
              OnSide(side, {.9f, 0, 1}));
}

Figure Figure::Hand(int side, Vec3 wrist, Vec3 elbow) const {
  Pose reaching = pose;
  Reach(Man(), reaching, kArm.On(side), wrist, elbow);
  return reaching;
}

// Opens the fingers first, then plants the wrist with its rotation. The rotation is written for
// the right hand and reflected for the left.
Figure Figure::Palm(int side, Vec3 wrist, Vec3 elbow) const {
  const Quat palmDown = LookRotation(-kX, -kZ);
  Pose pressing = Fist(side, -1);
  Plant(Man(), pressing, kArm.On(side), {wrist, side == Right ? palmDown : Reflected(palmDown)},
        elbow);
  return pressing;
}

Figure Figure::Fist(int side, float closed) const { return pose + biped::Fist(side, closed); }

Pose Seated(const Pose& trunk, const Hands& hands) {
  constexpr Vec3 kReinWrist = horse::kHorn + Vec3(-.07f, .075f, -.07f);
  constexpr Vec3 kThighWrist{.24f, 1.855f, .09f};
  const Figure seat(horse::kRiderHips,
                    {{Spine, {3, 0, 0}}, {Chest, {1, 4, 0}}, {Head, {-2, -4, 0}}});
  // The elbow comes under a hand that is raised.
  const Vec3 elbow = mix(Vec3(.9f, -.3f, -1), Vec3(.7f, -1, .1f), Ramp(hands.right.y, .2f, .5f));
  // The trunk is added before the limbs are placed, so feet and hands keep their places however he
  // leans.
  return Figure(seat.pose + trunk)
      .InStirrup(Right)
      .InStirrup(Left)
      .Hand(Left, kReinWrist + hands.left, {-.8f, -.4f, -1})
      .Hand(Right, kThighWrist + hands.right, elbow)
      .Fist(Left);
}

// Uses the point's place on the horse at rest, worked out once. StandingOn applies the same place
// without inverting it, so the two cancel out.
Motion SeenFrom(Bone point, Motion motion) {
  const Place toPoint = NodePlaceOf(horse::HorseSkeleton(), {}, point).Inverse();
  return [=](float t) { return Carried(Man(), motion(t), toPoint); };
}

Pose StandingOn(Bone point, const Pose& standing) {
  return Carried(Man(), standing, NodePlaceOf(horse::HorseSkeleton(), {}, point));
}

}  // namespace riding

Clips RidingClips(const Pose& standing) {
  Clips clips = riding::SeatedClips();
  // Both lists live in this braced list until the loop ends, so the reference is valid throughout.
  for (const Clips& more : {riding::MountingClips(standing), riding::FallingClips(standing)})
    clips.insert(clips.end(), more.begin(), more.end());
  return clips;
}

}  // namespace dw::baker
