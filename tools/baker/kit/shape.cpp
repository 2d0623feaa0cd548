/*
 * Builds and edits lists of loose triangle corners, then packs them for export. The modifiers work
 * on a copy made by Edited, so the source is left alone and calls can be chained. The code relies
 * on corners coming in threes. Weld merges equal vertices last, and ToMeshData splits the result
 * into parallel arrays.
 */
#include "baker/kit/shape.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace dw::baker {

void Shape::Triangle(Vertex a, Vertex b, Vertex c) {
  const Vec3 area = cross(b.position - a.position, c.position - a.position);
  // Slivers have no usable normal and are dropped, so callers may pass collapsed points, as at the
  // tip of a cone.
  if (length(area) < 1e-8f) return;
  a.normal = b.normal = c.normal = normalize(area);
  corners.insert(corners.end(), {a, b, c});
}

// Both halves share one normal: the facet reads as a quad and welds to four vertices.
void Shape::Quad(Vertex a, Vertex b, Vertex c, Vertex d) {
  const size_t first = corners.size();
  Triangle(a, b, c);
  Triangle(a, c, d);
  const Vec3 area = cross(c.position - a.position, d.position - b.position);
  for (size_t i = first; i < corners.size(); ++i) corners[i].normal = normalize(area);
}

Shape& Shape::operator+=(const Shape& other) {
  corners.insert(corners.end(), other.corners.begin(), other.corners.end());
  return *this;
}

Shape Shape::Edited(const std::function<void(Vertex&)>& edit) const {
  Shape out = *this;
  for (Vertex& v : out.corners) edit(v);
  return out;
}

Shape Shape::Transformed(const Mat4& matrix) const {
  const glm::mat3 normalMatrix = transpose(inverse(glm::mat3(matrix)));
  Shape out = Edited([&](Vertex& v) {
    v.position = matrix * Vec4(v.position, 1);
    v.normal = normalize(normalMatrix * v.normal);
  });
  // A reflection turns faces inside out; reversing the list swaps the order within each triple and
  // keeps the triples together.
  if (determinant(matrix) < 0) std::ranges::reverse(out.corners);
  return out;
}

Shape Shape::Mirrored(int firstPairedBone) const {
  Shape out = Scaled({-1, 1, 1}).Edited([&](Vertex& v) {
    // With firstPairedBone 4, bone 6 becomes 7 and bone 2 stays, so the source half must use the
    // lower bone of each pair.
    v.skin.first += v.skin.first >= firstPairedBone;
    v.skin.second += v.skin.second >= firstPairedBone;
  });
  return out += *this;
}

Shape Shape::TwoSided() const {
  Shape out = Edited([](Vertex& v) { v.normal = -v.normal; });
  std::ranges::reverse(out.corners);
  return out += *this;
}

Shape Shape::Bound(Skin skin) const {
  return Edited([&](Vertex& v) { v.skin = skin; });
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
  const auto moved = Edited([&](Vertex& v) { v.position = warp(v.position); }).corners;
  Shape out;
  for (size_t i = 0; i < moved.size(); i += 3) out.Triangle(moved[i], moved[i + 1], moved[i + 2]);
  return out;
}

Shape Shape::Displaced(float amount, float frequency) const {
  return Warped([&](Vec3 p) {
    const Vec3 q = p * frequency;
    // Noise depends on position alone, so corners that coincide move together and no seams open.
    return p + amount * Vec3(Noise(q), Noise(q + 17.3f), Noise(q + 41.7f));
  });
}

Shape Shape::Smoothed(float amount) const {
  auto key = [](const Vertex& v) {
    // Corners in one cell of 1/2000 unit count as the same point. The shift keeps multiples of
    // 1/4000 off the rounding edge: .00025 gives .63, not .5.
    const glm::ivec3 cell = glm::round(v.position * 2000.f + .13f);
    return std::tuple(cell.x, cell.y, cell.z);
  };
  std::map<std::tuple<int, int, int>, Vec3> sums;
  for (const Vertex& v : corners) sums[key(v)] += v.normal;
  return Edited([&](Vertex& v) {
    const Vec3 sum = sums[key(v)];
    // Opposed normals cancel, as on a two-sided sheet; those corners keep their own normal.
    if (length(sum) > .01f) v.normal = normalize(mix(v.normal, normalize(sum), amount));
  });
}

Shape Shape::Mottled(float amount) const {
  int corner = 0;
  return Edited([&](Vertex& v) { v.colour *= 1 + amount * Hash(corner++ / 3); });
}

IndexedShape Shape::Weld() const {
  IndexedShape out;
  std::unordered_map<std::string_view, uint32_t> seen;
  for (const Vertex& v : corners) {
    // Vertices merge only if every byte matches. The keys are views into corners, which must not
    // change during the loop.
    const std::string_view bytes(reinterpret_cast<const char*>(&v), sizeof v);
    const auto [entry, isNew] = seen.try_emplace(bytes, out.vertices.size());
    if (isNew) out.vertices.push_back(v);
    out.indices.push_back(entry->second);
  }
  return out;
}

MeshData IndexedShape::ToMeshData(bool skinned) const {
  MeshData data;
  data.indices = indices;
  // One non-zero uv fills the array for all vertices, which keeps it parallel to the positions.
  const bool textured =
      std::ranges::any_of(vertices, [](const Vertex& v) { return v.uv != Vec2(0); });
  for (const Vertex& v : vertices) {
    data.positions.push_back(v.position);
    data.normals.push_back(PackNormal(v.normal));
    data.colours.push_back(ToFractions(Colour(v.colour, 1)));
    data.light.push_back(ToFractions(v.light));
    if (textured) data.uvs.push_back(v.uv);
    if (!skinned) continue;
    data.joints.emplace_back(v.skin.first, v.skin.second, 0, 0);
    data.weights.push_back(ToWeights({1 - v.skin.blend, v.skin.blend, 0, 0}));
  }
  return data;
}

}  // namespace dw::baker
