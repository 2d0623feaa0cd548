// A red fox: slight, sharp-faced and big-eared, in black stockings, with a brush as long as itself.
#include "baker/cast/animals/features.h"
#include "baker/cast/animals/kinds.h"
#include "baker/cast/animals/moves.h"

namespace dw::baker::animals {
namespace {

// Runs from near black to near white. Tones elsewhere are places along it: 0 gives the dark
// stockings and ear tips, 4 the white of the tail's end.
constexpr FurRamp kFur{Hex(0x231a19), Hex(0x8f3a19), Hex(0xbd5a20), Hex(0xd68c4a), Hex(0xfaf4e8)};

// Pairs are {z, y}, so the pelvis is .13 behind the origin and .36 up. The jaw and ear are
// measured from the head instead. With no spine2 given, the chest is Spine1 and carries the neck
// and forelegs.
const Anatomy kAnatomy{
    .character = "fox",
    .pelvis = {-.13f, .36f},
    .spine = {-.07f, .355f},
    .spine1 = {.07f, .345f},
    .neck = {.2f, .36f},
    .neck1 = Vec2(.28f, .42f),
    .head = {.37f, .49f},
    .headPitch = 10,
    .jaw = {.01f, -.04f},
    .ear = {.042f, .04f, -.025f},
    .tail = {{{-.31f, .38f}, {-.45f, .32f}, {-.6f, .25f}}},
    .foreTrack = .052f,
    .hindTrack = .056f,
    .fore = {{{.15f, .4f}, {.21f, .31f}, {.15f, .22f}, {.165f, .085f}, {.175f, .022f}}},
    .hind = {{{-.245f, .345f}, {-.185f, .225f}, {-.305f, .125f}, {-.29f, .022f}}}};

Shape HeadShape(Detail detail) {
  // Sections run from the back of the head to the nose, in the head's own frame, each led by its
  // z. Calls below name them by index from 0, so adding or removing a row moves the eye, the lips
  // and the cheek fur.
  const Hide skull(Head, {{-.075f, .02f, -.04f, .035f, {1.5f, 2, 3}},
                          {-.045f, .052f, -.064f, .064f, {1.6f, 2.2f, 4}},
                          {-.005f, .062f, -.068f, .077f, {1.7f, 2.6f, 4}, -.15f},
                          {.035f, .054f, -.055f, .066f, {1.9f, 2.8f, 4}, -.12f},
                          {.065f, .034f, -.039f, .044f, {2, 3, 4}},
                          {.088f, .012f, -.035f, .028f, {1.8f, 3.4f, 4}},
                          {.122f, .001f, -.034f, .021f, {1.7f, 3.6f, 4}},
                          {.152f, -.006f, -.032f, .015f, {1.5f, 3.8f, 4}},
                          {.162f, -.011f, -.027f, .008f, {1.5f, 4, 4}}});
  // The top of the jaw, at -.032 for most of its length, just overlaps the muzzle's underside at
  // about -.034, so the mouth shows no gap when shut.
  const Hide jaw(Jaw, {{0, -.035f, -.064f, .036f, Vec3(4)},
                       {.06f, -.032f, -.058f, .028f, Vec3(4), .15f, 3},
                       {.11f, -.032f, -.048f, .017f, Vec3(4), .15f, 3},
                       {.143f, -.031f, -.042f, .011f, Vec3(4), .15f, 3},
                       {.151f, -.032f, -.037f, .006f, Vec3(4)}});
  // Section 3.7 falls between the rows at z .035 and .065, just behind the corner of the mouth at
  // section 4.
  Shape half = Eye(skull.At(3.7f, 52), {{.016f, .009f}, Hex(0xe8a62a), 22, .35f, .5f}, detail);
  half += EarShape({.root = {.038f, .028f, -.02f},
                    .tip = {.078f, .155f, -.02f},
                    .facing = {.7f, 0, 1},
                    .width = .078f,
                    .roundness = .1f,
                    .tones = {.8f, 2.6f, 0},
                    .lining = Hex(0xf0dcc8)},
                   detail);
  // A cheek ruff, from the side of the head at 88 degrees down toward the underside, which is at
  // 180.
  if (detail.near)
    half += skull.Fur({{1.5f, 3}, {88, 150}, 2, 3, {.035f, -.015f, -.05f}, .04f, .55f, .5f});
  Shape head = Jaws(skull, jaw, 4, .012f, detail);
  head += Nose({0, -.014f, .161f}, {.011f, .01f, .01f}, kNoseBlack, detail);
  // Only the eye, ear and ruff are mirrored, as the jaws and nose already span both sides. The
  // frame is the one that places the jaw and ear bones, so the mesh stays on their pivots.
  return (head += kAnatomy.Bones().BothSides(half)).Transformed(kAnatomy.HeadFrame());
}

Shape Legs(Detail detail) {
  // Cuts go from the shoulder down to the ground, each led by its height. The lower ones are
  // centred on x = .052, which has to match foreTrack, or the leg would stand beside its bones.
  const Hide fore({Spine1, Blade, Arm, Forearm, Wrist, ForePaw},
                  std::vector<LegCut>{{.42f, .175f, .12f, .035f, .012f, .5f, 1.4f},
                                      {.37f, .22f, .095f, .058f, .032f, 1, 1.8f},
                                      {.305f, .235f, .105f, .063f, .036f, 1.5f, 2},
                                      {.23f, .198f, .117f, .058f, .029f, 2.5f, 1.9f},
                                      {.175f, .184f, .136f, .054f, .02f, 3, .9f},
                                      {.11f, .179f, .149f, .052f, .014f, 3, .1f},
                                      {.082f, .183f, .147f, .052f, .016f, 3.6f, 0},
                                      {.03f, .195f, .157f, .052f, .017f, 4.7f, 0},
                                      {0, .208f, .159f, .052f, .022f, 5, 0}});
  // Here the lower cuts keep to hindTrack, .056. The backward step between heights .225 and .135
  // is the hock, whose pivot is at .125.
  const Hide hind({Pelvis, Thigh, Shank, Hock, HindPaw},
                  std::vector<LegCut>{{.415f, -.205f, -.275f, .03f, .014f, .2f, 1.3f},
                                      {.365f, -.16f, -.32f, .052f, .036f, .7f, 1.8f},
                                      {.295f, -.148f, -.315f, .06f, .04f, 1, 2},
                                      {.225f, -.162f, -.28f, .06f, .031f, 1.5f, 2},
                                      {.175f, -.215f, -.29f, .058f, .021f, 2, 1.4f},
                                      {.135f, -.274f, -.324f, .056f, .015f, 2.3f, .5f},
                                      {.105f, -.286f, -.323f, .056f, .015f, 2.9f, .1f},
                                      {.03f, -.27f, -.308f, .056f, .016f, 3.7f, 0},
                                      {0, -.257f, -.305f, .056f, .021f, 4, 0}});
  // The claw length is left at zero, so Toes skips the claws; the toes keep their default number
  // of 4.
  const PawStyle paw{.radius = .0075f};
  Shape legs = LegShape(fore, 0, paw, detail);
  legs += LegShape(hind, 0, paw, detail);
  return kAnatomy.Bones().BothSides(legs);
}

Shape Model(Detail detail) {
  constexpr Vec3 kTones(1.1f, 2.1f, 3.8f);
  // Each section joins a point on the back to one on the underside, and these lean apart along the
  // neck. The last pair, at z .33 and .385, lies either side of the head's pivot at .37, so the
  // skull hides the open end.
  const Hide trunk(
      {Pelvis, Spine, Spine1, Neck, Neck1, Head},
      std::vector<Section>{{{-.325f, .39f}, {-.325f, .33f}, .025f, 0, kTones},
                           {{-.29f, .418f}, {-.3f, .285f}, .058f, 0, kTones},
                           {{-.22f, .435f}, {-.22f, .268f}, .075f, 0, kTones},
                           {{-.13f, .435f}, {-.13f, .272f}, .072f, .4f, kTones},
                           {{-.04f, .43f}, {-.04f, .24f}, .083f, 1.1f, kTones},
                           {{.06f, .432f}, {.06f, .215f}, .09f, 1.8f, kTones},
                           {{.135f, .447f}, {.17f, .215f}, .087f, 2, {1.2f, 2.1f, 4}},
                           {{.19f, .465f}, {.265f, .265f}, .084f, 2.5f, {1.3f, 2.4f, 4}},
                           {{.25f, .495f}, {.33f, .335f}, .078f, 3.4f, {1.4f, 2.5f, 4}},
                           {{.33f, .535f}, {.385f, .42f}, .058f, 4.8f, {1.5f, 2.5f, 4}}});
  // Listed from the tip to the root, bones and cuts alike. The first three cuts are wholly tone 4,
  // and the change to red takes only the .025 between z -.69 and -.665. The root cut lies inside
  // the rump, which reaches back to -.325.
  const Hide tail({Tail2, Tail1, Tail, Pelvis},
                  std::vector<TailCut>{{{-.81f, .225f}, .004f, 0, Vec3(4)},
                                       {{-.75f, .22f}, .036f, 0, Vec3(4)},
                                       {{-.69f, .226f}, .056f, 0, Vec3(4)},
                                       {{-.665f, .232f}, .062f, .1f, {.8f, 1.5f, 2}},
                                       {{-.58f, .257f}, .072f, .6f, {1, 2, 2.8f}},
                                       {{-.46f, .315f}, .06f, 1.5f, {1, 2, 2.8f}},
                                       {{-.37f, .362f}, .036f, 2, {1, 2, 2.8f}},
                                       {{-.29f, .385f}, .025f, 2.8f, {1, 2, 2.8f}}});
  Shape shape = trunk.Mesh(detail(14, 8), detail(1.5f, 1.f));
  shape += tail.Mesh(detail(10, 5));
  if (detail.near) {
    // The ruff hangs evenly about the middle of the throat and chest, since 105 and 255 are each
    // 75 degrees from 180.
    shape += trunk.Fur({{6.6f, 8.8f}, {105, 255}, 3, 6, {0, -.05f, -.025f}, .045f, .3f});
    shape += tail.Fur({{1.6f, 5.4f}, {0, 360}, 4, 6, {0, -.02f, -.07f}, .05f, .16f});
  }
  shape += Legs(detail);
  // Colouring comes last, over the joined shape, because hides, ears and legs hold tones until the
  // ramp is applied.
  return Coloured(shape += HeadShape(detail), kFur);
}

// Cocks its head at a mouse in the grass, and comes down on it with both paws.
Clip Mouse(const Skeleton& s) {
  // Positive pitch lowers the nose, so the neck dips by 22 while the head rolls to one side by
  // `cock`.
  auto listening = [&](float cock) {
    return Stance{Trunk(kY * -.02f) + Look(s, Pitch(22), {8, 0, cock}) + EarsBack(-14) +
                  TailUp(14)};
  };
  // No foothold is given, so all four paws stay where they stand and the legs fold to take up the
  // .09 drop.
  const Stance crouched{Trunk({0, -.09f, -.05f}, Pitch(-8)) + Arch(10) +
                        Look(s, Pitch(18), Pitch(10)) + TailUp(26)};
  // The body rises .26, far more than the legs could stretch, so both pairs of feet are carried
  // with it.
  const Stance springing = Stance{Trunk({0, .26f, 0}, Pitch(-26)) + Arch(14) +
                                  Look(s, Pitch(34), Pitch(22)) + TailUp(20)}
                               .WithBoth(Fore, Carried({0, .12f, .02f}, 90, 70))
                               .WithBoth(Hind, Carried({0, 0, -.04f}, 0, 50));
  // Only the hind feet are still carried. The forepaws go back to their places on the ground and
  // so reach it ahead of the body.
  const Stance diving = Stance{Trunk({0, .09f, .03f}, Pitch(38)) + Arch(6) +
                               Look(s, Pitch(12), Pitch(4)) + TailUp(30, 10)}
                            .WithBoth(Hind, Carried({0, .05f, -.02f}, 0, 50));
  const Stance nosing{Trunk({0, -.06f, -.02f}, Pitch(13)) + Look(s, Pitch(48), Pitch(-6)) +
                      TailUp(22)};
  // Keys are fractions of the clip, and it starts and ends in the plain stance. The small drifts
  // from 20 to 22 degrees keep the held head alive; the flip between sides takes only .07.
  return Acted(s, "idle02", 125,
               {{0, {}},
                {.1f, listening(20)},
                {.2f, listening(22)},
                {.27f, listening(-20)},
                {.37f, listening(-22)},
                {.46f, crouched},
                {.53f, springing, Ease::Out},
                {.59f, diving, Ease::In},
                {.65f, nosing, Ease::Out},
                {.84f, {nosing.body + Look(s, Yaw(14))}},
                {1, {}}});
}

// Darts in, nips and is away again.
Clip Nip(const Skeleton& s) {
  const Pose fierce = EarsBack(55) + TailUp(30);
  const Stance coiled{fierce + Trunk({0, -.08f, -.06f}, Pitch(6)) + Arch(10) +
                      Look(s, Pitch(12), Pitch(-24)) + Gape(18)};
  // One forepaw steps .17 ahead while the other three feet stay planted. The neck goes down and
  // the head up, which keeps the open jaws pointing forward.
  const Stance darting =
      Stance{fierce + Trunk({0, -.03f, .08f}) + Look(s, Pitch(24), Pitch(-34)) + Gape(44)}.With(
          Fore, {kZ * .17f});
  // Leaving out Gape shuts the jaws, from 44 degrees to none in .06 of the clip. Sharing the feet
  // of the dart keeps the stepping paw still as the body moves on.
  const Stance nipping{fierce + Trunk({0, -.05f, .13f}) + Look(s, Pitch(32), {-28, 0, 18}),
                       darting.feet};
  return Acted(s, "attack", 30,
               {{0, {}},
                {.2f, coiled},
                {.34f, darting, Ease::In},
                {.4f, nipping, Ease::Out},
                {.68f, coiled},
                {1, {}}});
}

Clips Motions(const Skeleton& s) {
  constexpr float kToe = .04f;
  // Neck and head pitch by equal and opposite amounts, so the face stays level while the neck is
  // carried low.
  const Pace trot{.frames = 16,
                  .speed = .9f,
                  .lands = kTrot,
                  .duty = .5f,
                  .lift = .055f,
                  .fold = 80,
                  .toe = kToe,
                  .narrow = .45f,
                  .reach = {0, .03f},
                  .carriage = Trunk(kY * -.012f) + Look(s, Pitch(16), Pitch(-16)) + TailUp(12),
                  .bob = -.007f,
                  .sway = 1.5f,
                  .flex = 1.5f,
                  .nod = 1.5f,
                  .tail = 6};
  // Landing times follow the order of the feet, fore pair first. The hind feet land at 0 and .09
  // and the forefeet at .48 and .58; with a quarter of the cycle on the ground each, all four are
  // in the air from .34 to .48 and from .83 to the end.
  const Pace dash{
      .frames = 12,
      .speed = 3.2f,
      .lands = {.58f, .48f, 0, .09f},
      .duty = .25f,
      .lift = .11f,
      .fold = 90,
      .toe = kToe,
      .fling = .12f,
      .reach = {.015f, .04f},
      .carriage = Trunk(kY * -.025f) + Look(s, Pitch(22), Pitch(-26)) + EarsBack(40) + TailUp(20),
      .bob = .018f,
      .rock = 7,
      .flex = 17,
      .nod = 3,
      .tail = 8};
  const Fall fall{.frames = 38,
                  .flank = .096f,
                  .neck = {14, -2, 0},
                  .head = {-6, -4, -16},
                  .tail = Angles({{Tail, {-8, 4, 0}}, {Tail1, {-14, 0, 0}}})};
  return {Idle(s, 8), Mouse(s),      Walk(s, trot), Gallop(s, dash),
          Nip(s),     Flinch(s, 26), Death(s, fall)};
}

}  // namespace

Files Fox() {
  // The clips and the model's bundles must share one skeleton. HeadShape and Legs build theirs
  // from the same kAnatomy, so the bones agree.
  const Skeleton skeleton = kAnatomy.Bones();
  Files files = CharacterBaseBundle(skeleton, Motions(skeleton));
  files.merge(ElementBundles(skeleton, {{"fox_fox_01", Model}}));
  return files;
}

}  // namespace dw::baker::animals
