/*
 * Bakes the clips of getting on from either side, getting off on either side, and vaulting on from
 * behind. ClimbOn supplies the poses beside the horse, which Mount plays upwards and Dismount
 * plays in reverse, without the first. Climbing turns any list of keys into a clip, blending in
 * the saddle's movement while he is off the ground. The poses are written for the horse's left
 * side, or for the right half of a symmetrical body, and mirrored where needed.
 */
#include "baker/cast/riding/rider.h"
#include "baker/rig/travel.h"

namespace dw::baker::riding {
namespace {

using namespace biped;

// The poses of going up and down the horse's left side.
struct Climb {
  // In the order of going up. The designated initializers in ClimbOn must keep this order too.
  Pose hanging, inStirrup, legBack, legOver, legDown;
};

// The left hand holds on in all five climbing poses, so it stays at one place while the body turns
// around it.
Figure HoldingHorn(const Figure& figure) {
  return figure.Hand(Left, {-.1f, 1.93f, .34f}, {-.6f, -.5f, .6f}).Fist(Left);
}

// The ankle sits 3 cm further out than the rider's usual stirrup place. The knee is left to the
// caller, because it swings from forward to outward as the hips come over the saddle.
Figure LeftFootUp(const Figure& figure, Vec3 knee) {
  return figure.Foot(Left, OnSide(Left, horse::kRiderAnkle) - kX * .03f, {0, 20, 0}, knee);
}

// Builds the poses for the left side. The hips move in from x -.72 to -.05, while the right foot
// rises behind, crosses at a height of 2.18 and comes down on the far side.
Climb ClimbOn(int side) {
  // The right hand holds the cantle for the first two poses and then moves to the pommel, which
  // clears the way for the leg that swings over behind.
  constexpr Vec3 kCantle{-.17f, 1.84f, -.22f}, kPommel{.13f, 1.88f, .26f};
  Climb climb{
      .hanging =
          HoldingHorn(LeftFootUp({{-.72f, 1.3f, -.06f},
                                  {{Body, {14, 58, 0}}, {Spine, {12, 8, 0}}, {Head, {-14, 0, 0}}}},
                                 {-.1f, 1, 1}))
              .Foot(Right, {-.76f, .5f, -.22f}, {48, 65, 0}, {1, 0, .4f})
              .Hand(Right, kCantle, {-.3f, -1, -1}),
      .inStirrup =
          HoldingHorn(
              LeftFootUp({{-.49f, 1.86f, 0},
                          {{Body, {24, 58, 0}}, {Spine, {18, 0, 0}}, {Head, {-12, -14, 0}}}},
                         {.2f, 0, 1}))
              .Foot(Right, {-.72f, 1.17f, -.36f}, {45, 60, 0}, {1, -.3f, .3f})
              .Hand(Right, kCantle, {0, 0, -1}),
      .legBack = HoldingHorn(LeftFootUp({{-.32f, 1.94f, .01f},
                                         {{Body, {46, 32, 14}},
                                          {Pelvis, {8, 0, 12}},
                                          {Spine, {4, 0, -8}},
                                          {Head, {-28, -10, 0}}}},
                                        {-.2f, 0, 1}))
                     .Foot(Right, {-.5f, 2.04f, -.78f}, {85, 40, 0}, {.6f, -1, 0})
                     .Hand(Right, kPommel, {1, .2f, -.6f}),
      .legOver = HoldingHorn(LeftFootUp({{-.19f, 1.95f, .02f},
                                         {{Body, {42, 6, 14}},
                                          {Pelvis, {0, -8, 14}},
                                          {Spine, {-2, 0, -10}},
                                          {Head, {-26, 0, 0}}}},
                                        {-.6f, 0, 1}))
                     .Foot(Right, {.3f, 2.18f, -.58f}, {70, 20, 50}, {1, -.2f, .5f})
                     .Hand(Right, kPommel, {1, .2f, -.6f}),
      .legDown =
          HoldingHorn(LeftFootUp({{-.05f, 1.91f, 0},
                                  {{Body, {18, 0, 4}}, {Spine, {4, 0, -3}}, {Head, {-14, 0, 0}}}},
                                 {-.9f, 0, 1}))
              .Foot(Right, {.68f, 1.56f, -.06f}, {25, 25, 25}, {.7f, .3f, 1})
              .Hand(Right, kPommel, {1, 0, -.8f})};
  // The poses above are already right for this side; only the other needs mirroring.
  if (side == Left) return climb;
  // A pose added to Climb must be listed here as well, or it would stay on the left when he climbs
  // from the right. Mirroring also swaps the limbs, so there it is the right hand that holds the
  // horn.
  for (Pose* pose :
       {&climb.hanging, &climb.inStirrup, &climb.legBack, &climb.legOver, &climb.legDown})
    *pose = Mirrored(Man(), *pose);
  return climb;
}

// `standing` with the knees bent by `depth` metres and the feet where they were.
Figure Crouched(const Pose& standing, float depth, float lean) {
  // Moving the pose down takes the feet with it, and the next step plants them back, which is what
  // bends the knees. With a lean of 8 the spine turns 8, the chest 4 and the head -8, so the face
  // stays nearly level.
  const Pose bent = standing.Moved(-kY * depth) +
                    Angles({{Spine, kX * lean}, {Chest, kX * (lean / 2)}, {Head, kX * -lean}});
  return Figure(bent).Foot(Right, standing).Foot(Left, standing);
}

// Sinks 1.8 cm below the usual seat and bends forward a little, so that the key after it, plain
// Seated(), reads as him settling.
Pose Landed() { return Seated(Pose({0, -.018f, 0}, {{Spine, {9, 0, 0}}, {Head, {3, 0, 0}}})); }

// The keys go with the saddle as far as the man is off the ground, which `aloft` gives over time.
Clip Climbing(const char* name, const horse::Action& twin, Bone point,
              const std::vector<Key<Pose>>& keys, const Keys<float>& aloft) {
  const Motion path =
      Travelling(Man(), keys, {kLeg.On(Right), kLeg.On(Left), kArm.On(Right), kArm.On(Left)});
  // Everything is captured by value, since `twin` and `aloft` may be temporaries of the caller and
  // the motion outlives this call.
  const Motion motion = [=](float t) {
    // At 0 the mix is a plain Place(), so he stays where the keys put him; at 1 he has the
    // saddle's whole movement. Without the blend his feet would slide on the ground whenever the
    // saddle moves.
    return Carried(Man(), path(t), Mix(Place(), twin.Saddle(t), aloft(t)));
  };
  return {name, twin.seconds, SeenFrom(point, motion)};
}

// Takes hold of the saddle, springs into the stirrup and swings the other leg over the cantle.
Clip Mount(const char* name, int side, const Pose& standing) {
  // Adding the side to the right-hand point picks the point of that side, so the points must be
  // numbered in step with Right and Left.
  const Bone point = horse::MountR + side;
  const Pose start = StandingOn(point, standing);
  const int far = side == Left ? Right : Left;
  // The hands are placed after the crouch, because they are solved from the lowered trunk. The
  // near hand goes in front, on its way to the horn, and the far one behind, towards the cantle.
  const Pose gathered = Crouched(start, .13f, 8)
                            .Hand(side, OnSide(side, {.38f, 1.56f, .28f}), -kY)
                            .Hand(far, OnSide(side, {.38f, 1.54f, -.1f}), -kY);
  const Climb climb = ClimbOn(side);
  // He begins to go with the saddle at .15, as he leaves the crouch, and does so fully at .32,
  // when he hangs from it.
  return Climbing(name, horse::BeMounted(side), point,
                  {{0, start},
                   {.15f, gathered},
                   {.32f, climb.hanging, Ease::Flow},
                   {.48f, climb.inStirrup, Ease::Flow},
                   {.61f, climb.legBack, Ease::Flow},
                   {.71f, climb.legOver, Ease::Flow},
                   {.81f, climb.legDown, Ease::Flow},
                   {.9f, Landed(), Ease::Flow},
                   {1, Seated()}},
                  {{.15f, 0}, {.32f, 1}});
}

// Swings the far leg back over, kicks free of the stirrup and drops.
Clip Dismount(const char* name, int side, const Pose& standing) {
  const Bone point = horse::DismountR + side;
  const Pose end = StandingOn(point, standing);
  const Climb climb = ClimbOn(side);
  // Not part of Climb, so it needs its own mirroring below. Both feet are free of the stirrup and
  // about half a metre up.
  Pose dropping =
      Figure({-.74f, 1.3f, 0}, {{Body, {8, 35, 0}}, {Spine, {8, 14, 0}}, {Head, {12, -20, 0}}})
          .Foot(Left, {-.88f, .56f, .1f}, {25, 15, 0}, {.3f, 0, 1})
          .Foot(Right, {-.72f, .49f, -.1f}, {30, 35, 0}, {.6f, 0, 1})
          .Hand(Left, {-.5f, 1.66f, .36f}, {-1, -1, 0})
          .Hand(Right, {-.24f, 1.78f, -.12f}, {0, -1, -1});
  if (side == Right) dropping = Mirrored(Man(), dropping);
  // Only the right arm is written out; Symmetric gives the left one the same.
  const Pose armsOut = Symmetric(Man(), Angles({{ArmR, {-22, 0, 14}}, {ForearmR, {-30, 0, 0}}}));
  // The saddle's hold ends at .68, just before the feet touch at .71. He lands with the knees bent
  // by 3 cm and the arms flung to 1.8 times armsOut, then sinks to 19 cm as they come down. Adding
  // the arms last leaves the planted feet alone.
  return Climbing(name, horse::BeDismounted(side), point,
                  {{0, Seated()},
                   {.13f, climb.legDown, Ease::Flow},
                   {.24f, climb.legOver, Ease::Flow},
                   {.34f, climb.legBack, Ease::Flow},
                   {.47f, climb.inStirrup, Ease::Flow},
                   {.63f, dropping, Ease::Flow},
                   {.71f, Crouched(end, .03f, 8).pose + armsOut * 1.8f, Ease::Linear},
                   {.8f, Crouched(end, .19f, 16).pose + armsOut, Ease::Out},
                   {1, end}},
                  {{.47f, 1}, {.68f, 0}});
}

// A stride, both hands on the croup, and a leapfrog into the saddle.
Clip Vault(const Pose& standing) {
  const Pose start = StandingOn(horse::MountBehind, standing);
  auto both = [](const Figure& rightSide) { return Symmetric(Man(), rightSide); };
  // The one lopsided pose of the vault: the left foot stays where it stood while the right steps
  // forward. The rest go through `both`.
  const Pose stride = Figure({0, .9f, -1.86f}, {{Body, {12, 0, 0}},
                                                {ArmR, {35, 0, 10}},
                                                {ForearmR, {-50, 0, 0}},
                                                {ArmL, {-25, 0, -10}},
                                                {ForearmL, {-60, 0, 0}},
                                                {Head, {-12, 0, 0}}})
                          .Foot(Left, start)
                          .Foot(Right, {.14f, .24f, -1.68f}, {-10, 8, 0}, kZ);
  // The hands press on this one spot in springing and in over, while the hips pass from z -1.38 to
  // -1.04 and rise from 1.52 to 2.03.
  constexpr Vec3 kCroup{.15f, 1.69f, -.76f};
  const Pose gathered = both(Figure({0, .72f, -1.7f}, {{Body, {22, 0, 0}}, {Head, {-30, 0, 0}}})
                                 .Foot(Right, {.14f, .09f, -1.58f}, {0, 8, 0}, kZ)
                                 .Hand(Right, {.3f, .95f, -1.42f}, {.3f, 0, -1}));
  const Pose springing = both(Figure({0, 1.52f, -1.38f}, {{Body, {30, 0, 0}}, {Head, {-26, 0, 0}}})
                                  .Foot(Right, {.2f, .72f, -1.58f}, {55, 10, 0}, kZ)
                                  .Palm(Right, kCroup, {1, 0, -.6f}));
  // The feet part from .2 to .68 on each side, so that the legs pass around the horse's
  // hindquarters.
  const Pose over = both(
      Figure({0, 2.03f, -1.04f}, {{Body, {60, 0, 0}}, {Spine, {12, 0, 0}}, {Head, {-46, 0, 0}}})
          .Foot(Right, {.68f, 1.66f, -1.34f}, {50, 30, 30}, {.7f, 0, 1})
          .Palm(Right, kCroup, {1, 0, -1}));
  const Pose flying =
      both(Figure({0, 2.17f, -.38f}, {{Body, {16, 0, 0}}, {Spine, {12, 0, 0}}, {Head, {-12, 0, 0}}})
               .Foot(Right, {.66f, 1.66f, -.14f}, {10, 30, 25}, {.6f, .4f, 1})
               .Hand(Right, {.2f, 2.25f, .22f}, {1, -.4f, -.4f}));
  // The blend runs from .3 to .5, around the key at .44 where his hands are on the croup, so that
  // they move with the horse.
  return Climbing("horseTakeOn_back", horse::BeVaulted(), horse::MountBehind,
                  {{0, start},
                   {.14f, stride, Ease::Flow},
                   {.28f, gathered, Ease::Flow},
                   {.44f, springing, Ease::Flow},
                   {.58f, over, Ease::Flow},
                   {.72f, flying, Ease::Flow},
                   {.86f, Landed(), Ease::Flow},
                   {1, Seated()}},
                  {{.3f, 0}, {.5f, 1}});
}

}  // namespace

// The vault has no side and no counterpart among the dismounts.
Clips MountingClips(const Pose& standing) {
  return {Mount("horseTakeOn_left", Left, standing), Mount("horseTakeOn_right", Right, standing),
          Vault(standing), Dismount("horseTakeOff_left", Left, standing),
          Dismount("horseTakeOff_right", Right, standing)};
}

}  // namespace dw::baker::riding
