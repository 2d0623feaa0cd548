/*
 * Builds the pistol clips for one gun and for two: drawing, holding steady, firing and reloading.
 * PistolClips makes an aim stance of each kind, and the builders start or end their motion there
 * so that the clips join. An aim is made in order: lean the trunk, square the bone that the rig
 * measures from, then point the gun from the shoulder. Recoiling lays a kick over whatever aim it
 * gets, so two kicks can be stacked for a pair of guns.
 */
#include "baker/cast/human_clips/repertoire.h"

namespace dw::baker::men {
namespace {

using enum Ease;

// The barrels' directions from which the aim rigs start: (0.7, 0, 1) and (0, 0.2, 1).
constexpr float kRigYaw = 35, kRigRise = 11.3f;
// The reach from shoulder to grip for the single gun; two guns use a slightly shorter one.
constexpr float kArmsLength = .608f;

// Each rig measures its direction from the bone above the arm, as that is at rest.
Stance Squared(Stance stance, Bone bone) {
  // Only the body changes and the hands stay put, so this has to come before Pointing, which reads
  // the shoulder from the body.
  Orient(CowboySkeleton(), stance.body, bone, kNoRotation);
  return stance;
}

// The offset is applied after the rotation, so the gun swings about the shoulder. At a yaw of 35
// and a reach of .608 the grip is about .32 to his right and .52 ahead of it.
Stance Pointing(const Stance& stance, int side, Vec3 degrees, float reach) {
  const Vec3 shoulder = PlaceOf(CowboySkeleton(), stance.body, ArmR + side).position;
  return stance.With(side, Grip(shoulder, degrees) * Place{OnSide(side, {-.03f, .035f, reach})});
}

// Side on to the target. The rig that takes out `yaw` turns the chest the rest of the way.
Stance PistolAim(float yaw) {
  // With yaw 35 the trunk turns -26 + 15.75 = -10.25 degrees; with yaw 0 it turns the full -26.
  // Neck and head take the turn back, and the head adds .4 of the yaw to look towards the target.
  const float turn = -26 + yaw * .45f;
  const Pose trunk = Angles({{Spine, {3, turn * .3f, 0}},
                             {Chest, {0, turn * .7f, 2}},
                             {Neck, {2, -turn * .4f, 0}},
                             {Head, {-2, -turn * .6f + yaw * .4f, -5}}});
  const Stance stance =
      Standing().With(Left, Grip({-.27f, .93f, .1f}, {55, 10, 0}), .6f, kElbowBack).Carried(trunk);
  // The left hand was set before Carried and has gone along with the trunk; the right is placed
  // last, from the squared shoulder.
  return Pointing(Squared(stance, ClavicleR), Right, {0, yaw, 0}, kArmsLength);
}

Stance TwinAim(float rise) {
  Stance stance = Standing().Leaning(Angles({{Spine, {4, -2, 0}},
                                             {Chest, {-1, 3, 2}},
                                             {Head, {4, -2, -2}},
                                             {ClavicleR, {0, -8, 3}},
                                             {ClavicleL, {0, 8, -3}}}));
  stance = Squared(stance, Neck);
  for (int side : kSides) {
    // The nudge is in the gun's own frame: each hand moves outward and a little down, and the guns
    // cant 10 degrees in opposite ways.
    stance = Pointing(stance, side, {-rise, 0, 0}, .585f)
                 .Nudged(side, OnSide(side, {.075f, -.04f, 0}), {0, 0, side == Right ? 10 : -10});
  }
  return stance;
}

// The muzzles wander by a hair.
Acting Steady(const Stance& aim, int frames) {
  return [=](float frame) {
    // Whole numbers of waves fit the clip, so every nudge is 0 at its first and last frame and the
    // loop closes. The two hands use the waves differently, which keeps the guns from moving as
    // one.
    const float once = sin(kTau * frame / frames), twice = sin(2 * kTau * frame / frames);
    return aim.Leaning(Breath(frame / frames, .35f))
        .Nudged(Right, {.003f * twice, .006f * once, 0}, {-.5f * once, .3f * twice, 0})
        .Nudged(Left, {-.003f * once, .006f * twice, 0}, {-.5f * twice, 0, 0});
  };
}

// The hand is on the gun from `grips`, when the game takes it from the holster, until `clears`,
// when the game puts it back as the clip runs backward.
struct Draw {
  // The same length that Acted gets. The keys stay in order only while 0 < grips < clears <
  // frames.
  int frames;
  float grips, clears;
  bool running = false;
};

// Builds one stance per stage, and the loop then sets the drawing hands in each. With one gun, the
// other hand just follows the trunk through the early stages.
Acting Drawing(const Stance& aim, const std::vector<int>& sides, Draw draw) {
  const bool twin = sides.size() == 2;
  const Pose lean = RunningLean() * (draw.running ? 1 : 0);
  Stance start = Standing();
  if (draw.running) start = start.WithBoth(Grip({.27f, 1.1f, .17f}, {15, -10, 0}), .8f, kElbowBack);
  start = start.Carried(lean);

  // With one gun he turns and bends to that side; with two he only bows, so that neither hand is
  // favoured.
  const Pose dip = twin ? Angles({{Spine, {6, 0, 0}}, {Head, {-3, 0, 0}}})
                        : Angles({{Spine, {3, 5, -3}}, {Chest, {2, 9, -2}}, {Head, {0, -13, 4}}});
  Stance gripping = start.Carried(dip), easing = start.Carried(dip * 1.1f);
  Stance cleared = start.Carried(dip * .5f), level = Mix(start, aim, .5f), thrust = aim;
  for (int side : sides) {
    // Read from a plain standing man, without the lean or the dip.
    const Place holster = Standing().Mount(HolsterR + side);
    const float yaw = ToEuler(aim.hands[side].grip.rotation).y;
    gripping = gripping.With(side, holster, .5f, kElbowBack);
    // Slides the gun 2.5 cm back along its own barrel, the way out of the holster.
    easing = easing.With(side, holster * Place{-kZ * .025f}, kClosed, kElbowBack);
    cleared =
        cleared
            .With(side, Grip(OnSide(side, {.27f, 1.13f, -.01f}), {66, 0, 0}), kClosed, kElbowBack)
            .Leaning(Angles({{ClavicleR + side, {0, 0, side == Right ? 10 : -10}}}));
    // Halfway up, the barrel has half of the aim's yaw: 17.5 degrees for an aim of 35.
    level = level.With(side, Grip(OnSide(side, {.31f, 1.26f, .27f}), {2, yaw / 2, 0}));
    // Slightly above the aim, so that the last key lets the gun settle down into it.
    thrust = thrust.Nudged(side, {0, .025f, 0}, {-7, 0, 0});
  }
  // For 24 frames and clears at 6, .36 gives 6 + 18 * .36, about frame 12.5, and 1 gives frame 24.
  auto after = [&](float share) { return mix(draw.clears, draw.frames * 1.f, share); };
  return Script{{0, start},
                {draw.grips, gripping},
                {draw.clears, easing, In},
                {after(.18f), cleared, Flow},
                {after(.36f), level, Flow},
                {after(.6f), thrust, Out},
                {after(1), aim}};
}

Stance WatchingHands() {
  return Standing().Carried(Angles({{Chest, {5, 0, 0}}, {Neck, {10, 0, 0}}, {Head, {16, 0, 0}}}));
}

// He shakes the cases out, feeds rounds from his belt and spins the cylinder.
Acting PistolReload(const Stance& aim) {
  // The extra lean takes back 14 of the 16 degrees by which WatchingHands bows the head, as the
  // gun is now held high.
  const Stance upended = WatchingHands()
                             .Leaning(Angles({{Head, {-14, 8, 0}}}))
                             .With(Right, Grip({.15f, 1.36f, .3f}, {-78, -20, 0}))
                             .With(Left, Grip({.03f, 1.36f, .29f}, {-35, 55, 10}), 0);
  const Stance open = WatchingHands().With(Right, Grip({.09f, 1.24f, .3f}, {24, -32, 40}));
  const Stance atBelt = open.With(Left, Grip({-.16f, 1.02f, .14f}, {55, 45, 0}), .7f, kElbowBack);
  const Stance over = open.With(Left, Grip({-.05f, 1.33f, .29f}, {12, 62, -35}), .5f, kElbowOut);
  const Stance pressed =
      over.Nudged(Left, {0, -.02f, .045f}).Nudged(Right, {0, -.012f, 0}, {5, 0, 0});
  // At 10 the gun drops along its own barrel, which is nearly upright, and that is the shake. The
  // left hand fetches once from the belt and presses twice, at 28 and 33.
  return Script{{0, aim},
                {8, upended},
                {10, upended.Nudged(Right, {0, 0, -.055f}, {-8, 0, 0}), In},
                {13, upended, Out},
                {19, atBelt},
                {21, atBelt.Nudged(Left, {0, 0, .02f})},
                {26, over},
                {28, pressed, In},
                {31, over},
                {33, pressed, In},
                {36, over},
                {39, open.With(Left, Grip({-.12f, 1.16f, .27f}, {30, 40, -30}), kOpen), Out},
                {46, aim.Nudged(Right, {0, .02f, 0}, {-8, 0, 0})},
                {50, aim}};
}

// With no hand free, he runs each gun along the cartridges of his belt, and twirls both shut.
Acting TwinReload(const Stance& aim) {
  const Stance raised = Standing().WithBoth(Grip({.25f, 1.44f, .27f}, {-82, 0, 0}));
  const Stance shaken =
      raised.Leaning(Angles({{Chest, {4, 0, 0}}})).WithBoth(Grip({.25f, 1.36f, .26f}, {-96, 0, 0}));
  const Stance low = WatchingHands().WithBoth(Grip({.22f, 1.16f, .27f}, {10, -10, 25}));
  // `along` runs from 0 to 1 and draws the fist from .24 to .14 off the middle and from .09 to .19
  // forward, round the front of the belt. The other gun waits where `low` has it.
  auto loading = [&](int side, float along) {
    const float way = side == Right ? 1 : -1;
    const Vec3 fist = OnSide(side, {.24f - .1f * along, 1.05f, .09f + .1f * along});
    return low.Leaning(Angles({{Chest, {3, 12 * way, 0}}, {Head, {4, 16 * way, 0}}}))
        .With(side, Grip(fist, {52, -35 * way, 30 * way}), kClosed, kElbowOut);
  };
  const Stance wide = Standing().WithBoth(Grip({.33f, 1.24f, .32f}, {-10, 8, 0}), .3f);
  const Script script{{0, aim},
                      {9, raised},
                      {12, shaken, In},
                      {15, raised, Out},
                      {18, shaken, In},
                      {27, loading(Right, 0)},
                      {35, loading(Right, 1)},
                      {43, loading(Left, 0)},
                      {51, loading(Left, 1)},
                      {58, wide},
                      {68, wide.WithBoth(Grip({.31f, 1.33f, .35f}, {-24, 5, 0}), .3f)},
                      {80, aim, Overshoot}};
  // Holds its own copy of the script, since the locals are gone by the time the clip is sampled.
  // The twirl is two whole turns, so the guns end as they would without it, although it stays at
  // -720 after frame 74.
  return [=](float frame) {
    const float twirl = -720 * Ramp(frame, 54, 74);
    return script(frame).Twirled(Right, twirl).Twirled(Left, twirl);
  };
}

Acting Firing(const Stance& aim) {
  return [=](float frame) { return Recoiling(aim, Right, frame); };
}

}  // namespace

Stance Recoiling(const Stance& aim, int side, float frames) {
  // The wrist kicks first, full at frame 2, and the arm follows, full at 3. Each dips a little
  // past rest and ends at 0, by frame 12 at the latest.
  const Keys<float> wrist{{0, 0}, {1, .9f, Out}, {2, 1, Out}, {7, -.08f}, {11, 0}};
  const Keys<float> arm{{0, 0}, {3, 1, Out}, {9, -.06f}, {12, 0}};
  const float kick = wrist(frames), shove = arm(frames), way = side == Right ? 1 : -1;
  const Pose rock = Angles({{Chest, {-2.5f, 3 * way, 0}}, {Head, {-1.5f, -3 * way, 0}}});
  // Leaning leaves the hands in place, so the rock of the trunk does not add to the kick; the gun
  // moves by the nudge alone.
  return aim.Leaning(rock * shove)
      .Nudged(side, {0, .035f * kick + .05f * shove, -.05f * kick - .03f * shove},
              {-26 * kick - 6 * shove, 0, 0});
}

Clips PistolClips(Role role) {
  constexpr int kAimFrames = 72, kSecondShot = 6;
  const bool rigged = role == Role::Cowboy;
  const Stance aim = PistolAim(rigged ? kRigYaw : 0), twin = TwinAim(rigged ? kRigRise : 0);
  auto firingBoth = [=](float frame) {
    // The right gun fires 6 frames after the left, so its time is negative until then, and the
    // left's runs to 14.95. This needs the kick's keys to stay at 0 outside their range.
    return Recoiling(Recoiling(twin, Left, frame * 1.15f), Right, (frame - kSecondShot) * 1.6f);
  };
  Clips clips = {Acted("rightHandsPullOut_01", 24, Drawing(aim, {Right}, {24, 4, 6})),
                 Acted("rightHandIdle_02", kAimFrames, Steady(aim, kAimFrames)),
                 Acted("rightHandShoot", 12, Firing(aim)),
                 Acted("rightHandReload", 50, PistolReload(aim)),
                 Acted("bothHandsPullOut_01", 24, Drawing(twin, {Right, Left}, {24, 4, 5})),
                 Acted("bothHandsIdle_02", kAimFrames, Steady(twin, kAimFrames)),
                 Acted("bothHandsShootFront", 13, firingBoth),
                 Acted("bothHandsReload", 80, TwinReload(twin))};
  // A townsman's aims were made with yaw and rise 0, so he already points straight ahead and needs
  // no separate range clips.
  if (!rigged) return clips;

  // On the shooting range the camera turns the whole man, and no rig is at work.
  const Stance straight = PistolAim(0);
  clips.insert(clips.end(),
               {Acted("rightHandsPullOut_02", 28, Drawing(aim, {Right}, {28, 5, 9})),
                Acted("rightHandsPullOut_02_r", 28, Drawing(aim, {Right}, {28, 5, 9, true})),
                Acted("bothHandsPullOut_02", 24, Drawing(twin, {Right, Left}, {24, 5, 7})),
                Acted("bothHandsPullOut_02_r", 24, Drawing(twin, {Right, Left}, {24, 5, 7, true})),
                Acted("rightHandIdle_02_game", kAimFrames, Steady(straight, kAimFrames)),
                Acted("rightHandShoot_game", 12, Firing(straight))});
  return clips;
}

}  // namespace dw::baker::men
