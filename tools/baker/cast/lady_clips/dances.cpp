// The two numbers of the saloon's stage. Both loop, and stay on one spot.
#include "baker/cast/lady_clips/manner.h"

namespace dw::baker::ladies {
namespace {

constexpr int kBeat = 14;  // frames
constexpr int kCancanBeats = 16, kTwoStepBeats = 8;

Place OnToes(int side, float heel) {
  return Boot({side == Right ? .07f : -.07f, 0}, side == Right ? 14 : -14, heel);
}

// A knee and then a kick with each leg in turn, hopping on the other. For the second half of the
// number her arms go up.
Stance Cancan(float frame) {
  const float beats = frame / kBeat, within = Repeat(beats, 1);
  const int beat = beats, side = beat / 2 % 2;
  const bool kicks = beat % 2;
  const float up = Ramp(sin(kPi * within), 0, 1), out = side == Right ? 1 : -1;
  const float force = up * (kicks ? 1 : .5f);

  const Pose trunk =
      Pose({-.035f * out * up, -.05f + .07f * up, 0},
           {{Pelvis, {-24 * force, 8 * out * force, 5 * out * force}}}) +
      Bent({-8 * force, -12 * out * force, 0}, {4 * force, 16 * out * force, -8 * out * up});
  Stance stance = Poised(trunk).On(OnToes(Right, 8 + 22 * up), OnToes(Left, 8 + 22 * up));
  const Pose lifted = trunk + Angles({{ThighR + side, {(kicks ? -82 : -66) * up, 22 * out * up, 0}},
                                      {ShinR + side, {kicks ? 22 * sin(kPi * up) : 105 * up, 0, 0}},
                                      {FootR + side, {42 * up, 0, 0}}});
  Place foot = baker::Mix(stance.feet[side], PlaceOf(LadySkeleton(), lifted, FootR + side),
                          Ramp(up, 0, .3f));
  foot.position.y = std::max(foot.position.y, stance.feet[side].position.y);
  stance.feet[side] = foot;

  Stance skirts = stance, aloft = stance;
  for (int hand : kSides) {
    const float flick = Wave(beats + hand, .5f);
    skirts = HoldingSkirt(skirts, hand, .65f + .35f * flick);
    aloft = Touching(aloft, hand, Chest, {.55f + .07f * flick, 1.8f - .08f * flick, .1f},
                     {-35, 80, 80}, kOpen, {1, -.6f, -.2f});
  }
  // The arms sweep out on their way up and down.
  const float raised = Ramp(beats, 7.3f, 8.5f) - Ramp(beats, 14.6f, 15.9f);
  stance = Mix(skirts, aloft, raised);
  for (int hand : kSides)
    stance.hands[hand].grip.position += OnSide(hand, kX) * (.24f * sin(kPi * raised));
  return stance;
}

// A step and a touch to each side, with the hips rolling and each arm rising in turn.
Stance TwoStep(float frame) {
  const float t = Repeat(frame / (4 * kBeat), 1), across = -Wave(t, 1, -.04f);
  const Pose trunk = Pose({.13f * across, -.04f + .018f * Wave(t, 4), 0},
                          {{Pelvis, {0, 16 * sin(kTau * t), 9 * Wave(t, 2, .2f)}}}) +
                     Bent({-3, -14 * across, 7 * across}, {0, 24 * across, -8 * across});
  Stance stance = Poised(trunk);
  for (int side : kSides) {
    const float out = side == Right ? 1 : -1, phase = Repeat(t + .5f * side, 1);
    const float apart = Ramp(phase, .04f, .24f) - Ramp(phase, .78f, .97f);
    const float raised = Pulse(phase, .02f, .14f, .26f) + Pulse(phase, .76f, .87f, .99f);
    stance.feet[side] = Boot({out * mix(-.06f, .2f, apart), mix(-.09f, 0.f, apart)}, out * 16,
                             mix(34.f, 4.f, apart));
    stance.feet[side].position.y += .06f * raised;
    const Stance wide =
        Touching(stance, side, Chest, {.66f, 1.32f, .16f}, {0, 75, 70}, kOpen, kElbowBack);
    const Stance crowned =
        Touching(stance, side, Chest, {.14f, 1.88f, .08f}, {-115, 40, 0}, -.5f, {1, .2f, 0});
    stance = Script{{0, HandOnHip(stance, side)},
                    {.5f, wide, Ease::Flow},
                    {1, crowned, Ease::Flow}}(.5f + .5f * out * across);
  }
  return stance;
}

}  // namespace

Clips Dances() {
  return {Acted("dance_pro01", kCancanBeats * kBeat, Cancan),
          Acted("dance_pro02", kTwoStepBeats * kBeat, TwoStep)};
}

}  // namespace dw::baker::ladies
