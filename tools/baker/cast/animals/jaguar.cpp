// A jaguar: long and low, with a broad round head, heavy paws and a coat of rosettes.
#include "baker/cast/animals/features.h"
#include "baker/cast/animals/kinds.h"
#include "baker/cast/animals/moves.h"

namespace dw::baker::animals {
namespace {

// Indexed by tone, darkest first. The trunk runs from 1 on the back to 4 on the belly, and 0
// serves the tail's tip.
constexpr FurRamp kFur{Hex(0x1d1512), Hex(0xae7228), Hex(0xcb9744), Hex(0xdfbf85), Hex(0xf8f0dc)};
constexpr std::string_view kPattern = "rosettes";
// Repeats of the pattern a metre: the rosettes shrink to spots on the legs and head.
constexpr float kTrunkPattern = 2.4f, kLegPattern = 3.3f, kHeadPattern = 7.5f;

const Anatomy kAnatomy{
    .character = "cheetah",
    .pelvis = {-.24f, .62f},
    .spine = {-.16f, .61f},
    .spine1 = {-.01f, .6f},
    .spine2 = Vec2(.2f, .6f),
    .neck = {.42f, .62f},
    .neck1 = Vec2(.54f, .67f),
    .head = {.65f, .735f},
    .headPitch = 6,
    .headScale = 1.1f,
    .jaw = {.06f, -.06f},
    .ear = {.08f, .06f, .02f},
    .tail = {{{-.61f, .66f}, {-.8f, .47f}, {-.99f, .29f}}},
    .foreTrack = .112f,
    .hindTrack = .112f,
    .fore = {{{.3f, .72f}, {.42f, .54f}, {.3f, .37f}, {.335f, .13f}, {.355f, .045f}}},
    .hind = {{{-.49f, .6f}, {-.38f, .38f}, {-.58f, .21f}, {-.545f, .045f}}}};

// Broken black rings round darker fur. They keep inside their cells, so the picture tiles, and its
// corner stays white for the parts that have no pattern.
Image Rosettes() {
  // Each cell is 64 pixels wide. The number of cells has to be even: every other row is shifted by
  // half a cell, and two shifted rows would otherwise meet where the picture repeats.
  constexpr int kSize = 256, kCells = 4;
  constexpr Rgb kRing(.13f, .1f, .09f), kHeart(.86f, .72f, .55f);
  Image image({kSize, kSize});
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Vec2 place = Vec2(x, y) * (1.f * kCells / kSize);
      const int row = place.y;
      place.x = Repeat(place.x + row % 2 * .5f, kCells);
      // Seeded by the cell, so that all its pixels draw the same numbers and agree on one rosette.
      // The draws must therefore keep their order and number for every pixel; the braces round the
      // next two fix which comes first.
      Dice random{row * kCells + static_cast<int>(place.x)};
      const Vec2 from = glm::fract(place) - .5f - Vec2{random(-.07f, .07f), random(-.07f, .07f)};
      const float radius = random(.21f, .29f), turn = random(0, kTau);
      // Rounded to 3, 4 or 5 because only a whole number of lobes lets the ring close where the
      // angle jumps from half a turn to minus half a turn.
      const float lobes = std::round(random(2.6f, 5.4f)), angle = std::atan2(from.y, from.x);
      // Runs from -.02 to .15. Where it falls to zero or below there is no ink, and that is what
      // breaks the ring.
      const float thickness = .065f + .06f * sin(angle * lobes + turn) + .025f * sin(angle + turn);
      // The larger of the ring and a spot in its middle. The spot's radius is drawn from -.04 to
      // .06, and a draw below zero leaves that rosette without one.
      const float ink = std::max(Ramp(thickness - abs(length(from) - radius), 0, .025f),
                                 Ramp(random(-.04f, .06f) - length(from), 0, .02f));
      const Rgb fur = mix(kHeart, Rgb(1), Ramp(length(from), radius - .03f, radius + .03f));
      image.At(x, y) = ToPixel({mix(fur, kRing, ink), 1});
    }
  }
  return image;
}

Shape HeadShape(Detail detail) {
  constexpr float kPlainMuzzle = .2f;  // no spots ahead of this
  // Drawn in the head's own frame, with the pivot at the origin. The eye, cheek fur and whiskers
  // are placed by counting these cuts, so adding or removing one moves them: 4.15 is just ahead of
  // the fifth cut, near z .164.
  const Hide skull(Head, {{-.06f, .04f, -.06f, .055f, {1, 2, 3}},
                          {-.01f, .08f, -.1f, .1f, {1.2f, 2, 4}},
                          {.05f, .094f, -.112f, .119f, {1.3f, 2.2f, 4}, -.08f},
                          {.11f, .086f, -.095f, .11f, {1.4f, 2.6f, 4}, -.05f},
                          {.16f, .062f, -.066f, .083f, {1.6f, 3.2f, 4}},
                          {.188f, .034f, -.063f, .063f, {1.6f, 3.6f, 4}, -.25f, 2.6f},
                          {.222f, .026f, -.066f, .062f, {1.5f, 4, 4}, -.3f, 2.6f},
                          {.244f, .015f, -.06f, .048f, {1.5f, 4, 4}, -.3f, 2.6f},
                          {.253f, -.002f, -.046f, .026f, Vec3(4)}});
  const Hide jaw(Jaw, {{.04f, -.055f, -.105f, .07f, Vec3(4)},
                       {.14f, -.056f, -.106f, .058f, Vec3(4), .15f, 3},
                       {.19f, -.058f, -.099f, .044f, Vec3(4), .15f, 3},
                       {.226f, -.058f, -.094f, .035f, Vec3(4), .15f, 3},
                       {.238f, -.06f, -.078f, .02f, Vec3(4)}});
  // Only the right side is built in `half`; the left comes from BothSides at the end. Parts on the
  // midline, such as the nose, must stay out of it or they would be doubled.
  Shape half = Eye(skull.At(4.15f, 46), {{.023f, .0135f}, Hex(0xd6c84a), 14, .4f}, detail);
  half += EarShape({.root = {.075f, .045f, .025f},
                    .tip = {.116f, .122f, .015f},
                    .facing = {.7f, 0, 1},
                    .width = .084f,
                    .roundness = .9f,
                    .tones = {.4f, 2.4f, 0},
                    .lining = Hex(0xe6cdb4)},
                   detail);
  if (detail.near) {
    // One row of three locks on the cheek, flowing out, down and back. They root at about 100, 118
    // and 136 degrees, and somewhere from 1.85 to 2.35 along.
    half += skull.Fur({{1.6f, 2.6f}, {95, 150}, 1, 3, {.02f, -.03f, -.05f}, .05f, .35f});
    for (float fan : {-1.f, 0.f, 1.f}) {
      // The whiskers spread: the highest, at 99 degrees, ends .008 above its root, and the lowest,
      // at 117, ends .032 below.
      const Vec3 root = skull.At(6.1f, 108 - fan * 9).position;
      half +=
          Spike({root, root + Vec3(.085f, fan * .02f - .012f, -.02f)}, .0022f, 3, kIvory, kIvory)
              .Bound(Head);
    }
  }
  // Joined before the loop below so that it clears the pattern from the skull and jaw together.
  // The other parts come after it and keep the coordinates they were given.
  Shape head = Jaws(skull.Patterned(kHeadPattern), jaw, 4, .032f, detail);
  for (size_t i = 0; i < head.corners.size(); i += 3) {
    const std::span face(&head.corners[i], 3);
    // Corners come in threes, one triangle at a time. A triangle with even one corner on the
    // muzzle is cleared whole: clearing single corners would stretch the pattern across it toward
    // the picture's corner.
    if (std::ranges::none_of(face, [](const Vertex& v) { return v.position.z > kPlainMuzzle; }))
      continue;
    for (Vertex& v : face) v.uv = Vec2(0);
  }
  head += Nose({0, 0, .245f}, {.023f, .018f, .014f}, Hex(0x6e3b36), detail);
  // The mirroring and joining come first, in the head's frame; then one transform scales, tips and
  // places all of it. Anything added after this would have to be given in the animal's own space.
  return (head += kAnatomy.Bones().BothSides(half)).Transformed(kAnatomy.HeadFrame());
}

Shape Legs(Detail detail) {
  // The chain starts in the trunk so that the leg's top moves with both: .6 is 40% Spine2 and 60%
  // Blade. Near the shoulder and elbow the bind is 1.5 and 2.5, an even share of the two bones
  // that meet there, which lets the skin bend smoothly. The last cut lies on the ground.
  const Hide fore({Spine2, Blade, Arm, Forearm, Wrist, ForePaw},
                  std::vector<LegCut>{{.755f, .35f, .25f, .05f, .025f, .6f, 1.1f},
                                      {.68f, .42f, .2f, .094f, .06f, 1, 1.5f},
                                      {.55f, .48f, .21f, .12f, .074f, 1.5f, 2},
                                      {.39f, .405f, .225f, .12f, .066f, 2.5f, 2.1f},
                                      {.29f, .385f, .255f, .115f, .055f, 3, 2.2f},
                                      {.17f, .372f, .287f, .112f, .04f, 3.1f, 2.4f},
                                      {.12f, .378f, .29f, .112f, .042f, 3.6f, 2.6f},
                                      {.06f, .405f, .305f, .112f, .05f, 4.7f, 2.9f},
                                      {0, .425f, .31f, .112f, .058f, 5, 3.1f}});
  // The knee is shared evenly in the same way, by 1.5 at y .38. Around the hock the bind climbs
  // quickly, from 2.3 to 2.9 within .05, so the bend stays tight.
  const Hide hind({Pelvis, Thigh, Shank, Hock, HindPaw},
                  std::vector<LegCut>{{.735f, -.43f, -.53f, .055f, .028f, .2f, 1.1f},
                                      {.65f, -.345f, -.625f, .098f, .068f, .7f, 1.5f},
                                      {.52f, -.315f, -.625f, .115f, .076f, 1, 2},
                                      {.38f, -.33f, -.56f, .116f, .062f, 1.5f, 2.1f},
                                      {.295f, -.425f, -.57f, .114f, .045f, 2, 2.2f},
                                      {.23f, -.515f, -.618f, .112f, .034f, 2.3f, 2.4f},
                                      {.18f, -.535f, -.618f, .112f, .035f, 2.9f, 2.5f},
                                      {.11f, -.522f, -.593f, .112f, .034f, 3, 2.7f},
                                      {.055f, -.495f, -.587f, .112f, .044f, 3.7f, 2.9f},
                                      {0, -.475f, -.582f, .112f, .052f, 4, 3.1f}});
  const PawStyle paw{.radius = .019f, .claw = .008f, .clawColour = kIvory};
  Shape legs = LegShape(fore.Patterned(kLegPattern), 1.6f, paw, detail);
  // Fewer repeats than on the foreleg, 2.64 a metre, so the rosettes come out a quarter larger.
  legs += LegShape(hind.Patterned(kLegPattern * .8f), 1.6f, paw, detail);
  return kAnatomy.Bones().BothSides(legs);
}

Shape Model(Detail detail) {
  constexpr Vec3 kTones(1, 2, 4);
  // The cuts over the chest and neck lean, with the belly end ahead of the back. The last belongs
  // 80% to the head, so the neck's end follows it; the skull starts behind its pivot and overlaps
  // that end.
  const Hide trunk({Pelvis, Spine, Spine1, Spine2, Neck, Neck1, Head},
                   std::vector<Section>{{{-.635f, .68f}, {-.635f, .57f}, .045f, 0, kTones},
                                        {{-.57f, .735f}, {-.59f, .49f}, .105f, 0, kTones},
                                        {{-.45f, .765f}, {-.45f, .45f}, .135f, 0, kTones},
                                        {{-.28f, .755f}, {-.28f, .44f}, .13f, .3f, kTones},
                                        {{-.12f, .735f}, {-.12f, .4f}, .148f, 1, kTones},
                                        {{.04f, .728f}, {.04f, .365f}, .165f, 2, kTones},
                                        {{.2f, .75f}, {.2f, .35f}, .163f, 2.6f, kTones},
                                        {{.33f, .775f}, {.39f, .38f}, .15f, 3, kTones},
                                        {{.44f, .775f}, {.52f, .47f}, .132f, 3.7f, kTones},
                                        {{.54f, .785f}, {.6f, .56f}, .11f, 4.5f, kTones},
                                        {{.66f, .805f}, {.69f, .63f}, .095f, 5.8f, kTones}});
  // The chain runs from tip to root as the cuts do, so the binds rise toward the body. They pass
  // .5 and 1.5 at the pivots of Tail2 and Tail1. The tip is the darkest tone, and the step from .2
  // to 2 within one span gives it a clear edge.
  const Hide tail({Tail2, Tail1, Tail, Pelvis},
                  std::vector<TailCut>{{{-1.29f, .385f}, .012f, 0, Vec3(0)},
                                       {{-1.27f, .35f}, .032f, 0, Vec3(0)},
                                       {{-1.21f, .285f}, .034f, 0, Vec3(.2f)},
                                       {{-1.11f, .26f}, .033f, 0, {2, 2.6f, 4}},
                                       {{-.99f, .29f}, .033f, .5f, {1.6f, 2.2f, 4}},
                                       {{-.88f, .37f}, .034f, 1, kTones},
                                       {{-.8f, .47f}, .035f, 1.5f, kTones},
                                       {{-.7f, .61f}, .039f, 2, kTones},
                                       {{-.57f, .68f}, .048f, 2.8f, kTones}});
  // Eleven cuts make ten spans: two rings to each give 20 rows of 16 sides, and one ring gives 10
  // rows of 8.
  Shape shape = trunk.Patterned(kTrunkPattern).Mesh(detail(16, 8), detail(2.f, 1.f));
  shape += tail.Patterned(kLegPattern).Mesh(detail(8, 4));
  shape += Legs(detail);
  // Comes last, once all the fur is gathered. Eyes, nose and claws have real colours, whose red is
  // not negative, and pass through unchanged.
  return Coloured(shape += HeadShape(detail), kFur);
}

// Walks its forepaws out, sinks into a long stretch and yawns.
Clip Stretch(const Skeleton& s) {
  const Foothold out{kZ * .24f};
  // Only the right forepaw is out in this stance and both are in the next, so they step one after
  // the other. Coming back through it, the left returns first.
  const Stance reaching =
      Stance{Trunk({0, -.04f, .02f}, Pitch(5)) + Look(s, Pitch(6))}.With(Fore, out);
  const Stance bowing = Stance{Trunk({0, -.13f, -.1f}, Pitch(21)) + Arch(-9) +
                               Look(s, Pitch(-20), Pitch(-4)) + TailUp(55, 16)}
                            .WithBoth(Fore, out);
  // Adds to the bow rather than replacing it: the trunk ends .14 down and .14 back, and the tail
  // at 67 degrees. The feet are taken over unchanged, so none of them steps during the yawn.
  const Stance yawning{bowing.body + Trunk({0, -.01f, -.04f}) + Look(s, Pitch(-8), {-22, 8, 6}) +
                           Gape(52) + EarsBack(45) + TailUp(12, 10),
                       bowing.feet};
  return Acted(s, "idle02", 125,
               {{0, {}},
                {.12f, reaching},
                {.3f, bowing},
                {.48f, yawning},
                {.6f, {yawning.body + Gape(5), yawning.feet}},
                {.71f, bowing},
                {.86f, reaching},
                {1, {}}});
}

// Flattens, pounces with both paws spread, and rakes them down as it bites.
Clip Pounce(const Skeleton& s) {
  const Pose fierce = EarsBack(60);
  const Stance flat{fierce + Trunk({0, -.2f, -.1f}, Pitch(3)) + Arch(8) +
                    Look(s, Pitch(4), Pitch(-14)) + Gape(20) + TailUp(28)};
  // The forepaws are carried, so they travel with the leaping trunk, while the hind paws stay by
  // the ground, heels up, for the push. The .17 is outward on both sides, because offsets are
  // given as for the right.
  const Stance flying = Stance{fierce + Trunk({0, .2f, .2f}, Pitch(-34)) + Arch(-7) +
                               Look(s, Pitch(24), Pitch(4)) + Gape(52) + TailUp(55)}
                            .WithBoth(Fore, Carried({.17f, .36f, .46f}, 5, -45))
                            .WithBoth(Hind, {{0, .04f, .03f}, 0, 45});
  const Foothold ahead{kZ * .42f}, behind{kZ * .3f};
  // Against the leap the forepaws come .14 down and .2 inward, and turn from 45 degrees toes up to
  // 35 toes down. At 42 frames this takes little more than three.
  const Stance raking = Stance{fierce + Trunk({0, .18f, .4f}, Pitch(-24)) + Arch(6) +
                               Look(s, Pitch(18), {0, 0, -14}) + Gape(8) + TailUp(65)}
                            .WithBoth(Fore, Carried({-.03f, .22f, .38f}, 35, 35))
                            .WithBoth(Hind, {{0, .08f, .22f}, 0, 40});
  const Stance landed{fierce + Trunk({0, -.16f, .35f}, Pitch(5)) + Arch(6) +
                          Look(s, Pitch(4), Pitch(-14)) + Gape(14) + TailUp(40, 12),
                      {ahead, ahead, behind, behind}};
  // The left forepaw and right hind paw step home first, a diagonal pair; the other two follow on
  // the way to rest.
  const Stance backing{fierce + Trunk({0, -.1f, .15f}) + Curve(7) +
                           Look(s, {6, -10, 0}, Pitch(-12)) + Gape(32) + TailUp(20),
                       {ahead, Foothold{}, Foothold{}, behind}};
  return Acted(s, "attack", 42,
               {{0, {}},
                {.2f, flat},
                {.33f, flying},
                {.41f, raking, Ease::Linear},
                {.54f, landed},
                {.77f, backing},
                {.98f, {}}});
}

Clips Motions(const Skeleton& s) {
  constexpr float kToe = .085f;
  // Landings are in the order of the feet: right and left fore, right and left hind. Here the
  // right hind lands at 0, right fore at .2, left hind at .5 and left fore at .7. With each down
  // for .6 of the cycle, neither pair is ever wholly off the ground.
  const Pace prowl{.frames = 24,
                   .speed = 1.3f,
                   .lands = {.2f, .7f, 0, .5f},
                   .duty = .6f,
                   .lift = .075f,
                   .fold = 62,
                   .toe = kToe,
                   .narrow = .45f,
                   .reach = {0, .06f},
                   .carriage = Trunk(kY * -.055f) + Look(s, Pitch(17), Pitch(-18)) + TailUp(6),
                   .bob = .007f,
                   .sway = 5,
                   .flex = 4.5f,
                   .nod = 1,
                   .tail = 8};
  // The hind feet are down from 0 to .31 and the forefeet from .48 to .81, so all four are in the
  // air twice in each stride.
  const Pace sprint{.frames = 15,
                    .speed = 5.2f,
                    .lands = {.58f, .48f, 0, .08f},
                    .duty = .23f,
                    .lift = .2f,
                    .fold = 85,
                    .toe = kToe,
                    .fling = .26f,
                    .reach = {.03f, .08f},
                    .carriage = Trunk(kY * -.055f) + Look(s, Pitch(10), Pitch(-12)) + Gape(10) +
                                EarsBack(45) + TailUp(38, -6),
                    .bob = .02f,
                    .rock = 5,
                    .flex = 22,
                    .nod = 2,
                    .tail = 11};
  // `flank` is the height of the trunk's middle once the animal lies on its side, so it goes with
  // the trunk's greatest half width, .165. Less would sink the body into the ground.
  const Fall fall{.frames = 46,
                  .flank = .175f,
                  .neck = {6, -4, 0},
                  .head = {0, 0, -14},
                  .gape = 20,
                  .tail = Angles({{Tail, {14, 12, -6}}})};
  return {Idle(s, 11), Stretch(s),    Walk(s, prowl), Gallop(s, sprint),
          Pounce(s),   Flinch(s, 42), Death(s, fall)};
}

}  // namespace

Files Jaguar() {
  // Clips and model must share one skeleton. The model's parts take theirs from the same
  // `kAnatomy`, which keeps the two in step.
  const Skeleton skeleton = kAnatomy.Bones();
  Files files = CharacterBaseBundle(skeleton, Motions(skeleton));
  files.merge(ElementBundles(
      skeleton,
      {{.name = "cheetah_cheetah_01", .recipe = Model, .pattern = std::string(kPattern)}}));
  // Stored under the name that the model's entry gives as its pattern; the two must match.
  files.merge(PatternFiles(kPattern, Rosettes()));
  return files;
}

}  // namespace dw::baker::animals
