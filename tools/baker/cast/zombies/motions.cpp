// The dead lead with the head, drag the left leg and let the rest follow.
#include "baker/cast/human_clips/stagecraft.h"
#include "baker/cast/zombies/zombies.h"

namespace dw::baker::zombies {
namespace {

using namespace men;
using enum Ease;

// Gaits play at one rate, so these are the middle of the speeds at which the dead go.
constexpr float kWalkSpeed = .9f, kRunSpeed = 1.9f, kCrawlSpeed = 1.05f;
constexpr float kClaw = -.35f;

const Skeleton& Bones() { return ZombieSkeleton(); }

// clang-format off
Pose Stoop() {
  // The base of the standing clips. Spine, chest and neck pitch forward by 13 + 13 + 14 = 40
  // degrees and the head goes back by 36, so that he still looks ahead. A change to one of them
  // needs its counterpart in the head.
  return {{0, -.04f, -.03f},
          {{Pelvis, {0, -6, 3}}, {Spine, {13, 4, 4}}, {Chest, {13, 3, 6}}, {Neck, {14, 0, -6}},
           {Head, {-36, -6, -17}}, {ClavicleR, {0, -8, 6}}, {ClavicleL, {0, 10, 8}},
           {ArmR, {-24, 0, 3}}, {ForearmR, {-32, 0, 0}}, {HandR, {10, 0, -20}},
           {ArmL, {-20, 0, -14}}, {ForearmL, {-8, 0, 0}}}};
}

// Both arms out before him, with the hands drooping.
Pose Groping() {
  return Stoop().With({{ArmR, {-102, 16, 12}}, {ForearmR, {-8, -70, 0}}, {HandR, {0, 0, -22}},
                       {ArmL, {-86, -24, -14}}, {ForearmL, {-14, 70, 0}}, {HandL, {0, 0, 34}}});
}
// clang-format on

Stance Upright(const Pose& pose) {
  // The feet are placed apart from the pose, so hips and trunk can sway while the boots stay put.
  return {pose, Boot({.19f, .1f}, 14), Boot({-.2f, -.14f}, 12, 14), Bones()};
}

// Mauling and Jolted start and end here, and Snatching moves about it, so that they can follow one
// another without a jump. A change here shifts all three.
Stance Menacing() {
  return Upright(Stoop().Moved({0, -.05f, 0}) + Bent({5, 0, 0}, {-6, 0, 8}))
      .With(Right, Grip({.38f, 1.42f, .6f}, {-15, -5, 70}), kClaw)
      .With(Left, Grip({-.36f, 1.18f, .6f}, {5, 10, -70}), kClaw);
}

Stance Swaying(float frame) {
  const float t = frame / 96;
  // The waves of the trunk and the head are shifted by .12 and .24 of a cycle against that of the
  // hips, so the sway travels up the body.
  const Pose sway = Pose({.04f, 0, 0}, {{Pelvis, {0, 0, 3}}}) * Wave(t) +
                    Bent({3, 4, -5}) * Wave(t, 1, .12f) + Bent({}, {6, 10, -12}) * Wave(t, 1, .24f);
  const Pose dangle = Angles({{ArmR, {4, 0, 7}}, {ArmL, {-7, 0, 7}}}) * Wave(t, 1, .2f);
  const Pose spasm = Bent({0, 5, 0}, {-10, -16, 26}) + Angles({{ForearmR, {-30, 0, 0}}});
  // The twitch begins near frame 58, peaks near 60 and has faded by 77, so it is over before the
  // loop starts again.
  return Upright(Stoop() + sway + dangle + spasm * Pulse(t, .6f, .63f, .8f));
}

Stance Snatching(float frame) {
  const float t = frame / 44;
  // Whole sine cycles fit into the 44 frames, so the last frame meets the first.
  Stance stance = Menacing().Carried(Pose({.025f, 0, 0}, {{Spine, {0, 7, 0}}}) * sin(kTau * t) +
                                     Bent({3, 0, 0}, {-8, 0, 6}) * sin(2 * kTau * t));
  for (int side : kSides) {
    // The sides are half a cycle apart: one claw goes forward as the other draws back. The fist
    // swings by .55 about kClaw, from -.9 to .2.
    const float paw = sin(kTau * (t + .5f * side));
    stance = stance.Nudged(side, {0, 0, .05f * paw});
    stance.hands[side].fist += .55f * paw;
  }
  return stance;
}

Clip Shamble() {
  // The left arm gets back the angles it has in Stoop, so only the right one gropes while the left
  // hangs.
  auto body = [](float t) {
    const Pose hitch({.045f, 0, 0}, {{Pelvis, {0, 0, -5}}, {Spine, {0, 0, -6}}});
    const Pose arms = Angles({{ArmR, {7, 0, 0}}, {ArmL, {-18, 0, 4}}});
    return Groping().With({{ArmL, {-20, 0, -14}}, {ForearmL, {-8, 0, 0}}}) +
           hitch * Wave(t, 1, .3f) + Angles({{Pelvis, {0, -9, 0}}}) * Wave(t) +
           Bent({6, 6, 0}) * Wave(t, 1, .12f) + Bent({}, {8, 0, -10}) * Wave(t, 1, .3f) +
           arms * Wave(t, 1, .2f);
  };
  // With the right foot landing at 0, it is down until .68 and the left from .56 to 1.12. Both
  // bear him from 0 to .12 and from .56 to .68, and one is always down. The left rises only .012
  // against .08, which makes it drag.
  return Striding("walk", Bones(), 34, kWalkSpeed, body,
                  {{.limb = kLeg,
                    .duty = .68f,
                    .centre = {0, 0, .04f},
                    .lift = .08f,
                    .strike = 8,
                    .push = 25,
                    .splay = 10},
                   {.limb = kLeg.On(Left),
                    .lands = .56f,
                    .duty = .56f,
                    .centre = {-.03f, 0, -.14f},
                    .lift = .012f,
                    .strike = -18,
                    .push = 38,
                    .splay = 22}});
}

// He is always falling forward, and his legs only just keep up.
Clip Lurch() {
  auto body = [](float t) {
    const Pose lunge(
        {0, -.05f, .06f},
        {{Spine, {9, 0, 0}}, {Head, {-9, 0, 8}}, {ArmR, {-10, 0, 0}}, {ArmL, {-20, 0, 0}}});
    // Pelvis and chest turn by opposite amounts, so the shoulders stay square while the hips
    // swing.
    const Pose twist = Angles({{Pelvis, {0, -11, 0}}, {Chest, {0, 11, 0}}, {Head, {0, -9, 0}}});
    const Pose roll({.04f, 0, 0}, {{Spine, {4, 0, -7}}});
    const Pose drop({0, -.025f, 0}, {{Chest, {3, 0, 0}}});
    return Groping() + lunge + twist * Wave(t) + roll * Wave(t, 1, .22f) + drop * Wave(t, 2, .14f) +
           Angles({{ArmR, {13, 0, 0}}, {ArmL, {-13, 0, 0}}, {Head, {0, 0, -10}}}) *
               Wave(t, 1, .3f) +
           Angles({{Head, {6, 0, 0}}, {HandR, {0, 0, -12}}, {HandL, {0, 0, 12}}}) *
               Wave(t, 2, .26f);
  };
  // The left foot lands at .55, after the right has left at .52, and leaves again at .99, so there
  // are two short moments when neither is down.
  return Striding("run", Bones(), 24, kRunSpeed, body,
                  {{.limb = kLeg,
                    .duty = .52f,
                    .lift = .16f,
                    .strike = 12,
                    .push = 42,
                    .curl = 15,
                    .splay = 10},
                   {.limb = kLeg.On(Left),
                    .lands = .55f,
                    .duty = .44f,
                    .centre = {-.02f, 0, -.1f},
                    .lift = .06f,
                    .push = 48,
                    .curl = 20,
                    .splay = 14}});
}

// A lunge with a swipe of each hand; they land on frames 15 and 25.
Acting Mauling() {
  // `ahead` and `sink` move the hips, and a negative sink lifts them. The pelvis adds .35 of the
  // trunk's turn, and the head turns back by .6 of the trunk's angles to keep him facing ahead.
  auto trunk = [](float ahead, float sink, Vec3 back) {
    return Menacing().Carried(Pose({0, -sink, ahead}, {{Pelvis, {0, back.y * .35f, 0}}}) +
                              Bent(back, back * -.6f));
  };
  // The swipes ease In so that the hand is fastest at the contact, and Out so that it slows as it
  // follows through.
  const Script script{
      {0, Menacing()},
      {9, trunk(-.03f, -.02f, {-24, 34, 6})
              .With(Right, Grip({.5f, 1.78f, -.08f}, {-75, 20, 70}), kOpen, kElbowOut)},
      {15,
       trunk(.3f, .07f, {8, -22, -4})
           .With(Right, Grip({.05f, 1.3f, 1.14f}, {5, -20, 45}), kClaw, kElbowOut),
       In},
      {20,
       trunk(.3f, .08f, {0, -44, -8})
           .With(Right, Grip({-.25f, .98f, .75f}, {45, -65, 30}), kClosed, kElbowOut)
           .With(Left, Grip({-.55f, 1.65f, .3f}, {-65, -25, -70}), kOpen, kElbowOut),
       Out},
      {25,
       trunk(.38f, .12f, {16, 22, 4})
           .With(Left, Grip({0, 1.22f, 1.24f}, {5, 20, -45}), kClaw, kElbowOut),
       In},
      {32,
       trunk(.36f, .15f, {26, 38, 6})
           .With(Left, Grip({.3f, .8f, .85f}, {55, 65, -30}), kClosed, kElbowOut),
       Out},
      {44, trunk(.08f, .02f, {8, 6, -6})},
      {55, Menacing()}};
  // The right foot steps between frames 8 and 14, so it is planted before the blow at 15. It goes
  // back from 37 to 47, once both swipes are done.
  return WithSteps(script,
                   {{Right, 8, 14, Boot({.18f, .6f}, 8)}, {Right, 37, 47, Menacing().feet[Right]}});
}

Acting Jolted() {
  const Stance struck = Menacing()
                            .Carried(Pose({0, .02f, -.12f}, {}) + Bent({-32, 22, 6}, {-28, 14, 22}))
                            .With(Right, Grip({.55f, 1.3f, .1f}, {-20, 45, 50}), kOpen);
  const Stance sagging =
      Menacing().Carried(Pose({-.03f, -.04f, -.08f}, {}) + Bent({12, -10, -8}, {22, 0, -16}));
  return Script{{0, Menacing()}, {3, struck, Out}, {12, sagging}, {22, Menacing()}};
}

Stance FaceDown(float hipsAt) {
  // clang-format off
  const Pose pose({0, .15f - Bones()[Body].pivot.y, hipsAt},
      {{Body, {88, 0, 0}}, {Head, {-8, 72, 0}},
       {ThighR, {0, 0, 12}}, {ShinR, {6, 0, 0}}, {FootR, {55, 0, 0}},
       {ThighL, {0, 0, -5}}, {ShinL, {6, 0, 0}}, {FootL, {55, 0, 0}}});
  // clang-format on
  return Slack(Bones(), pose)
      .With(Right, Grip({.4f, .05f, hipsAt + .95f}, {0, -10, 85}), kClaw, {1, .2f, -.4f})
      .With(Left, Grip({-.45f, .05f, hipsAt}, {0, -170, 80}), 0, {1, .2f, .2f});
}

// Whatever held him up lets go: he arches, drops to his knees and keels over.
Acting Crumpling() {
  const Stance limp = Upright(Stoop());
  const Place right = Boot({.16f, -.06f}, 10, 70), left = Boot({-.2f, -.14f}, 0, 70);
  const Stance arched = Tumbled(limp, {0, .95f, -.08f}, {-8, 0, 0}, -38, {-25, 0, 14})
                            .WithBoth(Grip({.62f, 1.42f, -.05f}, {-35, 60, 0}), kOpen);
  // The hips sink from .95 to .52 and then .44 while they go forward from -.08 to .26 and .55, on
  // the way to FaceDown at .8. Kneeling and toppling share the same two foot places, so that the
  // feet do not slide between them.
  const Stance kneeling =
      Tumbled(limp, {0, .52f, .26f}, {-6, 0, 0}, -14, {-14, 0, -20}).On(right, left);
  const Stance toppling =
      Tumbled(limp, {0, .44f, .55f}, {42, 0, 4}, -10, {-15, 30, 0}).On(right, left);
  // The 42 passed after the script is the frame of its last key and has to change with it.
  return Collapsing(
      Script{{0, limp},
             {5, arched, Out},
             {12, arched.Carried(Pose({0, -.05f, .08f}, {}) + Bent({6, -14, 8}, {0, 0, -30}))},
             {21, kneeling, In},
             {25, kneeling.Carried(Pose({0, -.04f, 0}, {}) + Bent({14, 0, 0}, {45, 0, 10})), Out},
             {37, toppling, In},
             {42, FaceDown(.8f), Linear}},
      42, -12);
}

// Propped on his hands, with the legs trailing.
Stance Prone(const Pose& overlay = {}) {
  // clang-format off
  const Pose pose({0, .16f - Bones()[Body].pivot.y, -.25f},
      {{Body, {86, 0, 0}}, {Spine, {-18, 0, 0}}, {Chest, {-12, 0, 0}},
       {Neck, {-18, 0, 0}}, {Head, {-28, 0, 8}},
       {ThighR, {0, 0, 9}}, {ShinR, {8, 0, 0}}, {FootR, {55, 0, 0}},
       {ThighL, {0, 0, -6}}, {ShinL, {8, 0, 0}}, {FootL, {55, 0, 0}}});
  // clang-format on
  return Slack(Bones(), pose + overlay)
      .WithBoth(Grip({.33f, .04f, .48f}, {0, -8, 85}), kClaw, {1, .4f, -.6f});
}

constexpr int kCrawlFrames = 30;

// Hand over hand. A hand on the ground moves back at the ground's speed.
Stance Crawling(float frame) {
  // kPull is the distance the ground covers while a hand is down: the speed times the length of
  // the cycle times the share spent on the ground. Any other distance would make the hands slide.
  constexpr float kDuty = .56f, kPull = kCrawlSpeed * Frames(kCrawlFrames) * kDuty, kReach = .7f;
  const float t = frame / kCrawlFrames;
  const Pose writhe =
      Angles({{Spine, {0, -7, 9}}, {Chest, {0, -5, 6}}, {Head, {0, 8, -12}}, {Pelvis, {0, 8, -5}}});
  const Pose heave({0, 0, .035f}, {{Spine, {-3, 0, 0}}});
  Stance stance = Prone(writhe * Wave(t) + heave * Wave(t, 2, .3f) +
                        Angles({{ShinR, {48, 0, 0}}}) * Pulse(t, .3f, .6f, 1) +
                        Angles({{ShinL, {18, 0, 0}}}) * Pulse(t, 0, .2f, .5f));
  for (int side : kSides) {
    // A hand is down for .56 of the cycle and the two are half a cycle apart, so twice in each
    // cycle both are down for .06 of it.
    const float phase = Repeat(t + .5f * side, 1), swing = InverseLerp(kDuty, 1, phase);
    // On the ground `back` grows evenly from 0 to 1, because the ground moves at a steady speed;
    // in the air it returns to 0 for the next reach.
    const float back = phase < kDuty ? phase / kDuty : 1 - Ramp(swing, 0, 1),
                arc = sin(kPi * swing);
    Hand& hand = stance.hands[side];
    hand.grip.position.z = kReach - kPull * back;
    hand.grip.position += OnSide(side, {.08f, .2f, 0}) * arc;
    hand.fist = mix(kClaw, kOpen, arc);
  }
  return stance;
}

Stance Lurking(float frame) {
  const float t = frame / 70;
  // The right hand scratches from frame 35 to about 60, fullest near 46, and is back in place
  // before the 70 frames are up.
  const float scratch = Pulse(t, .5f, .65f, .85f);
  Stance stance =
      Prone(Bent({4, 0, 0}) * sin(2 * kTau * t) + Bent({0, 0, 4}, {0, 14, 20}) * sin(kTau * t) +
            Angles({{ShinR, {30, 0, 0}}}) * Pulse(t, .1f, .3f, .45f));
  stance.hands[Right].grip.position += Vec3(0, .12f, .12f) * scratch;
  return stance;
}

// He rears on one arm and rakes at the shins with the other, on frame 24.
Acting Raking() {
  auto heaved = [](float ahead, Vec3 back) {
    return Prone(Pose({0, 0, ahead}, {}) + Bent(back, back * -.4f));
  };
  // At frame 28 the hand comes down to a height of .04, the same as in Prone, so he is propped on
  // both hands again before he settles back.
  return Script{{0, Prone()},
                {7, heaved(-.06f, {10, 0, 0})},
                {18, heaved(.02f, {-24, 22, 0})
                         .With(Right, Grip({.45f, 1.02f, .25f}, {-70, 10, 70}), kOpen, kElbowOut)},
                {24,
                 heaved(.3f, {0, -14, 8})
                     .With(Right, Grip({.08f, .32f, 1.15f}, {10, -12, 70}), kClaw, kElbowOut),
                 In},
                {28,
                 heaved(.28f, {14, -14, 4})
                     .With(Right, Grip({.05f, .04f, .98f}, {0, -25, 85}), .6f, kElbowOut),
                 Out},
                {40, Prone()}};
}

Acting Writhing() {
  const Stance struck = Prone(Pose({0, .02f, -.07f}, {{ShinR, {55, 0, 0}}, {ShinL, {30, 0, 0}}}) +
                              Bent({-18, -16, -8}, {-10, 20, 0}))
                            .With(Left, Grip({-.5f, .5f, .3f}, {-40, -30, -70}), kOpen, kElbowOut);
  return Script{
      {0, Prone()}, {4, struck, Out}, {12, Prone(Bent({14, 0, 4}, {25, 0, 0}))}, {22, Prone()}};
}

// One last reach.
Acting Expiring() {
  const Stance reaching = Prone(Angles({{ShinR, {60, 0, 0}}}) + Bent({-22, 14, 0}, {-8, 0, 0}))
                              .With(Right, Grip({.22f, 1, .55f}, {-50, 0, 80}), kOpen, kElbowOut);
  const Stance failing = Prone(Bent({-8, 10, 0}, {14, 20, 0}))
                             .With(Right, Grip({.3f, .7f, .68f}, {10, 0, 80}), .5f, kElbowOut);
  // The hips stay at -.25, where Prone has them, so he only sinks. The left hand keeps its grip
  // from Prone, since the one in FaceDown would drag it across the ground.
  const Stance still = FaceDown(-.25f).With(Left, Prone().hands[Left].grip, 0, {1, .3f, -.6f});
  return Collapsing(Script{{0, Prone()}, {7, reaching, Out}, {20, failing}, {29, still, In}}, 29,
                    -10);
}

}  // namespace

// Swaying, Snatching and Lurking divide by their own lengths, so 96, 44 and 70 have to be the same
// here and there, or the loops would not close. Both deaths run on past their last key, 64 frames
// against 42 and 50 against 29.
Clips Motions() {
  return {Acted("idle01", 96, Swaying),
          Acted("Idle_01", 96, Swaying),
          Shamble(),
          Lurch(),
          Acted("attack", 55, Mauling()),
          Acted("attackIdle", 44, Snatching),
          Acted("beHit", 22, Jolted()),
          Acted("die01", 64, Crumpling()),
          Acted("crawl", kCrawlFrames, Crawling),
          Acted("crawlIdle", 70, Lurking),
          Acted("attackCrawl", 40, Raking()),
          Acted("beHitCrawl", 22, Writhing()),
          Acted("dieCrawl", 50, Expiring())};
}

}  // namespace dw::baker::zombies
