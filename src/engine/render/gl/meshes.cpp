/*
 * Keeps a copy of each mesh in GL buffers, in the slot that the mesh holds for it. BindMesh
 * compares version numbers and uploads only when they differ, and SieveOf does the same for the
 * mesh's sieve. The two keep separate versions, so either may be called first. In a new context
 * the copy is made afresh and everything is uploaded again.
 */
#include "engine/render/gl/meshes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/objects.h"

namespace dw::gl {
namespace {

struct Vertex {
  Vec3 position;
  PackedNormal normal;
  Vec2 uv;
  Fractions colour;
  Fractions light;
  glm::u8vec4 joints;
  // In 65535ths: the driver turns these into the very numbers that it always has, where it may
  // round 255ths a little differently, which moves a figure's outline by a pixel here and there.
  glm::u16vec4 weights;
};

// An empty list means that the mesh lacks this attribute. Any other must have an entry for every
// position, as the index is not checked.
template <class T>
T ValueOr(const std::vector<T>& values, size_t index, T fallback) {
  return values.empty() ? fallback : values[index];
}

std::vector<Vertex> Interleave(const MeshData& data) {
  std::vector<Vertex> vertices;
  vertices.reserve(data.positions.size());
  for (size_t i = 0; i < data.positions.size(); ++i) {
    // Times 257 widens the weights exactly, as 255 * 257 = 65535; 128 becomes 32896, which is the
    // same fraction.
    vertices.push_back({data.positions[i], ValueOr(data.normals, i, kPackedUp),
                        ValueOr(data.uvs, i, Vec2(0)), ValueOr(data.colours, i, kOpaqueWhite),
                        ValueOr(data.light, i, kFullLight), ValueOr(data.joints, i, glm::u8vec4(0)),
                        glm::u16vec4(ValueOr(data.weights, i, Fractions(0))) * uint16_t(257)});
  }
  return vertices;
}

struct Buffers final : ContextCopy {
  // The layout is described once. It refers to the vertex buffer by name, so later uploads into
  // that buffer need no new description.
  Buffers() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeAttribute<Vertex>(kPosition, 3, GL_FLOAT, false, offsetof(Vertex, position));
    DescribeAttribute<Vertex>(kNormal, 3, GL_BYTE, true, offsetof(Vertex, normal));
    DescribeAttribute<Vertex>(kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    DescribeAttribute<Vertex>(kColour, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
    DescribeAttribute<Vertex>(kLight, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, light));
    // Not normalised, unlike the colours: the shader gets whole joint numbers, not fractions.
    DescribeAttribute<Vertex>(kJoints, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, joints));
    DescribeAttribute<Vertex>(kWeights, 4, GL_UNSIGNED_SHORT, true, offsetof(Vertex, weights));
  }

  VertexArrayObject layout;
  BufferObject vertices;
  BufferObject indices;
  // 0 until the first upload, so a mesh's own version must not be 0 or it would pass for uploaded.
  uint32_t version = 0;
  std::optional<Sieve> sieve;
  uint32_t sieveVersion = 0;
};

}  // namespace

// The highest index is one less than the count, so 65536 vertices still fit, with 65535 as the
// last.
bool HasShortIndices(const MeshData& data) { return data.positions.size() <= UINT16_MAX + 1; }

GLenum BindMesh(const Mesh& mesh) {
  Buffers& buffers = CopyIn<Buffers>(mesh.Gpu());
  const MeshData& data = mesh.Data();
  const bool isShort = HasShortIndices(data);
  // Has to come before the index buffer, whose binding belongs to the layout; the other way round,
  // the layout bound before would be left with this mesh's indices.
  glBindVertexArray(buffers.layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  if (buffers.version != mesh.Version()) {
    // Must be read before the version is overwritten. A second upload shows that the mesh is one
    // that changes, so from then on the driver is told to expect more.
    const GLenum usage = buffers.version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    buffers.version = mesh.Version();
    const std::vector<Vertex> vertices = Interleave(data);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), usage);
    if (isShort) {
      // Narrowing loses nothing here, as indices stay below the vertex count that HasShortIndices
      // has checked.
      const std::vector<uint16_t> indices(data.indices.begin(), data.indices.end());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), usage);
    } else {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(),
                   data.indices.data(), usage);
    }
  }
  return isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

Sieve& SieveOf(const Mesh& mesh) {
  Buffers& buffers = CopyIn<Buffers>(mesh.Gpu());
  // Replaces the sieve in place, so a reference from an earlier call is good only until the mesh's
  // version or the context changes.
  if (!buffers.sieve || buffers.sieveVersion != mesh.Version()) buffers.sieve.emplace(mesh.Data());
  buffers.sieveVersion = mesh.Version();
  return *buffers.sieve;
}

}  // namespace dw::gl
