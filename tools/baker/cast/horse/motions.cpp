/*
 * Makes the moves that the horse does in place, from idling to its fall, and lists them with the
 * gaits as named clips. A move is a function of t, from 0 at the start of the clip to 1 at its
 * end. It adds up poses for trunk, neck and tail, and Standing then sets the hooves at fixed spots
 * on the ground, so the body has to be posed first. Rearing and Collapse afterwards replace some
 * of the legs that Standing placed. HorseClips puts WithReins around every motion, because the
 * reins are hung from the finished pose.
 */
#include "baker/cast/horse/motions.h"

#include "baker/rig/travel.h"

namespace dw::baker::horse {
namespace {

// Where each hoof stands, ahead of its place at rest: right, then left.
constexpr float kForeStance[] = {.07f, -.04f}, kHindStance[] = {.2f, -.02f};

// A hoof that is off its standing place.
struct Lifted {
  // Matches no leg, so a plain Standing(pose) plants all four hooves.
  Bone hoof = kNoBone;
  Vec3 offset{0};
  float curl = 0;
};

Pose Standing(Pose pose, const Lifted& lifted = {}) {
  const Skeleton& skeleton = HorseSkeleton();
  auto stand = [&](const Leg& leg, float ahead) {
    const Lifted lift = leg.limb.end == lifted.hoof ? lifted : Lifted{};
    // Starts from the hoof's place at rest and not from the pose, so the target holds still while
    // the trunk sways above it.
    const Vec3 position = skeleton[leg.limb.end].pivot + kZ * ahead + lift.offset;
    SetFoot(skeleton, pose, leg, {position, AngleAxis(lift.curl, kX)},
            1 - Ramp(lift.offset.y, 0, .1f));
  };
  for (int side : kSides) {
    stand(Foreleg(side), kForeStance[side]);
    stand(HindLeg(side), kHindStance[side]);
  }
  return pose;
}

Pose EarsBack() { return Angles({{EarR, {-55, 0, -15}}, {EarL, {-55, 0, 15}}}); }

Pose HeadTossed() {
  return Angles({{Neck, {-17, 0, 0}}, {Crest, {-4, 0, 0}}, {Poll, {-6, 0, 0}}}) + EarsBack();
}

// Up on the hind legs by `height`, from 0 to 1, with the forelegs striking at `paw` of their cycle.
Pose Rearing(float height, float paw, const Pose& overlay) {
  const Skeleton& skeleton = HorseSkeleton();
  const Pose raised({0, .2f, -.42f}, {{Body, {-42, 0, 0}},
                                      {Pelvis, {4, 0, 0}},
                                      {Neck, {6, 0, 0}},
                                      {Crest, {10, 0, 0}},
                                      {Poll, {14, 0, 0}},
                                      {Dock, {52, 0, 0}}});
  Pose pose = Standing(AtEase() + raised * height + overlay);
  for (int side : kSides) {
    // `side * .5f` puts the two forelegs half a cycle apart, and each folds a quarter of a cycle
    // before it strikes.
    const float strike = Wave(paw, 1, side * .5f), fold = Wave(paw, 1, side * .5f - .25f);
    const Pose striking = Angles({{ShoulderR + side, {-10 - 8 * strike, 0, 0}},
                                  {ForearmR + side, {-48 - 22 * strike, 0, 0}},
                                  {CannonR + side, {82 + 30 * fold, 0, 0}},
                                  {HoofR + side, {40, 0, 0}}});
    // `striking` holds a single foreleg, so mixing it in would also fade the rest of the horse;
    // WithBranch takes just the leg from the mixture. Up to a height of .03 the leg stays planted,
    // and from .6 it strikes in full.
    pose =
        WithBranch(skeleton, pose, ShoulderR + side, Mix(pose, striking, Ramp(height, .03f, .6f)));
  }
  return pose;
}

// Takes a rider's weight on one side at `borne`, and in the saddle at `seated`.
Action Bracing(int frames, float way, float borne, float seated) {
  // `way` is 1 for the right, -1 for the left and 0 for BeVaulted, where the sideways pull and the
  // turn of the neck both vanish.
  const Pose pulled({way * .025f, -.012f, 0}, {{Body, {0, 0, -way * 2.5f}}});
  const Pose looking = NeckBent({-4, way * 24, 0}) + EarsBack() * .4f;
  // With `seated` at .9 this would last until 1.15; the min below ends it at 1, so the horse has
  // risen again when the clip stops.
  const Pose loaded({0, -.03f, 0}, {{Neck, {-6, 0, 0}}, {Dock, {12, 0, 0}}});
  return {Frames(frames), [=](float t) {
            return Standing(AtEase() + pulled * Pulse(t, .15f, borne, .9f) +
                            looking * Pulse(t, 0, .35f, .95f) +
                            loaded * Pulse(t, seated - .1f, seated, std::min(seated + .25f, 1.f)) +
                            TailWave(kZ * (14 * Pulse(t, .2f, .6f, 1)), t * 1.5f));
          }};
}

// For the shop window: gathers itself, rears and strikes the air.
Action Show() {
  // The rise starts at .1, just before `gathered` peaks at .11, and is over at .78, when `landed`
  // has begun at .76.
  const Keys<float> height{{.1f, 0}, {.36f, 1}, {.58f, .92f}, {.78f, 0, Ease::In}};
  const Pose gathered({0, -.06f, -.08f}, {{Neck, {12, 0, 0}}, {Poll, {10, 0, 0}}});
  const Pose landed({0, -.05f, .02f}, {{Body, {3, 0, 0}}, {Neck, {16, 0, 0}}});
  return {Frames(84), [=](float t) {
            const float proud = Pulse(t, .2f, .45f, .75f);
            return Rearing(height(t), t * 4.5f,
                           gathered * Pulse(t, 0, .11f, .26f) + landed * Pulse(t, .76f, .83f, 1) +
                               NeckBent({0, 22 * proud, 8 * proud * Wave(t, 6)}) +
                               TailWave(kZ * (18 * Pulse(t, 0, .5f, 1)), t * 3));
          }};
}

// Turns its head to the groom and pushes at his hand.
Action Nuzzle() {
  return {Frames(112), [](float t) {
            // Is 0 at both ends and scales everything but AtEase, so the clip starts and ends in
            // the plain stance.
            const float near = Ramp(t, 0, .22f) * (1 - Ramp(t, .78f, 1));
            const Pose leaning({-.02f, 0, .04f}, {{EarR, {15, 0, -20}}, {EarL, {15, 0, 20}}});
            const Pose push = NeckBent({20 + 4 * Wave(t, 4), -34, 0}) +
                              Angles({{Poll, {-16 + 8 * Wave(t, 4, .05f), 0, 8}}});
            return Standing(AtEase() + (leaning + push + TailWave(kZ * 16.f, t * 3)) * near);
          }};
}

// Hangs the middle of each rein between the bit and the horn, outside the neck.
Pose WithReins(Pose pose) {
  constexpr float kNeckShare = .45f;
  // The lower the head, the thicker the part of the neck that a rein has to pass.
  constexpr float kSpreadPerDrop = .3f;
  const Skeleton& skeleton = HorseSkeleton();
  // Works relative to Body, so that a rearing or falling trunk doesn't by itself shift the reins.
  // In the rest pose `moved` gives back the bone's own pivot.
  const Place toBody = PlaceOf(skeleton, pose, Body).Inverse();
  auto moved = [&](Bone bone) {
    return toBody.Point(PlaceOf(skeleton, pose, bone).position) + skeleton[Body].pivot;
  };
  for (int side : kSides) {
    const Vec3 restBit = skeleton[BitR + side].pivot, bit = moved(BitR + side);
    Vec3 shift = (bit - restBit) * kNeckShare;
    // Sideways the rein goes halfway between its share of the bit's movement and the crest, so
    // that it stays with the neck when the head turns.
    shift.x = (moved(Crest).x + shift.x) / 2;
    // If the bit sinks by .4, shift.y is -.18 and each rein moves .054 further out. The max adds
    // no width when the head goes up.
    shift += OnSide(side, kX) * (kSpreadPerDrop * std::max(-shift.y, 0.f));
    pose.shifts[ReinR + side] = shift;
    pose.turns[ReinR + side] = FromToRotation(restBit - kHorn, bit - kHorn);
  }
  return pose;
}

}  // namespace

Place Action::Saddle(float t) const {
  const Skeleton& skeleton = HorseSkeleton();
  // Taking off the pivot first makes this the identity in the rest pose: it carries a point given
  // on the resting horse to where the trunk has taken it.
  return PlaceOf(skeleton, motion(t), Body) * Place{-skeleton[Body].pivot};
}

// On each axis the shares add up to 1, so the three joints together turn by the full angle. A
// pitch of 34 gives the neck 25.5, the crest 8.5 and the poll none, which leaves the poll's nod to
// the caller.
Pose NeckBent(Vec3 degrees) {
  return Angles({{Neck, degrees * Vec3(.75f, .4f, .2f)},
                 {Crest, degrees * Vec3(.25f, .35f, .4f)},
                 {Poll, degrees * Vec3(0, .25f, .4f)}});
}

// Each bone further down follows .16 of a swing later, and the tip swings 1.3 times as far, so the
// wave runs down the tail. One unit of `phase` is one swing.
Pose TailWave(Vec3 degrees, float phase) {
  return Angles({{Dock, degrees * Wave(phase)},
                 {Tail, degrees * Wave(phase, 1, .16f)},
                 {TailTip, degrees * 1.3f * Wave(phase, 1, .32f)}});
}

Pose AtEase() { return Angles({{Neck, {8, 0, 0}}, {Poll, {-8, 0, 0}}}); }

Action Idle() {
  // The clip loops, so it has to end as it began: the waves make whole cycles, and the pulses
  // start after 0 and are over before 1.
  auto motion = [](float t) {
    const float breath = 1 - Wave(t, 2), sway = Wave(t, 1, .25f);
    const Pose body({.012f * sway, -.003f * breath, 0},
                    {{Pelvis, {0, 0, 1.2f * sway}},
                     {EarR, Vec3(-40, 30, -15) * Pulse(t, .2f, .24f, .42f)},
                     {EarL, Vec3(-40, -30, 15) * Pulse(t, .66f, .7f, .8f)}});
    return Standing(AtEase() + body + NeckBent({1.5f * breath, 7 * sway, 0}) +
                    TailWave(kZ * (2 * sway + 20 * Pulse(t, .4f, .55f, .85f)), t * 4));
  };
  return {Frames(120), motion};
}

Action IdleTransition() {
  return {Frames(9), [](float) { return Standing(AtEase()); }};
}

Action Fidget() {
  auto motion = [](float t) {
    const float low = Ramp(t, 0, .18f) * (1 - Ramp(t, .5f, .66f));
    const float shake = Pulse(t, .62f, .74f, .95f) * Wave(t, 13);
    const Pose lowered({-.025f, -.01f, -.02f}, {{Body, {1.5f, 0, 0}}, {Poll, {-20, 0, 0}}});
    const Pose body = AtEase() + (lowered + NeckBent({34, -8, 0})) * low +
                      NeckBent({-8 * Pulse(t, .55f, .7f, 1), 9 * shake, 26 * shake}) +
                      TailWave(kZ * (18 * Pulse(t, .3f, .7f, 1)), t * 5);
    // The hoof goes out through the air and is dragged back.
    const float pawing = Ramp(t, .12f, .2f) * (1 - Ramp(t, .48f, .56f));
    // Goes from -.3 to 1 before the max, which holds the hoof on the ground for part of each
    // stroke. It is highest at .2 and furthest forward at .235, a quarter of a 1/7 cycle later, so
    // it goes out while raised and comes back while down.
    const float up = std::max(0.f, .35f + .65f * Wave(t, 7, .2f)) * pawing;
    const Vec3 hoof(0, .3f * up, (.14f + .2f * Wave(t, 7, .235f)) * pawing);
    const Vec3 flung = Vec3(.07f, .08f, 0) * abs(shake);
    const Pose mane = Pose().Moved(flung * .6f, ManeLowR).Moved(flung, ManeHighR);
    return Standing(body + Symmetric(HorseSkeleton(), mane), {HoofR, hoof, 55 * up});
  };
  return {Frames(150), motion};
}

Action PullUp() {
  const Pose sitting({0, -.11f, -.14f}, {{Body, {-6, 0, 0}},
                                         {Pelvis, {-8, 0, 0}},
                                         {Neck, {-20, 0, 0}},
                                         {Poll, {24, 0, 0}},
                                         {Dock, {25, 0, 0}}});
  // The pulse starts at -.1, so the horse is already sinking back at t = 0.
  return {Frames(30), [=](float t) {
            return Standing(AtEase() + (sitting + EarsBack()) * Pulse(t, -.1f, .28f, .8f) +
                            NeckBent({8 * Pulse(t, .6f, .8f, 1), 7 * Settle(t, .3f, 1), 0}));
          }};
}

Action Flinch() {
  const Keys<float> start{{0, 0}, {.3f, 1, Ease::Out}, {.68f, 0}};
  return {Frames(26), [=](float t) {
            return Rearing(.3f * start(t), t,
                           HeadTossed() * start(t) +
                               NeckBent({9 * Pulse(t, .55f, .75f, 1), 16 * Settle(t, 0, 1), 0}) +
                               TailWave(kZ * (24 * Pulse(t, 0, .3f, 1)), t * 2));
          }};
}

Action BeMounted(int side) { return Bracing(48, side == Right ? 1 : -1, .5f, .9f); }
Action BeVaulted() { return Bracing(42, 0, .5f, .86f); }
// Here `seated` comes before `borne`: the weight leaves the saddle first and then hangs at the
// side.
Action BeDismounted(int side) { return Bracing(44, side == Right ? 1 : -1, .45f, .12f); }

Action Collapse() {
  const Skeleton& skeleton = HorseSkeleton();
  // clang-format off
  const Pose kneeling = Symmetric(skeleton, {{.03f, -.36f, .1f},
      {{Body, {17, 0, -5}}, {Neck, {-6, -8, 0}}, {Poll, {-14, 0, 0}}, {Dock, {35, 0, 0}},
       {ShoulderR, {-14, 0, 0}}, {ForearmR, {-48, 0, 0}}, {CannonR, {128, 0, 0}}, {HoofR, {25, 0, 0}}}});
  const Pose down = Symmetric(skeleton, {{.2f, -.82f, .15f},
      {{Body, {4, 0, -32}}, {Neck, {4, -14, 0}}, {Poll, {-10, 0, 0}}, {Dock, {45, 0, 0}},
       {ShoulderR, {-18, 0, 0}}, {ForearmR, {-66, 0, 0}}, {CannonR, {150, 0, 0}}, {HoofR, {25, 0, 0}},
       {ThighR, {-40, 0, 0}}, {GaskinR, {70, 0, 0}}, {HockR, {-118, 0, 0}}, {HindHoofR, {30, 0, 0}}}});
  // Rolls past 90 degrees onto the right side, and `still` settles back to 86. From here the legs
  // are posed one by one, as the two sides no longer match.
  const Pose rolled({.58f, -.96f, .15f},
      {{Body, {0, 0, -97}}, {Neck, {14, -16, 0}}, {Poll, {-14, 0, 0}}, {Dock, {35, 0, 0}},
       {ForearmR, {-40, 0, 0}}, {CannonR, {75, 0, 0}}, {ForearmL, {-55, 0, 0}}, {CannonL, {60, 0, 0}},
       {ThighR, {-20, 0, 0}}, {HockR, {-30, 0, 0}}, {ThighL, {-8, 0, 0}}, {HockL, {-20, 0, 0}}});
  const Pose still({.55f, -.98f, .15f},
      {{Body, {0, 0, -86}}, {Neck, {26, 13, 0}}, {Crest, {0, 6, 0}}, {Poll, {-30, 0, 0}},
       {Dock, {28, 0, 22}}, {Tail, {10, 0, 0}},
       {ForearmR, {-18, 0, 2}}, {CannonR, {40, 0, 0}}, {HoofR, {30, 0, 0}},
       {ShoulderL, {-10, 0, 6}}, {ForearmL, {-32, 0, 16}}, {CannonL, {38, 0, 0}}, {HoofL, {30, 0, 0}},
       {ThighR, {-16, 0, 0}}, {HindHoofR, {30, 0, 0}},
       {ThighL, {12, 0, 8}}, {GaskinL, {0, 0, 16}}, {HindHoofL, {35, 0, 0}}});
  // clang-format on
  Pose onKnees = kneeling;
  // Takes just the hind legs from Standing, so that they stay on the ground while the forelegs
  // keep their folded pose.
  for (int side : kSides)
    onKnees = WithBranch(skeleton, onKnees, ThighR + side, Standing(kneeling));
  const Pose lastBreath = still + NeckBent({-6, -20, 0}) + Angles({{ThighL, {-14, 0, 0}}});

  constexpr float kComesDown = .33f;
  const Keys<float> height{{0, 0}, {.16f, .8f, Ease::Out}, {kComesDown, 0, Ease::In}};
  const Motion rearing = [=](float t) {
    return Rearing(height(t), t * 6, HeadTossed() * Pulse(t, 0, .06f, .4f));
  };
  // The first key is the last moment of the rearing, so the two halves meet at kComesDown without
  // a jump. The keys run in order of time, so kKneesBuckle belongs between .33 and .5.
  const Motion falling =
      Travelling(skeleton,
                 {{kComesDown, rearing(kComesDown)},
                  {kKneesBuckle, onKnees, Ease::Linear},
                  {.5f, down, Ease::In},
                  {.62f, rolled, Ease::Out},
                  {.73f, still},
                  {.84f, lastBreath},
                  {.97f, still}},
                 {kForeleg.On(Right), kForeleg.On(Left), kHindLeg.On(Right), kHindLeg.On(Left)});
  return {Frames(99), [=](float t) { return t < kComesDown ? rearing(t) : falling(t); }};
}

Clips HorseClips() {
  Clips clips;
  auto add = [&](const char* name, const Action& action, bool loops = false) {
    // The lambda keeps its own copy of `action`, because the reference may not outlast this call
    // and the clip can be sampled later.
    clips.push_back(
        {name, action.seconds, [action](float t) { return WithReins(action.motion(t)); }, loops});
  };
  add("horseRideIdle01_horse", Idle(), true);
  add("horseRideIdle02_horse", Fidget());
  add("IdleForTransition_horse", IdleTransition());
  add("horseWalk_horse", Walk());
  add("horseRun_horse", Gallop());
  add("horseRush_horse", Sprint());
  add("horseTurnLeft_horse", TurnAtSpeed(Left));
  add("horseTurnRight_horse", TurnAtSpeed(Right));
  add("horseTurnLeft_horse_idle", TurnOnTheSpot(Left));
  add("horseTurnRight_horse_idle", TurnOnTheSpot(Right));
  add("horseSpeedDown_horse", PullUp());
  add("horseBeHit_horse", Flinch());
  add("horseTakeOn_left_horse", BeMounted(Left));
  add("horseTakeOn_right_horse", BeMounted(Right));
  add("horseTakeOn_back_horse", BeVaulted());
  add("horseTakeOff_left_horse", BeDismounted(Left));
  add("horseTakeOff_right_horse", BeDismounted(Right));
  add("horseFallOff_horse", Collapse());
  add("horseGroom_show", Nuzzle());
  add("show", Show());
  return clips;
}

}  // namespace dw::baker::horse
