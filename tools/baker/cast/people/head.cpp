/*
 * Models a head as a stack of skull rings and lays everything else on it. On finds a point of the
 * skull by height and bearing, and Front by its place in a front view, which Painted, Stroke and
 * Spot use to draw flat features on the face. Hair, whiskers and things worn are separate shapes,
 * made in the skull's own measures and handed to With. With joins them to the face, softens it if
 * lips are set, enlarges the whole, binds it to the head and adds a neck.
 */
#include "baker/cast/people/head.h"

#include "baker/kit/palette.h"

namespace dw::baker::people {
namespace {

using namespace biped;
using namespace palette;

// The right eye in the front view. Like the heights below, it is measured before With enlarges the
// head.
constexpr Vec2 kEye{.035f, 1.697f};
constexpr float kMouthY = 1.621f, kCrownY = 1.812f;
constexpr Rgb kEyeWhite = Hex(0xf6f0e6);
// A slightly oversized head keeps the face and hat readable at play distance.
constexpr float kEnlargement = 1.1f;

// Makes a man's proportions a woman's: a shorter, rounder jaw and a flatter profile.
void Soften(Vertex& v) {
  Vec3& p = v.position;
  // The chin, at 1.566, is .124 below the start and so rises .021 - .012 = 9 mm, while the crown
  // only sinks 12 mm. The back of the head takes no part in the lift.
  const float below = std::max(0.f, 1.69f - p.y) * smoothstep(-.03f, .02f, p.z);
  p.y += .17f * below - .012f;
  p.z -= .06f * below * smoothstep(.03f, .09f, p.z);
  p.x *= 1.05f;
}

// The height at which hair begins, by bearing.
float Hairline(Haircut cut, float bearing) {
  // Folds left onto right, so that both sides have one hairline.
  const float side = abs(DeltaAngle(0, bearing));
  if (cut == Haircut::Swept)
    return Keys<float>{{0, 1.772f}, {30, 1.755f}, {62, 1.715f}, {90, 1.69f}, {140, 1.625f}}(side);
  // It dips to 1.672 before the ear, passes over the ear at 90 degrees and falls to the nape.
  return Keys<float>{{30, 1.762f}, {54, 1.752f}, {72, 1.672f},
                     {90, 1.708f}, {108, 1.66f}, {144, 1.61f}}(side);
}

}  // namespace

Portrait::Portrait(Detail detail, const Face& face) : detail_(detail), face_(face) {
  const Rgb skin = face.skin;
  const float jowl = mix(face.jaw, face.cheeks, .5f);
  // From chin to crown. Skull picks its coarse rings by index, so adding one here means changing
  // it there. The face's proportions shape the rings below 1.7 only, so hair and hats meet the
  // same upper skull on everyone. With a jaw of 1.2 and cheeks of 1, the third ring is 1.1 times
  // as wide.
  skull_ = {{{0, 1.566f, .054f + face.chin}, {.03f * face.jaw, .036f}, skin, Head, 2.8f},
            {{0, 1.585f, .032f + face.chin}, {.058f * face.jaw, .068f}, skin, Head, 2.3f, -.2f},
            {{0, 1.62f, .016f}, {.072f * jowl, .085f}, skin, Head, 2.4f, -.12f},
            {{0, 1.65f, .012f}, {.075f * face.cheeks, .09f}, skin, Head, 2.4f, -.08f},
            {{0, 1.675f, .008f}, {.08f * mix(1.f, face.cheeks, .4f), .093f}, skin, Head, 2.5f},
            {{0, 1.7f, .003f}, {.079f, .093f}, skin, Head, 2.6f},
            {{0, 1.722f, .005f}, {.08f, .097f}, skin, Head, 2.6f},
            {{0, 1.768f, .002f}, {.075f, .09f}, skin, Head, 2.2f},
            {{0, 1.797f, -.002f}, {.054f, .066f}, skin, Head},
            {{0, kCrownY, -.004f}, {.012f, .016f}, skin, Head}};
}

Vertex Portrait::On(float y, float bearing, float lift, Rgb colour) const {
  Vertex v = OnLoft(skull_, kY, y, bearing, lift, colour);
  // Near the crown the surface faces up, so the lift is added to the height too, in full at the
  // very top.
  v.position.y += lift * smoothstep(1.76f, kCrownY, y);
  return v;
}

Vec3 Portrait::Front(Vec2 xy, float lift) const {
  // Walks round in half degrees until the skull is as wide as x. The skull is symmetrical, so the
  // right side serves for both. Past its width the walk ends at 90 degrees. The lift goes straight
  // forward, not outward as in On.
  float bearing = 0;
  while (bearing < 90 && On(xy.y, bearing, 0, {}).position.x < abs(xy.x)) bearing += .5f;
  return {xy, On(xy.y, bearing, 0, {}).position.z + lift};
}

Shape Portrait::Painted(const std::vector<Vec2>& outline, float lift, Rgb colour) const {
  Shape patch;
  auto corner = [&](size_t i) { return Vertex{Front(outline[i], lift), colour}; };
  // A fan from the first corner, which must see all the others. The outlines used here run
  // anticlockwise as seen from the front. Only corners follow the skull, so the lift must keep a
  // large patch from sinking into the curve between them.
  for (size_t i = 1; i + 1 < outline.size(); ++i)
    patch.Triangle(corner(0), corner(i), corner(i + 1));
  // It takes the light as the cheek does.
  return patch.Edited([](Vertex& v) { v.normal = normalize(Vec3(v.position.x * 8, 0, 1)); });
}

Shape Portrait::Stroke(const std::vector<Vec2>& path, float width, Rgb colour, float lift) const {
  Shape stroke;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // Two equal points in a row would have no direction to normalise. Each segment is a separate
    // rectangle, with no joint at the bends.
    const Vec2 a = path[i], b = path[i + 1], along = normalize(b - a) * width / 2.f;
    const Vec2 left(-along.y, along.x);
    stroke += Painted({a - left, b - left, b + left, a + left}, lift, colour);
  }
  return stroke;
}

Shape Portrait::Spot(Vec2 centre, Vec2 radius, float lift, Rgb colour) const {
  std::vector<Vec2> outline;
  // An iris of .0078 gets eight corners, a freckle of .002 four.
  const int corners = radius.x > .003f ? 8 : 4;
  for (int i = 0; i < corners; ++i)
    outline.push_back(centre + radius * Vec2(cos(kTau * i / corners), sin(kTau * i / corners)));
  return Painted(outline, lift, colour);
}

Shape Portrait::Skull() const {
  // Chin, mouth, temples and upper crown are enough from afar.
  const Rings coarse = {skull_[0], skull_[2], skull_[6], skull_[8]};
  const Rgb shaven = mix(face_.skin, Hex(0x4a3c38), face_.stubble * .45f);
  const Rgb cheek = face_.skin * (face_.lips ? Hex(0xffd2cc) : Hex(0xffebe4));
  return Loft(detail_(skull_, coarse), detail_(16, 8), kY).Smoothed(.9f).Edited([&](Vertex& v) {
    const Vec3 p = v.position;
    if (p.z < 0) return;
    // Colours sit on vertices, so these windows catch whole rings: 1.65 and 1.675 for the cheeks
    // and 1.7 for the eyes. The stubble comes last and so covers the blush at 1.65. The coarse
    // rings miss the first two windows and keep only the stubble.
    if (abs(p.y - 1.67f) < .021f && abs(abs(p.x) - .05f) < .018f) v.colour = cheek;
    if (abs(p.y - 1.7f) < .005f && abs(p.x) < .06f) v.colour *= face_.lips ? .96f : .88f;
    if (p.y < 1.655f && face_.stubble > 0) v.colour = shaven;
  });
}

Shape Portrait::Nose() const {
  // The length grows at about a third of the rate of the thickness: size 1 puts the tip at 1.66
  // and size 1.4 at 1.652. The topmost ring is fixed, so the bridge stays between the eyes.
  const float size = face_.nose, tip = 1.715f - .055f * mix(1.f, size, .35f);
  const Rgb warm = face_.skin * Hex(0xfff0ea);
  const Rings rings = {{{0, tip - .008f, .102f}, Vec2(.015f, .012f) * size, warm},
                       {{0, tip + .001f, .106f}, Vec2(.019f, .023f) * size, warm, 0, 2, -.35f},
                       {{0, tip + .024f, .1f}, Vec2(.012f, .019f) * size, face_.skin, 0, 2, -.3f},
                       {{0, 1.716f, .093f}, {.008f, .01f}, face_.skin}};
  return Loft(detail_(rings, Rings{rings[1], rings[3]}), detail_(6, 3), kY).Smoothed(.6f);
}

// The right one, with its brow and ear.
Shape Portrait::Eye() const {
  const float slope = .005f * face_.frown, weight = .0052f * face_.brows;
  const float browY = 1.717f + .005f * (face_.eyesOpen - 1);
  // From afar one dark patch stands for eye and brow, and the ear is left out.
  if (!detail_.near)
    return Painted({{.018f, 1.692f}, {.05f, 1.692f}, {.052f, 1.716f}, {.016f, 1.712f}}, 0,
                   face_.skin * .35f);

  // How far the upper lid stands above the eye's middle; the lower one is about .8 of that below.
  // A frown lowers the inner corner of the lid and the inner end of the brow.
  const float open = .0072f * face_.eyesOpen;
  const Vec2 inner = kEye + Vec2(-.017f, -.001f), outer = kEye + Vec2(.018f, .001f);
  const Vec2 lidIn = kEye + Vec2(-.008f, open - slope * .25f), lidOut = kEye + Vec2(.008f, open);
  Shape eye = Painted({inner, kEye + Vec2(-.007f, -open * .8f), kEye + Vec2(.009f, -open * .75f),
                       outer, lidOut, lidIn},
                      .002f, kEyeWhite);
  const Vec2 iris = kEye + Vec2(-.001f, .0006f);
  // Each layer lies a little further out than the last, from the white at .002 to the lashes at
  // .0045, so they do not fight for the same depth. The iris is no taller than the opening, up to
  // .0085.
  eye += Spot(iris, {.0078f, std::min(open, .0085f)}, .003f, face_.eyes);
  eye += Spot(iris, Vec2(.0042f), .0036f, kInk * .5f);
  eye += Spot(iris + Vec2(.002f, .0025f), Vec2(.0017f), .0042f, Rgb(1));
  const Vec2 lash = face_.lips ? Vec2(.005f, .004f) : Vec2(.001f, 0);
  eye += Stroke({inner, lidIn, lidOut, outer + lash}, face_.lips ? .0036f : .0028f, kInk, .0045f);

  const Rgb brow = face_.hair * (face_.lips ? .6f : .8f);
  eye += Loft({{Front({.012f, browY - slope}, .001f), {.005f, weight}, brow},
               {Front({.04f, browY + slope * .5f + .003f}, .001f), {.005f, weight * 1.1f}, brow},
               {Front({.061f, browY + slope * .6f - .003f}, 0), {.003f, weight * .5f}, brow}},
              4);
  if (face_.age > 0) {
    const Rgb line = face_.skin * mix(.95f, .76f, face_.age);
    eye += Stroke({{.022f, 1.686f}, {.038f, 1.682f}, {.054f, 1.687f}}, .002f, line);
    eye += Stroke({{.023f, 1.659f}, {.034f, 1.645f}, {.038f, 1.626f}}, .0026f, line);
  }
  const Shape ear =
      Ellipsoid(Vec3(.009f, .024f, .016f) * face_.ears, 6, face_.skin * Hex(0xffeae2));
  // Larger ears stand further out and turn more. The middle is only just outside the skull, so the
  // inner part is buried.
  return eye +=
         ear.Smoothed().Placed({.083f + .004f * face_.ears, 1.683f, -.004f}, -25 * face_.ears);
}

Shape Portrait::Mouth() const {
  // The right half, which With mirrors. A smile of 1 widens it by 6 mm and lifts the corner by 7
  // mm; a negative one lowers the corner without narrowing the mouth.
  const float width = (face_.lips ? .021f : .025f) + .006f * std::max(face_.smile, 0.f);
  const float curl = .007f * face_.smile;
  const Vec2 middle(0, kMouthY), bend(width * .55f, kMouthY + curl * .25f),
      corner(width, kMouthY + curl);
  const Rgb lip = face_.lips.value_or(face_.skin * Hex(0xe6b4ac));
  Shape half =
      Painted({middle - Vec2(0, .009f), bend - Vec2(0, .007f), corner, bend, middle}, .002f, lip);
  if (face_.lips)
    half += Painted({middle, bend, corner, {.006f, kMouthY + .007f}, {0, kMouthY + .005f}}, .002f,
                    lip * .85f);
  half += Stroke({middle, bend, corner}, .0024f, lip * .45f, .003f);
  // The teeth lie at .0036, over the line between the lips at .003.
  if (face_.smile > .9f)
    half += Painted({middle - Vec2(0, .007f), bend - Vec2(0, .006f), corner, bend, middle}, .0036f,
                    kEyeWhite);
  return half;
}

Shape Portrait::With(std::initializer_list<Shape> parts) const {
  // Only the eye and mouth are mirrored here, so a part in `parts` must bring both its sides.
  Shape head = Joined(
      {Skull(), Nose(), Joined({Eye(), detail_(Mouth(), Shape())}).Mirrored(), Joined(parts)});
  // Lips thus choose the softer face as well. This comes before the enlargement because Soften's
  // heights are those of the unscaled skull, and it reshapes the parts along with the face.
  if (face_.lips) head = head.Edited(Soften);
  // Scales about a point near the mouth: the crown goes from 1.812 to .192 * 1.1 + 1.622 = 1.833.
  head = head.At({0, -1.62f, 0}).Scaled(Vec3(kEnlargement)).At({0, 1.622f, 0}).Bound(Head);
  const Vec2 girth = Vec2(.052f, .055f) * face_.jaw;
  const Rgb skin = face_.skin * .95f;
  // The neck is added after the scaling and keeps its own size. Its rings are bound to chest, neck
  // and head in turn, so it bends between them, and its ends reach below the neckline and up into
  // the skull.
  return head += Loft({{{0, 1.49f, -.006f}, girth * 1.25f, skin, Chest},
                       {{0, 1.555f, -.003f}, girth, skin, Neck},
                       {{0, 1.635f, .004f}, girth, skin, Head}},
                      detail_(10, 4), kY)
                     .Smoothed();
}

Shape Portrait::Hair(Haircut cut) const {
  const bool whole = cut == Haircut::Parted || cut == Haircut::Swept;
  // Parted and swept hair goes all round and up to the crown. The others leave the face free for
  // 54 degrees on either side and are open at the top.
  const float gap = whole ? 0 : 54, top = whole ? kCrownY : cut == Haircut::Fringe ? 1.75f : 1.768f;
  const int columns = detail_(whole ? 20 : 14, 8), rows = detail_(whole ? 6 : 4, 2);
  const float volume = cut == Haircut::Swept ? .02f : .012f;
  Shape hair = Surface(columns, rows, [&](float u, float v) {
    // Keeps the hairline under the top. A fringe needs it: at 54 degrees its line is 1.752 but its
    // top is 1.75.
    const float bearing = mix(gap, 360 - gap, u),
                line = std::min(Hairline(cut, bearing), top - .002f);
    // The first row is the hair's thickness, and the rest crowd toward the crown.
    const float rise = detail_.near ? InverseLerp(1.f / rows, 1, v) : v;
    const float y = mix(line, top, whole ? sin(rise * kPi / 2) : rise);
    // Sinks the edge just under the skin, so that the hair has a visible thickness and no gap
    // beneath it.
    const bool tucked = detail_.near && (v == 0 || (cut == Haircut::Fringe && v == 1));
    // Five whole waves, so that the seam at the front meets, fading toward the crown.
    const float wave = whole ? 1 + .3f * sin(glm::radians(bearing) * 5) * (1 - rise) : 1;
    const float streak = 1 + .12f * Hash(u * columns);
    return On(y, bearing, tucked ? -.002f : volume * wave * detail_(1.f, 1.2f),
              face_.hair * streak);
  });
  // Covers the small opening that is left at the crown.
  if (whole)
    hair += Ellipsoid({.04f, .012f, .046f}, detail_(8, 4), face_.hair)
                .At({0, kCrownY + volume - .007f, -.004f});
  return hair.Smoothed(.6f);
}

Shape Portrait::Locks(float ends, float thickness) const {
  Shape locks;
  const int count = detail_(9, 3);
  for (int i = 0; i < count; ++i) {
    // From behind one ear round the back to the other. From afar three locks, 1.9 times as thick,
    // take the place of nine.
    const float bearing = mix(detail_(98.f, 120.f), detail_(262.f, 240.f), i / (count - 1.f));
    const Vec3 root = On(1.745f, bearing, -.004f, {}).position, out = Normalised(Flattened(root));
    const Vec3 middle = Flattened(root) + out * .012f + kY * mix(1.745f, ends, .62f);
    const Vec3 tip = Flattened(root) + out * .024f + kY * (ends + .018f * Hash(i));
    const Rgb colour = face_.hair * (1 + .12f * Hash(i, 1));
    const float width = thickness * detail_(1.f, 1.9f);
    // Listed from the tip up. The root lies .004 inside the scalp, so the lock seems to grow from
    // it.
    locks += Loft({{tip, Vec2(.005f), colour},
                   {middle, Vec2(width), colour},
                   {root, Vec2(width * .7f), colour}},
                  detail_(5, 3), kY);
  }
  return locks.Smoothed(.6f);
}

Shape Portrait::Ringlets() const {
  // Plain locks of about the same length: the curls end between 1.53 and 1.50.
  if (!detail_.near) return Locks(1.52f);
  Shape curls;
  for (const float bearing : {88.f, 122.f, 160.f}) {
    const Vec3 root = On(1.72f, bearing, .012f, {}).position;
    Rings rings;
    for (int turn = 0; turn < 7; ++turn) {
      const Vec3 sway = Vec3(cos(turn * 2.4f), 0, sin(turn * 2.4f)) * .005f;
      const float radius = turn == 0 ? .008f : turn % 2 ? .031f : .021f;
      // Turn 6 is at the root and turn 0 at the bottom, .189 lower for the curl at 88 degrees.
      // Thick and thin rings alternate to suggest a twist, and the lower ones stand further from
      // the face.
      rings.push_back({root * Vec3(1.1f - .017f * turn, 1, 1) + sway +
                           kY * (turn - 6.f) * (.026f + bearing / 16000),
                       Vec2(radius), face_.hair * (turn % 2 ? 1.05f : .85f)});
    }
    curls += Loft(rings, 5, kY);
  }
  return curls.Smoothed(.7f).Mirrored();
}

Shape Portrait::Bun(Vec3 centre, float radius) const {
  return Ellipsoid(Vec3(1, .85f, 1) * radius, detail_(8, 4), face_.hair)
      .Mottled(.08f)
      .Smoothed(.6f)
      .At(centre);
}

Shape Portrait::Moustache(Whiskers style) const {
  struct Tuft {
    Vec2 at;
    float radius, lift;
  };
  // One row of tufts for each style, in the order of the enumerators, as the style is the index.
  // Each runs from the middle outward.
  const std::vector<Tuft> shapes[] = {{{{0, 1.643f}, .008f, .004f},
                                       {{.022f, 1.639f}, .0105f, .003f},
                                       {{.035f, 1.625f}, .008f, .003f},
                                       {{.039f, 1.601f}, .004f, .002f}},
                                      {{{0, 1.643f}, .007f, .005f},
                                       {{.024f, 1.635f}, .012f, .006f},
                                       {{.052f, 1.637f}, .007f, .018f},
                                       {{.066f, 1.659f}, .002f, .03f}},
                                      {{{.002f, 1.641f}, .003f, .002f},
                                       {{.018f, 1.638f}, .0045f, .002f},
                                       {{.03f, 1.633f}, .003f, .003f},
                                       {{.04f, 1.634f}, .001f, .005f}},
                                      {{{0, 1.639f}, .013f, .006f},
                                       {{.022f, 1.633f}, .017f, .005f},
                                       {{.04f, 1.621f}, .013f, .006f},
                                       {{.05f, 1.602f}, .003f, .012f}}};
  Rings rings;
  for (const auto& [at, radius, lift] : shapes[static_cast<int>(style)])
    rings.push_back({Front(at, lift), Vec2(radius), face_.hair});
  // This counts on at least three tufts in a style.
  if (!detail_.near) rings = {rings[0], rings[2]};
  return Loft(rings, detail_(5, 3)).Smoothed(.5f).Mirrored();
}

Shape Portrait::Beard(float from, float to, float length) const {
  const Keys<float> edge{{10, 1.606f}, {34, 1.632f}, {60, 1.655f}, {82, 1.69f}};
  // A half from 0 to 78 degrees has 6 columns nearby, and 2 from afar.
  const int columns = std::max(2.f, (to - from) / detail_(13.f, 40.f));
  const Shape half = Surface(columns, detail_(4, 2), [&](float u, float v) {
    const float bearing = mix(from, to, u), top = edge(bearing);
    // Longest at the chin, and dwindling to nothing 8 degrees past `to`.
    const float hang = length * smoothstep(to + 8, 0.f, bearing) * (1 + .15f * Hash(u * columns));
    // Brings an outer end down to the skin to close it. A beard that starts at 0 has no end there,
    // since its mirrored half carries on.
    const bool atEnd = detail_.near && (u == 1 || (u == 0 && from > 0));
    const Vec3 cheek = On(top, bearing, 0, {}).position;
    const Vec3 jaw = On(mix(1.588f, top, .3f), bearing, atEnd ? .002f : .017f, {}).position;
    const Vec3 under =
        On(1.572f, bearing, atEnd ? 0 : .02f, {}).position - kY * (.006f + hang * .55f);
    // Drawn in to 40% of the width and forward, so a long beard gathers toward a point.
    const Vec3 tip = Vec3(under.x * .4f, 1.562f - hang, .06f + hang * .42f);
    const Vec3 rows[] = {{0, 1.58f, .03f}, tip, under + kZ * hang * .2f, jaw, cheek};
    // From afar the three rows are the tip, the jaw and the cheek.
    const int row = detail_.near ? v * 4 + .01f : v == 0 ? 1 : v < 1 ? 3 : 4;
    return Vertex{rows[row], face_.hair * (1 + .1f * Hash(u * columns, 3))};
  });
  return half.Mirrored().Smoothed(.55f);
}

Shape Portrait::Goatee(float length) const {
  // Moves with the chin, as the lowest skull rings do.
  const float z = .088f + face_.chin;
  return Loft({{{0, 1.565f - length, z + .008f}, Vec2(.003f), face_.hair},
               {{0, 1.572f, z - .006f}, {.026f, .02f}, face_.hair},
               {{0, 1.592f, z}, {.022f, .014f}, face_.hair},
               {{0, 1.609f, z + .004f}, {.007f, .007f}, face_.hair}},
              detail_(6, 3), kY)
      .Smoothed(.5f);
}

Shape Portrait::Freckles() const {
  Shape freckles;
  // Made afresh on each call, so the heights do not depend on what was built before.
  Dice dice{4};
  for (int i = 0; i < detail_(7, 0); ++i)
    freckles += Spot({.022f + .005f * i, dice(1.66f, 1.68f)}, Vec2(.002f), .002f,
                     face_.skin * Hex(0xc89878));
  return freckles.Mirrored();
}

Shape Portrait::Scar() const {
  if (!detail_.near) return {};
  // Negative x is the left cheek, and it is not mirrored.
  return Stroke({{-.04f, 1.685f}, {-.047f, 1.668f}, {-.049f, 1.645f}}, .004f,
                face_.skin * Hex(0xd89890), .003f);
}

Shape Portrait::EyePatch() const {
  const Shape strap = Surface(detail_(16, 6), 1, [&](float u, float v) {
    // The strap slants: near 20 degrees it is at 1.704, behind the patch, but at the same bearing
    // on the left it is at 1.728, above the other eye.
    const float y = 1.716f - .036f * sin(kTau * u) + .008f * v;
    return On(y, 360 * u, .006f, kInk);
  });
  return Joined({strap, Spot(kEye, {.024f, .019f}, .008f, kInk)});
}

Shape Portrait::Spectacles(Rgb rim, bool rightEyeOnly) const {
  if (!detail_.near) return {};
  std::vector<Vec3> loop;
  // The ninth point repeats the first to close the rim. Point 0 is nearest the nose and point 4
  // outermost.
  for (int i = 0; i <= 8; ++i)
    loop.emplace_back(kEye - .021f * Vec2(cos(kTau * i / 8), sin(kTau * i / 8) * .85f), .108f);
  Shape lens = Tube(loop, .0024f, 3, rim);
  // A single lens has a cord that hangs from its outer side, and returns before the mirroring.
  if (rightEyeOnly)
    return lens += Tube({loop[4], {.072f, 1.62f, .085f}, {.06f, 1.56f, .07f}}, .0014f, 3, rim);
  lens += Tube({loop[4], {.083f, 1.703f, .07f}, {.087f, 1.703f, 0}}, .002f, 3, rim);
  return (lens += Tube({{0, 1.703f, .116f}, loop[0]}, .002f, 3, rim)).Mirrored();
}

Shape Portrait::Mask(Rgb cloth) const {
  const Shape mask = Surface(detail_(16, 6), 3, [&](float u, float v) {
    const float bearing = 360 * u, front = smoothstep(75.f, 0.f, abs(DeltaAngle(0, bearing)));
    const float behind = smoothstep(80.f, 170.f, abs(DeltaAngle(0, bearing)));
    const float peak = std::pow(front, 4.f);
    Vertex p = On(mix(1.59f, 1.676f - .03f * behind, v), bearing, .012f + .008f * behind,
                  cloth * mix(.8f, 1.05f, v));
    // Only the lowest row is under .3, so it alone drops, down to 1.505 in front. The push forward
    // takes the upper edge to about z = .133, beyond a nose of size 1 at .129.
    p.position +=
        Vec3(0, -.085f * front * front * smoothstep(.3f, 0.f, v), (v < 1 ? .027f : .02f) * peak);
    return p;
  });
  const Shape knot = Ellipsoid({.03f, .02f, .02f}, 4, cloth).At({0, 1.625f, -.1f});
  return Joined({Lined(mask.Smoothed(.5f)), knot});
}

Shape Portrait::Headband(Rgb cloth) const {
  Shape band = Surface(detail_(16, 6), 1, [&](float u, float v) {
    // It sits .028 higher at the front than at the back, where the tails begin.
    return On(1.722f + .014f * cos(kTau * u) + .028f * v, 360 * u,
              mix(.016f, .006f, Wave(u) / 2 + .5f), cloth);
  });
  band += Loft({{{.005f, 1.72f, -.105f}, {.014f, .012f}, cloth},
                {{.03f, 1.68f, -.125f}, {.02f, .006f}, cloth},
                {{.04f, 1.63f, -.12f}, Vec2(.002f), cloth}},
               3)
              .Mirrored();
  return band.Smoothed(.7f);
}

Shape Portrait::Earrings(Rgb colour) const {
  return detail_(Ellipsoid({.007f, .013f, .007f}, 4, colour).At({.086f, 1.65f, .002f}).Mirrored(),
                 Shape());
}

Shape Portrait::InMouth(float length, float radius, Rgb stem, Rgb tip) const {
  if (!detail_.near) return {};
  // Sticks out to the right and slightly down. The start is on the lips, so `length` is what
  // shows, before the enlargement.
  const Vec3 lips = Front({.016f, kMouthY}, 0), out = normalize(Vec3(.6f, -.12f, 1)) * length;
  return Loft({{lips, Vec2(radius), stem},
               {lips + out * .8f, Vec2(radius), tip},
               {lips + out, Vec2(.006f), tip}},
              5);
}

}  // namespace dw::baker::people
