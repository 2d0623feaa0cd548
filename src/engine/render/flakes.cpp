/*
 * Builds each flake as rings of vertices around a centre, with the fading left to the blend of
 * vertex opacities between rings. All shapes are made at the first call of FlakeShape and kept, so
 * the references it returns stay good while the program runs.
 */
#include "engine/render/flakes.h"

#include <map>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace dw {
namespace {

// One ring of vertices. Between two rings the opacity runs evenly from one value to the other.
struct Band {
  float radius;
  float opacity;
};

// A fan with bands around it. `outline` scales the radii of successive spokes, and repeats.
MeshData Rosette(uint32_t spokes, float centreOpacity, const std::vector<Band>& bands,
                 const std::vector<float>& outline = {1}) {
  // The centre is vertex 0, so the innermost band is the one whose vertices start at 1.
  MeshData shape{.positions = {Vec3(0)}, .colours = {ToPixel({1, 1, 1, centreOpacity})}};
  for (const Band& band : bands) {
    const auto first = static_cast<uint32_t>(shape.positions.size());
    const bool isInnermost = first == 1;
    for (uint32_t spoke = 0; spoke < spokes; ++spoke) {
      const float angle = kTau * spoke / spokes;
      // Star's four scales go round its 16 spokes four times: four long rays at 1, four short ones
      // at 0.6, and notches at 0.26 between them.
      const float radius = band.radius * outline[spoke % outline.size()];
      shape.positions.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius, 0);
      shape.colours.push_back(ToPixel({1, 1, 1, band.opacity}));
      const uint32_t here = first + spoke;
      // Wraps, so that the last spoke joins up with the first.
      const uint32_t next = first + (spoke + 1) % spokes;
      if (!isInnermost) {
        // Two triangles to the band before. Going back by `spokes` finds the same spoke there,
        // because every band adds exactly that many vertices.
        shape.indices.insert(shape.indices.end(),
                             {here - spokes, here, next, here - spokes, next, next - spokes});
      } else if (centreOpacity > 0 || band.opacity > 0) {
        // Left out where centre and band are both clear, as in Ring, whose hole would otherwise
        // cost 28 invisible triangles.
        shape.indices.insert(shape.indices.end(), {0, here, next});
      }
    }
  }
  for (const Vec3& position : shape.positions) {
    // The top edge, y = 0.5, gets v = 0, since v runs downward.
    shape.uvs.emplace_back(0.5f + position.x, 0.5f - position.y);
  }
  return shape;
}

MeshData Square() {
  MeshData square = Mesh::Quad()->Data();
  // Works on a copy, so the shared quad keeps its own colours.
  square.colours.assign(square.positions.size(), kOpaqueWhite);
  return square;
}

}  // namespace

const MeshData& FlakeShape(Flake flake) {
  static const std::map<Flake, MeshData> shapes{
      {Flake::Square, Square()},
      {Flake::Glow, Rosette(12, 1, {{0.14f, 0.75f}, {0.32f, 0.22f}, {0.5f, 0}})},
      {Flake::Puff, Rosette(9, 1, {{0.26f, 0.7f}, {0.5f, 0}}, {1, 0.86f, 0.97f, 0.9f})},
      {Flake::Star, Rosette(16, 1, {{0.3f, 0.9f}, {0.5f, 0}}, {1, 0.26f, 0.6f, 0.26f})},
      {Flake::Chip, Rosette(4, 1, {{0.5f, 1}}, {1, 0.35f, 0.7f, 0.25f})},
      {Flake::Drop, Rosette(7, 1, {{0.5f, 1}})},
      {Flake::Ring, Rosette(28, 0, {{0.34f, 0}, {0.45f, 1}, {0.5f, 0}})}};
  return shapes.at(flake);
}

}  // namespace dw
