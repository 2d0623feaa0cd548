/*
 * Builds an ogre's skinned, coloured body from rings lofted into tubes, with ellipsoids for
 * swellings and small parts. The constructor lays out the trunk's rings from a physique; the
 * trunk's shape is lofted from them, and points for hanging gear are looked up on the same rings,
 * so both follow one outline. Arms, legs and paired parts of the face are modelled at positive x,
 * then given their other side. The hide is joined first and blotched as one, and the face's
 * features are added last to keep their own colours.
 */
#include "baker/cast/ogres/anatomy.h"

#include "baker/cast/zombies/decay.h"

namespace dw::baker::ogres {
namespace {

using namespace biped;
using people::Joined;
using zombies::Glowing, zombies::kBone, zombies::kHollow;

constexpr Rgb kNail = Hex(0x4a4034);

// Blends the trunk's bones by height, so that a ring and anything hung at its height bend alike.
// The first band is half Pelvis and half Spine at 1.11, and the second half Spine and half Chest
// at 1.35.
Skin TrunkSkin(float y) {
  if (y < 1.22f) return {Pelvis, Spine, InverseLerp(1.f, 1.22f, y)};
  return {Spine, Chest, InverseLerp(1.24f, 1.46f, y)};
}

// The far model keeps every other ring, and the last.
Rings Thinned(const Rings& rings, Detail detail) {
  Rings kept;
  for (size_t i = 0; i < rings.size(); ++i) {
    // The trunk's ten rings thin to six: 0, 2, 4, 6, 8 and 9. Without the last test a list of even
    // length would lose its end, and the tube would stop short.
    if (detail.near || i % 2 == 0 || i + 1 == rings.size()) kept.push_back(rings[i]);
  }
  return kept;
}

}  // namespace

// The path needs two points or more, since a single one would divide zero by zero below.
Shape Horn(Detail detail, const std::vector<Vec3>& path, float radius, Rgb colour) {
  Rings rings;
  for (size_t i = 0; i < path.size(); ++i) {
    // The 1.f makes this a float division; whole numbers would give 0 for every point before the
    // last.
    const float along = i / (path.size() - 1.f);
    // The girth runs from 1.04 of `radius` at the root to .04 at the tip, bulging between: halfway
    // along it is still about .71. The colour lightens towards the tip.
    rings.push_back({path[i], Vec2(radius * (1.04f - std::pow(along, 1.6f))),
                     colour * mix(.85f, 1.15f, along)});
  }
  return Loft(Thinned(rings, detail), detail(6, 3)).Smoothed(.6f);
}

Anatomy::Anatomy(Detail detail, const Physique& physique) : detail(detail), physique_(physique) {
  auto ring = [&](float y, float z, Vec2 radius) {
    return Ring{{0, y, z}, radius, physique.hide, TrunkSkin(y), 2.3f};
  };
  // The paunch acts in full at 1.09 and 1.22 and by half at .98, which eases it into the hips: .9
  // gives .95 there. The hump lifts the top ring by its whole height and the one below by .6 of
  // it, so .14 raises them to 2.0 and about 1.85, still in rising order.
  const float paunch = physique.paunch, broad = physique.shoulders, hump = physique.hump;
  trunk_ = {ring(.76f, -.02f, {.14f, .14f}),
            ring(.88f, -.02f, {.32f, .25f}),
            ring(.98f, .02f * paunch, Vec2(.34f, .3f) * mix(1.f, paunch, .5f)),
            ring(1.09f, .07f * paunch, Vec2(.38f, .37f) * paunch),
            ring(1.22f, .06f * paunch, Vec2(.38f, .36f) * paunch),
            ring(1.35f, .01f, Vec2(.39f, .3f) * broad),
            ring(1.49f, -.02f, Vec2(.44f, .31f) * broad),
            ring(1.63f, -.04f, Vec2(.43f, .3f) * broad),
            ring(1.77f + hump * .6f, -.04f, Vec2(.3f, .23f) * broad),
            ring(1.86f + hump, -.02f, {.12f, .12f})};
}

// Reads the full set of rings even for the far model, whose trunk is lofted from fewer, so gear
// keeps its place at either detail.
Vertex Anatomy::On(float y, float bearing, float lift, Rgb colour) const {
  Vertex v = OnLoft(trunk_, kY, y, bearing, lift, colour);
  // The binding comes from the height asked for, by the same rule as the rings, so that what hangs
  // here moves with the hide beneath it.
  v.skin = TrunkSkin(y);
  return v;
}

Shape Anatomy::Muscle(Vec3 centre, Vec3 radius, Vec3 degrees, Skin skin) const {
  // An empty shape lets callers add or join a muscle without asking about the detail themselves.
  if (!detail.near) return {};
  // Turned while still at the origin, so that it pivots on its own centre and `centre` stays where
  // the caller put it.
  return Ellipsoid(radius, 8, physique_.hide).Smoothed(.75f).Turned(degrees).At(centre).Bound(skin);
}

Shape Anatomy::Trunk() const {
  const float broad = physique_.shoulders;
  // Swellings for the right half: one in front, one above towards the neck and one behind. The
  // front and rear centres move out with the shoulders, or a broader trunk would swallow them.
  Shape half =
      Muscle({.185f * broad, 1.47f, .2f * broad}, {.21f, .145f, .135f}, {-12, 18, 12}, Chest);
  half += Muscle({.23f, 1.72f, -.01f}, {.24f, .12f, .16f}, {0, 0, -24}, {Chest, ClavicleR, .4f});
  half += Muscle({.2f * broad, 1.52f, -.24f * broad}, {.17f, .22f, .11f}, {6, -20, -14}, Chest);
  Shape trunk =
      Joined({Loft(Thinned(trunk_, detail), detail(16, 8), kY).Smoothed(.75f),
              OgreSkeleton().BothSides(half)})
          .Edited([&](Vertex& v) {
            const Vec3 p = v.position;
            // The belly's colour needs both a place well forward and one near the middle. It is
            // full at z .34 within .15 of the centreline, and gone at z .12 or .42 to the side.
            // The edges of the second step are reversed so that it falls as x grows.
            const float front = smoothstep(.12f, .34f, p.z) * smoothstep(.42f, .15f, abs(p.x));
            v.colour =
                mix(v.colour, physique_.belly, front) * mix(1.f, .8f, smoothstep(-.1f, -.35f, p.z));
          });
  if (!detail.near) return trunk;
  // Added after the colouring above, so the belly's tint does not wash out its dark hide. Its
  // centre lies .008 under the surface with a half-depth of .012, so little of it shows.
  trunk += Ellipsoid({.022f, .028f, .012f}, 4, physique_.hide * .5f)
               .At(On(1.12f, 0, -.008f).position)
               .Bound(TrunkSkin(1.12f));
  // Six spikes climb the back from 1.24 to 1.79. Each is rooted .02 under the hide to leave no
  // gap, and the rise of its tip grows from .02 to .08, so the upper ones point more upwards.
  for (int i = 0; i < 6; ++i) {
    const Vertex at = On(1.24f + .11f * i, 180, -.02f);
    trunk += Horn(detail, {at.position, at.position + Vec3(0, .02f + .012f * i, -.1f)}, .05f,
                  kNail * 1.5f)
                 .Bound(at.skin);
  }
  return trunk;
}

Shape Anatomy::Hand() const {
  const Rgb hide = physique_.hide * .88f;
  Shape hand = Loft({{{.658f, .84f, .058f}, {.07f, .08f}, hide, {ForearmR, HandR}},
                     {{.67f, .75f, .07f}, {.072f, .115f}, hide, HandR, 3},
                     {{.675f, detail(.64f, .57f), .07f}, {.058f, .12f}, hide, HandR, 3}},
                    detail(8, 4));
  // The far hand is this tube alone, and its last ring reaches down to .57 rather than .64 to
  // stand in for the fingers.
  if (!detail.near) return hand;
  hand += Loft({{{.64f, .78f, .12f}, Vec2(.05f), hide, HandR},
                {{.6f, .71f, .185f}, Vec2(.04f), hide, ThumbR},
                {{.57f, .64f, .19f}, Vec2(.028f), kNail, ThumbR}},
               5);
  // Three fingers sit at z .145, .07 and -.005. The first has its own pair of bones, while the
  // other two share theirs and so curl together.
  for (int finger = 0; finger < 3; ++finger) {
    const float z = .145f - .075f * finger;
    const Bone base = finger == 0 ? IndexR : FingersR, tip = finger == 0 ? IndexTipR : FingerTipsR;
    hand += Loft({{{.69f, .68f, z}, Vec2(.046f), hide, {HandR, base}},
                  {{.678f, .575f, z}, Vec2(.043f), hide, {base, tip}},
                  {{.63f, .53f, z}, Vec2(.035f), kNail, tip},
                  {{.59f, .525f, z}, Vec2(.015f), kNail, tip}},
                 5);
  }
  return hand;
}

Shape Anatomy::Arm() const {
  const Rgb hide = physique_.hide;
  // Runs from shoulder to wrist. The first two rings divide their weight between clavicle and arm,
  // so a raised arm draws the shoulder along rather than creasing it. The last ring, at .82, lies
  // below the hand's first at .84, so the two tubes overlap.
  Rings rings = {{{.42f, 1.69f, .01f}, {.09f, .1f}, hide, {ClavicleR, ArmR, .5f}},
                 {{.47f, 1.6f, .015f}, {.16f, .17f}, hide, {ClavicleR, ArmR, .8f}},
                 {{.515f, 1.5f, .01f}, {.15f, .16f}, hide, ArmR},
                 {{.55f, 1.41f, 0}, {.12f, .14f}, hide, ArmR},
                 {{.575f, 1.3f, -.02f}, {.12f, .145f}, hide, ArmR},
                 {{.6f, 1.19f, -.04f}, {.105f, .115f}, hide, {ArmR, ForearmR}},
                 {{.622f, 1.08f, -.01f}, {.135f, .145f}, hide * .95f, ForearmR},
                 {{.645f, .94f, .028f}, {.105f, .11f}, hide * .9f, ForearmR},
                 {{.66f, .82f, .06f}, {.072f, .08f}, hide, {ForearmR, HandR}}};
  // Only the girth is scaled. The centres must stay on the bones, or the elbow and wrist would
  // bend in the wrong place; the hand keeps its size.
  for (Ring& ring : rings) ring.radius *= physique_.arms;
  return Joined(
      {Joined({Loft(Thinned(rings, detail), detail(10, 5)), Hand()}).Smoothed(.7f),
       Muscle({.48f, 1.57f, .015f}, Vec3(.18f, .2f, .19f) * physique_.arms, {0, 0, 25},
              {ClavicleR, ArmR, .75f}),
       Muscle({.555f, 1.35f, .075f}, Vec3(.095f, .135f, .1f) * physique_.arms, {8, 0, 18}, ArmR)});
}

Shape Anatomy::Leg() const {
  const Rgb hide = physique_.hide * .92f;
  const Rings leg = {{{.28f, .07f, -.03f}, {.1f, .11f}, hide * .85f, FootR},
                     {{.278f, .18f, -.02f}, {.09f, .098f}, hide * .9f, {FootR, ShinR, .8f}},
                     {{.272f, .35f, 0}, {.132f, .148f}, hide, ShinR},
                     {{.26f, .5f, .065f}, {.118f, .128f}, hide, {ShinR, ThighR}},
                     {{.24f, .64f, .05f}, {.165f, .18f}, hide, ThighR},
                     {{.21f, .8f, .01f}, {.18f, .2f}, hide, ThighR},
                     {{.17f, .97f, -.01f}, {.15f, .18f}, hide, {ThighR, Pelvis, .7f}}};
  // From heel to toes along z. It is lofted unthinned, since dropping the middle of three rings
  // would lose the instep that meets the ankle.
  const Rings foot = {{{.28f, .06f, -.16f}, {.07f, .055f}, hide * .8f, FootR, 3},
                      {{.28f, .09f, -.02f}, {.115f, .09f}, hide * .8f, FootR, 3, .1f},
                      {{.29f, .05f, .18f}, {.135f, .05f}, hide * .8f, FootR, 3}};
  Shape shape =
      Joined({Loft(Thinned(leg, detail), detail(10, 5), kY), Loft(foot, detail(8, 4), kZ)});
  // The toes step outwards from x .205 to .379 while their reach shrinks from .27 to .234. The far
  // foot has none.
  for (int toe = 0; toe < detail(3, 0); ++toe) {
    const float x = .205f + .087f * toe, reach = .27f - .018f * toe;
    shape += Loft({{{x, .048f, .14f}, Vec2(.05f), hide * .8f},
                   {{x, .042f, reach - .03f}, Vec2(.046f), kNail},
                   {{x, .02f, reach + .03f}, {.025f, .012f}, kNail}},
                  5, kZ)
                 .Bound(ToeR);
  }
  return Joined(
      {shape.Smoothed(.7f), Muscle({.26f, .51f, .15f}, {.075f, .08f, .06f}, {}, {ShinR, ThighR})});
}

// A low dome over a jaw that juts far beyond it.
Shape Anatomy::Skull() const {
  const Rgb hide = physique_.hide, jowl = mix(hide, physique_.belly, .45f);
  const Rings dome = {{{0, 1.66f, .33f}, {.14f, .15f}, hide, Head, 2.6f},
                      {{0, 1.75f, .33f}, {.158f, .158f}, hide, Head, 2.6f},
                      {{0, 1.81f, .315f}, {.142f, .15f}, hide, Head, 2.6f},
                      {{0, 1.88f, .3f}, {.128f, .145f}, hide, Head, 2.3f},
                      {{0, 1.94f, .275f}, {.092f, .11f}, hide, Head},
                      {{0, 1.97f, .26f}, {.03f, .04f}, hide, Head}};
  // The top two rings draw inwards and are coloured kHollow, which leaves a dark mouth between jaw
  // and dome. The far model keeps the last of them, so the mouth stays dark there too.
  const Rings jaw = {{{0, 1.555f, .41f}, {.09f, .09f}, jowl, Head, 2.6f},
                     {{0, 1.6f, .375f}, {.16f, .155f}, jowl, Head, 2.8f},
                     {{0, 1.665f, .365f}, {.178f, .17f}, jowl * .8f, Head, 2.8f},
                     {{0, 1.69f, .37f}, {.168f, .172f}, kHollow, Head, 2.8f},
                     {{0, 1.705f, .35f}, {.14f, .145f}, kHollow, Head, 2.8f}};
  // One ring for each of three bones, so the neck bends evenly between chest and head. Thinning
  // would drop the middle one, the only ring bound to Neck.
  const Rings neck = {{{0, 1.6f, .05f}, Vec2(.22f), hide, Chest},
                      {{0, 1.7f, .18f}, Vec2(.17f), hide, Neck},
                      {{0, 1.76f, .3f}, Vec2(.13f), hide, Head}};
  return Joined({Loft(Thinned(dome, detail), detail(12, 6), kY),
                 Loft(Thinned(jaw, detail), detail(12, 6), kY), Loft(neck, detail(8, 4))})
      .Smoothed(.65f);
}

Shape Anatomy::Features() const {
  const Rgb hide = physique_.hide;
  const float tusk = physique_.tusks;
  const Vec3 root(.105f, 1.67f, .49f);
  // The tusk's factor scales its length and its thickness together, while the root stays put in
  // the jaw.
  Shape half =
      Horn(detail,
           {root, root + Vec3(.022f, .06f, .035f) * tusk, root + Vec3(.045f, .14f, .025f) * tusk},
           .03f * tusk, kBone);
  half += Glowing(Ellipsoid({.024f, .014f, .012f}, detail(6, 4), physique_.eyes))
              .Turned({0, 15, 14})
              .At({.062f, 1.808f, .467f});
  half += Loft({{{.13f, 1.79f, .28f}, {.045f, .03f}, hide},
                {{.2f, 1.82f, .25f}, {.018f, .058f}, hide},
                {{.3f, 1.88f, .19f}, Vec2(.005f), hide}},
               detail(5, 3))
              .Smoothed(.5f);
  if (detail.near) {
    // The socket's centre is .014 behind the eye's, so its dark rim frames the eye. The pupil
    // below sits at z .479, which is the eye's own centre plus its depth of .012.
    half += Ellipsoid({.045f, .028f, .018f}, 6, kHollow).Placed({.062f, 1.808f, .453f}, 15);
    half += Ellipsoid(Vec3(.007f, .012f, .005f), 4, kHollow).At({.058f, 1.808f, .479f});
    // The brow starts at x 0, so that the mirrored halves meet over the nose.
    half += Loft({{{0, 1.825f, .468f}, Vec2(.024f), hide * .75f},
                  {{.07f, 1.853f, .458f}, Vec2(.034f), hide * .75f},
                  {{.135f, 1.845f, .39f}, Vec2(.02f), hide}},
                 6)
                .Smoothed(.6f);
    half += Ellipsoid({.028f, .022f, .028f}, 6, hide * .9f).Smoothed().At({.038f, 1.745f, .488f});
    for (const float x : {.02f, .058f})
      half += Horn(detail, {{x, 1.68f, .522f}, {x, 1.722f, .524f}}, .017f, kBone);
  }
  // The nose lies on the centreline and is kept out of `half`, or mirroring would double it.
  const Shape nose = Ellipsoid({.036f, .048f, .045f}, detail(6, 4), hide * Rgb(1.08f, .92f, .9f))
                         .Smoothed()
                         .At({0, 1.765f, .49f});
  return Joined({half.Mirrored(), nose}).Bound(Head);
}

Shape Anatomy::Whole() const {
  const Shape hide = Joined({Trunk(), Skull(), OgreSkeleton().BothSides(Joined({Arm(), Leg()}))});

  // Noise is read after the limbs are mirrored, so left and right are not blotched alike. The
  // coarser noise shifts the brightness and the finer one lays the dark patches. Eyes and tusks
  // join afterwards and stay unmottled.
  return hide.Edited([](Vertex& v) {
    const float blotch = smoothstep(.1f, .6f, Noise(v.position * 13.f));
    v.colour *= (1 + .1f * Noise(v.position * 5.f)) * mix(Rgb(1), Rgb(.78f, .76f, .8f), blotch);
  }) += Features();
}

}  // namespace dw::baker::ogres
