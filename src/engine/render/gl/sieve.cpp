/*
 * Sorts the triangles of one mesh by whether they can be seen and which shadows can reach them.
 * The constructor stores a plane for each triangle and a box for each run of them, in index order,
 * so a triangle's number leads to its plane, its block and its indices. Sift skips whole blocks
 * outside the view, then triangles that face away, and deals the rest into three lists. The
 * sunward flags are kept between calls for as long as the light's direction within the mesh is the
 * same.
 */
#include "engine/render/gl/sieve.h"

#include <algorithm>

#include "engine/render/frustum.h"

namespace dw::gl {
namespace {

// Triangles that follow one another in a mesh mostly lie together.
constexpr size_t kBlockSize = 16;

}  // namespace

Sieve::Sieve(const MeshData& mesh) {
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    // Triangle t belongs to block t / 16, which Sift counts on: 40 triangles make blocks of 16, 16
    // and 8.
    if (planes_.size() % kBlockSize == 0) blocks_.emplace_back();
    const auto corner = [&](int i) { return mesh.positions[mesh.indices[first + i]]; };
    for (int i = 0; i < 3; ++i) blocks_.back().Include(corner(i));
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // The normal is not scaled to length 1, as only the sign of a point's distance is used. A
    // triangle without area gets a plane of zeros and is never kept.
    planes_.emplace_back(normal, -glm::dot(normal, corner(0)));
  }
}

// By the normals that are lit, which may be smoother than the faces.
void Sieve::FindSunward(const MeshData& mesh, Vec3 toSun) {
  toSun_ = toSun;
  isSunward_.assign(planes_.size(), false);
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const Vec3 normal = mesh.normals.empty() ? kUp : UnpackNormal(mesh.normals[mesh.indices[i]]);
    // One corner turned to the light is enough, because its shading reaches into the triangle.
    if (glm::dot(normal, toSun) > 0) isSunward_[i / 3] = true;
  }
}

void Sieve::Sift(const MeshData& mesh, const Mat4& toWorld, const SieveView& view, Sifted& sifted) {
  sifted.averted.clear();
  sifted.sunward.clear();
  sifted.nearFigures.clear();
  const Frustum frustum(view.viewProjection * toWorld);
  // The eye is brought into the mesh's space once, which spares transforming every plane.
  const Vec4 eye = glm::inverse(toWorld) * view.eye;
  const Mat4 toSunSpace = view.toSunSpace * toWorld;
  // The third row of the matrix is the direction in the mesh along which depth from the sun grows,
  // so its negative points to the sun.
  const Vec3 toSun = -Vec3(glm::transpose(toSunSpace)[2]);
  if (toSun != toSun_ || isSunward_.empty()) FindSunward(mesh, toSun);

  const auto isNearFigures = [&](const Bounds& block) {
    if (view.movingShadows.empty()) return false;
    const Bounds box = block.Transformed(toSunSpace);
    return std::ranges::any_of(view.movingShadows,
                               [&](const Bounds& shadow) { return shadow.Overlaps(box); });
  };
  for (size_t block = 0; block < blocks_.size(); ++block) {
    if (!frustum.Touches(blocks_[block])) continue;
    auto& lit = isNearFigures(blocks_[block]) ? sifted.nearFigures : sifted.sunward;
    const size_t end = std::min((block + 1) * kBlockSize, planes_.size());
    for (size_t triangle = block * kBlockSize; triangle < end; ++triangle) {
      // Zero means that the eye lies in the triangle's plane and sees it edge on.
      if (glm::dot(planes_[triangle], eye) <= 0) continue;
      auto& list = isSunward_[triangle] ? lit : sifted.averted;
      for (size_t i = 0; i < 3; ++i) list.push_back(mesh.indices[triangle * 3 + i]);
    }
  }
}

}  // namespace dw::gl
