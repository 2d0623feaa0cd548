/*
 * Turns side-on drawings into solids. The free functions make or adjust outlines, the Workbench
 * methods extrude, loft or tile them in grey, and everything ends in Add, which paints the shape
 * and appends it to shape_. Small parts exist only near, and the large ones are made of fewer
 * faces from afar. A drawing's (forward, up) becomes z and y, leaving x for right, but Rod, Band
 * and Bore take their axis as (right, up).
 */
#include "baker/cast/weapons/workbench.h"

#include <algorithm>

namespace dw::baker::weapons {
namespace {

// Shapes are made in shades of grey, which Add multiplies by their material.
constexpr Rgb kPlain(1), kWornEdge(1.22f);
// How far an inlay stands off its flank.
constexpr float kProud = .35f;

Vec3 InSpace(Vec2 point, float right = 0) { return {right, point.y, point.x}; }
Vec2 Heading(float degrees) { return {cos(glm::radians(degrees)), sin(glm::radians(degrees))}; }
// The unit normal to the left of the way from one point to the other: (0, 0) to (1, 0) gives (0,
// 1). In an anticlockwise outline that is inward. The points must differ, as a zero length cannot
// be normalised.
Vec2 LeftOf(Vec2 from, Vec2 to) { return normalize(Vec2(from.y - to.y, to.x - from.x)); }

// The sum of the cross products is twice the signed area, and is negative for a clockwise outline.
// Inset relies on the direction: a clockwise outline would grow instead of shrinking.
Drawing Anticlockwise(Drawing outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - a.y * b.x;
  }
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

Drawing Inset(const Drawing& outline, float margin) {
  Drawing inset;
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = LeftOf(outline[(i + n - 1) % n], outline[i]);
    const Vec2 after = LeftOf(outline[i], outline[(i + 1) % n]);
    // Dividing by 1 + dot keeps both edges exactly `margin` in: at a square corner the normals (0,
    // 1) and (-1, 0) with a margin of 2 move the point by (-2, 2). The floor of .7 stops a sharp
    // corner from being thrown far across the outline.
    inset.push_back(outline[i] + (before + after) * margin / std::max(1 + dot(before, after), .7f));
  }
  return inset;
}

Shape Slab(const Drawing& outline, float thickness) {
  return Extrude(outline, thickness, kPlain).Turned({0, -90, 0});
}

// The two flat sides of a slab, without its rim.
Shape Flanks(const Drawing& outline, float flank) {
  Shape faces = Slab(outline, 2 * flank);
  // Rim faces have no sideways part to their normal, while the flat sides have nothing else.
  // Corners are dropped singly, so this counts on the three of a triangle sharing a normal.
  std::erase_if(faces.corners, [](const Vertex& v) { return abs(v.normal.x) < .5f; });
  return faces;
}

}  // namespace

Drawing Moved(Drawing drawing, Vec2 offset) {
  for (Vec2& point : drawing) point += offset;
  return drawing;
}

// Gives segments + 1 points with both ends included, so a full turn repeats its first point, and
// segments must be at least 1.
Drawing Arc(Vec2 centre, Vec2 radius, float from, float to, int segments) {
  Drawing arc;
  for (int i = 0; i <= segments; ++i)
    arc.push_back(centre + radius * Heading(from + (to - from) * i / segments));
  return arc;
}

Drawing Star(Vec2 centre, float radius) {
  Drawing star;
  for (int i = 0; i < 10; ++i)
    star.push_back(centre + Heading(90 + 36 * i) * radius * (i % 2 ? .42f : 1));
  return star;
}

Drawing Diamond(Vec2 centre, Vec2 radius) { return Arc(centre, radius, 0, 270, 3); }

// The lighting has no highlights, so metal has the sky and the ground painted on it.
void Workbench::Add(const Shape& shape, const Material& material) {
  shape_ += shape.Edited([&](Vertex& v) {
    const float sky = smoothstep(.15f, .75f, v.normal.y),
                ground = smoothstep(0.f, -.6f, v.normal.y);
    const float glint = sin((v.position.z + 2 * v.position.y) * .045f);
    const float blotch = Noise(v.position * Vec3(.13f, .11f, .04f));
    v.colour *= material.colour * (1 + material.wear * blotch) *
                (1 + material.polish * (.1f * glint - .22f * ground));
    // Mixed in after the material's colour, so that the sky stays white instead of taking on the
    // tint.
    v.colour = mix(v.colour, Rgb(1), material.polish * sky * .16f);
  });
}

void Workbench::Trim(const Shape& shape, const Material& material) {
  if (detail.near) Add(shape, material);
}

void Workbench::Plate(Drawing outline, float thickness, const Material& material, float bevel) {
  outline = Anticlockwise(std::move(outline));
  if (bevel == 0 || !detail.near) return Add(Slab(outline, thickness), material);

  const Drawing inner = Inset(outline, bevel);
  // The chamfer drops by as much as it goes in. The bevel has to be less than half the thickness,
  // or rim would turn negative: a grip 28 thick with a bevel of 5.5 leaves 8.5.
  const float flank = thickness / 2, rim = flank - bevel;
  Shape plate = Flanks(inner, flank), chamfer;
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t j = (i + 1) % outline.size();
    plate.Quad({InSpace(outline[i], rim), kPlain}, {InSpace(outline[j], rim), kPlain},
               {InSpace(outline[j], -rim), kPlain}, {InSpace(outline[i], -rim), kPlain});
    chamfer.Quad({InSpace(inner[i], flank), kWornEdge}, {InSpace(inner[j], flank), kWornEdge},
                 {InSpace(outline[j], rim), kPlain}, {InSpace(outline[i], rim), kPlain});
  }
  Add(plate += chamfer.Mirrored(), material);
}

void Workbench::Rod(Vec2 axis, const Drawing& profile, const Material& material, int sides) {
  Rings rings;
  // From afar only the ends are kept: {83, 5.5}, {172, 5.5}, {178, 3} becomes one taper from 83 to
  // 178. The profile must not be empty.
  for (Vec2 step : detail(profile, Drawing{profile.front(), profile.back()}))
    rings.push_back({{axis, step.x}, Vec2(step.y), kPlain});
  // Ten sides stand for a round rod, and fewer are meant to be seen as flats.
  const Shape rod = Loft(rings, detail(sides, 4), kZ).Edited([&](Vertex& v) {
    const Vec3 outward = Normalised(Vec3(Vec2(v.position) - axis, 0));
    // The end caps keep their flat normals. The test reads the sides asked for, so a round rod cut
    // to four from afar is still shaded as round.
    if (sides >= 10 && abs(v.normal.z) < .9f) v.normal = normalize(v.normal + outward * 2.f);
  });
  Add(rod, material);
}

void Workbench::Carve(const std::vector<Section>& sections, const Material& material,
                      float squareness) {
  Rings rings;
  for (const auto& [centre, width, depth, own] : sections) {
    // Add multiplies everything by material.colour, so dividing by it first leaves the section's
    // own colour. The section's own polish and wear are not used.
    const Rgb tint = own ? own->colour / material.colour : kPlain;
    rings.push_back({InSpace(centre), {width, depth}, tint, 0, squareness});
  }
  Add(Loft(rings, detail(8, 4)).Smoothed(.5f), material);
}

void Workbench::Blade(const std::vector<BladeSection>& sections, float thickness,
                      const Material& material, Grind grind) {
  // From the edge up: a bright honed strip, the grind, the flat, and over to the spine.
  constexpr float kShades[] = {1.3f, 1.04f, .8f, 1.1f};
  auto across = [&](size_t i) {
    const auto [forward, edge, ridge, spine] = sections[i];
    const float half = edge == spine ? 0 : thickness / 2;
    // Two edges taper alike above and below the ridge; a single edge keeps .8 of the thickness
    // right up to the spine.
    const Vec3 back = grind != Grind::OneEdge ? Vec3(half * .4f, mix(spine, ridge, .25f), forward)
                                              : Vec3(half * .8f, spine, forward);
    return std::array<Vec3, 5>{{{0, edge, forward},
                                {half * .4f, mix(edge, ridge, .25f), forward},
                                {half, ridge, forward},
                                back,
                                {0, spine, forward}}};
  };
  Shape flank;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    const auto near = across(i), far = across(i + 1);
    // Near, four strips take shades 0 to 3. From afar two strips pass over a point each and take
    // shades 1 and 3.
    for (int strip = 0, step = detail(1, 2); strip < 4; strip += step) {
      const Rgb shade(kShades[strip + step - 1]);
      flank.Quad({near[strip], shade}, {near[strip + step], shade}, {far[strip + step], shade},
                 {far[strip], shade});
    }
  }
  Add(flank.Mottled(grind == Grind::Knapped ? .45f : 0).Mirrored(), material);
}

void Workbench::Cylinder(float height, Vec2 ends, float radius, int chambers, float flute,
                         const Material& material) {
  const Vec2 axis(0, height);
  if (flute == 0 || !detail.near) {
    Rod(axis, {{ends.x, radius}, {ends.y - 3, radius}, {ends.y, radius - 2}}, material, 12);
  } else {
    // The drum keeps its full radius up to .3 of its length and slopes into the grooves by .45:
    // from 27 to 71 the stations are 27, 40.2, 46.8 and 71.
    const float stations[] = {ends.x, mix(ends.x, ends.y, .3f), mix(ends.x, ends.y, .45f), ends.y};
    auto point = [&](int column, int row) {
      // There are three columns to a chamber. With six chambers they are 20 degrees apart: 0 and 1
      // at 80 and 100, either side of the chamber at 90, and 2 at 120, in the groove midway to the
      // next.
      const bool groove = column % 3 == 2 && row > 1;
      const Vec2 at = Heading(90 + (column - .5f) * 120 / chambers) * (radius - groove * flute);
      return Vertex{{axis + at, stations[row]}, Rgb(groove ? .5f : 1.05f)};
    };
    Shape drum;
    for (int i = 0; i < 3 * chambers; ++i) {
      for (int row = 0; row < 3; ++row)
        drum.Quad(point(i, row), point(i + 1, row), point(i + 1, row + 1), point(i, row + 1));
      drum.Triangle({{axis, ends.x}, kPlain}, point(i + 1, 0), point(i, 0));
      drum.Triangle({{axis, ends.y}, kPlain}, point(i, 3), point(i + 1, 3));
    }
    Add(drum, material);
  }
  for (int i = 0; i < chambers; ++i) {
    const Vec2 chamber = axis + Heading(90 + 360.f * i / chambers) * radius * .62f;
    Bore(chamber, ends.y, radius * 1.35f / chambers);
  }
}

void Workbench::Strap(const Drawing& path, float width, float thickness, const Material& material) {
  Rings rings;
  for (Vec2 point : path) rings.push_back({InSpace(point), Vec2(width, thickness) * .707f, kPlain});
  Trim(Loft(rings, 4), material);
}

void Workbench::Band(Vec2 axis, Vec2 ends, float radius, const Material& material) {
  if (detail.near) Rod(axis, {{ends.x, radius}, {ends.y, radius}}, material, 8);
}

void Workbench::Bore(Vec2 axis, float forward, float radius, const Material& material) {
  auto rim = [&](int i) {
    return Vertex{{axis + Heading(60 * i) * radius, forward + kProud}, kPlain};
  };
  Shape disc;
  for (int i = 1; i < 5; ++i) disc.Triangle(rim(0), rim(i), rim(i + 1));
  Trim(disc, material);
}

void Workbench::Inlay(Drawing outline, float flank, const Material& material) {
  Trim(Flanks(Anticlockwise(std::move(outline)), flank + kProud), material);
}

void Workbench::Line(const Drawing& path, float width, float flank, const Material& material) {
  auto edge = [&](size_t i, float side) {
    // An end uses its one neighbour and a point between uses both, so the quads share their edges
    // at a bend. A path of three takes its directions from 0-1, 0-2 and 1-2.
    const Vec2 left = LeftOf(path[i - (i > 0)], path[std::min(i + 1, path.size() - 1)]);
    return Vertex{InSpace(path[i] + left * side * width / 2.f, flank + kProud), kPlain};
  };
  Shape line;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    line.Quad(edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1));
  Trim(line.Mirrored(), material);
}

void Workbench::Scroll(Vec2 centre, float radius, float degrees, float flank,
                       const Material& material) {
  constexpr int kSegments = 9;
  Drawing spiral;
  for (int i = 0; i <= kSegments; ++i) {
    // Shrinks to .2 of the radius over 9 * 52 = 468 degrees, which is 1.3 turns.
    const float reach = abs(radius) * (1 - .8f * i / kSegments);
    spiral.push_back(centre + Heading(degrees + std::copysign(52.f * i, radius)) * reach);
  }
  Line(spiral, abs(radius) * .24f, flank, material);
}

void Workbench::Studs(const Drawing& centres, float radius, float flank, const Material& material) {
  Shape studs;
  for (Vec2 centre : centres) {
    // Six points, the last on the first, so rim[i + 1] needs no wrapping round.
    const Drawing rim = Arc(centre, Vec2(radius), 0, 360, 5);
    for (int i = 0; i < 5; ++i) {
      studs.Triangle({InSpace(centre, flank + radius * .6f), kWornEdge},
                     {InSpace(rim[i + 1], flank), kPlain}, {InSpace(rim[i], flank), kPlain});
    }
  }
  Trim(studs.Mirrored(), material);
}

}  // namespace dw::baker::weapons
