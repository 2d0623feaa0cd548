// A software rasteriser shades vertices on the calling thread, and pays for every shadow lookup of
// every pixel. For scenery it is far cheaper to go through the triangles first: to drop those that
// face away or lie outside the view, and to send the rest to the plainest shader that will do.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace dw::gl {

struct SieveView {
  Mat4 viewProjection;
  Vec4 eye;  // a point, or with w = 0 the direction toward an orthographic camera
  Mat4 toSunSpace;
  std::span<const Bounds> movingShadows;  // in the sun's space
};

// Indices of the triangles that may be seen.
struct Sifted {
  std::vector<uint32_t> averted;  // from the light, so that no shadow can darken them
  std::vector<uint32_t> sunward;
  std::vector<uint32_t> nearFigures;  // sunward, and a moving shadow may fall on them
};

class Sieve {
 public:
  explicit Sieve(const MeshData& mesh);

  // `mesh` is the one that it was made for.
  void Sift(const MeshData& mesh, const Mat4& toWorld, const SieveView& view, Sifted& sifted);

 private:
  void FindSunward(const MeshData& mesh, Vec3 toSun);

  std::vector<Vec4> planes_;    // of each triangle
  std::vector<Bounds> blocks_;  // around each run of triangles
  std::vector<uint8_t> isSunward_;
  Vec3 toSun_{0};
};

}  // namespace dw::gl
