#pragma once

#include <memory>
#include <vector>

#include "engine/base/fields.h"
#include "engine/io/model_data.h"
#include "engine/render/gpu_copy.h"

namespace dw {

constexpr int kMostBones = 64;

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// Triangles to draw. Only positions and indices are needed: without the other attributes a mesh is
// white, faces up and stands in full light.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) { SetData(std::move(data)); }

  // One unit wide and high around the origin, facing -z.
  static const MeshPtr& Quad();
  static const MeshPtr& Cube();

  const MeshData& Data() const { return data_; }
  // Throws an Error for an index or a joint out of range, or attributes of unequal lengths.
  void SetData(MeshData data);

  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  const Bounds& LocalBounds() const { return bounds_; }
  // Around the vertices that each bone moves, in the bind pose.
  const std::vector<Bounds>& BoneBounds() const { return boneBounds_; }
  // The most bones that move any one vertex.
  int Influences() const { return influences_; }

  // --- For the graphics driver

  uint32_t Version() const { return version_; }
  GpuSlot& Gpu() const { return gpu_; }

 private:
  void MeasureBones();

  MeshData data_;
  Bounds bounds_;
  std::vector<Bounds> boneBounds_;
  int influences_ = 0;
  uint32_t version_ = 0;
  mutable GpuSlot gpu_;
};

// Null, "Quad" or "Cube". Other meshes come with the models that a template includes.
template <>
struct FieldTraits<MeshPtr> {
  static void Read(MeshPtr& mesh, const Json& json, FieldContext& context);
};

}  // namespace dw
