// A timber wolf: deep narrow chest, long legs, a heavy ruff and a low brush.
#include "baker/cast/animals/features.h"
#include "baker/cast/animals/kinds.h"
#include "baker/cast/animals/moves.h"

namespace dw::baker::animals {
namespace {

// The tones of each coat run from dark to light. The order here fixes the file numbers that Wolf()
// gives out, grey 01, dusk 02 and black 03, so a coat put in the middle renumbers those after it.
constexpr FurRamp kCoats[] = {
    {Hex(0x27282e), Hex(0x474a53), Hex(0x727379), Hex(0x9d9283), Hex(0xdcd8d0)},   // grey
    {Hex(0x2e211c), Hex(0x5a3b29), Hex(0x8a5d3a), Hex(0xb88a55), Hex(0xe3cda4)},   // dusk
    {Hex(0x141419), Hex(0x212229), Hex(0x32333d), Hex(0x4b4c58), Hex(0x9597a3)}};  // black

// Joints are (z, y) pairs seen from the side, with z growing toward the nose and y measured up
// from the ground. The hides below are cut to fit these joints, so moving one here means moving
// the cuts around it too.
const Anatomy kAnatomy{
    .character = "wolf",
    .prefix = "Bip01",
    .pelvis = {-.2f, .69f},
    .spine = {-.1f, .68f},
    .spine1 = {.13f, .66f},
    .neck = {.33f, .7f},
    .head = {.6f, .87f},
    .headPitch = 9,
    .headScale = 1.06f,
    .jaw = {.06f, -.055f},
    .ear = {.06f, .06f, .01f},
    .tail = {{{-.5f, .72f}, {-.64f, .61f}, {-.73f, .45f}}},
    .foreTrack = .092f,
    .hindTrack = .095f,
    .fore = {{{.25f, .76f}, {.35f, .6f}, {.255f, .44f}, {.275f, .16f}, {.29f, .04f}}},
    .hind = {{{-.39f, .66f}, {-.31f, .43f}, {-.485f, .22f}, {-.47f, .04f}}}};

// Everything here is measured from the head joint. Whatever lies on the midline goes straight into
// `head`; whatever comes in pairs is built once in `half` and mirrored at the end.
Shape HeadShape(Detail detail) {
  const Hide skull(Head, {{-.07f, .03f, -.06f, .05f, {1, 2, 3}},
                          {-.02f, .078f, -.105f, .1f, {1, 2.2f, 4}},
                          {.04f, .092f, -.108f, .113f, {1, 2.8f, 4}, -.1f},
                          {.1f, .084f, -.085f, .097f, {1.2f, 3.6f, 4}, -.05f},
                          {.145f, .06f, -.056f, .069f, {1.3f, 3.5f, 4}},
                          {.176f, .036f, -.05f, .055f, {1.6f, 3.7f, 4}, -.12f, 2.8f},
                          {.228f, .026f, -.05f, .048f, {2, 3.9f, 4}, -.12f, 2.8f},
                          {.272f, .019f, -.046f, .04f, {2, 4, 4}, -.12f, 2.8f},
                          {.29f, .006f, -.036f, .024f, {2, 4, 4}}});
  // It stops at .277 where the skull goes on to .29, so the muzzle overhangs the chin.
  const Hide jaw(Jaw, {{.04f, -.05f, -.1f, .06f, Vec3(4)},
                       {.14f, -.044f, -.092f, .048f, Vec3(4), .15f, 3},
                       {.21f, -.044f, -.082f, .038f, Vec3(4), .15f, 3},
                       {.262f, -.043f, -.074f, .03f, Vec3(4), .15f, 3},
                       {.277f, -.044f, -.06f, .018f, Vec3(4)}});
  // The first number counts along the skull's cuts and the second is an angle round it, so adding
  // or removing a cut moves the eye, and the cheek fur below as well.
  Shape half = Eye(skull.At(3.75f, 52), {{.022f, .0125f}, Hex(0xf0b52e), 16}, detail);
  half += EarShape({.root = {.058f, .045f, .015f},
                    .tip = {.095f, .172f, .02f},
                    .facing = {.7f, 0, 1},
                    .width = .105f,
                    .roundness = .1f,
                    .tones = {1.8f, 3.4f, .2f},
                    .lining = Hex(0x5a4846)},
                   detail);
  if (detail.near)
    half += skull.Fur({{1.2f, 2.6f}, {65, 160}, 2, 4, {.03f, -.03f, -.085f}, .06f, .45f});

  Shape head =
      Marked(Jaws(skull, jaw, 4, .026f, detail), {.045f, .035f, .15f}, {.03f, .02f, .04f}, .5f);
  // The nose is centred on x = 0 and so stays out of `half`, which would give the wolf two of
  // them.
  head += Nose({0, .003f, .286f}, {.025f, .022f, .019f}, kNoseBlack, detail);
  // Mirroring comes before the move, while the middle of the head is still at x = 0 in its own
  // frame.
  return (head += kAnatomy.Bones().BothSides(half)).Transformed(kAnatomy.HeadFrame());
}

// Unlike the head, the legs are cut in the coordinates of the whole animal, so they need mirroring
// but no frame.
Shape Legs(Detail detail) {
  // Each cut gives a height, then the front and back edges. At .155 the edges .306 and .24
  // straddle the wrist joint at z .275. The fourth number settles at .092, the same as foreTrack,
  // which keeps the lower leg centred on its bones; change the two together.
  const Hide fore({Spine1, Blade, Arm, Forearm, Wrist, ForePaw},
                  std::vector<LegCut>{{.8f, .29f, .2f, .06f, .02f, .5f, .7f},
                                      {.71f, .37f, .16f, .1f, .055f, 1, 1.5f},
                                      {.59f, .4f, .18f, .108f, .062f, 1.5f, 2},
                                      {.46f, .335f, .195f, .102f, .052f, 2.5f, 2.4f},
                                      {.36f, .312f, .222f, .095f, .038f, 3, 2.9f},
                                      {.21f, .3f, .248f, .092f, .026f, 3, 3.2f},
                                      {.155f, .306f, .24f, .092f, .03f, 3.5f, 3.3f},
                                      {.11f, .305f, .256f, .092f, .025f, 4, 3.5f},
                                      {.05f, .33f, .258f, .092f, .033f, 4.7f, 3.7f},
                                      {0, .35f, .262f, .092f, .042f, 5, 3.7f}});
  // The back edge reaches its furthest, -.522, at height .2, just behind the joint at (-.485,
  // .22), and that makes the point of the hock. Here .095 has to match hindTrack.
  const Hide hind({Pelvis, Thigh, Shank, Hock, HindPaw},
                  std::vector<LegCut>{{.775f, -.33f, -.44f, .05f, .025f, .2f, .6f},
                                      {.69f, -.26f, -.515f, .088f, .06f, .7f, 1.4f},
                                      {.56f, -.245f, -.51f, .1f, .066f, 1, 2},
                                      {.43f, -.27f, -.455f, .1f, .052f, 1.5f, 2.4f},
                                      {.33f, -.35f, -.468f, .097f, .036f, 2, 2.9f},
                                      {.25f, -.432f, -.518f, .095f, .025f, 2.2f, 3.1f},
                                      {.2f, -.455f, -.522f, .095f, .028f, 2.8f, 3.3f},
                                      {.12f, -.453f, -.503f, .095f, .023f, 3, 3.5f},
                                      {.05f, -.432f, -.5f, .095f, .031f, 3.7f, 3.7f},
                                      {0, -.412f, -.496f, .095f, .039f, 4, 3.7f}});
  const PawStyle paw{.radius = .014f, .claw = .012f};
  Shape legs = LegShape(fore, .9f, paw, detail);
  legs += LegShape(hind, .9f, paw, detail);
  // Tufts are left out of the distant model, where the hide alone has to carry the outline.
  if (detail.near) {
    legs += fore.Fur({{2.4f, 3.8f}, {150, 190}, 3, 1, {0, -.06f, -.03f}, .04f, .4f});
    legs += hind.Fur({{1.4f, 3.2f}, {140, 190}, 3, 2, {0, -.08f, -.02f}, .05f, .3f, .5f});
  }
  return kAnatomy.Bones().BothSides(legs);
}

Shape Model(Detail detail) {
  // Each cut has a top and a bottom point; from the shoulder on the bottom runs ahead of the top,
  // so the rings lean with the neck. The number after the half width is a place in the list of
  // bones: 2.85 is mostly Neck with a little Spine1.
  const Hide trunk(
      {Pelvis, Spine, Spine1, Neck, Head},
      std::vector<Section>{{{-.525f, .72f}, {-.525f, .62f}, .04f, 0, {1, 2, 4}},
                           {{-.47f, .772f}, {-.49f, .55f}, .095f, 0, {.5f, 2, 4}},
                           {{-.36f, .8f}, {-.36f, .52f}, .122f, 0, {0, 1.5f, 4}},
                           {{-.22f, .8f}, {-.22f, .545f}, .112f, .4f, {0, 1.3f, 3.8f}},
                           {{-.07f, .8f}, {-.07f, .485f}, .135f, 1, {0, 1.2f, 3.8f}, .1f},
                           {{.08f, .815f}, {.08f, .425f}, .152f, 1.7f, {0, 1.5f, 3.7f}, .1f},
                           {{.2f, .85f}, {.25f, .415f}, .15f, 2, {.1f, 2, 3.7f}, .1f},
                           {{.29f, .885f}, {.41f, .48f}, .152f, 2.3f, {.3f, 2.3f, 4}, .1f},
                           {{.39f, .91f}, {.51f, .58f}, .148f, 2.85f, {.5f, 2.2f, 4}},
                           {{.49f, .935f}, {.58f, .68f}, .127f, 3.2f, {.8f, 2.2f, 4}},
                           {{.59f, .945f}, {.63f, .77f}, .09f, 3.9f, {1, 2.4f, 4}}});
  // Bones and cuts both run from the tip to the root. The halves fall at the joints: .5, between
  // Tail2 and Tail1, is at (-.73, .45), exactly where that joint is in kAnatomy. The last cut lies
  // inside the rump, which hides the open end.
  const Hide tail({Tail2, Tail1, Tail, Pelvis},
                  std::vector<TailCut>{{{-.775f, .26f}, .006f, 0, Vec3(0)},
                                       {{-.765f, .34f}, .044f, 0, {0, .3f, .6f}},
                                       {{-.73f, .45f}, .063f, .5f, {.6f, 1.8f, 3}},
                                       {{-.65f, .6f}, .056f, 1.5f, {.4f, 1.8f, 3.3f}},
                                       {{-.56f, .695f}, .04f, 2, {.3f, 1.7f, 3}},
                                       {{-.47f, .725f}, .036f, 2.8f, {.4f, 1.5f, 3}}});
  Shape shape = trunk.Mesh(detail(14, 8), detail(1.5f, 1.f));
  shape += tail.Mesh(detail(8, 4));
  if (detail.near) {
    // The first pair counts cuts along the trunk and the second is in degrees, so 7 to 9.8 all the
    // way round is the ruff. A new cut in the trunk shifts all four of these ranges.
    shape += trunk.Fur({{7, 9.8f}, {0, 360}, 4, 13, {0, -.05f, -.1f}, .085f, .26f});
    shape += trunk.Fur({{5.2f, 7}, {-45, 45}, 3, 3, {0, 0, -.1f}, .07f, .2f, .4f});
    shape += trunk.Fur({{3.8f, 6}, {135, 225}, 4, 3, {0, -.04f, -.08f}, .06f, .35f});
    shape += trunk.Fur({{1.2f, 5.2f}, {-75, 75}, 5, 6, {0, -.025f, -.09f}, .075f, .06f, .3f});
    shape += tail.Fur({{1.2f, 4}, {0, 360}, 4, 5, {0, -.08f, -.045f}, .055f, .2f});
  }
  shape += Legs(detail);
  return shape += HeadShape(detail);
}

// Sniffs the air, looks aside, then throws back its head and howls. Negative pitch raises the
// nose, so the -30 given to both neck and head points the muzzle upward. The game knows the clip
// as idle02.
Clip Howl(const Skeleton& s) {
  const Stance scenting{Trunk({0, -.04f, 0}, Pitch(5)) + Look(s, {48, 8, 0}, {2, 0, 0}) +
                        TailUp(14)};
  const Stance howling{Trunk({0, -.05f, -.05f}, Pitch(-9)) + Look(s, Pitch(-30), Pitch(-30)) +
                       Gape(20) + EarsBack(35) + TailUp(8)};
  // Times are fractions of the 140 frames, so the howl is reached at about frame 60. Poses add up:
  // the key at .78 takes 8 from the gape of 20 and lets the head sink a little before the return
  // to rest.
  return Acted(s, "idle02", 140,
               {{0, {}},
                {.13f, scenting},
                {.26f, {scenting.body + Look(s, Yaw(-16))}},
                {.43f, howling},
                {.78f, {howling.body + Look(s, Pitch(-4), Pitch(-7)) + Gape(-8)}},
                {1, {}}},
               [](float t) {
                 // Each tremor is confined by its Pulse to one part of the clip: the head quivers
                 // while the wolf is scenting, the jaw while it howls.
                 return Angles({{Head, kX * 2.5f * Wave(t, 22) * Pulse(t, .1f, .2f, .3f)}}) +
                        Gape(2 * Wave(t, 14) * Pulse(t, .42f, .6f, .8f));
               });
}

// Springs, bites at frame 13, worries at what it has caught and backs off.
Clip Bite(const Skeleton& s) {
  // Shared by the stances of the attack, so that ears and tail hold steady through it; `backing`
  // keeps .6 of it, and the last key none.
  const Pose fierce = EarsBack(50) + TailUp(38);
  const Stance coiled{fierce + Trunk({0, -.15f, -.1f}, Pitch(4)) + Arch(7) +
                      Look(s, Pitch(16), Pitch(-24)) + Gape(14)};
  const Stance leaping = Stance{fierce + Trunk({0, .04f, .2f}, Pitch(-19)) + Arch(-5) +
                                Look(s, Pitch(22), Pitch(-18)) + Gape(46)}
                             .WithBoth(Fore, Carried({.01f, .26f, .24f}, 55, 30))
                             .WithBoth(Hind, {{0, .02f, .01f}, 0, 30});
  // How far beyond their resting places the paws come down. The trunk in `landed` is .33 forward,
  // midway between .4 and .26, so the body stays centred over its feet.
  const Foothold ahead{kZ * .4f}, behind{kZ * .26f};
  const Stance biting =
      Stance{fierce + Trunk({0, .07f, .37f}, Pitch(-14)) + Look(s, Pitch(26), {-8, 0, 16})}
          .WithBoth(Fore, Carried({.02f, .2f, .3f}, 20, 0))
          .WithBoth(Hind, {{0, .06f, .17f}, 0, 40});
  const Stance landed{
      fierce + Trunk({0, -.1f, .33f}, Pitch(4)) + Look(s, Pitch(12), Pitch(-12)) + Gape(4),
      {ahead, ahead, behind, behind}};
  // The feet are those of `landed`, so the paws stay planted while the trunk is hauled back from
  // .33 to .21.
  const Stance tugging{fierce + Trunk({0, -.11f, .21f}, Pitch(5)) + Arch(6) +
                           Look(s, Pitch(16), Pitch(-18)) + Gape(4),
                       landed.feet};
  // One forefoot and the hind foot diagonal to it are home already; the other two follow by the
  // last key, so the wolf steps back rather than slides.
  const Stance backing{
      fierce * .6f + Trunk({0, -.07f, .12f}) + Look(s, Pitch(12), Pitch(-12)) + Gape(16),
      {Foothold{}, ahead, behind, Foothold{}}};
  // The bite falls at .26 of 50 frames, which is frame 13; a change to either number moves it.
  // Ease::In and Ease::Linear keep the lunge from slowing down before the teeth meet.
  return Acted(s, "attack", 50,
               {{0, {}},
                {.11f, coiled},
                {.2f, leaping, Ease::In},
                {.26f, biting, Ease::Linear},
                {.37f, landed},
                {.6f, tugging},
                {.78f, backing},
                {.97f, {}}},
               [=](float t) {
                 // The shaking begins as the wolf lands and dies away early in the retreat. The
                 // lambda copies what it captures, the skeleton included, so it does not lean on
                 // this function's locals.
                 const float shake = Wave(t, 8) * Pulse(t, .3f, .44f, .66f);
                 return Look(s, Yaw(13) * shake, Vec3(0, 14, -20) * shake);
               });
}

Clips Motions(const Skeleton& s) {
  constexpr float kToe = .075f;
  // With each foot down for .6 of the cycle, these footfalls leave two or three feet on the ground
  // at every moment. The hind foot of a side lands about a quarter of a cycle before the forefoot.
  const Pace walk{.frames = 22,
                  .speed = 1.2f,
                  .lands = kWalk,
                  .duty = .6f,
                  .lift = .07f,
                  .fold = 60,
                  .toe = kToe,
                  .reach = {-.01f, .05f},
                  .carriage = Trunk(kY * -.025f) + Look(s, Pitch(17), Pitch(-13)) + TailUp(8),
                  .bob = .009f,
                  .sway = 2.5f,
                  .flex = 3,
                  .nod = 2,
                  .tail = 7};
  // The hind feet are down from 0 to .38 and the forefeet from .44 to .83, so the wolf is in the
  // air twice in each cycle, briefly when gathered and longer after the forefeet leave. Equal and
  // opposite pitches of 20 lower the neck but keep the head level.
  const Pace lope{.frames = 15,
                  .speed = 4.2f,
                  .lands = {.56f, .44f, 0, .11f},
                  .duty = .27f,
                  .lift = .17f,
                  .fold = 90,
                  .toe = kToe,
                  .fling = .17f,
                  .reach = {.02f, .07f},
                  .carriage = Trunk(kY * -.05f) + Look(s, Pitch(20), Pitch(-20)) + Gape(15) +
                              EarsBack(28) + TailUp(38, 5),
                  .bob = .025f,
                  .rock = 6,
                  .flex = 11,
                  .nod = 4,
                  .tail = 9};
  // The flank height follows from the trunk, whose widest cuts are .152 to a side; a stouter wolf
  // needs a larger number or it sinks into the ground.
  const Fall fall{.frames = 46,
                  .flank = .155f,
                  .neck = {12, -9, 0},
                  .head = {-8, -8, 0},
                  .tail = Angles({{Tail, {20, 12, -10}}})};
  return {Idle(s, 6, 11), Howl(s),       Walk(s, walk), Gallop(s, lope),
          Bite(s),        Flinch(s, 28), Death(s, fall)};
}

}  // namespace

// One mesh serves all the coats. It names the picture Wolf/wolf_wolf_01, which the first turn of
// the loop makes, since `number` is raised before it is used.
Files Wolf() {
  const Skeleton skeleton = kAnatomy.Bones();
  Files files = CharacterBaseBundle(skeleton, Motions(skeleton));
  files.merge(ElementBundles(skeleton, {{"wolf_wolf_01", Model, "Wolf/wolf_wolf_01"}}));
  int number = 0;
  for (const FurRamp& coat : kCoats)
    files.merge(
        CoatFiles(fmt::format("Wolf/wolf_wolf_{:02}", ++number), {coat.begin(), coat.end()}));
  return files;
}

}  // namespace dw::baker::animals
