/*
 * Builds the clips that four-legged animals share, each a function from a fraction of the clip to
 * a pose. Walk and Gallop shape the trunk, head and tail from waves timed by the footfalls, then
 * hand that to OnTheMove, which bends the legs to reach the ground. Flinch and Death list key
 * stances for Acted, which blends them and lets the tail and ears trail; Idle computes its stance
 * directly. The body has to be finished before the legs are placed, since they are solved against
 * it.
 */
#include "baker/cast/animals/moves.h"

#include "baker/rig/gait.h"

namespace dw::baker::animals {
namespace {

// Shifts of the body are given in these, so that one motion fits a fox and a bear.
float Stature(const Skeleton& skeleton) { return skeleton[Body].pivot.y; }

Pose OnTheMove(const Skeleton& skeleton, const Pace& pace, Pose pose, float t) {
  const Gait gait{.seconds = Frames(pace.frames), .velocity = kZ * pace.speed};
  for (int foot = 0; foot < kFeet; ++foot) {
    const bool fore = foot < Hind;
    const Vec3 rest = skeleton[PawOf(foot)].pivot;
    // `centre` shifts the track inward: with the foot .112 out and `narrow` at .45, it moves .05
    // toward the middle. Hind feet lift a fifth less than forefeet and curl less.
    const Leg leg{.limb = {.end = PawOf(foot)},
                  .lands = pace.lands[foot],
                  .duty = pace.duty,
                  .centre = {-rest.x * pace.narrow, 0, fore ? pace.reach.x : pace.reach.y},
                  .lift = pace.lift * (fore ? 1 : .8f),
                  .liftPeak = fore ? .5f : .4f,
                  .toe = pace.toe,
                  .push = pace.fold * .45f,
                  .curl = fore ? pace.fold * .9f : pace.fold * .5f,
                  .trail = pace.fling * (fore ? .1f : 1),
                  .reach = pace.fling * (fore ? .9f : .15f)};
    // Goes from 0 at lift-off to 1 at landing. With a duty of .6 and a landing at .2, the start of
    // the clip is at .5, halfway through the swing.
    const float swing = InverseLerp(pace.duty, 1, Repeat(t - leg.lands, 1));
    Place paw = FootPlace(skeleton, gait, leg, t);
    // A foot that is flung comes down steeply, or it would skim the ground.
    paw.position.y +=
        pace.fling * .3f * std::sqrt(std::max(0.f, sin(kPi * swing))) * abs(2 * swing - 1);
    // The extra fold is greatest a third of the way through the swing and gone by .85, so the leg
    // is opened out before it lands.
    PlacePaw(skeleton, pose, foot, paw, pace.fold * Pulse(swing, 0, .34f, .85f));
  }
  return pose;
}

// When a pair of feet is in the middle of bearing the weight.
float Bearing(const Pace& pace, Pair pair) {
  // Landings .0 and .08 with a duty of .23 give .155. The pair's landings must not lie on either
  // side of the loop's end, as .95 and .05 would average to the wrong half of the cycle.
  return (pace.lands[pair] + pace.lands[pair + 1] + pace.duty) / 2;
}

}  // namespace

Clip Walk(const Skeleton& skeleton, const Pace& pace) {
  // Captures by value, because the clip keeps this function after the call has returned. Its waves
  // run whole cycles, so the loop's ends meet.
  auto motion = [=](float t) {
    // The middle of the right foot's time on the ground. The waves below peak there and are
    // opposite half a cycle later, which suits a left foot landing half a cycle after the right.
    const float hind = pace.lands[Hind] + pace.duty / 2, fore = pace.lands[Fore] + pace.duty / 2;
    const float hips = Wave(t, 1, hind), shoulders = Wave(t, 1, fore);
    const float bend = Wave(t, 1, pace.lands[Hind]) * pace.flex;
    const float nod = Wave(t, 2, fore - .1f) * pace.nod;
    // Each end of the trunk rides highest over its own planted leg.
    const float rear = Wave(t, 2, hind) * pace.bob, front = Wave(t, 2, fore) * pace.bob;
    // The height difference between the trunk's ends over this length is its slope: .01 over .79
    // is about .7 degrees, nose down when the rear is higher. The head then undoes 60% of the nod
    // and most of the shoulders' roll, to keep the gaze steady.
    const float wheelbase = skeleton[Blade].pivot.z - skeleton[Thigh].pivot.z;
    const Pose body =
        pace.carriage +
        Trunk({(hips + shoulders) * pace.sway * .003f, (rear + front) / 2, 0},
              kX * glm::degrees((rear - front) / wheelbase)) +
        Curve(bend) +
        Angles({{Pelvis, kZ * hips * pace.sway}, {Spine1, kZ * shoulders * pace.sway}}) +
        Look(skeleton, {nod, shoulders * pace.sway * .8f - bend, 0},
             {-nod * .6f, 0, -shoulders * pace.sway * .7f}) +
        TailWave({0, pace.tail}, t, 1, hind);
    return OnTheMove(skeleton, pace, body, t);
  };
  return {"walk", Frames(pace.frames), motion, true};
}

Clip Gallop(const Skeleton& skeleton, const Pace& pace) {
  auto motion = [=](float t) {
    const float hind = Bearing(pace, Hind), fore = Bearing(pace, Fore);
    // It is stretched and highest between the hind legs' thrust and the forelegs' landing.
    const float stretched = (hind + fore) / 2;
    const float stretch = Wave(t, 1, stretched);
    // Follows the stretch by about a quarter of a cycle, so the nose dips as the forelegs take the
    // weight: with the stretch at .4, it is lowest at .67.
    const float pitch = Wave(t, 1, stretched + .27f) * pace.rock;
    // At full stretch this is -.55 of `flex`, a hollow back, and when gathered 1.15, a rounded
    // one: -12 and 25 degrees for a flex of 22.
    const float arch = (.3f - stretch * .85f) * pace.flex;
    // Rounding the back lifts its middle, not lowers its ends.
    const float height = stretch * pace.bob + arch * Stature(skeleton) * .005f;
    const float nod = Wave(t, 1, fore + .08f) * pace.nod;
    // Counters the trunk's pitch and most of its arch. The neck takes 55% of this and the head
    // 35%.
    const float steadying = -(pitch + arch * .7f);
    const Pose body =
        pace.carriage + Trunk(kY * height, kX * pitch) + Arch(arch) +
        Angles({{Spine1, kZ * Wave(t, 1, fore) * pace.sway}}) +
        Look(skeleton, kX * (nod + steadying * .55f), kX * (steadying * .35f - nod * .6f)) +
        TailUp(arch * .6f) + TailWave({pace.tail, 0}, t, 1, fore + .1f) +
        EarsBack(6 * Wave(t, 1, fore));
    return OnTheMove(skeleton, pace, body, t);
  };
  // With a duty of .23 in 15 frames a foot is down for under four frames, so the clip is keyed
  // more finely than once a frame.
  return {.name = "run",
          .seconds = Frames(pace.frames),
          .motion = motion,
          .loops = true,
          .keysPerFrame = 3};
}

Clip Acted(const Skeleton& skeleton, std::string name, int frames, Keys<Stance> keys,
           Motion overlay) {
  auto motion = [=](float t) {
    Stance stance = keys(t);
    if (overlay) stance.body += overlay(t);
    return Standing(skeleton, stance);
  };
  // A frame and a half, as a fraction of the clip. The tail's end trails by twice that, so a
  // movement runs down it.
  const float lag = 1.5f / frames;
  return {std::move(name), Frames(frames),
          FollowThrough(motion, {{Tail1, lag}, {Tail2, 2 * lag}, {Ear, lag}, {EarL, lag}})};
}

Clip Idle(const Skeleton& skeleton, float tailSwing, float pant) {
  const float size = Stature(skeleton);
  // Looks right, then a little less far left. The first and last keys are both 0, so the gaze
  // joins up where the clip loops.
  const Keys<float> gaze{{.08f, 0}, {.2f, 1}, {.38f, 1}, {.52f, -.8f}, {.74f, -.8f}, {.9f, 0}};
  auto motion = [=](float t) {
    const float breath = (1 - Wave(t, 3)) / 2, turn = gaze(t);
    const float flick = Pulse(t, .41f, .43f, .48f), otherFlick = Pulse(t, .78f, .8f, .85f);
    // The panting swells from nothing to its full size in mid-clip and fades again, so the jaw
    // matches at the loop's ends whatever `pant` is.
    const Pose body =
        Trunk(Vec3(sin(kTau * t) * .018f, -.012f * breath, 0) * size) + Curve(turn * 2) +
        Arch(breath * -1.2f) +
        Look(skeleton, {breath * 2, turn * 13, 0}, {-3 * abs(turn), turn * 17, turn * -4}) +
        Gape(pant * (1 - Wave(t)) / 2 * (1 + .3f * Wave(t, 12))) +
        Angles({{Ear, Vec3(-20, 40, -15) * flick}, {EarL, Vec3(-20, -40, 15) * otherFlick}}) +
        TailWave({0, tailSwing}, t, 2, .125f);
    return Standing(skeleton, {body});
  };
  return {"idle01", Frames(135), motion, true};
}

Clip Flinch(const Skeleton& skeleton, float gape) {
  const float size = Stature(skeleton);
  const Stance struck{Trunk(Vec3(-.08f, -.07f, -.11f) * size, {-4, 0, 7}) + Curve(13) + Arch(9) +
                      Look(skeleton, {-20, 14, 0}, {-14, 14, -10}) + Gape(gape) + EarsBack(55) +
                      TailUp(12)};
  const Stance cowering{Trunk(Vec3(-.03f, -.15f, -.07f) * size, {4, 0, -2}) + Curve(5) + Arch(6) +
                        Look(skeleton, {14, 4, 0}, {-12, -6, 4}) + Gape(gape * .4f) + EarsBack(40) +
                        TailUp(8)};
  // The blow lands within 3.4 frames and lifts the right forepaw; the recovery takes almost half
  // the clip.
  return Acted(skeleton, "beHit", 20,
               {{0, {}},
                {.17f, struck.With(Fore, {Vec3(0, .2f, -.04f) * size, 60, 60}), Ease::Out},
                {.52f, cowering},
                {1, {}}});
}

Clip Death(const Skeleton& skeleton, const Fall& fall) {
  // The bounce and the settling are timed from this, so moving it moves them too. They must stay
  // before the spasm at .8.
  constexpr float kLands = .56f;
  const float size = Stature(skeleton);
  const Stance struck{Trunk(Vec3(0, -.03f, -.08f) * size, {-7, 0, -3}) + Arch(5) +
                      Look(skeleton, {-20, 8, 0}, {-20, 8, 0}) + Gape(fall.gape * 2) +
                      EarsBack(50) + TailUp(18)};
  const Stance buckled{Trunk(Vec3(-.05f, -.25f, -.02f) * size, {11, 0, 9}) + Curve(6) +
                       Look(skeleton, {-4, 8, 0}, {0, 0, 8}) + Gape(fall.gape) + EarsBack(35) +
                       fall.tail * .3f};

  // Rolls onto the left side and lowers the trunk's middle from standing height to `flank`.
  const Pose down = Trunk({-.42f * size, fall.flank - size, 0}, {0, 0, 88});
  const Pose slack = Look(skeleton, fall.neck, fall.head) + fall.tail;
  // In the trunk's frame the ground is now to the left: the upper legs cross over to reach it.
  const float upper = -skeleton[ForePaw].pivot.x - fall.flank * .6f;
  // With a foot .112 out and a flank of .175, `lower` is .063, which puts the left paws .175 out,
  // level with the ground. `upper` is -.217 and takes the right ones across to .105 on that same
  // side.
  const float lower = fall.flank - skeleton[ForePaw].pivot.x;
  // `limp` is how far the legs have dropped to the ground: 1 lies on it, and below 0 they are
  // thrown up, as in the bounce. `drawnUp` pulls the paws toward the trunk.
  auto lying = [&](const Pose& body, float limp, float drawnUp) {
    const Vec3 in = kY * drawnUp * size;
    return Stance{body,
                  {Carried(in + Vec3(upper * limp, .17f * size, -.12f * size), 45, 60),
                   Carried(in + Vec3(lower * limp, .1f * size, .26f * size), 18, 20),
                   Carried(in + Vec3(upper * limp, .1f * size, -.2f * size), 0, 55),
                   Carried(in + Vec3(lower * limp, .13f * size, .2f * size), 0, 25)}};
  };
  const Pose face = Gape(fall.gape) + EarsBack(25);
  const Stance landing =
      lying(down + Trunk(kY * .03f * size) + Look(skeleton, {0, 14, 0}) + face + fall.tail * .5f,
            .5f, .1f);
  const Stance bounced =
      lying(down + Trunk(kY * .045f * size, kZ * 9.f) + slack * .75f + face, -.3f, .12f);
  const Stance spasm = lying(down + slack + face + Arch(7), .85f, .09f);
  // Ends lying down rather than at rest. The left forepaw gives way first, on the side to which
  // the animal falls.
  return Acted(skeleton, "die", fall.frames,
               {{0, {}},
                {.12f, struck.With(Fore + 1, {kY * .14f * size, 50, 50}), Ease::Out},
                {.36f, buckled},
                {kLands, landing, Ease::In},
                {kLands + .07f, bounced, Ease::Out},
                {kLands + .15f, lying(down + slack + face, 1, .02f), Ease::In},
                {.8f, spasm},
                {.96f, lying(down + slack + face + Arch(2), 1, 0)}});
}

}  // namespace dw::baker::animals
