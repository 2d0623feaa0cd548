// A white-tailed buck: fine legs, an upright neck, great ears and a rack of antlers.
#include "baker/cast/animals/features.h"
#include "baker/cast/animals/kinds.h"
#include "baker/cast/animals/moves.h"

namespace dw::baker::animals {
namespace {

constexpr FurRamp kFur{Hex(0x2c211b), Hex(0x62412a), Hex(0x8d6239), Hex(0xb08c62), Hex(0xf6efe0)};
constexpr Rgb kAntlerRoot = Hex(0x54402c), kAntlerTip = Hex(0xdccba4), kHoof = Hex(0x261f1c);

// No spine2 is given here, so the hides below pass from Spine1 straight to Blade or Neck.
const Anatomy kAnatomy{
    .character = "deer",
    .pelvis = {-.22f, .92f},
    .spine = {-.12f, .91f},
    .spine1 = {.02f, .91f},
    .neck = {.36f, .88f},
    .neck1 = Vec2(.54f, 1.14f),
    .head = {.66f, 1.42f},
    .headPitch = 18,
    .headScale = 1.13f,
    .jaw = {.08f, -.06f},
    .ear = {.055f, .04f, -.01f},
    .tail = {{{-.58f, 1}, {-.66f, .94f}, {-.69f, .85f}}},
    .foreTrack = .1f,
    .hindTrack = .11f,
    .fore = {{{.29f, 1}, {.42f, .81f}, {.3f, .63f}, {.325f, .36f}, {.325f, .085f}}},
    .hind = {{{-.43f, .9f}, {-.33f, .65f}, {-.56f, .43f}, {-.525f, .085f}}}};

// A beam that sweeps out, up and forward, with tines standing along it.
Shape Antler(Detail detail) {
  // The right-hand beam, from root to tip in the head's space. HeadShape puts it in `half`, which
  // supplies the left one.
  const std::vector<Vec3> beam{{.035f, .05f, .035f}, {.07f, .14f, -.02f}, {.16f, .23f, -.08f},
                               {.25f, .31f, -.06f},  {.28f, .38f, .03f},  {.24f, .44f, .13f},
                               {.17f, .49f, .19f}};
  // Each tine names the beam point it stands on and its reach from there. The third goes from
  // {.25, .31, -.06} to {.25, .56, -.16}. An index has to stay within the beam's seven points.
  const std::pair<int, Vec3> tines[] = {{1, {-.01f, .11f, .08f}},
                                        {2, {-.02f, .2f, -.1f}},
                                        {3, {0, .25f, -.1f}},
                                        {4, {-.02f, .2f, -.06f}},
                                        {5, {-.01f, .12f, -.04f}}};
  const int sides = detail(5, 3);
  Shape antler = Spike(beam, .026f, sides, kAntlerRoot, kAntlerTip);
  for (const auto& [joint, reach] : tines) {
    std::vector<Vec3> path{beam[joint], beam[joint] + reach};
    // A middle point pushed off the straight line gives a near tine its curve; a far one keeps two
    // points.
    if (detail.near)
      path.insert(path.begin() + 1, beam[joint] + reach * .5f + Vec3(.014f, 0, -.01f));
    // The root's colour follows the beam's own fade, so that a tine doesn't stand out where it
    // joins: the mix is .32 at joint 1 and .8 at joint 5.
    antler +=
        Spike(path, .019f, sides, mix(kAntlerRoot, kAntlerTip, .2f + joint * .12f), kAntlerTip);
  }
  return antler.Bound(Head);
}

Shape HeadShape(Detail detail) {
  const Hide skull(Head, {{-.06f, .02f, -.05f, .04f, {1.4f, 2, 3}},
                          {-.02f, .062f, -.09f, .07f, {1.3f, 2.2f, 4}},
                          {.04f, .076f, -.105f, .083f, {1, 2.4f, 4}, .12f},
                          {.1f, .068f, -.092f, .076f, {1, 2.8f, 4}, .12f},
                          {.155f, .044f, -.062f, .055f, {1.2f, 2.5f, 3.4f}},
                          {.205f, .03f, -.056f, .046f, {1, 2.4f, 3.2f}},
                          {.245f, .022f, -.056f, .042f, {1.4f, 4, 4}},
                          {.277f, .015f, -.054f, .038f, {1, 3.6f, 4}},
                          {.294f, 0, -.042f, .024f, Vec3(2)}});
  const Hide jaw(Jaw, {{.06f, -.055f, -.1f, .045f, Vec3(4)},
                       {.15f, -.05f, -.088f, .038f, Vec3(3.6f), .15f, 3},
                       {.22f, -.05f, -.077f, .029f, Vec3(4), .15f, 3},
                       {.27f, -.049f, -.072f, .025f, Vec3(4), .15f, 3},
                       {.284f, -.05f, -.062f, .014f, Vec3(4)}});
  // 3.1 is just past the fourth cut, about .106 forward. The vertex is kept because the eye and
  // the pale ring round it share this centre.
  const Vertex socket = skull.At(3.1f, 66);
  Shape half = Eye(socket, {{.024f, .017f}, Hex(0x2e1a10), 12, .1f, 0}, detail);
  half += EarShape({.root = {.05f, .03f, 0},
                    .tip = {.19f, .125f, -.1f},
                    .facing = {.6f, .1f, 1},
                    .width = .115f,
                    .roundness = .45f,
                    .waist = .4f,
                    .tones = {2, 3.8f, .7f},
                    .lining = Hex(0xc9a08e)},
                   detail);
  half += Antler(detail);
  // The ring is painted before `half` joins, or it would cover the eye at its centre.
  Shape head = Marked(Jaws(skull, jaw, 5, 0, detail), socket.position, {.04f, .036f, .05f}, 3.8f);
  head += Nose({0, -.008f, .287f}, {.03f, .027f, .018f}, kNoseBlack, detail);
  return (head += kAnatomy.Bones().BothSides(half)).Transformed(kAnatomy.HeadFrame());
}

// Two claws below the pastern of a leg.
Shape Hoof(Bone paw, Detail detail) {
  const Vec3 fetlock = kAnatomy.Bones()[paw].pivot;
  // The top cut, at .052, overlaps the lowest cut of the leg, at .045, and hides the join. The
  // place in the bone list is 0 in both cuts because the list holds a single bone.
  const Hide claw({paw}, std::vector<LegCut>{{.052f, .04f, -.008f, 0, .014f, 0, 0},
                                             {0, .074f, -.006f, 0, .016f, 0, 0}});
  // One claw is moved .0135 to the right and mirrored. Its half width at the ground is .016, so
  // the two meet in the middle. Both hang on the same paw bone, and Legs makes the opposite foot.
  // The cuts already measure height from the ground, so the joint's own height must not be added.
  return claw.Mesh(detail(6, 3))
      .Edited([](Vertex& v) { v.colour = kHoof; })
      .At(kX * .0135f)
      .Mirrored()
      .At(Flattened(fetlock));
}

Shape Legs(Detail detail) {
  // The half width shrinks to .022, swells to .028 at the wrist's height of .36 and falls to .018
  // below it. That swelling is the knee, so the cut has to move with the joint.
  const Hide fore({Spine1, Blade, Arm, Forearm, Wrist, ForePaw},
                  std::vector<LegCut>{{1.04f, .33f, .24f, .06f, .022f, .5f, 1.2f},
                                      {.94f, .42f, .19f, .108f, .058f, 1, 1.7f},
                                      {.8f, .465f, .2f, .12f, .066f, 1.5f, 2},
                                      {.65f, .385f, .23f, .112f, .052f, 2.5f, 2.1f},
                                      {.54f, .36f, .27f, .104f, .036f, 3, 2.2f},
                                      {.41f, .346f, .3f, .1f, .022f, 3, 2.3f},
                                      {.36f, .356f, .297f, .1f, .028f, 3.5f, 2.2f},
                                      {.3f, .343f, .305f, .1f, .018f, 4, 2.4f},
                                      {.13f, .342f, .306f, .1f, .017f, 4, 2.5f},
                                      {.085f, .352f, .298f, .1f, .024f, 4.5f, 2.3f},
                                      {.045f, .366f, .316f, .1f, .024f, 5, 3}});
  const Hide hind({Pelvis, Thigh, Shank, Hock, HindPaw},
                  std::vector<LegCut>{{1.04f, -.37f, -.49f, .055f, .028f, .2f, 1.2f},
                                      {.94f, -.28f, -.585f, .1f, .07f, .7f, 1.7f},
                                      {.8f, -.265f, -.595f, .115f, .078f, 1, 2},
                                      {.65f, -.295f, -.53f, .116f, .058f, 1.5f, 2.1f},
                                      {.55f, -.405f, -.54f, .113f, .036f, 2, 2.2f},
                                      {.46f, -.505f, -.598f, .11f, .024f, 2.2f, 2.3f},
                                      {.41f, -.528f, -.598f, .11f, .027f, 2.8f, 2},
                                      {.33f, -.528f, -.574f, .11f, .019f, 3, 2.4f},
                                      {.13f, -.511f, -.549f, .11f, .017f, 3, 2.5f},
                                      {.085f, -.498f, -.553f, .11f, .024f, 3.5f, 2.3f},
                                      {.045f, -.484f, -.534f, .11f, .024f, 4, 3}});
  // No toes, because Hoof supplies the feet.
  constexpr PawStyle kHoofed{.toes = 0};
  Shape legs = LegShape(fore, 1.4f, kHoofed, detail);
  legs += LegShape(hind, 1.6f, kHoofed, detail);
  legs += Hoof(ForePaw, detail);
  legs += Hoof(HindPaw, detail);
  return kAnatomy.Bones().BothSides(legs);
}

Shape Model(Detail detail) {
  constexpr Vec3 kTones(.9f, 2, 4);
  // From the shoulder on, the lower point lies ahead of the upper one, as .51 does of .34. This
  // tilts the cuts so that they stay roughly across a neck that climbs instead of slicing it
  // upright.
  const Hide trunk(
      {Pelvis, Spine, Spine1, Neck, Neck1, Head},
      std::vector<Section>{{{-.6f, .98f}, {-.6f, .85f}, .05f, 0, {2, 4, 4}},
                           {{-.54f, 1.04f}, {-.56f, .76f}, .115f, 0, kTones},
                           {{-.41f, 1.075f}, {-.41f, .72f}, .15f, 0, kTones},
                           {{-.24f, 1.06f}, {-.24f, .7f}, .15f, .4f, kTones},
                           {{-.06f, 1.045f}, {-.06f, .635f}, .182f, 1.3f, kTones},
                           {{.12f, 1.055f}, {.12f, .61f}, .178f, 2, kTones},
                           {{.26f, 1.095f}, {.34f, .625f}, .155f, 2, {.9f, 2, 3.4f}},
                           {{.34f, 1.125f}, {.51f, .76f}, .135f, 2.4f, {.9f, 1.9f, 2.2f}},
                           {{.42f, 1.19f}, {.6f, .97f}, .105f, 3.1f, {.9f, 1.9f, 2.2f}},
                           {{.48f, 1.3f}, {.675f, 1.15f}, .092f, 3.8f, {1, 2, 2.6f}},
                           {{.55f, 1.4f}, {.71f, 1.27f}, .078f, 4.3f, {1.1f, 2.3f, 4}},
                           {{.63f, 1.47f}, {.75f, 1.35f}, .06f, 4.9f, {1.2f, 2.3f, 4}}});
  // Pelvis closes the list so that the root blends into the rump: a place of 2.6 is shared between
  // Tail at 2 and Pelvis at 3. Without it the tail would tear away when raised.
  const Hide tail({Tail2, Tail1, Tail, Pelvis},
                  std::vector<TailCut>{{{-.7f, .7f}, .005f, 0, {.5f, 4, 4}},
                                       {{-.705f, .81f}, .058f, .5f, {.8f, 3.8f, 4}},
                                       {{-.665f, .93f}, .054f, 1.5f, {1, 3.4f, 4}},
                                       {{-.56f, 1}, .032f, 2.6f, {1, 2, 4}}});
  Shape shape = trunk.Mesh(detail(14, 6), detail(2.f, 1.f));
  shape += tail.Mesh(detail(8, 4));
  if (detail.near) shape += trunk.Fur({{7, 9.4f}, {140, 220}, 4, 3, {0, -.08f, -.01f}, .06f, .25f});
  shape += Legs(detail);
  // The pale patch spreads over rump, tail and the backs of the haunches, so it waits until the
  // legs have joined. The head comes later and is untouched.
  shape = Marked(shape, {.03f, .85f, -.61f}, {.13f, .2f, .09f}, 4);
  return Coloured(shape += HeadShape(detail), kFur);
}

// Crops the grass, then throws up its head to listen while it chews.
Clip Graze(const Skeleton& s) {
  const Foothold forward{kZ * .15f};
  // The neck goes down 108 degrees and the head turns back 70, so the muzzle points only 38
  // degrees lower than at rest, before the trunk's own tilt and arch.
  const Stance cropping =
      Stance{Trunk({0, -.03f, .01f}, Pitch(5)) + Arch(3) + Look(s, Pitch(108), Pitch(-70))}.With(
          Fore, forward);
  // Taking the feet from `cropping` keeps the forefeet where they are while the head comes up.
  // They step back only on the way to the last key.
  const Stance alert{Look(s, {-6, -10, 0}, {-8, -26, 0}) + TailUp(30), cropping.feet};
  return Acted(s, "idle02", 170,
               {{0, {}},
                {.17f, cropping},
                {.38f, {cropping.body + Look(s, Yaw(8)), cropping.feet}},
                {.62f, {cropping.body + Look(s, Yaw(-7)), cropping.feet}},
                {.73f, alert},
                {.88f, alert},
                {1, {}}},
               [](float t) {
                 // Two envelopes, each a rise minus a later rise. Both open between .14 and .2,
                 // but feeding closes by .64 and chewing not until 1. At .7 the head has stopped
                 // nodding while the jaw still works. Both are zero at the clip's ends, so nothing
                 // jumps there.
                 const float feeding = Ramp(t, .14f, .2f) - Ramp(t, .58f, .64f);
                 const float chewing = Ramp(t, .14f, .2f) - Ramp(t, .9f, 1);
                 // The constant 2.5 matches the size of the wave, so the gape swings between 0 and
                 // 5 degrees and doesn't push the jaw past shut. Twenty waves in 170 frames make a
                 // chew every 8.5 frames.
                 return Angles({{Head, Pitch(4) * Wave(t, 10) * feeding}}) +
                        Gape((2.5f + 2.5f * Wave(t, 20)) * chewing) +
                        TailWave({0, 22 * Pulse(t, .36f, .43f, .52f)}, t, 16);
               });
}

// Drops its antlers, drives them forward and tosses.
Clip Gore(const Skeleton& s) {
  const Pose levelled = Look(s, Pitch(52), Pitch(8)) + EarsBack(30) + TailUp(60);
  const Foothold ahead{kZ * .34f};
  // Drawing back .12 before driving .25 forward gives the thrust a run of .37.
  const Stance braced{levelled + Trunk({0, -.09f, -.12f}, Pitch(3))};
  const Stance driving = Stance{levelled + Trunk({0, -.1f, .25f}, Pitch(4))}.With(Fore, ahead);
  // Reuses the feet of `driving`, so the forefeet hold their ground while the head is flung up.
  const Stance tossing{
      Trunk({0, -.05f, .2f}, Pitch(-3)) + Look(s, {8, 8, 0}, {0, 0, -22}) + TailUp(80),
      driving.feet};
  // The thrust is at full reach at .4 of 40 frames, which is frame 16.
  return Acted(
      s, "attack", 40,
      {{0, {}}, {.24f, braced}, {.4f, driving, Ease::In}, {.58f, tossing, Ease::Out}, {1, {}}});
}

Clips Motions(const Skeleton& s) {
  constexpr float kToe = .07f;
  // The head's -13 nearly cancels the neck's 14, so the neck is carried lower while the face keeps
  // its angle.
  const Pace walk{.frames = 29,
                  .speed = 1.1f,
                  .lands = kWalk,
                  .duty = .62f,
                  .lift = .11f,
                  .fold = 62,
                  .toe = kToe,
                  .reach = {0, .05f},
                  .carriage = Trunk(kY * -.02f) + Look(s, Pitch(14), Pitch(-13)),
                  .bob = .01f,
                  .sway = 2,
                  .flex = 2,
                  .nod = 4,
                  .tail = 8};
  // The hind feet are down from 0 to .3 and the forefeet from .55 to .88. That leaves two flights
  // in each cycle, .25 and .12 long, or 5 and 2.4 frames of 20. A larger duty would shorten both.
  const Pace bound{.frames = 20,
                   .speed = 3.3f,
                   .lands = {.62f, .55f, 0, .04f},
                   .duty = .26f,
                   .lift = .36f,
                   .fold = 115,
                   .toe = kToe,
                   .fling = .24f,
                   .reach = {0, .04f},
                   .carriage = Trunk(kY * .04f) + Look(s, Pitch(12), Pitch(-18)) + EarsBack(25) +
                               TailUp(125, 14),
                   .bob = .12f,
                   .rock = 12,
                   .flex = 8,
                   .nod = 4,
                   .tail = 10};
  // The antlers keep its head from lying flat.
  const Fall fall{
      .frames = 52, .flank = .18f, .neck = {24, -8, 0}, .head = {-30, 10, -42}, .gape = 8};
  return {Idle(s, 7), Graze(s),      Walk(s, walk), Gallop(s, bound),
          Gore(s),    Flinch(s, 12), Death(s, fall)};
}

}  // namespace

// Clips and model share one skeleton, so a pose turns the same joints that the skin is bound to.
Files Deer() {
  const Skeleton skeleton = kAnatomy.Bones();
  Files files = CharacterBaseBundle(skeleton, Motions(skeleton));
  files.merge(ElementBundles(skeleton, {{"deer_deer_01", Model}}));
  return files;
}

}  // namespace dw::baker::animals
