#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/io/model_data.h"
#include "engine/physics/collider.h"

namespace dw {

// Triangles sorted for quick casts, which hit them from either side. It never changes, so colliders
// share it and any thread may ask it.
class CollisionMesh {
 public:
  // Three indices a triangle, all within `positions`.
  CollisionMesh(std::vector<Vec3> positions, std::vector<uint32_t> indices);
  ~CollisionMesh();
  // Every mesh of the model, where its node puts it.
  static std::shared_ptr<const CollisionMesh> FromModel(const ModelData& model);

  const Bounds& Extent() const { return extent_; }
  std::optional<SurfaceHit> Cast(const Ray& ray, float radius, float reach) const;

 private:
  struct Tree;

  std::vector<Vec3> positions_;
  std::vector<uint32_t> indices_;
  Bounds extent_;
  std::unique_ptr<Tree> tree_;  // null without triangles
};
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

// The path of a .glb asset, with its extension.
template <>
struct FieldTraits<CollisionMeshPtr> {
  static constexpr bool kRequired = true;
  static void Read(CollisionMeshPtr& mesh, const Json& json, FieldContext& context);
};

}  // namespace dw
