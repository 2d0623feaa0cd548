/*
 * Turns a list of cross-sections into a skinned mesh closed at both ends. The constructors bring
 * leg, tail and head cuts to one kind of section; SectionAt runs a curve through them, Point finds
 * a place on the skin, and At adds tone, bones, normal and pattern. Mesh and Fur both build from
 * At, so locks take the bones and tone of the hide at their roots. Until Coloured runs, fur is a
 * tone held in a colour with negative red, so Marked has to come before it.
 */
#include "baker/cast/animals/hide.h"

namespace dw::baker::animals {
namespace {

constexpr float kSmoothness = .62f;

bool IsFur(Rgb colour) { return colour.r < 0; }
// A ratio, so scaling a whole colour dims it without changing its tone. Coloured brings the
// dimming back through the negated red.
float ToneOf(Rgb colour) { return colour.g / colour.r - 1; }
Vec3 InProfile(Vec2 point, float x = 0) { return {x, point.y, point.x}; }
Vec3 Centre(const Section& s) { return InProfile((s.back + s.belly) / 2.f, s.x); }
// 0 on the back and 180 on the belly, on either side.
float FromBack(float degrees) { return abs(Repeat(degrees + 180, 360) - 180); }

}  // namespace

Shape Coloured(const Shape& shape, const FurRamp& ramp) {
  return shape.Edited([&](Vertex& v) {
    if (!IsFur(v.colour)) return;
    // Stops just short of the palest tone so that `darker + 1` stays within the ramp. A tone of
    // 2.6 lies 60% of the way from colour 2 to colour 3.
    const float tone = Clamp(ToneOf(v.colour), 0.f, kPalestTone - .001f);
    const int darker = tone;
    v.colour = mix(ramp[darker], ramp[darker + 1], tone - darker) * -v.colour.r;
  });
}

Shape Marked(const Shape& shape, Vec3 centre, Vec3 radius, float tone) {
  return shape.Edited([&](Vertex& v) {
    if (!IsFur(v.colour)) return;
    const Vec3 right(abs(v.position.x), v.position.y, v.position.z);
    // Within 60% of the radius the fur takes the tone outright; at the edge it keeps its own.
    v.colour = mix(Tone(tone), v.colour, Ramp(length((right - centre) / radius), .6f, 1));
  });
}

Section Mix(const Section& from, const Section& to, float fraction) {
  // Fractions outside 0 to 1 carry the line on past either section, which SectionAt relies on. The
  // list below must keep the order of Section's fields.
  auto blend = [&](auto member) { return mix(from.*member, to.*member, fraction); };
  return {blend(&Section::back),  blend(&Section::belly), blend(&Section::width),
          blend(&Section::bind),  blend(&Section::tones), blend(&Section::egg),
          blend(&Section::power), blend(&Section::x)};
}

Hide::Hide(std::vector<Bone> chain, std::vector<Section> sections)
    : chain_(std::move(chain)), sections_(std::move(sections)) {}

Hide::Hide(std::vector<Bone> chain, const std::vector<LegCut>& cuts) : chain_(std::move(chain)) {
  for (const LegCut& cut : cuts) {
    // A leg's back is its front edge, a tenth of a tone darker, and its belly the rear edge, a
    // quarter paler.
    sections_.push_back({.back = {cut.front, cut.y},
                         .belly = {cut.rear, cut.y},
                         .width = cut.width,
                         .bind = cut.bind,
                         .tones = cut.tone + Vec3(-.1f, 0, .25f),
                         .x = cut.x});
  }
}

Hide::Hide(std::vector<Bone> chain, const std::vector<TailCut>& cuts) : chain_(std::move(chain)) {
  for (size_t i = 0; i < cuts.size(); ++i) {
    const TailCut& cut = cuts[i];
    const Vec2 way =
        normalize(cuts[std::min(i + 1, cuts.size() - 1)].centre - cuts[i - (i > 0)].centre);
    // A quarter turn from the way toward the body: (1, 0) gives (0, 1), which is up. Cuts listed
    // from the root would swap back and belly.
    const Vec2 up = Vec2(-way.y, way.x) * cut.radius;
    sections_.push_back({cut.centre + up, cut.centre - up, cut.radius, cut.bind, cut.tones});
  }
}

Hide::Hide(Bone bone, const std::vector<HeadCut>& cuts) : chain_{bone} {
  for (const HeadCut& cut : cuts) {
    sections_.push_back(
        {{cut.z, cut.top}, {cut.z, cut.bottom}, cut.width, 0, cut.tones, cut.egg, cut.power});
  }
}

Hide Hide::Patterned(float repeats) const {
  Hide hide = *this;
  hide.repeats_ = repeats;
  return hide;
}

// The outline is a curve through the sections; weights and tones go straight, lest they overshoot.
Section Hide::SectionAt(float along) const {
  along = Clamp(along, 0.f, Last());
  // At the very end this takes the last span with `f` at 1 rather than read past it, so a hide
  // needs two sections or more.
  const int i = std::min<int>(along, Last() - 1);
  const float f = along - i;
  const Section &from = sections_[i], &to = sections_[i + 1];
  const Section straight = Mix(from, to, f);
  // A Catmull-Rom curve, built by carrying the neighbouring spans' lines into this one. With `f`
  // at 0 it gives `from` exactly, and at 1 `to`. Where there is no neighbour, the span's own line
  // stands in.
  const Section arriving = i > 0 ? Mix(sections_[i - 1], from, 1 + f) : straight;
  const Section leaving = i + 1 < Last() ? Mix(to, sections_[i + 2], f - 1) : straight;
  Section curved = Mix(Mix(arriving, straight, (1 + f) / 2), Mix(straight, leaving, f / 2), f);
  curved.bind = straight.bind;
  curved.tones = straight.tones;
  return curved;
}

Vec3 Hide::Point(float along, float degrees) const {
  const Section s = SectionAt(along);
  Vec2 p(sin(glm::radians(degrees)), cos(glm::radians(degrees)));
  // Puts the point on a superellipse: a power of 2 gives an ellipse, more a squarer outline. At 45
  // degrees, 2.2 moves each coordinate from .707 to .73.
  p /= std::pow(std::pow(abs(p.x), s.power) + std::pow(abs(p.y), s.power), 1 / s.power);
  return Centre(s) + kX * (p.x * (1 + s.egg * p.y) * s.width) +
         InProfile(s.back - s.belly) * (p.y / 2);
}

// Measured from the middle of the flank and reflected at the spine, so that there is no seam.
Vec2 Hide::PatternAt(float along, float degrees) const {
  if (repeats_ == 0) return Vec2(0);
  float travelled = 0;
  // Sums the whole spans along the flank, then the part span: 2.4 adds 0 to 1, 1 to 2 and 2 to
  // 2.4.
  for (int i = 0; i < along; ++i)
    travelled += distance(Point(i, 90), Point(std::min(i + 1.f, along), 90));
  const Section s = SectionAt(along);
  const float radius = mix(s.width, distance(s.back, s.belly) / 2, .6f);
  return 1.f + Vec2(travelled, glm::radians(FromBack(degrees) - 90) * radius) * repeats_;
}

Vertex Hide::At(float along, float degrees) const {
  const Section s = SectionAt(along);
  const float down = FromBack(degrees);
  const float tone =
      mix(mix(s.tones.x, s.tones.y, Ramp(down, 10, 85)), s.tones.z, Ramp(down, 95, 150));
  // A bind of 1.5 gives link 1 and half the weight to the bone after it. At the chain's last bone
  // `next` is that same bone, and a bind beyond the chain throws.
  const int link = s.bind;
  const Bone next = chain_[std::min<size_t>(link + 1, chain_.size() - 1)];
  // Faces outward only if sections run as the cut types list them: down a leg, or toward the nose
  // along a trunk or head.
  const Vec3 normal = cross(Point(along + .2f, degrees) - Point(along - .2f, degrees),
                            Point(along, degrees + 10) - Point(along, degrees - 10));
  return {.position = Point(along, degrees),
          .colour = Tone(tone),
          .skin = {chain_.at(link), next, s.bind - link},
          .normal = normalize(normal),
          .uv = PatternAt(along, degrees)};
}

Shape Hide::Mesh(int sides, float rings) const {
  // Rounded up so that the last row reaches the end: 5 spans at half a ring each give rows at 0,
  // 2, 4 and 5.
  const int rows = std::ceil(Last() * rings);
  auto corner = [&](int row, int side) {
    return At(std::min(row / rings, Last()), 360.f * (side % sides) / sides);
  };
  Shape shape;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < sides; ++i) {
      const Vertex a = corner(row, i), b = corner(row + 1, i);
      const Vertex c = corner(row + 1, i + 1), d = corner(row, i + 1);
      // The two sides are split along opposite diagonals, so that they match.
      if (2 * i < sides) {
        shape.Quad(a, b, c, d);
      } else {
        shape.Quad(b, c, d, a);
      }
    }
  }
  for (int i = 1; i + 1 < sides; ++i) {
    shape.Triangle(corner(0, 0), corner(0, i), corner(0, i + 1));
    shape.Triangle(corner(rows, 0), corner(rows, i + 1), corner(rows, i));
  }
  return shape.Smoothed(kSmoothness);
}

Shape Hide::Fur(const Locks& locks) const {
  Shape fur;
  // Seeded by the counts alone, so each bake grows the same locks. One more draw would change all
  // that follow.
  Dice random{locks.rows * 31 + locks.columns};
  for (int row = 0; row < locks.rows; ++row) {
    for (int column = 0; column < locks.columns; ++column) {
      const float down = (row + .5f + random(-.25f, .25f)) / locks.rows;
      // Odd rows shift by half a column, so that locks cover the gaps of the row before.
      const float round = (column + .25f + row % 2 * .5f) / locks.columns;
      const Vertex root =
          At(mix(locks.along.x, locks.along.y, down), mix(locks.degrees.x, locks.degrees.y, round));
      const float reach = length(locks.flow) * random(.8f, 1.2f);
      const Vec3 way = Normalised(locks.flow - root.normal * dot(locks.flow, root.normal));
      const Vec3 across = cross(root.normal, way) * (locks.width / 2);
      auto corner = [&](Vec3 offset, float height) {
        Vertex v = root;
        v.position += offset + root.normal * height;
        return v;
      };
      // The root corners sit below the skin, which hides the face left open there.
      const float sunk = -locks.width * .16f;
      const Vertex start = corner(way * reach * -.45f, sunk * .4f);
      const Vertex left = corner(-across, sunk), right = corner(across, sunk);
      Vertex tip = corner(way * reach, reach * locks.lift);
      tip.colour = Tone(ToneOf(root.colour) + locks.lighten * random(0, 2));

      Shape lock;
      lock.Triangle(start, tip, right);
      lock.Triangle(start, left, tip);
      lock.Triangle(left, right, tip);
      // Lit much as the hide beneath, it breaks the outline without looking like a thorn.
      fur += lock.Edited([&](Vertex& v) { v.normal = normalize(mix(v.normal, root.normal, .7f)); });
    }
  }
  return fur;
}

}  // namespace dw::baker::animals
