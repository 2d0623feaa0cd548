/*
 * Bakes two clips of a rider leaving the saddle for the ground: in one he gets up again, in the
 * other he stays down. Key poses are joined by Tumbling, and SeenFrom then restates the motion
 * relative to a point of the horse. The first clip follows the moving saddle until the horse's
 * knees buckle and only then turns to keys. The second is keyed from start to end and doesn't read
 * the saddle.
 */
#include "baker/cast/riding/rider.h"
#include "baker/rig/travel.h"

namespace dw::baker::riding {
namespace {

using namespace biped;

// Hands Travelling both legs and both arms along with the keys. Key times are fractions of the
// clip, from 0 to 1.
Motion Tumbling(std::vector<Key<Pose>> keys) {
  return Travelling(Man(), std::move(keys),
                    {kLeg.On(Right), kLeg.On(Left), kArm.On(Right), kArm.On(Left)});
}

// Clings on while the horse rears, is pitched over its shoulder as it goes down, lands on his face
// and picks himself up.
Clip Thrown(const Pose& standing) {
  // About .556, which has to stay between the neighbouring keys at .48 and .6. The f matters: 55 /
  // 99 in whole numbers would be 0.
  constexpr float kLands = 55 / 99.f;
  const horse::Action horse = horse::Collapse();
  // Captures by value, because this motion is itself copied into the clip and runs after Thrown
  // has returned.
  const Motion clinging = [=](float t) {
    // The first movement is spent by .35 and the second starts at .28, so they overlap briefly and
    // he is never quite still between them. kKneesBuckle must come after .28 for the ramp to have
    // any length.
    const float up = Pulse(t, 0, .17f, .35f), whipped = Ramp(t, .28f, horse::kKneesBuckle);
    const Pose trunk({0, .05f * whipped, .04f * whipped},
                     {{Body, {16 * up + 8 * whipped, 0, 8 * whipped}},
                      {Spine, {10 * up + 10 * whipped - 14 * Pulse(t, 0, .05f, .14f), 10 * up, 0}},
                      {Head, {-22 * whipped, 0, 0}}});
    const Vec3 flung = Vec3(.34f, .62f + .1f * Wave(t, 7), -.05f) * Pulse(t, 0, .12f, .42f);
    // Only the right hand is given an offset, so the left stays at its usual place on the reins
    // while the other arm flies up.
    const Pose seat =
        Seated(trunk + Fist(Right, -up), {.right = flung + Vec3(0, .2f, .3f) * whipped});
    // Seated poses him on the horse at rest; the saddle's movement at t is applied to the whole
    // man afterwards.
    return Carried(Man(), seat, horse.Saddle(t));
  };

  // From here on, places are measured from where he will stand.
  auto there = [](const Pose& pose) { return StandingOn(horse::ThrownTo, pose); };
  // clang-format off
  const Pose flying = Figure({.72f, 1.32f, -.5f},
      {{Body, {62, -30, 14}}, {Spine, {-8, 0, 0}}, {Head, {-35, 0, 0}},
       {ArmR, {-120, 0, 25}}, {ForearmR, {-30, 0, 0}}, {ArmL, {-100, 0, -40}}, {ForearmL, {-35, 0, 0}},
       {ThighR, {15, 0, 25}}, {ShinR, {65, 0, 0}}, {ThighL, {-30, 0, -15}}, {ShinL, {55, 0, 0}}});
  // The same two wrist places serve four poses in a row, from striking to allFours. The hands
  // therefore stay put on the ground while the hips go from .24 down to .14 and up to .48.
  auto handsDown = [](const Figure& figure) {
    return figure.Palm(Right, {.29f, .05f, .46f}, {1, .6f, -.6f})
                 .Palm(Left, {-.3f, .05f, .42f}, {-1, .6f, -.6f});
  };
  const Pose striking = handsDown(Figure({.05f, .24f, -.1f},
      {{Body, {88, -10, 0}}, {Spine, {-6, 0, 0}}, {Head, {-35, 0, 0}},
       {ThighR, {8, 0, 12}}, {ShinR, {60, 0, 0}}, {ThighL, {-6, 0, -10}}, {ShinL, {35, 0, 0}}}));
  // Keyed twice, at .6 and at .63, so that he lies still for a moment before he pushes himself up.
  const Pose flat = handsDown(Figure({0, .14f, 0},
      {{Body, {88, -4, 0}}, {Spine, {-4, 0, 0}}, {Head, {-18, 30, 0}},
       {ThighR, {-2, 0, 12}}, {ShinR, {14, 0, 0}}, {FootR, {40, 0, 0}},
       {ThighL, {-2, 0, -8}}, {ShinL, {10, 0, 0}}, {FootL, {40, 0, 0}}}));
  const Pose pushingUp = handsDown(Figure({0, .37f, -.04f}, {{Body, {84, 0, 0}}, {Head, {-5, 10, 0}}})
      .Foot(Right, {.18f, .17f, -.76f}, {85, 0, 0}, -kY)
      .Foot(Left, {-.16f, .17f, -.74f}, {85, 0, 0}, -kY));
  // The right foot has the same place and angles here as in kneeling. It bears on the ground while
  // the left foot steps forward, so change both poses together.
  const Pose allFours = handsDown(Figure({0, .48f, -.1f}, {{Body, {80, 0, 0}}, {Head, {-10, 0, 0}}})
      .Foot(Right, {.14f, .17f, -.5f}, {70, 0, 0}, {0, -1, 1})
      .Foot(Left, {-.14f, .17f, -.46f}, {70, 0, 0}, {0, -1, 1}));
  // The left foot already takes its place from `standing`, and keeps it in rising and in the last
  // key, so it doesn't slide as he gets up.
  const Pose kneeling = Figure({0, .52f, -.16f}, {{Body, {30, 0, 0}}, {Spine, {12, 0, 0}}, {Head, {-20, 0, 0}}})
      .Foot(Right, {.14f, .17f, -.5f}, {70, 0, 0}, {0, -1, 1})
      .Foot(Left, standing)
      .Hand(Left, {-.19f, .62f, .24f}, {-1, 0, -.5f})
      .Hand(Right, {.3f, .48f, .14f}, {.5f, 0, -1});
  const Pose rising = Figure({-.03f, .82f, -.04f}, {{Body, {16, 0, 0}}, {Spine, {10, 0, 0}}, {Head, {-10, 12, 0}}})
      .Foot(Right, {.14f, .19f, -.2f}, {30, 8, 0}, kZ)
      .Foot(Left, standing)
      .Hand(Left, {-.24f, .8f, .16f}, {-1, 0, -.5f})
      .Hand(Right, {.32f, .86f, .1f}, {.5f, 0, -1});
  // clang-format on
  const Motion thrown = Tumbling({{horse::kKneesBuckle, clinging(horse::kKneesBuckle)},
                                  {.48f, there(flying), Ease::Linear},
                                  {kLands, there(striking), Ease::Flow},
                                  {.6f, there(flat), Ease::Out},
                                  {.63f, there(flat)},
                                  {.7f, there(pushingUp), Ease::In},
                                  {.76f, there(allFours), Ease::Flow},
                                  {.85f, there(kneeling), Ease::Flow},
                                  {.93f, there(rising), Ease::Flow},
                                  {1, there(standing), Ease::Out}});
  // The first key is clinging at kKneesBuckle itself, so both halves agree where one takes over
  // from the other. The `there` poses were moved out from ThrownTo and SeenFrom moves them back,
  // so the clip ends in `standing`. Its length is the horse's own, which keeps the two in step.
  return {"horseFallOff", horse.seconds, SeenFrom(horse::ThrownTo, [=](float t) {
            return t < horse::kKneesBuckle ? clinging(t) : thrown(t);
          })};
}

// Arches as the shot strikes, sags, and slides off the left side on to his back.
Clip ShotDown() {
  // Laid over the usual seat, so the feet stay in the stirrups while the back bends and both hands
  // are thrown off their places.
  const Pose arched =
      Seated(Angles({{Spine, {-16, 8, 0}}, {Chest, {-10, 0, 0}}, {Head, {-22, 0, 0}}}),
             {.left = {-.02f, .26f, -.2f}, .right = {.32f, .42f, -.1f}});
  // The hips shift 7 cm to the left before the limbs are placed, so the feet still find the
  // stirrups.
  const Pose sagging = Seated(
      Pose({-.07f, 0, 0},
           {{Body, {0, 0, 14}}, {Spine, {12, 14, 10}}, {Chest, {8, 0, 6}}, {Head, {28, 0, 14}}}),
      {.left = {-.14f, .1f, -.1f}, .right = {-.1f, .02f, .04f}});
  // clang-format off
  const Pose sliding = Figure({-.5f, 1.66f, -.06f},
      {{Body, {-18, 18, 56}}, {Spine, {0, 8, 10}}, {Head, {5, 0, 18}},
       {ArmR, {-40, 0, 30}}, {ForearmR, {-40, 0, 0}}, {ArmL, {-10, 0, -60}}, {ForearmL, {-25, 0, 0}}})
      .Foot(Right, {.16f, 1.92f, .12f}, {0, 20, 70}, {0, 1, 1})
      .Foot(Left, {-.48f, 1.12f, .2f}, {10, 0, 20}, {-.3f, 0, 1});
  // From here on the legs are posed by angles and not by places, since the feet no longer touch
  // anything. The negative turn of the body puts him on his back, where Thrown uses a positive one
  // to put him on his face.
  const Pose plunging = Figure({-1.02f, .98f, -.14f},
      {{Body, {-92, 62, 0}}, {Spine, {8, 0, 0}}, {Head, {18, 0, 0}},
       {ArmR, {-70, 0, 35}}, {ForearmR, {-30, 0, 0}}, {ArmL, {-45, 0, -55}}, {ForearmL, {-30, 0, 0}},
       {ThighR, {-70, 0, 14}}, {ShinR, {45, 0, 0}}, {ThighL, {-48, 0, -10}}, {ShinL, {70, 0, 0}}});
  const Pose striking = Figure({-1.3f, .17f, -.2f},
      {{Body, {-92, 48, 0}}, {Spine, {4, 0, 0}}, {Head, {22, 0, 0}},
       {ArmR, {-45, 0, 55}}, {ForearmR, {-35, 0, 0}}, {ArmL, {-25, 0, -70}}, {ForearmL, {-35, 0, 0}},
       {ThighR, {-62, 0, 12}}, {ShinR, {40, 0, 0}}, {ThighL, {-42, 0, -10}}, {ShinL, {45, 0, 0}}});
  // The neck turns back by 38 degrees against the body's 42, so the face points nearly straight
  // up.
  const Pose still = Figure({-1.35f, .13f, -.2f},
      {{Body, {-89, 42, 0}}, {Head, {8, -38, 0}},
       {ArmR, {6, 0, 38}}, {ForearmR, {-4, 0, 20}}, {ArmL, {4, 0, -78}}, {ForearmL, {0, 0, -40}},
       {ThighR, {-22, 22, 12}}, {ShinR, {48, 0, 0}}, {FootR, {25, 0, 0}},
       {ThighL, {0, -25, -8}}, {ShinL, {5, 0, 0}}, {FootL, {25, 0, 0}}});
  // clang-format on
  const Pose bounced = Mix(still, striking, .3f).Moved(kY * .05f);
  // These poses are already in the horse's space and need no StandingOn. The bounce lies three
  // tenths of the way from still back to striking, raised 5 cm: the hips reach about .13 + .3 *
  // .04 + .05 = .19, just above the .17 at which he struck.
  return {"horseFallDie", Frames(60),
          SeenFrom(horse::FallsDeadAt, Tumbling({{0, Seated()},
                                                 {.1f, arched, Ease::Out},
                                                 {.3f, sagging},
                                                 {.46f, sliding, Ease::In},
                                                 {.56f, plunging, Ease::Linear},
                                                 {.65f, striking, Ease::Linear},
                                                 {.72f, bounced, Ease::Out},
                                                 {.86f, still}}))};
}

}  // namespace

// ShotDown takes no `standing`, as it begins in the saddle and ends on the ground.
Clips FallingClips(const Pose& standing) { return {Thrown(standing), ShotDown()}; }

}  // namespace dw::baker::riding
