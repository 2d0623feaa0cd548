// The townswoman is prim, the showgirl bold and the coquette playful.
#include "baker/cast/lady_clips/manner.h"

namespace dw::baker::ladies {
namespace {

using enum Ease;

constexpr Vec3 kHeart{0, 1.3f, .17f};

// Touching mirrors `at` and `degrees` for the left hand, so both calls get the same numbers. Each
// finds its place from the trunk and moves one hand, so their order does not matter.
Stance Both(const Stance& stance, Bone bone, Vec3 at, Vec3 degrees, float fist = -.4f,
            Vec3 elbow = kElbowDown) {
  return Touching(Touching(stance, Right, bone, at, degrees, fist, elbow), Left, bone, at, degrees,
                  fist, elbow);
}

// The hands are .056 apart and go by the Spine bone, so this suits a moving trunk too: the
// townswoman walks with it.
Stance HandsFolded(const Stance& stance) {
  return Both(stance, Spine, {.028f, 1.01f, .21f}, {25, -62, 15}, .3f, {.7f, -.3f, -1});
}

// An open palm held out, `wide` metres to the side.
Stance Offering(const Stance& stance, int side, float wide, float height = 1.18f) {
  // The wider the arm, the less it reaches forward and the more the hand turns out: .2 gives z .31
  // and a yaw of 22 degrees, .38 gives .265 and 41.8.
  return Touching(stance, side, Chest, {wide, height, .36f - wide * .25f}, {-12, wide * 110, -60},
                  kOpen);
}

// Swings both arms against the legs, with the elbows bent by `bend` degrees.
Stance Swinging(const Stance& trunk, float t, float swing, float bend) {
  // Only the trunk's body is used, so a hand that was already placed on `trunk` is lost. Put a
  // hand on the hip or the skirt after this, as the showgirl's walk and run do. The arms swing
  // against each other, and the forearms add half as much again, slightly out of step.
  const Pose held =
      Symmetric(LadySkeleton(), Angles({{ArmR, {bend * .2f, 0, 6}}, {ForearmR, {-bend, 0, 0}}}));
  const Pose arms = Angles({{ArmR, {swing, 0, 0}}, {ArmL, {-swing, 0, 0}}}) * Wave(t) +
                    Angles({{ForearmR, {swing * .5f, 0, 0}}, {ForearmL, {-swing * .5f, 0, 0}}}) *
                        Wave(t, 1, .08f);
  return Slack(LadySkeleton(), trunk.body + held + arms);
}

// Adds the nods of someone speaking.
Acting Chatting(Script gestures) {
  // The sine fades the nods in from nothing, has them full at frame 45 and gone again at 90, so
  // the clip begins and ends on its own first and last keys. Leaning leaves the hands where the
  // gesture put them.
  return [gestures](float frame) {
    const float t = frame / kTalkFrames;
    return gestures(frame).Leaning(Bent({}, {4 * Wave(t, 7), 3 * Wave(t, 3), 0}) * sin(kPi * t));
  };
}

// A skirt's front and back follow the hips, so tipping them lays it along the legs of one who lies.
Pose SkirtFallen(float degrees) { return Angles({{Pelvis, kX * degrees}}); }

// The jolt carries both hands along, and then the right one goes to the wound. The left keeps the
// hold on the body that it had in the manner's rest.
Stance Shot(const Stance& rest) {
  return Clutching(rest.Carried(Pose({0, -.015f, -.04f}, {}) + Bent({-14, 0, 0}, {-18, 0, 0})),
                   Right, kHeart);
}

Stance OnHerKnees(float bow, Vec3 head) {
  return Tumbled(Poised(), {0, .49f, .3f}, {}, bow, head)
      .On(Boot({.075f, -.04f}, 6, 70), Boot({-.075f, -.02f}, -6, 70));
}

// She sinks into her skirts, and over onto her side.
Acting Sinking(const Stance& rest) {
  const Stance kneeling = Clutching(OnHerKnees(16, {22, 0, 0}), Right, kHeart);
  const Stance propped = Tumbled(kneeling, {-.16f, .3f, .22f}, {0, 0, 40}, 0, {0, 0, 18})
                             .With(Left, Grip({-.66f, .14f, .3f}, {35, -70, -80}), kOpen);
  // Lying down is built from Poised and not from the stance before it, so no bend of the kneeling
  // trunk is left over. Hands and feet are then set as places close to the ground.
  const Stance down =
      Tumbled(Poised(), {-.24f, .18f, .2f}, {0, 0, 86}, 14, {10, 0, 16})
          .On(Grip({.5f, .18f, .06f}, {25, 0, 85}), Lying({.48f, .12f}, {25, 0, 85}))
          .With(Left, Grip({-1.05f, .05f, .62f}, {0, -45, 80}), -.2f, {-.2f, 0, 1})
          .With(Right, Grip({-.6f, .06f, .58f}, {35, -15, 75}), 0, {.5f, .6f, .4f});
  // Collapsing is given the frame of the last key again, 48 here, so the two must change together.
  // The clip runs on to kDeathFrames, which leaves 18 frames after she is down.
  return Collapsing(
      Script{{0, rest},
             {4, Shot(rest), Out},
             {14, Clutching(rest.Carried(Bent({18, 0, 0}, {14, 0, 0})), Right, kHeart)},
             {26, kneeling, In},
             {38, propped},
             {48, down, In}},
      48, 5);
}

// A faint fit for the stage: the back of a hand to the brow, and over backward.
Acting Swooning(const Stance& rest) {
  // Used on stances that have already tumbled, because the brow is looked up where the head now
  // is.
  auto fainting = [](const Stance& stance) {
    return Touching(stance, Right, Head, {0, 1.68f, .15f}, {-20, -85, -150}, -.3f, kElbowUp);
  };
  const Stance swaying =
      fainting(Tumbled(Poised(), {0, .87f, -.03f}, {-4, 12, 0}, -16, {-22, 0, 10}))
          .On(rest.feet[Right], rest.feet[Left]);
  const Stance giving = Tumbled(swaying, {0, .38f, -.42f}, {-32, -12, 0}, 22, {20, 0, 0})
                            .With(Left, Grip({-.45f, .6f, -.3f}, {0, -50, -60}), kOpen);
  // She ends on her back, so the skirt is tipped by 24 degrees. In Pitching she lands on her
  // front, and the sign is the other way.
  const Stance down =
      Tumbled(Poised(SkirtFallen(24)), {0, .14f, -.62f}, {-88, 0, 0}, 0, {6, -45, 0})
          .On(Lying({.1f, .18f}, {-35, 25, 0}), Lying({-.08f, .08f}, {-20, -10, 0}))
          .With(Right, Grip({.3f, .05f, -1.5f}, {0, -150, -85}), -.2f, {1, .1f, 0})
          .With(Left, Grip({-.55f, .05f, -.75f}, {0, -45, -80}), 0, {1, .1f, -.6f});
  return Collapsing(
      Script{{0, rest}, {4, Shot(rest), Out}, {20, swaying}, {35, giving, In}, {42, down, Linear}},
      42, 12);
}

// She reaches for help, and pitches forward.
Acting Pitching(const Stance& rest) {
  const Stance pleading = Touching(Clutching(OnHerKnees(-4, {-14, 0, 0}), Left, kHeart), Right,
                                   Chest, {.16f, 1.5f, .55f}, {-20, 0, 70}, kOpen);
  // The head is turned by 70 degrees, so that she lies on a cheek and not on her face.
  const Stance down =
      Tumbled(Poised(SkirtFallen(-26)), {0, .15f, .82f}, {88, 0, 0}, 0, {-10, 70, 0})
          .On(Grip({.1f, .12f, .02f}, {135, 10, 0}), Grip({-.1f, .12f, .02f}, {135, -10, 0}))
          .With(Right, Grip({.26f, .05f, 1.82f}, {0, 0, 85}), -.4f, {1, .1f, -.2f})
          .With(Left, Grip({-.3f, .05f, 1.5f}, {0, 30, -85}), 0, {1, .1f, -.6f});
  const Stance tipping = Tumbled(pleading, {0, .4f, .56f}, {46, 0, 0}, 4, {0, 20, 0});
  // The last five frames are linear, so she meets the ground at speed instead of easing to a stop.
  return Collapsing(Script{{0, rest},
                           {4, Shot(rest), Out},
                           {18, Clutching(OnHerKnees(24, {18, 0, 0}), Left, kHeart), In},
                           {30, pleading},
                           {42, tipping, In},
                           {47, down, Linear}},
                    47, -10);
}

}  // namespace

Manner Townswoman() {
  const Stance rest = HandsFolded(Poised());
  // The lower the hands, the deeper the bow: 5.6 degrees at a `y` of 1.02 and 18.2 at .84.
  auto brushing = [](float y, float z) {
    return Both(Poised(Bent({(1.1f - y) * 70, 0, 0}, {18, 0, 0})), Pelvis, {.12f, y, z},
                {65, -20, 75}, kOpen, kElbowOut);
  };
  // As the hand wipes one way she turns the other: 4.8 degrees at x -.04 and -10.8 at .09. The
  // left hand goes to the hip first, and Touching then moves just the right.
  auto mopping = [](float x) {
    return Touching(HandOnHip(Poised(Bent({-5, 0, 0}, {-8, -x * 120, 0})), Left), Right, Head,
                    {x, 1.68f, .16f}, {-30, -75, 0}, -.3f, kElbowOut);
  };
  const Stance earnest = Clutching(HandsFolded(Poised(Bent({5, 0, 0}, {0, 0, 8}))), Right, kHeart);
  // The pastime and the talk begin and end on `rest`, which lets them join the idle clip. Their
  // last keys are the constants that Motions uses as the clips' lengths, so the two stay in step.
  return {
      .suffix = "bid",
      .rest = rest,
      // Smooths her apron, and mops her brow.
      .pastime = Script{{0, rest},
                        {12, brushing(1.02f, .17f)},
                        {22, brushing(.84f, .26f)},
                        {31, brushing(1.f, .2f)},
                        {41, brushing(.84f, .26f)},
                        {60, mopping(-.04f)},
                        {76, mopping(.09f)},
                        {kPastimeFrames, rest}},
      .talk =
          Chatting({{0, rest},
                    {14, Offering(rest, Right, .2f)},
                    {26, Offering(rest, Right, .28f, 1.12f)},
                    {42, earnest},
                    {54, earnest},
                    {68, Offering(Offering(Poised(Bent({}, {0, 0, -8})), Right, .27f), Left, .27f)},
                    {kTalkFrames, rest}}),
      .frightened = Both(
          Poised(Pose({0, -.05f, -.07f}, {{Pelvis, {-9, 0, 0}}}) + Bent({16, 0, 0}, {-8, 0, 0})),
          Head, {.05f, 1.55f, .15f}, {-78, -35, 0}, -.5f, {.2f, -1, .3f}),
      .death = Sinking(rest),
      .carriage = {3, .07f, 24, 15, [](const Stance& trunk, float) { return HandsFolded(trunk); },
                   [](const Stance& trunk, float) {
                     return HoldingSkirt(HoldingSkirt(trunk, Right, .15f), Left, .15f);
                   }}};
}

Manner Showgirl() {
  // Her weight is on the right: the body shifts .045 that way, and the left boot stands forward
  // with its heel up. The overlay is added before the hand goes to the hip, so the hand finds the
  // hip in each stance made from this.
  auto cocked = [](const Pose& overlay) {
    const Pose hip(
        {.045f, -.012f, 0},
        {{Pelvis, {0, 6, 8}}, {Spine, {0, 0, 4}}, {Chest, {-2, -6, -6}}, {Head, {0, 6, 5}}});
    return HandOnHip(Poised(hip + overlay), Right)
        .On(Boot({.07f, -.02f}, 10), Boot({-.14f, .12f}, -24, 16));
  };
  const Stance rest = cocked({});
  auto nails = [&](float fist) {
    return Touching(cocked(Bent({0, -8, 0}, {14, -16, -6})), Left, Chest, {.15f, 1.36f, .38f},
                    {-45, -10, 80}, fist);
  };
  // `y` takes the hand from 1.64 to 1.69 and back beside the head, and that makes the pat.
  auto primping = [&](float y) {
    return Touching(cocked(Bent({-5, 6, 0}, {-4, 16, -12})), Left, Head, {.13f, y, -.04f},
                    {-80, -20, 0}, -.5f, {1, .1f, .6f});
  };
  // The place stays the same and the fist alone changes, so between these keys only the fingers
  // curl.
  auto beckoning = [&](float fist) {
    return Touching(cocked(Bent({6, 8, 0}, {0, -6, 6})), Left, Chest, {.14f, 1.3f, .36f},
                    {-25, 0, -80}, fist);
  };
  return {.suffix = "pro01",
          .rest = rest,
          // Admires her nails, and pats her hair.
          .pastime = Script{{0, rest},
                            {16, nails(kOpen)},
                            {28, nails(.5f)},
                            {40, nails(kOpen)},
                            {58, primping(1.64f)},
                            {66, primping(1.69f)},
                            {74, primping(1.64f)},
                            {kPastimeFrames, rest}},
          .talk = Chatting({{0, rest},
                            {15, Offering(cocked(Bent({-4, -8, 0})), Left, .38f, 1.28f)},
                            {32, beckoning(kOpen)},
                            {40, beckoning(kClosed)},
                            {48, beckoning(kOpen)},
                            {56, beckoning(kClosed)},
                            {70, HandOnHip(cocked(Bent({-8, 0, 0}, {-14, 0, 0})), Left)},
                            {kTalkFrames, rest}}),
          .frightened = Both(rest.Leaning(Pose({-.02f, -.05f, -.07f}, {{Pelvis, {-12, 0, 0}}}) +
                                          Bent({-6, 18, 0}, {12, 22, 0})),
                             Chest, {.13f, 1.5f, .3f}, {-72, -20, 85}, kOpen),
          .death = Swooning(rest),
          .carriage = {8, .08f, 30, 16,
                       [](const Stance& trunk, float t) {
                         return HandOnHip(Swinging(trunk, t, 18, 0), Right);
                       },
                       [](const Stance& trunk, float t) {
                         return HoldingSkirt(Swinging(trunk, t, 34, 60), Right, .4f);
                       }}};
}

Manner Coquette() {
  // The overlay goes in before the hands are placed, so skirt and ringlet are held however the
  // body turns. The boots are the same for each overlay, which keeps her feet still from key to
  // key.
  auto demure = [](const Pose& overlay) {
    const Stance trunk =
        Poised(Pose({-.02f, 0, 0}, {{Pelvis, {0, 0, -4}}, {Head, {3, 0, -9}}}) + overlay);
    // One hand toys with a ringlet.
    return Touching(HoldingSkirt(trunk, Left, .2f), Right, Chest, {.13f, 1.45f, .12f},
                    {-80, -25, 0}, .4f)
        .On(Boot({.06f, -.12f}, -8, 30), Boot({-.06f, .02f}, -8));
  };
  const Stance rest = demure({});
  // Both hands go to the skirt, which takes the right one from the ringlet. A turn of 22 gives the
  // pelvis 22 degrees of yaw and 3.3 of roll, and the bend above it another 13.2.
  auto swishing = [&](float turn) {
    return HoldingSkirt(HoldingSkirt(demure(Angles({{Pelvis, {0, turn, turn * .15f}}}) +
                                            Bent({0, turn * .6f, 0}, {12, 0, 0})),
                                     Right, .7f),
                        Left, .7f);
  };
  // The open palm is held at the lips, wherever the head is. The key at 76 then sends it out as an
  // Offering, and that movement is the kiss.
  const Stance kissing =
      Touching(demure(Bent({8, 0, 0})), Right, Head, {.01f, 1.54f, .15f}, {-70, -60, 0}, kOpen);
  // The talk shakes this stance twice, with dips of -5 degrees at frames 61 and 71. They are
  // carried, so the hand goes along with the body.
  const Stance giggling = Touching(demure(Bent({12, 10, 0}, {10, 12, 0})), Right, Head,
                                   {0, 1.55f, .15f}, {-45, -75, 0}, -.5f);
  const Stance wheedling =
      Both(demure(Bent({6, 0, 5}, {0, 0, 18})), Chest, {.02f, 1.38f, .22f}, {-60, -35, 0}, .3f);
  return {
      .suffix = "pro02",
      .rest = rest,
      // Swishes her skirt, and blows a kiss.
      .pastime = Script{{0, rest},
                        {14, swishing(22)},
                        {27, swishing(-22)},
                        {40, swishing(18)},
                        {58, kissing},
                        {66, kissing},
                        {76, Offering(demure(Bent({4, 0, 0}, {-8, 0, 0})), Right, .2f, 1.45f), Out},
                        {kPastimeFrames, rest}},
      .talk = Chatting({{0, rest},
                        {14, Offering(rest, Right, .32f, 1.25f)},
                        {30, wheedling},
                        {42, wheedling.Carried(Bent({0, 10, -8}))},
                        {56, giggling},
                        {61, giggling.Carried(Bent({-5, 0, 0}))},
                        {66, giggling},
                        {71, giggling.Carried(Bent({-5, 0, 0}))},
                        {kTalkFrames, rest}}),
      .frightened = Both(rest.Leaning(Pose({0, -.11f, -.06f}, {{Pelvis, {-24, 0, 0}}}) +
                                      Bent({26, 0, 0}, {8, 0, 9})),
                         Head, {.115f, 1.64f, .02f}, {-95, 0, 0}, -.5f, {.6f, -.6f, 1}),
      .death = Pitching(rest),
      .carriage = {6, .21f, 26, 17,
                   [](const Stance& trunk, float t) { return Swinging(trunk, t, 20, 8); },
                   [](const Stance& trunk, float t) { return Swinging(trunk, t, 26, 85); }}};
}

}  // namespace dw::baker::ladies
