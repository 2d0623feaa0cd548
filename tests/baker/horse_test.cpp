/*
 * Checks the motions of the horse and its rider against each other and against the ground. Clips
 * are looked up by name and sampled at fractions from 0 to 1, and the rider's joints are carried
 * into the horse's space through points on its skeleton, such as the seat.
 */
#include <gtest/gtest.h>

#include "baker/cast/riding/rider.h"
#include "baker/cast/riding/riding.h"

namespace dw::baker {
namespace {

using horse::HorseSkeleton;
using riding::Man;

const Clip& Named(std::string_view name) {
  // Built once and kept, so the references handed out stay good for the whole run.
  static const Clips clips = [] {
    Clips all = horse::HorseClips();
    std::ranges::copy(RidingClips(Pose()), std::back_inserter(all));
    return all;
  }();
  // An unknown name gives the index just past the last clip, which at() refuses with an exception.
  return clips.at(std::ranges::find(clips, name, &Clip::name) - clips.begin());
}

// The farthest that any of a man's joints is from where it is in another pose on another point.
float Apart(const Place& frameA, const Pose& a, const Place& frameB, const Pose& b) {
  float worst = 0;
  for (Bone bone : Man().Bones()) {
    worst = std::max(worst, distance(frameA.Point(PlaceOf(Man(), a, bone).position),
                                     frameB.Point(PlaceOf(Man(), b, bone).position)));
  }
  return worst;
}

// Without a pose, the point is where the horse's default pose has it.
Place PointOf(Bone point, const Pose& pose = {}) {
  return NodePlaceOf(HorseSkeleton(), pose, point);
}

TEST(Horse, AHoofOnTheGroundMovesBackAtTheGaitsSpeed) {
  constexpr int kSteps = 200;
  constexpr float kTouching = .002f, kMostSlip = .02f;
  for (const auto& [name, speed] :
       {std::pair{"horseWalk_horse", 3.f}, {"horseRun_horse", 6.f}, {"horseRush_horse", 10.f}}) {
    const Clip& clip = Named(name);
    for (Bone hoof : {horse::HoofR, horse::HoofL, horse::HindHoofR, horse::HindHoofL}) {
      // The point of the hoof that should meet the ground, as far below its pivot as the pivot is
      // high.
      const Vec3 toe(0, -HorseSkeleton()[hoof].pivot.y, horse::Foreleg(Right).toe);
      auto at = [&](int step) {
        return PlaceOf(HorseSkeleton(), clip.motion(step / float{kSteps}), hoof).Point(toe);
      };
      int down = 0;
      float slip = 0;
      for (int step = 0; step < kSteps; ++step) {
        ASSERT_GT(at(step).y, -.03f) << name << " " << hoof << " " << step;
        // A step counts only if the toe is within 2 mm of the ground at both its ends, which
        // leaves out landing and lifting.
        if (std::max(abs(at(step).y), abs(at(step + 1).y)) > kTouching) continue;
        ++down;
        // A planted toe moves towards -Z by the ground covered in a step, so adding that distance
        // should leave nothing. At 3 m/s, a clip of one second would cover 3 / 200 = .015 m a
        // step.
        slip += length(at(step + 1) - at(step) + kZ * (speed * clip.seconds / kSteps));
      }
      // The toe must stay down for more than .8 m of ground. Otherwise a hoof that never touched
      // would pass with no slip at all.
      EXPECT_GT(down * speed * clip.seconds / kSteps, .8f) << name << " " << hoof;
      EXPECT_LT(slip, kMostSlip) << name << " " << hoof;
    }
  }
}

TEST(Riding, TheRiderKeepsTimeWithTheHorseAndHisFeetInTheStirrups) {
  for (const std::string name : {"horseRideIdle01", "horseRideIdle02", "horseWalk", "horseRun",
                                 "horseRush", "horseBeHit", "horseSpeedDown", "horseTurnLeft"}) {
    const Clip& clip = Named(name);
    EXPECT_EQ(clip.seconds, Named(name + "_horse").seconds) << name;
    for (float t = 0; t < 1; t += .05f) {
      for (int side : kSides) {
        // The side is added to FootR, so the foot bones must keep the order of the side values.
        const Place ankle =
            PointOf(horse::Seat) * PlaceOf(Man(), clip.motion(t), biped::FootR + side);
        ASSERT_LT(distance(ankle.position, OnSide(side, horse::kRiderAnkle)), .01f)
            << name << " " << t;
      }
    }
  }
}

TEST(Riding, GettingOnAndOffJoinsTheSaddleToTheGroundWithoutAJump) {
  struct Case {
    std::string name;
    Bone point;
    // The end of the clip at which he is in the saddle: 1 for getting on, 0 for coming off. The
    // other end, 1 - seatedAt, is on the ground.
    float seatedAt;
    // False for the fall that kills him, which does not end in the standing pose and is not
    // compared with a clip of the horse.
    bool stands = true;
  };
  const Case cases[] = {
      {"horseTakeOn_left", horse::MountL, 1},        {"horseTakeOn_right", horse::MountR, 1},
      {"horseTakeOn_back", horse::MountBehind, 1},   {"horseTakeOff_left", horse::DismountL, 0},
      {"horseTakeOff_right", horse::DismountR, 0},   {"horseFallOff", horse::ThrownTo, 0},
      {"horseFallDie", horse::FallsDeadAt, 0, false}};
  const Place seat = PointOf(horse::Seat, Named("horseRideIdle01_horse").motion(0));
  const Pose seated = Named("horseRideIdle01").motion(0);
  for (const auto& [name, point, seatedAt, stands] : cases) {
    const Clip& clip = Named(name);
    EXPECT_LT(Apart(PointOf(point), clip.motion(seatedAt), seat, seated), .02f) << name;
    if (stands) {
      EXPECT_LT(Apart({}, clip.motion(1 - seatedAt), {}, Pose()), .02f) << name;
      EXPECT_EQ(clip.seconds, Named(name + "_horse").seconds) << name;
    }
    // One frame as a fraction of the clip, so that .4 m below limits how far a joint jumps between
    // neighbouring frames.
    const float frame = Frames(1) / clip.seconds;
    for (float t = 0; t < 1; t += frame) {
      const Pose pose = clip.motion(t);
      EXPECT_LT(Apart({}, pose, {}, clip.motion(t + frame)), .4f) << name << " " << t;
      for (Bone bone = 0; bone <= biped::ToeL; ++bone)
        EXPECT_GT(PlaceOf(Man(), pose, bone).position.y, -.03f) << name << " " << t << " " << bone;
    }
  }
}

// The horse's hit boxes stop its own rider's shots.
TEST(Riding, AShotAtAManOnFootClearsTheHorsesHead) {
  // The box is given in the head's own space. Along x it reaches from .14 - .445 = -.305 to .585.
  constexpr Vec3 kBoxCentre{.14f, .07f, 0}, kBoxSize{.89f, .7f, .5f}, kTarget{0, 1.3f, 6};
  for (float t = 0; t < 1; t += .1f) {
    const Pose horsePose = Named("horseRideIdle01_horse").motion(t);
    const Place arm = PlaceOf(Man(), Named("horseRideIdle01").motion(t), biped::ArmR);
    const Vec3 shoulder = PointOf(horse::Seat, horsePose).Point(arm.position);
    const Place toHead = PointOf(horse::Head, horsePose).Inverse();
    for (float along = 0; along < 1; along += .01f) {
      const Vec3 offset = toHead.Point(mix(shoulder, kTarget, along)) - kBoxCentre;
      // A point is outside the box as soon as one axis is beyond half the size; it need not be so
      // on all three.
      ASSERT_TRUE(glm::any(glm::greaterThan(glm::abs(offset), kBoxSize / 2.f))) << t;
    }
  }
}

}  // namespace
}  // namespace dw::baker
