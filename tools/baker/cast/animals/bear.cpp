// A grizzly: humped, shaggy and flat-footed, with a dished face carried low.
#include "baker/cast/animals/features.h"
#include "baker/cast/animals/kinds.h"
#include "baker/cast/animals/moves.h"
#include "baker/kit/solids.h"

namespace dw::baker::animals {
namespace {

constexpr FurRamp kFur{Hex(0x261b16), Hex(0x402a1e), Hex(0x5e3f2a), Hex(0x84603d), Hex(0xb6966b)};

const Anatomy kAnatomy{
    .character = "bear",
    .pelvis = {-.36f, .87f},
    .spine = {-.3f, .86f},
    .spine1 = {-.18f, .86f},
    .spine2 = Vec2(.15f, .88f),
    .neck = {.5f, .9f},
    .neck1 = Vec2(.7f, .93f),
    .head = {.92f, 1.02f},
    .headPitch = 14,
    .headScale = 1.06f,
    .jaw = {.02f, -.16f},
    .ear = {.13f, .05f, -.06f},
    .tail = {{{-.84f, .93f}, {-.89f, .88f}, {-.92f, .83f}}},
    .foreTrack = .235f,
    .hindTrack = .235f,
    .fore = {{{.3f, 1.05f}, {.47f, .8f}, {.32f, .52f}, {.38f, .17f}, {.41f, .06f}}},
    .hind = {{{-.58f, .84f}, {-.46f, .49f}, {-.66f, .17f}, {-.6f, .06f}}}};

// Builds in the head's own space and moves the result onto the body by HeadFrame at the very end.
// Eye, ear and cheek fur are made for one side in `half` and mirrored; skull, jaw and nose
// straddle the middle.
Shape HeadShape(Detail detail) {
  const Hide skull(Head, {{-.17f, .03f, -.17f, .1f, {2.4f, 2, 1}},
                          {-.1f, .095f, -.24f, .185f, {2.8f, 2.2f, 1}},
                          {-.01f, .112f, -.245f, .205f, {2.9f, 2.3f, 1.2f}, -.1f},
                          {.08f, .092f, -.21f, .172f, {2.8f, 2.3f, 1.6f}, -.08f},
                          {.145f, .048f, -.165f, .122f, {2.5f, 2.5f, 2.6f}},
                          {.19f, -.008f, -.156f, .088f, {3.2f, 3.7f, 3.6f}, -.15f, 2.8f},
                          {.26f, -.03f, -.158f, .076f, {3.6f, 4, 3.8f}, -.15f, 2.8f},
                          {.32f, -.04f, -.154f, .066f, {3.4f, 3.9f, 3.8f}, -.15f, 2.8f},
                          {.342f, -.058f, -.138f, .04f, Vec3(3.4f)}});
  const Hide jaw(Jaw, {{0, -.15f, -.24f, .11f, Vec3(1.6f)},
                       {.14f, -.148f, -.225f, .086f, Vec3(2.6f), .15f, 3},
                       {.23f, -.15f, -.207f, .064f, Vec3(3.4f), .15f, 3},
                       {.298f, -.15f, -.196f, .05f, Vec3(3.6f), .15f, 3},
                       {.316f, -.152f, -.176f, .03f, Vec3(3.4f)}});
  // The first number counts along the skull's cuts from zero, the second is an angle round the cut
  // in degrees. 4.05 lies just past the fifth cut, about .147 forward, close to the centre of the
  // dark patch below.
  Shape half = Eye(skull.At(4.05f, 44), {{.024f, .017f}, Hex(0x7a4318), 8, .35f}, detail);
  half += EarShape({.root = {.12f, .03f, -.045f},
                    .tip = {.185f, .158f, -.055f},
                    .facing = {.6f, 0, 1},
                    .width = .15f,
                    .roundness = 1,
                    .waist = .9f,
                    .tones = {1.6f, 2.6f, 1.4f},
                    .lining = kFur[1]},
                   detail);
  if (detail.near)
    half += skull.Fur({{1.1f, 2.7f}, {60, 170}, 2, 5, {.03f, -.07f, -.1f}, .1f, .35f});

  // The dark patch is laid on skull and jaw alone. Nose, eye and ear join afterwards and so keep
  // their own colours.
  Shape head =
      Marked(Jaws(skull, jaw, 4, .042f, detail), {.085f, .01f, .15f}, {.05f, .045f, .05f}, 1);
  head += Nose({0, -.07f, .335f}, {.043f, .036f, .028f}, kNoseBlack, detail);
  return (head += kAnatomy.Bones().BothSides(half)).Transformed(kAnatomy.HeadFrame());
}

// Shapes one foreleg and one hindleg and mirrors them together. `paw` is shared and edited between
// the two LegShape calls, so the foreleg must be built before its claws are halved for the hind
// foot.
Shape Legs(Detail detail) {
  // Cuts go from the shoulder to the ground, each starting with its height. The sixth number is a
  // place in the bone list: 4.7 lies between Wrist at 4 and ForePaw at 5, nearer the paw. Adding a
  // bone to the list shifts the places after it.
  const Hide fore({Spine2, Blade, Arm, Forearm, Wrist, ForePaw},
                  std::vector<LegCut>{{1.19f, .38f, .22f, .13f, .04f, .3f, 3.1f},
                                      {1.02f, .5f, .15f, .2f, .11f, .8f, 2.6f},
                                      {.8f, .59f, .12f, .25f, .14f, 1.5f, 2.1f},
                                      {.56f, .51f, .17f, .25f, .13f, 2.5f, 1.6f},
                                      {.38f, .485f, .225f, .243f, .112f, 3, 1.1f},
                                      {.19f, .475f, .28f, .235f, .09f, 3.5f, .7f},
                                      {.1f, .51f, .29f, .235f, .097f, 4.7f, .5f},
                                      {0, .56f, .3f, .235f, .112f, 5, .5f}});
  const Hide hind({Pelvis, Thigh, Shank, Hock, HindPaw},
                  std::vector<LegCut>{{1.08f, -.48f, -.66f, .13f, .05f, .1f, 2.5f},
                                      {.94f, -.33f, -.82f, .2f, .135f, .6f, 2.2f},
                                      {.72f, -.3f, -.84f, .235f, .15f, 1, 1.9f},
                                      {.49f, -.35f, -.75f, .243f, .132f, 1.5f, 1.5f},
                                      {.32f, -.46f, -.73f, .24f, .105f, 2, 1},
                                      {.18f, -.54f, -.74f, .235f, .086f, 2.6f, .7f},
                                      {.09f, -.48f, -.75f, .235f, .092f, 3.8f, .5f},
                                      {0, -.43f, -.74f, .235f, .104f, 4, .5f}});
  PawStyle paw{.toes = 5, .radius = .028f, .claw = .07f, .clawColour = Hex(0xd9c9a4)};
  Shape legs = LegShape(fore, -.4f, paw, detail);
  paw.claw = .035f;
  // The pad shows when it rears.
  if (detail.near)
    legs +=
        Ellipsoid({.075f, .008f, .085f}, 6, Hex(0x7a6257)).At({.235f, .002f, .44f}).Bound(ForePaw);
  legs += LegShape(hind, -.4f, paw, detail);
  if (detail.near) {
    legs += fore.Fur({{1.6f, 4.4f}, {60, 200}, 4, 3, {0, -.12f, -.04f}, .12f, .12f, .15f});
    legs += hind.Fur({{1.6f, 4}, {70, 200}, 3, 3, {0, -.12f, -.03f}, .13f, .1f, .15f});
  }
  return kAnatomy.Bones().BothSides(legs);
}

Shape Model(Detail detail) {
  // Cuts run from rump to neck. The number after the half width is a place in the bone list, so
  // 2.6 lies between Spine1 at 2 and Spine2 at 3. The upper points peak at 1.33, over the
  // shoulder, to make the hump.
  const Hide trunk(
      {Pelvis, Spine, Spine1, Spine2, Neck, Neck1, Head},
      std::vector<Section>{{{-.87f, .93f}, {-.87f, .72f}, .1f, 0, {2, 1.8f, 1}},
                           {{-.77f, 1.07f}, {-.79f, .57f}, .24f, 0, {2.4f, 2, 1}},
                           {{-.57f, 1.16f}, {-.57f, .49f}, .32f, 0, {2.6f, 2, 1.3f}},
                           {{-.33f, 1.17f}, {-.33f, .45f}, .35f, .6f, {2.6f, 1.9f, 1.5f}},
                           {{-.08f, 1.17f}, {-.08f, .43f}, .36f, 2, {2.8f, 1.9f, 1.7f}, -.08f},
                           {{.12f, 1.25f}, {.12f, .46f}, .335f, 2.6f, {3.4f, 2.2f, 2}, -.1f},
                           {{.3f, 1.33f}, {.33f, .5f}, .315f, 3, {3.9f, 2.4f, 2.8f}, -.16f},
                           {{.47f, 1.26f}, {.56f, .57f}, .285f, 3.4f, {3.6f, 2.3f, 3.3f}, -.1f},
                           {{.63f, 1.17f}, {.7f, .66f}, .24f, 4.2f, {3, 2.1f, 1.8f}},
                           {{.78f, 1.14f}, {.8f, .73f}, .205f, 5.1f, {2.7f, 2, 1}},
                           {{.9f, 1.11f}, {.88f, .8f}, .16f, 5.9f, {2.7f, 2, 1}}});
  // Runs forward from the tip, as the trunk does from the rump. The last cut, at -.81, lies within
  // the trunk, which begins at -.87, so the two overlap and need no seam.
  const Hide tail({Tail1, Tail}, std::vector<TailCut>{{{-.94f, .8f}, .01f, 0, Vec3(1.4f)},
                                                      {{-.9f, .88f}, .06f, .5f, Vec3(2)},
                                                      {{-.81f, .95f}, .06f, 1, Vec3(2.2f)}});
  Shape shape = trunk.Mesh(detail(16, 8), detail(1.5f, 1.f));
  shape += tail.Mesh(detail(6, 4));
  if (detail.near) {
    // Each coat is placed by a range of cuts and a range of angles, with zero at the spine: neck,
    // hump, back and flanks, then belly. The trunk isn't mirrored, so a range has to be
    // symmetrical itself, as 105 to 255 is about the belly.
    shape += trunk.Fur({{7.2f, 9.4f}, {0, 360}, 3, 13, {0, -.09f, -.12f}, .14f, .22f, .15f});
    shape += trunk.Fur({{4.8f, 7}, {-48, 48}, 4, 4, {0, -.03f, -.13f}, .16f, .07f});
    shape += trunk.Fur({{.8f, 4.8f}, {-100, 100}, 5, 8, {0, -.07f, -.12f}, .15f, .06f, .22f});
    shape += trunk.Fur({{2.6f, 5.4f}, {105, 255}, 4, 6, {0, -.14f, -.06f}, .14f, .35f, .1f});
  }
  shape += Legs(detail);
  return Coloured(shape += HeadShape(detail), kFur);
}

// Up on its hind legs by so many degrees, with its forepaws hanging.
Stance Reared(const Skeleton& s, float degrees, const Pose& more = {}) {
  const Vec3 hip = s[Thigh].pivot, arm = s[Body].pivot - hip;
  // Turning the body about its own pivot would swing the hips off the hind legs. Rotating the
  // offset from hip to pivot, and using the change as a shift, holds the hip still. The last term
  // then settles the bear: at 80 degrees, .12 down and .096 back.
  const Vec3 rise =
      AngleAxis(-degrees, kX) * arm - arm + Vec3(0, -.04f - degrees * .001f, degrees * -.0012f);
  // Neck and head give back .42 and .3 of the rise. At 80 degrees they bend down by 33.6 and 24,
  // which leaves the face about 22 degrees up, apart from the arch. `more` is added on top of
  // this.
  return Stance{Trunk(rise, kX * -degrees) + Arch(degrees * .04f) +
                Look(s, kX * degrees * .42f, kX * degrees * .3f) + more}
      .WithBoth(Fore, Carried({-.03f, .3f, degrees * -.0028f}, 65, 115));
}

// Stands up to test the wind, and drops heavily back.
Clip StandAndScent(const Skeleton& s) {
  const Stance gathered{Trunk({0, -.08f, -.1f}, Pitch(-2)) + Look(s, Pitch(12))};
  // Times are fractions of the 140 frames: it is upright by frame 42 and drops after frame 102.
  // The empty stances at both ends bring it from rest and back to rest.
  return Acted(s, "idle02", 140,
               {{0, {}},
                {.1f, gathered},
                {.3f, Reared(s, 77)},
                {.45f, Reared(s, 80, Look(s, {-6, 0, -18}, {-12, 16, 0}))},
                {.64f, Reared(s, 78, Look(s, {-6, 0, 18}, {-16, -16, 0}))},
                {.73f, Reared(s, 72)},
                {.85f, {Trunk({0, -.05f, .03f}, Pitch(2)) + Look(s, Pitch(-6))}, Ease::In},
                {.9f, {Trunk({0, -.1f, .04f}, Pitch(6)) + Look(s, Pitch(12))}, Ease::Out},
                {1, {}}});
}

// Rears, roars, and brings its right paw round and down at frame 19.
Clip Swipe(const Skeleton& s) {
  // Half the turn goes to each bone, so that the spine doesn't kink at one joint. The sign flips
  // between wound and striking as the shoulders follow the paw across.
  auto twist = [](float degrees) {
    return Angles({{Spine1, kZ * degrees * .5f}, {Spine2, kZ * degrees * .5f}});
  };
  const Pose fierce = EarsBack(40);
  const Stance gathered{fierce + Trunk({0, -.1f, -.1f}) + Look(s, Pitch(10), Pitch(-14)) +
                        Gape(12)};
  const Stance wound =
      Reared(s, 66, fierce + twist(26) + Gape(42) + Look(s, kZ * -18.f, Pitch(-14)))
          .With(Fore, Carried({.5f, .72f, .5f}, 25, -10));
  const Stance striking =
      Reared(s, 36,
             fierce + Trunk(kZ * .2f) + twist(-16) + Gape(36) + Look(s, kZ * 10.f, Pitch(-16)))
          .With(Fore, Carried({-.1f, .36f, .66f}, 10, -30));
  const Stance through =
      Reared(s, 18,
             fierce + Trunk(kZ * .24f) + twist(-26) + Gape(24) + Look(s, kZ * 14.f, Pitch(-10)))
          .With(Fore, Carried({-.36f, .24f, .36f}, 40, 30))
          .With(Fore + 1, Carried({0, .16f, .05f}, 25, 25));
  const Stance landed =
      Stance{fierce + Trunk({0, -.13f, .14f}, Pitch(6)) + Look(s, Pitch(8), Pitch(-16)) + Gape(20)}
          .With(Fore, {kZ * .26f});
  // .475 of 40 frames is frame 19, so changing the length or that fraction moves the blow. The
  // wind-up peaks at 14.4, which leaves under five frames for the strike.
  return Acted(s, "attack", 40,
               {{0, {}},
                {.12f, gathered},
                {.36f, wound},
                {.475f, striking, Ease::In},
                {.56f, through, Ease::Linear},
                {.7f, landed, Ease::Out},
                {1, {}}});
}

Clips Motions(const Skeleton& s) {
  constexpr float kToe = .21f;
  const Pace amble{.frames = 34,
                   .speed = 1,
                   .lands = {.17f, .67f, 0, .5f},
                   .duty = .65f,
                   .lift = .09f,
                   .fold = 48,
                   .toe = kToe,
                   .narrow = .2f,
                   .reach = {0, .02f},
                   .carriage = Trunk(kY * -.04f) + Look(s, Pitch(13), Pitch(-6)),
                   .bob = .014f,
                   .sway = 6,
                   .flex = 4,
                   .nod = 3,
                   .tail = 6};
  // The feet of a pair land only .13 or .14 of a cycle apart. The last one down lifts at .56 + .36
  // = .92, so the bear is airborne for the remaining .08, about a frame and a half of 19.
  const Pace charge{
      .frames = 19,
      .speed = 3.25f,
      .lands = {.56f, .42f, 0, .13f},
      .duty = .36f,
      .lift = .2f,
      .fold = 62,
      .toe = kToe,
      .fling = .08f,
      .narrow = .1f,
      .reach = {.02f, .04f},
      .carriage = Trunk(kY * -.07f) + Look(s, Pitch(6), Pitch(-12)) + Gape(14) + EarsBack(30),
      .bob = .035f,
      .sway = 5,
      .rock = 7,
      .flex = 10,
      .nod = 6,
      .tail = 8};
  const Fall fall{.frames = 58, .flank = .38f, .neck = {8, -16, 0}, .head = {-6, -4, 0}};
  return {Idle(s, 4), StandAndScent(s), Walk(s, amble), Gallop(s, charge),
          Swipe(s),   Flinch(s, 34),    Death(s, fall)};
}

}  // namespace

// One skeleton serves both the clips and the model, so their joints agree. Model is handed over
// uncalled, since the Detail to draw comes from its caller.
Files Bear() {
  const Skeleton skeleton = kAnatomy.Bones();
  Files files = CharacterBaseBundle(skeleton, Motions(skeleton));
  files.merge(ElementBundles(skeleton, {{"bear_bear_01", Model}}));
  return files;
}

}  // namespace dw::baker::animals
