// Taking fright, taking cover, working and sitting in the saloon.
#include "baker/cast/human_clips/repertoire.h"

namespace dw::baker::men {
namespace {

using enum Ease;

// Metres above the ground. The poses add what the hand or the hips need on top: a palm on the
// counter lies at 1.08 + .02 = 1.1.
constexpr float kSeatHeight = .44f, kTableHeight = .78f, kCounterHeight = 1.08f;

// `way` is 1 for a noise to his right.
Acting Startled(float way) {
  // `duck` lowers the body and bends the neck, while the head tips back to keep looking out. The
  // shares of `yaw` add up to 1.12, so a yaw of 75 gives turns of 84 degrees in all from the
  // pelvis up; the boots stay put, being places of their own.
  auto peering = [&](float yaw, float duck) {
    const Pose trunk({-.03f * way - .015f, -.03f - .03f * duck, -.02f},
                     {{Pelvis, {0, yaw * .12f, 0}},
                      {Spine, {5 * duck, yaw * .2f, 4 * way}},
                      {Chest, {3, yaw * .2f, 0}},
                      {Neck, {6 * duck, yaw * .2f, 0}},
                      {Head, {-10 * duck, yaw * .4f, -4 * way}}});
    // The hands are placed for an unturned body and then carried, so they swing round with the
    // chest. Leaning would leave them in front of where he first faced.
    return Standing().WithBoth(Grip({.23f, 1.2f, .27f}, {-30, -15, 40}), -.5f).Carried(trunk);
  };
  return Script{{0, peering(75 * way, .6f)},       {14, peering(84 * way, 1)},
                {22, peering(15 * way, .4f), Out}, {32, peering(5 * way, .5f)},
                {41, peering(80 * way, 1), Out},   {54, peering(75 * way, .6f)}};
}

// Hands up and knees knocking.
Stance Terrified(float frame) {
  // `t` goes from 0 to 1 over the 48 frames that TownsfolkClips gives this clip. The glance is one
  // full sine, widest at frames 12 and 36 and back to nothing at the end.
  const float t = frame / 48, shiver = Wave(t, 10), glance = sin(kTau * t);
  const Pose cringe({-.015f + .005f * shiver, -.11f + .012f * Wave(t, 2), -.07f},
                    {{Pelvis, {12, 0, 0}},
                     {Spine, {10, 6 * glance, 0}},
                     {Neck, {10, 0, 0}},
                     {Head, {-16, 22 * glance, shiver}},
                     {ClavicleR, {0, 0, 16}},
                     {ClavicleL, {0, 0, -16}}});
  const Place raised = Grip({.42f + .006f * shiver, 1.76f, .12f}, {-92, 0, 75 + 5 * shiver});
  return Standing().WithBoth(raised, kOpen, {1, -.8f, .3f}).Carried(cringe);
}

// Down on one knee behind something low, with his gun up beside his head.
Stance InCover(float frame) {
  const float t = frame / 60, peek = Pulse(t, .3f, .6f, .95f);
  const Pose crouch({-.015f, -.53f + .03f * peek, -.12f},
                    {{Pelvis, {16, 0, 0}},
                     {Spine, {30 - 6 * peek, 0, 0}},
                     {Chest, {14, 0, 0}},
                     {Head, {-20 - 10 * peek, -24 * peek, 0}}});
  // The boots and hands are given as places, whatever the crouch does to the trunk. The breath
  // comes last and is carried, so that the gun rises and falls with the chest.
  return Standing()
      .Leaning(crouch)
      .On(Boot({.16f, -.42f}, 6, 62), Boot({-.17f, .16f}, -12))
      .With(Right, Grip({.27f, .72f, .36f}, {-48, -8, 0}))
      .With(Left, Grip({-.13f, .6f, .33f}, {5, 35, -30}), kClosed, {.7f, -1, -.2f})
      .Carried(Breath(2 * t, 1.4f));
}

// The anvil's face is 0.85 before him and 0.89 high. In the game it rings on frame 3, and twice
// more as the hammer bounces.
Acting Hammering() {
  auto swing = [](float bow, float turn, Vec3 fist, float pitch) {
    // Spine and chest share the turn and the head takes it back, so he goes on facing the anvil.
    // The head's own pitch makes up for the bow as well: 12 degrees down at a bow of 20, and 28.1
    // at -3.
    const Pose trunk({-.015f, -.035f - bow * .002f, .02f + bow * .003f},
                     {{Pelvis, {6, 0, 0}},
                      {Spine, {bow, turn * .4f, 0}},
                      {Chest, {bow * .4f, turn * .6f, 0}},
                      {Head, {26 - bow * .7f, -turn, 0}}});
    return Standing()
        .Leaning(trunk)
        .On(Boot({.2f, -.08f}, 24), Boot({-.19f, .22f}, -10))
        .With(Right, Grip(fist + kZ * .16f, {pitch, -14, 0}), kClosed, kElbowOut)
        .With(Left, Grip({-.2f, .98f, .48f}, {25, 25, -30}), kClosed, kElbowOut);
  };
  // The loop is cut in mid-swing, with this stance at both ends, so that the blow can land on
  // frame 3. `struck` serves for all three rings, which brings the fist back to the same place
  // each time.
  const Stance falling = swing(8, 8, {.27f, 1.46f, .36f}, -25);
  const Stance struck = swing(20, -8, {.14f, .94f, .39f}, 84);
  return Script{{0, falling},
                {3, struck, Linear},
                {7, swing(18, -5, {.15f, 1.03f, .39f}, 55), Out},
                {11, struck, In},
                {13, swing(19, -7, {.14f, .97f, .39f}, 74), Out},
                {15, struck, In},
                {26, swing(17, -4, {.16f, .96f, .36f}, 78)},
                {40, swing(7, 12, {.31f, 1.4f, .3f}, -15), Flow},
                {52, swing(-2, 22, {.34f, 1.72f, .08f}, -78), Out},
                {55, swing(-3, 24, {.34f, 1.74f, .06f}, -84)},
                {60, falling, In}};
}

// Long strokes down a horse's neck, and two pats.
Acting Grooming() {
  // Trunk and head follow the palm. At the top of a stroke (x .06, y 1.6) the chest turns -11.6
  // degrees and the head tips up 9; at the bottom (x .34, y 1.26) the chest is at -.4 and the head
  // 6.3 down.
  auto stroke = [](Vec3 palm, float lean) {
    const Pose trunk({palm.x * .15f - .03f, -.015f, .03f},
                     {{Spine, {lean, -4, 0}},
                      {Chest, {0, palm.x * 40 - 14, 0}},
                      {Head, {(1.4f - palm.y) * 45, 10, -5}}});
    return Standing()
        .Leaning(trunk)
        .With(Right, Grip(palm, {-55, 0, 80}), kOpen)
        .With(Left, Grip({-.24f, 1.42f, .44f}, {-55, 10, -70}), -.6f);
  };
  const Stance top = stroke({.06f, 1.6f, .52f}, 3), bottom = stroke({.34f, 1.26f, .53f}, 10);
  // `lifted` draws the palm back to z .4, about .13 off the neck, so that it can return to the top
  // or come down for a pat without rubbing.
  const Stance lifted = stroke({.22f, 1.45f, .4f}, 5), patting = stroke({.2f, 1.42f, .54f}, 7);
  return Script{{0, Standing()},   {16, top},         {32, bottom},  {40, lifted, Flow},
                {48, top, Flow},   {64, bottom},      {74, lifted},  {78, patting, In},
                {83, lifted, Out}, {87, patting, In}, {93, patting}, {112, Standing()}};
}

// He takes a warrant from his waistcoat, reads it through, puts it back and rubs his chin.
Acting ReadingWarrant() {
  auto reading = [](float spread, Vec3 head) {
    return Standing()
        .Leaning(Angles({{Chest, {3, 0, 0}}, {Neck, {8, 0, 0}}, {Head, head}}))
        .WithBoth(Grip({spread, 1.31f, .35f}, {-30, -30, -10}), .7f);
  };
  const Stance pocket = Standing()
                            .Leaning(Angles({{Chest, {3, -8, 0}}, {Head, {20, -18, 0}}}))
                            .With(Right, Grip({-.06f, 1.31f, .17f}, {-10, -95, 0}), .5f, kElbowOut);
  Stance musing = Standing().Leaning(Angles({{Head, {-6, 12, -6}}}));
  // The head has to be tilted before this line, because PointOf asks where the chin has got to.
  musing = musing.With(Right, Grip(musing.PointOf(Head, {.02f, 1.55f, .14f}), {-70, -40, 0}), .6f)
               .With(Left, Grip({.08f, 1.16f, .2f}, {0, 85, 0}), .5f, kElbowOut);
  const Script script{
      {0, Standing()},
      {14, pocket},
      {19, pocket.Nudged(Right, {0, 0, .03f})},
      {30, reading(.14f, {14, 0, 0})},
      {38, reading(.125f, {8, -10, 0}), Overshoot},
      {52, reading(.125f, {10, 10, 0})},
      {57, reading(.125f, {15, -10, 0})},
      {70, reading(.125f, {18, 10, 0})},
      {80, reading(.13f, {8, -12, 0})},
      {91, pocket},
      {104, musing},
      {111, musing.Nudged(Right, {0, 0, -.03f}).Leaning(Angles({{Head, {3, -14, 0}}}))},
      {118, musing},
      {136, Standing()}};
  return [=](float frame) {
    Stance stance = script(frame);
    const Place chest = PlaceOf(NpcSkeleton(), stance.body, Chest);
    const Place stowed{NpcSkeleton()[Warrant].pivot - NpcSkeleton()[Chest].pivot};
    // The paper's place in the right fist, taken from the reading stance: it is centred at x 0
    // when the fists are .125 to either side. Multiplied by the grip of the moment, it makes the
    // paper follow that hand.
    const Place inHand =
        reading(.125f, {}).hands[Right].grip.Inverse() * Grip({0, 1.37f, .39f}, {38, 0, 0});
    // The weight goes up over frames 18 to 24 and down over 86 to 92, around the pocket keys at 19
    // and 91, so the paper passes between pocket and fist while the hand is there.
    const Place paper = baker::Mix(stowed, chest.Inverse() * stance.hands[Right].grip * inHand,
                                   Ramp(frame, 18, 24) - Ramp(frame, 86, 92));
    stance.body.turns[Warrant] = paper.rotation;
    // A shift counts from the rest position, so a stowed paper gets none.
    stance.body.shifts[Warrant] = paper.position - stowed.position;
    return stance;
  };
}

Stance WipingCounter(float frame) {
  // `across` makes two full sweeps and `drift` one, so both are back at 0 on frame 48. On frame 6
  // the rag is at x .15 + .1 + .05 = .3.
  const float t = frame / 48, across = sin(2 * kTau * t), along = Wave(t, 2), drift = sin(kTau * t);
  const Pose trunk({.012f * across - .015f, -.015f, .04f},
                   {{Pelvis, {6, 0, 0}},
                    {Spine, {14 + 2 * along, 3 * drift, 0}},
                    {Chest, {5, 4 * across - 4 * along - 4, 0}},
                    {Head, {12, 8 * drift + 4 * along, 0}}});
  const float palms = kCounterHeight + .02f;
  const Vec3 rag(.15f + .1f * across + .07f * drift, palms, .6f + .06f * along);
  return Standing()
      .Leaning(trunk)
      .With(Right, Grip(rag, {8, -18 + 14 * across, 85}), -.5f, kElbowOut)
      .With(Left, Grip({-.3f, palms, .5f}, {8, 15, -85}), kOpen, kElbowOut);
}

Stance Seated(float bow) {
  // A shift is relative to the rest pose, so the Body pivot's own height is taken off. The pivot
  // ends up .54 above the ground, which is .1 over the seat.
  const float drop = kSeatHeight + .1f - CowboySkeleton()[Body].pivot.y;
  const Pose trunk({0, drop, -.03f},
                   {{Pelvis, {-14, 0, 0}}, {Spine, {bow, 0, 0}}, {Chest, {5, 0, 0}}});
  return {trunk, Boot({.19f, .42f}, 14), Boot({-.18f, .33f}, -14)};
}

// Arms folded and legs out; his head sinks until it jerks him half awake.
Stance Dozing(float frame) {
  // He sinks until frame 120 and jerks up between 126 and 138. The neck goes from 16 to 22 degrees
  // and the head from 14 to 26, and both are back in time for the loop.
  const float t = frame / 150, sunk = Ramp(t, 0, .8f) - Ramp(t, .84f, .92f);
  const Stance slumped = Seated(-10).Leaning(
      {{0, -.01f, .05f}, {{Neck, {16 + 6 * sunk, 0, 0}}, {Head, {14 + 12 * sunk, 6, -8}}}});
  // The feet are Grips and not Boots, because they rest on the heels with the toes up. The folded
  // arms are looked up on the chest after it has slumped.
  return slumped.On(Grip({.13f, .1f, .68f}, {-32, 20, 0}), Grip({-.1f, .1f, .66f}, {-32, -18, 0}))
      .With(Right, Grip(slumped.PointOf(Chest, {-.11f, 1.25f, .17f}), {-14, -98, 0}), .5f,
            {1, -.6f, .5f})
      .With(Left, Grip(slumped.PointOf(Chest, {.11f, 1.19f, .18f}), {-6, 98, 0}), .5f,
            {1, -.6f, .5f})
      .Carried(Breath(2 * t, 1.8f));
}

constexpr Vec3 kCupAtRest{.08f, kTableHeight + .06f, .37f};

Stance Stirring(float frame) {
  const float t = frame / 90;
  const Vec3 round = Vec3(sin(4 * kTau * t), 0, Wave(t, 4)) * .016f;
  const Pose glance = Angles({{Head, {-16, -24, 0}}}) * Pulse(t, .45f, .7f, 1);
  // Leaning and not Carried, since the hands must stay at the cup while the trunk breathes above
  // it.
  return Seated(9)
      .Leaning(Angles({{Neck, {6, 0, 0}}, {Head, {10, 4, 0}}}) + glance + Breath(t))
      .With(Right, Grip(kCupAtRest, {0, -30, 0}), .6f)
      .With(Left, Grip(kCupAtRest + Vec3(-.06f, .13f, 0) + round, {15, 60, -35}), .7f, kElbowOut);
}

Acting Drinking() {
  const Place table = Grip({-.17f, kTableHeight + .02f, .35f}, {0, 25, -80});
  auto sipping = [&](float tilt) {
    const Stance back = Seated(4 - tilt * .08f).Leaning(Angles({{Head, {-tilt * .4f, 0, 0}}}));
    // Looked up after the head has tipped, so the cup meets the mouth at each tilt.
    const Vec3 cup = back.PointOf(Head, {.015f, 1.59f + tilt * .0003f, .165f});
    // The tilt is applied outside the fist's own turn of 55 degrees, so the cup tips straight back
    // towards his face.
    return back.With(Right, Grip(cup, {-tilt, 0, 0}) * Grip({}, {0, -55, 0}), .6f, {1, -.8f, .3f})
        .With(Left, table, -.4f, kElbowOut);
  };
  const Stance content = Seated(2)
                             .With(Right, Grip(kCupAtRest + kY * .06f, {0, -30, 0}), .6f)
                             .With(Left, table, -.4f, kElbowOut);
  // Begins and ends on the first stance of the stirring clip, so that the two can follow each
  // other.
  return Script{{0, Stirring(0)},  {20, sipping(8)}, {32, sipping(42)}, {46, sipping(54)},
                {56, sipping(10)}, {70, content},    {88, Stirring(0)}};
}

}  // namespace

// Each length must agree with its motion: with the number that the function divides the frame by,
// such as 150 in Dozing, or with the last key of its Script. Otherwise a loop would not end where
// it began.
Clips TownsfolkClips() {
  return {Acted("look_L", 54, Startled(-1)),
          Acted("look_R", 54, Startled(1)),
          Acted("shock", 48, Terrified),
          Acted("avoid", 60, InCover),
          Acted("NPC_Blacksmith_show", 60, Hammering()),
          Acted("NPC_Groom_show", 112, Grooming()),
          Acted("NPC_Sheriff_show", 136, ReadingWarrant()),
          Acted("NPC_Shopowner_show", 48, WipingCounter),
          Acted("sittingIdle01", 150, Dozing),
          Acted("sittingIdle02", 90, Stirring),
          Acted("sittingIdle03", 88, Drinking())};
}

}  // namespace dw::baker::men
