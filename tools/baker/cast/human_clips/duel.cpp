/*
 * Makes the clips of a duellist: waiting, shooting, being shot, winning and sidestepping. Each is
 * a function from a frame to a stance, which Acted makes into a clip of the given length. Poised
 * is the common ground: the shot, the win, the fall and the sidesteps all begin from it, so a
 * change to it shifts them together.
 */
#include "baker/cast/human_clips/repertoire.h"

namespace dw::baker::men {
namespace {

using enum Ease;

constexpr int kIdleFrames = 72, kSidestepFrames = 36;
// Twelve degrees of the duelling circle.
constexpr float kSidestep = .5f;
constexpr Vec2 kRightFoot{.19f, -.05f}, kLeftFoot{-.19f, .05f};

// The gun hand hovers over the holster.
Stance Poised() {
  const Pose trunk({-.015f, -.04f, 0}, {{Pelvis, {3, 4, -3}},
                                        {Spine, {6, 4, 0}},
                                        {Chest, {2, 6, 1}},
                                        {Head, {-1, -12, -2}},
                                        {ClavicleR, {0, 0, 4}}});
  return Standing()
      .Leaning(trunk)
      .On(Boot(kRightFoot, 22), Boot(kLeftFoot, -14))
      .With(Right, Grip({.33f, .92f, .02f}, {68, 0, 15}), -.5f, kElbowBack)
      .With(Left, Grip({-.33f, .89f, .16f}, {62, 5, -15}), 0, kElbowBack);
}

Stance Waiting(float frame) {
  Stance stance = Poised().Carried(Breath(frame / kIdleFrames));
  // The fingers flex in 9-frame beats while the pulse lasts, from frame 20 to 56. At its height
  // the fist gains up to .5 * 1 * 2 = 1, going from -.5 to .5. It is over well before the clip
  // loops at 72.
  stance.hands[Right].fist += .5f * Pulse(frame, 20, 34, 56) * (1 + Wave(frame, 1 / 9.f));
  return stance;
}

// The game takes the gun out on frame 3, fires on 15 and puts it back on 70.
Acting Shooting() {
  constexpr float kFires = 15;
  const Stance dipped =
      Poised().Carried({{0, -.025f, 0}, {{Chest, {2, 6, -3}}, {Head, {0, -6, 0}}}});
  // The holster moves with the trunk, so the grip is taken from the stance that reaches for it:
  // the dipped one here, the plain one on frame 70. One grip for both would miss the holster in
  // one of them.
  const Stance gripping = dipped.With(Right, dipped.Mount(HolsterR), kClosed, kElbowBack);
  const Stance cleared =
      dipped.With(Right, Grip({.28f, 1.1f, -.04f}, {58, 0, 0}), kClosed, kElbowBack);
  // The head turns back the 12 and 20 degrees that spine and chest turn, so he keeps facing ahead.
  const Pose crouch({0, -.07f, .02f},
                    {{Spine, {-2, -12, 0}}, {Chest, {-2, -20, 0}}, {Head, {2, 32, 0}}});
  const Stance aim = Poised()
                         .Leaning(crouch)
                         .With(Right, Grip({.15f, 1.32f, .7f}, {0, -1, 0}))
                         .With(Left, Grip({-.44f, .98f, -.04f}, {45, -35, -20}), kOpen, kElbowBack);
  const Stance upright = Poised().Carried({{0, .025f, 0}, {{Spine, {-6, 0, 0}}}});
  const Stance blowing = upright.Leaning(Angles({{Head, {2, 14, -4}}}))
                             .With(Right, Grip({.13f, 1.4f, .22f}, {-84, -10, 0}));
  const Stance twirling = upright.With(Right, Grip({.35f, 1.16f, .24f}, {5, 5, 0}), .3f);
  // The aim is reached on 14, a frame before the shot, and held to 32, so that only the recoil
  // moves the gun in between.
  const Script script{
      {0, Poised()},
      {3, gripping, Out},
      {7, cleared, In},
      {10, Mix(cleared, aim, .5f).Nudged(Right, {0, -.03f, 0}, {-20, 0, 0}), Linear},
      {14, aim, Out},
      {32, aim},
      {42, blowing},
      {48, blowing.Nudged(Right, {0, .02f, .01f})},
      {55, twirling},
      {65, Mix(twirling, cleared, .8f)},
      {70, Poised().With(Right, Poised().Mount(HolsterR), kClosed, kElbowBack), In},
      {74, Poised()}};
  // The recoil counts its frames from the shot. The twirl is two whole turns, finished by frame
  // 67, so the gun is back at its scripted angle before it meets the holster on 70.
  return [=](float frame) {
    return Recoiling(script(frame), Right, frame - kFires)
        .Twirled(Right, -720 * Ramp(frame, 50, 67));
  };
}

// He straightens, tips his hat and hooks his thumbs in his belt.
Acting Winning() {
  const Stance proud =
      Poised()
          .Leaning({{.03f, .022f, .01f},
                    {{Pelvis, {-3, 0, 5}}, {Spine, {-9, 0, 0}}, {Head, {-2, 0, 0}}}})
          .WithBoth(Grip({.15f, 1.01f, .16f}, {40, -50, 10}), .6f, kElbowOut);
  const Stance bowed = proud.Leaning(Angles({{Chest, {6, 0, 0}}, {Head, {14, 0, -4}}}));
  return Script{
      {0, Poised()},
      {12, proud},
      {24, TouchingHat(proud, Right)},
      {32, TouchingHat(bowed, Right)},
      {42, proud.With(Right, Grip({.42f, 1.62f, .3f}, {-60, 25, 20}), -.6f, kElbowOut), Out},
      {60, proud}};
}

// The game carries him `way` (1 is right) at an even speed. Its footsteps are the right and then
// the left whichever way he goes, so to the left he crosses over.
Acting Sidestepping(float way) {
  const Vec2 travel(way * kSidestep, 0);
  // Here he really travels over the ground, which lets WithSteps plant each foot at a fixed spot.
  // The travel is taken out again below.
  auto onTheGround = [=](float frame) {
    const float t = frame / kSidestepFrames, mid = Pulse(t, 0, .5f, 1);
    const Pose hips({travel.x * t, (way > 0 ? -.075f : -.01f) * mid, 0},
                    {{Pelvis, {0, way > 0 ? 0 : 24 * mid, 0}}, {Spine, {0, 0, -2 * way * mid}}});
    return Poised().Carried(hips);
  };
  const Acting stepping =
      WithSteps(onTheGround, {{Right, 1, .5f * kSidestepFrames, Boot(kRightFoot + travel, 22)},
                              {Left, 19, .95f * kSidestepFrames, Boot(kLeftFoot + travel, -14)}});
  return [=](float frame) {
    const float t = frame / kSidestepFrames;
    const Vec3 carried = kX * (travel.x * t);
    // Carried leaves the feet alone, so they are shifted separately. A planted foot thus slides
    // back as fast as the game carries him on, and at the end body and feet are where they began,
    // ready to loop.
    Stance stance = stepping(frame).Carried({-carried, {}});
    for (Place& foot : stance.feet) foot.position -= carried;
    // Going left, the right foot lands at .19 - .5 = -.31, beyond the left one at -.19. Each pulse
    // lies within that foot's own step, so neither foot is pushed aside while it stands.
    if (way < 0) {
      // Each foot swings round the other: the right behind, then the left in front.
      stance.feet[Right].position.z -= .16f * Pulse(t, .05f, .3f, .5f);
      stance.feet[Left].position.z += .16f * Pulse(t, .53f, .68f, .95f);
    }
    return stance;
  };
}

}  // namespace

Clips DuelClips() {
  return {Acted("duelIdle01", kIdleFrames, Waiting),
          Acted("duelShoot", 74, Shooting()),
          Acted("duelFailed", kBackFallFrames, FallingBack(Poised())),
          Acted("duelWin", 60, Winning()),
          Acted("duelMove_L", kSidestepFrames, Sidestepping(-1)),
          Acted("duelMove_R", kSidestepFrames, Sidestepping(1))};
}

}  // namespace dw::baker::men
