// Being hit, dying and getting up again.
#include "baker/cast/human_clips/repertoire.h"
#include "baker/cast/human_clips/stagecraft.h"

namespace dw::baker::men {
namespace {

using enum Ease;

// The hips at `hips`, the whole man turned by `tilt` and his back bent by `bow`. The arms hang.
Stance Tumbled(Vec3 hips, Vec3 tilt, float bow, Vec3 head) {
  // Fixes the first argument of the shared function, so every fall here is built on the standing
  // man.
  return men::Tumbled(Standing(), hips, tilt, bow, head);
}

// `hipsAt` is where the hips lie along z. Feet and hands are set relative to it, so the whole
// figure slides as one: FallingBack lays him at -.9, WakingUp at -.52.
Stance OnHisBack(float hipsAt) {
  return Tumbled({0, .125f, hipsAt}, {-89, 0, 0}, 0, {14, 35, 0})
      .On(Lying({.24f, hipsAt + .8f}, {-62, 42, 0}), Lying({-.17f, hipsAt + .7f}, {-40, -30, 0}))
      .With(Right, Grip({.66f, .05f, hipsAt - .72f}, {0, 135, -80}), -.2f, {.6f, 0, 1})
      .With(Left, Grip({-.55f, .05f, hipsAt - .1f}, {0, -25, -80}), 0, {1, .1f, -.6f});
}

Acting Flinch() {
  const Pose blow = Angles({{Spine, {-7, 4, 0}},
                            {Chest, {-6, 12, 3}},
                            {Neck, {8, 0, 0}},
                            {Head, {10, -8, 0}},
                            {ClavicleR, {0, 0, 9}},
                            {ClavicleL, {0, 0, -9}}});
  const Pose hunch = Angles({{Spine, {9, 0, 0}}, {Chest, {8, 4, 0}}, {Head, {4, 0, -5}}});
  const Stance struck =
      Standing().WithBoth(Grip({.34f, 1.02f, .2f}, {35, 15, 0}), .6f, kElbowBack).Carried(blow);
  // It begins and ends at Standing, so it can be cut into a standing man. The blow takes 3 frames
  // and the recovery the other 17.
  return Script{{0, Standing()},
                {3, struck, Out},
                {9, Clutching(Standing().Carried(hunch), Left, {-.02f, 1.25f, .17f})},
                {20, Standing()}};
}

// Shot in the belly: to his knees, and onto his face.
Acting FallingForward() {
  auto holding = [](const Stance& stance) {
    // The points are given where they are on a man standing upright, and go with the body as it
    // sinks: the same heights serve when his hips are down at .5.
    return Clutching(Clutching(stance, Right, {.06f, 1.16f, .16f}), Left, {-.05f, 1.23f, .17f});
  };
  // Both boots are pitched up on their toes, and kneeling and toppling share them, so the feet
  // stay put while he tips over.
  const Place right = Boot({.145f, -.03f}, 16, 68), left = Boot({-.16f, .04f}, -16, 68);
  const Stance kneeling =
      holding(Tumbled({0, .5f, .36f}, {4, 0, 0}, 26, {20, 0, 0})).On(right, left);
  const Stance toppling = Tumbled({0, .42f, .66f}, {48, 0, 3}, 10, {-15, -15, 0})
                              .On(right, left)
                              .WithBoth(Grip({.32f, .36f, 1.12f}, {50, 0, 60}), kOpen, kElbowBack);
  const Stance prone =
      Tumbled({0, .14f, .93f}, {88, 0, 0}, 0, {-22, -65, 0})
          .On(Grip({.2f, .13f, .12f}, {125, 20, 0}), Grip({-.2f, .13f, .12f}, {125, -25, 0}))
          .With(Right, Grip({.38f, .05f, 1.78f}, {0, -15, 85}), -.4f, {1, .1f, -.4f})
          .With(Left, Grip({-.42f, .05f, .92f}, {0, -175, 80}), 0, {1, .2f, .2f});
  // An ease belongs to the move that arrives at its key. In gathers speed down to the knees on 22,
  // and Out lets him sink a little further by 25. The last fall gathers speed to 43 and then runs
  // Linear to 48, so he doesn't slow down before he meets the ground.
  const Script script{
      {0, Standing()},
      {4, holding(Tumbled({0, .88f, -.09f}, {6, 0, 0}, 30, {-12, 0, 0})), Out},
      {13, holding(Tumbled({.02f, .85f, -.02f}, {8, 6, 0}, 40, {14, 0, 8}))},
      {22, kneeling, In},
      {25, kneeling.Carried({{0, -.04f, -.03f}, {{Spine, {9, 0, 0}}, {Head, {12, 0, 0}}}}), Out},
      {33, kneeling.Carried(Angles({{Spine, {-14, 0, 4}}, {Head, {-30, 0, 0}}}))},
      {43, toppling, In},
      {48, prone, Linear}};
  // 48 is the frame on which he hits the ground, the script's last key. If that key moves, this
  // number must move with it, and so in the other falls.
  return Settling(script, 48, -14);
}

// Hit in the shoulder: he is spun half round, his legs give, and he drops on his side.
Acting FallingSpun() {
  // The left foot holds at `pivot` through the blow. The right lands at `back` on frame 13 and
  // stays there until he drops.
  const Place pivot = Boot({-.16f, .04f}, -16), back = Boot({.02f, -.38f}, 95);
  const Stance struck =
      Tumbled({0, .91f, -.06f}, {-6, 32, 0}, -14, {-10, -25, 0})
          .With(Right, Grip({.52f, 1.3f, -.3f}, {-20, 110, 0}), kOpen, {-.5f, -1, -.3f})
          .On(Grip({.15f, .17f, -.16f}, {25, 50, 0}), pivot);
  // From here the left boot keeps its spot and only turns and lifts its heel, from 45 and 25
  // degrees to 70 and 45, as the body comes round from 78 to 88.
  const Stance reeling = Clutching(Tumbled({-.03f, .84f, -.22f}, {4, 78, -6}, 18, {15, 10, 0}),
                                   Left, {.08f, 1.38f, .15f})
                             .On(back, Boot({-.12f, -.02f}, 45, 25));
  const Stance buckling =
      Clutching(Tumbled({-.05f, .5f, -.42f}, {8, 88, -28}, 30, {20, 0, 18}), Left,
                {.08f, 1.36f, .15f})
          .With(Right, Grip({.2f, .42f, -.98f}, {55, 110, 0}), kOpen, {-1, 0, -.2f})
          .On(back, Boot({-.12f, -.02f}, 70, 45));
  const Stance down =
      Tumbled({-.05f, .19f, -.62f}, {0, 90, -84}, 22, {12, 12, -12})
          .On(Lying({-.12f, -.02f}, {25, 90, -85}), Grip({.06f, .11f, .14f}, {25, 90, -75}))
          .With(Right, Grip({.6f, .05f, -1.3f}, {0, 115, -50}), -.3f, {-.6f, 0, -1})
          .With(Left, Grip({.42f, .06f, -.88f}, {35, 100, -70}), 0, {0, .6f, 1});
  // The hips go down from .84 to .5 and then .19 between frames 18 and 34, with no easing out
  // before the floor.
  const Script script{
      {0, Standing()},     {4, struck, Out},
      {13, reeling, Flow}, {18, reeling.Carried({{0, -.04f, -.03f}, {{Spine, {8, 0, 0}}}}), Out},
      {28, buckling, In},  {34, down, Linear}};
  return Settling(script, 34, 8);
}

// From the saloon's floor, with a sore head. The game plays it at half speed.
Acting WakingUp() {
  constexpr float kHips = -.52f;
  const Stance asleep =
      OnHisBack(kHips).With(Right, Grip({.08f, .29f, kHips - .16f}, {0, -60, 80}), -.3f, kElbowOut);
  // He pushes himself up on both hands with the feet left as they lay, so only the trunk and arms
  // move.
  const Stance propped =
      Tumbled({0, .13f, kHips}, {-58, 0, 0}, 22, {22, 0, 0})
          .On(asleep.feet[Right], asleep.feet[Left])
          .WithBoth(Grip({.33f, .05f, kHips - .16f}, {10, 10, 80}), kOpen, kElbowBack);
  // From the moment he sits up, his boots are where Standing has them. He rises over them and
  // needs no step at the end.
  const auto [right, left] = Standing().feet;
  auto nursing = [&](float shake) {
    const Stance sat = Tumbled({0, .13f, kHips}, {-22, 0, 0}, 38, {16, shake, 0}).On(right, left);
    // The point is on the head of a standing man, and PointOf finds where it is on this stance.
    // Taking it anew for each shake keeps the hand on the head as it turns, while the left hand
    // stays where it propped him.
    return sat.With(Right, Grip(sat.PointOf(Head, {.09f, 1.69f, .11f}), {-65, -35, 0}), -.5f)
        .With(Left, propped.hands[Left].grip, kOpen, kElbowBack);
  };
  const Stance squatting = Tumbled({-.02f, .42f, -.24f}, {24, 0, 0}, 38, {-22, 0, 0})
                               .WithBoth(Grip({.19f, .55f, .27f}, {35, -20, 70}), -.2f, kElbowOut);
  const Stance stooping = Tumbled({0, .8f, -.14f}, {18, 0, 0}, 26, {-12, 0, 0})
                              .WithBoth(Grip({.17f, .69f, .14f}, {60, -20, 60}), -.2f, kElbowOut);
  // The head shakes 18 degrees one way, 18 the other, then settles at 6 before he gets up. The
  // last key is 73 and the clip runs to 76, so he ends standing still.
  return Script{{0, asleep},
                {6, asleep.Leaning(Angles({{Head, {8, -40, 0}}}))},
                {10, asleep.Leaning(Angles({{Head, {14, -30, 0}}}))},
                {20, propped},
                {30, nursing(0)},
                {34, nursing(18)},
                {38, nursing(-18)},
                {42, nursing(6)},
                {52, squatting},
                {60, stooping, Flow},
                {68, Standing().Carried(Angles({{Chest, {-5, 0, 0}}, {Head, {-4, 0, 6}}})), Out},
                {73, Standing()}};
}

}  // namespace

Acting FallingBack(const Stance& start) {
  // Of `start`, only the first key and the feet are used; the other stances are built on the
  // standing man. The left foot stays planted until he sits, so a start with another footing still
  // doesn't slide.
  const Place heel = start.feet[Left], back = Boot({.2f, -.42f}, 24);
  const Stance struck = Tumbled({0, .9f, -.1f}, {-8, 8, 0}, -16, {22, 0, 0})
                            .On(start.feet[Right], heel)
                            .WithBoth(Grip({.42f, 1.2f, .16f}, {-5, 30, 0}), kOpen);
  const Stance stepping = Tumbled({.02f, .88f, -.22f}, {-12, 12, 0}, -18, {-18, 0, 0})
                              .On(Grip({.19f, .19f, -.25f}, {25, 20, 0}), heel)
                              .WithBoth(Grip({.52f, 1.42f, -.05f}, {-40, 45, 0}), kOpen);
  // The right foot has landed at z -.42, level with the hips, but they go on to -.82 and he falls
  // past it.
  const Stance teetering = Tumbled({.04f, .78f, -.42f}, {-18, 6, 0}, -8, {-24, 10, 0})
                               .On(back, heel)
                               .With(Right, Grip({.6f, 1.36f, -.5f}, {-45, 70, 0}), kOpen)
                               .With(Left, Grip({-.44f, 1.12f, -.28f}, {0, -30, 0}), kOpen);
  // Grip is used for feet that are off the floor, since it takes a height and a free tilt, where
  // Boot takes only a point on the ground.
  const Stance sitting =
      Tumbled({.02f, .17f, -.82f}, {-52, 0, 0}, 16, {24, 8, 0})
          .On(Grip({.22f, .13f, -.2f}, {-25, 24, 0}), Grip({-.17f, .24f, -.04f}, {-45, -16, 0}))
          .WithBoth(Grip({.5f, .72f, -.85f}, {-35, 35, 0}), kOpen);
  const Stance down = OnHisBack(-.9f);
  // His back lands first, with the feet still .3 and .4 up. They drop by frame 36, and the head
  // rolls over to its side by 50.
  const Stance flat =
      down.Leaning(Angles({{Head, {0, -30, 0}}}))
          .On(Grip({.23f, .3f, -.14f}, {-70, 25, 0}), Grip({-.17f, .4f, -.2f}, {-75, -16, 0}));
  const Script script{{0, start},
                      {3, struck, Out},
                      {8, stepping, Linear},
                      {14, teetering, Linear},
                      {24, sitting, In},
                      {28, flat, Linear},
                      {36, flat.On(down.feet[Right], down.feet[Left]), In},
                      {50, down}};
  // 28 is when his back lands, not the script's last key: the legs and head are still to come
  // down.
  return Settling(script, 28, 16);
}

Clips FallClips(Role role) {
  // The clips that end in a fall outlast the landing, die02 by 20 frames and die03 by 18, which
  // leaves time for the settling.
  Clips clips = {Acted("beHit", 20, Flinch()),
                 Acted("die01", kBackFallFrames, FallingBack(Standing())),
                 Acted("die02", 54, FallingSpun()), Acted("die03", 66, FallingForward())};
  if (role == Role::Cowboy) clips.push_back(Acted("wakeUp", 76, WakingUp()));
  return clips;
}

}  // namespace dw::baker::men
