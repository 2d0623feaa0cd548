/*
 * Builds the small parts of an animal, such as eyes, ears, jaws and toes, as shapes bound to the
 * bones that move them. Jaws, teeth and toes read their places from a Hide, by section and by
 * degrees round it, so they follow when its sections change. Jaws calls Lined, Tongue and Teeth,
 * LegShape calls Toes, and claws and teeth are both Spikes. Eyes, ears and legs are made for the
 * right side alone and the caller mirrors them, whereas Jaws comes back whole.
 */
#include "baker/cast/animals/features.h"

#include "baker/cast/animals/frame.h"
#include "baker/kit/solids.h"

namespace dw::baker::animals {
namespace {

constexpr Rgb kGums = Hex(0x5a1f24), kTongue = Hex(0xa04a4c), kPupil = Hex(0x0d0a0a);

// A low cone that faces +Z.
Shape Disc(Vec2 radius, float height, int sides, Rgb colour) {
  auto rim = [&](int i) {
    return Vertex{{radius * Vec2(cos(kTau * i / sides), sin(kTau * i / sides)), 0}, colour};
  };
  Shape disc;
  for (int i = 0; i < sides; ++i) disc.Triangle({kZ * height, colour}, rim(i), rim(i + 1));
  // One shared normal makes the cone shade as if flat; the height only lifts its middle.
  return disc.Edited([](Vertex& v) { v.normal = kZ; });
}

// Colours the faces of a mouth's inside: those that face `inward`, ahead of `z`.
Shape Lined(Shape shape, Vec3 inward, float z, Rgb colour) {
  for (size_t i = 0; i < shape.corners.size(); i += 3) {
    const std::span face(&shape.corners[i], 3);
    const Vec3 a = face[0].position, b = face[1].position, c = face[2].position;
    // A face counts as inside when it points within about 31 degrees of `inward` and the mean z of
    // its corners reaches `z`.
    if (dot(normalize(cross(b - a, c - a)), inward) < .86f || (a + b + c).z / 3 < z) continue;
    for (Vertex& v : face) v.colour = colour;
  }
  return shape;
}

// A fang and the smaller teeth behind it, along a jaw's edge.
Shape Teeth(const Hide& jaw, float from, float to, float degrees, Vec3 fang) {
  constexpr int kTeeth = 4;
  Shape teeth;
  for (int i = 0; i < kTeeth; ++i) {
    // Counts back from `to`, so tooth 0 is the fang and the last stands three quarters of the way
    // to `from`, which itself gets none.
    const Vertex gum = jaw.At(mix(to, from, 1.f * i / kTeeth), degrees);
    const Vec3 tooth = i == 0 ? fang : fang * .36f;
    teeth += Spike({gum.position - tooth * .3f, gum.position + tooth},
                   length(fang) * (i == 0 ? .3f : .24f), 3, kIvory, kIvory)
                 .Bound(gum.skin);
  }
  return teeth.Mirrored();
}

Shape Tongue(const Hide& jaw) {
  Rings rings;
  for (const Vec2& cut : {Vec2(0, .5f), Vec2(1, .6f), Vec2(2, .62f), Vec2(2.6f, .3f)}) {
    const float width = jaw.At(cut.x, 90).position.x * cut.y;
    rings.push_back({jaw.At(cut.x, 0).position, {width, width * .3f}, kTongue, Jaw});
  }
  return Loft(rings, 6, kZ).Smoothed();
}

Shape Toes(const Hide& leg, const PawStyle& paw) {
  const Vertex front = leg.At(leg.Last(), 0);
  Shape toes;
  for (int i = 0; i < paw.toes; ++i) {
    // Four toes give spreads of -.75, -.25, .25 and .75, which put them at -54, -18, 18 and 54
    // degrees round the front.
    const float spread = (i + .5f) / paw.toes * 2 - 1, r = paw.radius;
    const Vec3 tip = leg.At(leg.Last(), spread * 72).position;
    toes += Loft({{tip + Vec3(0, 1.5f, -2) * r, Vec2(r * 1.1f), front.colour},
                  {tip + Vec3(0, 1.05f, .2f) * r, Vec2(r * 1.1f), front.colour},
                  {tip + Vec3(0, .6f, 1.2f) * r, Vec2(r * .55f), front.colour}},
                 4, kZ)
                .Smoothed(.7f);
    if (paw.claw == 0) continue;
    toes += Spike({tip + Vec3(0, .85f, .9f) * r, tip + Vec3(0, .1f * r, 1.1f * r + paw.claw)},
                  r * .42f, 3, paw.clawColour, paw.clawColour);
  }
  return toes.Bound(front.skin);
}

}  // namespace

Shape Spike(const std::vector<Vec3>& path, float radius, int sides, Rgb root, Rgb tip) {
  Rings rings;
  for (size_t i = 0; i < path.size(); ++i) {
    // The path needs at least two points, or this divides nought by nought. The radius falls with
    // the square, so the middle of three points keeps .75 of it.
    const float along = i / (path.size() - 1.f);
    rings.push_back({path[i], Vec2(radius * (1 - along * along)), mix(root, tip, along)});
  }
  return Loft(rings, sides).Smoothed(.6f);
}

Shape Eye(const Vertex& socket, const EyeStyle& style, Detail detail) {
  const float r = style.size.y, depth = r * .55f;
  Shape eye = Ellipsoid({style.size, depth}, detail(8, 4), kNoseBlack).Smoothed();
  if (detail.near) {
    // The ball's front is at .55r, and the middles of iris, pupil and glint come to about .67r,
    // .74r and .77r, so each shows in front of the one before.
    eye += Disc(Vec2(r * .88f, r * .7f), r * .2f, 8, style.iris).At(kZ * depth * .85f);
    eye += Disc(Vec2(r * .36f, r * .44f), r * .1f, 6, kPupil).At(kZ * depth * 1.16f);
    eye += Disc(Vec2(r * .16f), 0, 4, Rgb(1)).At({r * .25f, r * .1f, depth * 1.4f});
    const Rgb fur = socket.colour * .8f;
    const float half = style.size.x, brow = r * (1.5f - .55f * style.frown);
    eye += Loft({{{-half * 1.4f, brow - r * .8f * style.frown, -depth * .4f}, Vec2(r * .2f), fur},
                 {{-half * .2f, brow, depth * .45f}, Vec2(r * .75f), fur},
                 {{half * 1.4f, brow - r * .3f, -depth}, Vec2(r * .3f), fur}},
                4)
               .Smoothed(.7f);
  }
  // Until here the eye looks along +Z from the origin, with -x toward the nose. Taking .7 of the
  // normal's height keeps a sloping hide from tipping the gaze too far up.
  const Quat gaze = LookRotation(socket.normal * Vec3(1, .7f, 1) + kZ * style.forward, kY);
  return eye.Turned(kZ * style.slant)
      .Transformed(Compose(socket.position - socket.normal * r * .1f, gaze, Vec3(1)))
      .Bound(socket.skin);
}

Shape EarShape(const EarStyle& style, Detail detail) {
  const Vec3 up = style.tip - style.root;
  // Only the part of `facing` at right angles to the ear counts. It must not run along the ear, or
  // there is nothing to normalise.
  const Vec3 across = normalize(cross(up, style.facing)), out = normalize(cross(across, up));
  // Both faces share the rim; `bulge` is how far behind it the middle lies.
  auto face = [&](float u, float v, float bulge) {
    // Both outlines go from 1 at the root to 0 at the tip. Halfway up, the triangle keeps .675 of
    // its width and the round one about .94.
    const float outline =
        mix(1 - v * v * (1.6f - .6f * v), std::sqrt(1 - v * v * v), style.roundness);
    const float half = style.width / 2 * outline * mix(style.waist, 1.f, Ramp(v, 0, .45f));
    return style.root + up * v + (across * cos(kPi * u) - out * sin(kPi * u) * bulge) * half;
  };
  const int columns = detail(4, 2), rows = detail(5, 2);
  const Shape back = Surface(columns, rows, [&](float u, float v) {
    return Vertex{face(1 - u, v, 1), Tone(mix(style.tones.x, style.tones.z, Ramp(v, .4f, .9f)))};
  });
  const Shape hollow = Surface(columns, rows, [&](float u, float v) {
    const bool rim = abs(u - .5f) > .3f || v > .8f;
    return Vertex{face(u, v, .35f), rim ? Tone(style.tones.y) : style.lining};
  });
  Shape ear = back.Smoothed(.6f);
  ear += hollow.Smoothed(.6f);
  // Surface faces cross(du, dv), which for these two is into the ear.
  std::ranges::reverse(ear.corners);
  // Reversing the list turned each triangle over, so the normals made for the old order must turn
  // as well.
  return ear.Edited([](Vertex& v) { v.normal = -v.normal; }).Bound(Ear);
}

Shape Nose(Vec3 centre, Vec3 radius, Rgb colour, Detail detail) {
  return Ellipsoid(Vec3(1), detail(8, 4), colour)
      .Warped([](Vec3 p) { return Vec3(p.x * (1 + .35f * p.y), std::min(p.y, .7f), p.z); })
      .Smoothed(.7f)
      .Scaled(radius)
      .At(centre)
      .Bound(Head);
}

Shape Jaws(const Hide& skull, const Hide& jaw, float corner, float fang, Detail detail) {
  if (!detail.near) return skull.Mesh(6) += jaw.Mesh(4);

  const float cornerZ = skull.At(corner, 180).position.z;
  Shape shape = Lined(skull.Mesh(16), -kY, cornerZ, kGums);
  shape += Lined(jaw.Mesh(10), kY, 0, kGums);
  shape += Tongue(jaw);

  std::vector<Vec3> lip;
  for (float along = corner; along <= skull.Last(); ++along)
    lip.push_back(skull.At(along, 140).position);
  // Ends the lip on the midline, where it meets its mirror image.
  lip.push_back(skull.At(skull.Last(), 180).position);
  const float thickness = skull.At(corner, 90).position.x * .05f;
  shape += Tube(lip, thickness, 3, kNoseBlack).Bound(Head).Mirrored();
  if (fang == 0) return shape;
  shape += Teeth(skull, corner, skull.Last() - 1.5f, 152, -kY * fang);
  return shape += Teeth(jaw, 1, jaw.Last() - 1.1f, 42, kY * fang * .8f);
}

Shape LegShape(const Hide& leg, float innerPaleness, const PawStyle& paw, Detail detail) {
  // The inner side of a right leg faces -x, so the tint has to be done before the leg is mirrored.
  Shape shape = leg.Mesh(detail(8, 5)).Edited([&](Vertex& v) {
    v.colour += (Dye(1) - Dye(0)) * innerPaleness * Ramp(-v.normal.x, .2f, .9f);
    v.colour = glm::max(v.colour, Tone(kPalestTone));
  });
  if (detail.near) shape += Toes(leg, paw);
  return shape;
}

}  // namespace dw::baker::animals
