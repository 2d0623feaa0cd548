/*
 * Casts rays and spheres against a fixed set of triangles, using Bullet's bounding volume tree.
 * The constructor takes over the triangles, measures their extent and then builds the tree, which
 * reads both. A cast cuts the ray to the extent, lets the tree search that stretch, and turns the
 * resulting fraction back into a distance. Meshes can be gathered from a model's nodes, or loaded
 * through a cache from an asset named in JSON.
 */
#include "engine/physics/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/io/assets.h"
#include "engine/physics/oriented_box.h"

namespace dw {
namespace {

constexpr float kClearance = 0.1f;          // around the extent, so that a flat mesh has thickness
constexpr size_t kMostTriangles = 1 << 21;  // what the compact tree can number

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform At(Vec3 point) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(point)); }

// Both searches give the distance as a fraction of the way, and hear only of ever nearer hits.
struct RaySearch final : btTriangleRaycastCallback {
  RaySearch(Vec3 from, Vec3 to) : btTriangleRaycastCallback(ToBullet(from), ToBullet(to)) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    hit = {fraction, FromBullet(normal)};
    // Bullet takes the returned fraction as its new limit, so later triangles must be nearer to be
    // reported.
    return fraction;
  }

  std::optional<SurfaceHit> hit;
};

struct SphereSearch final : btTriangleConvexcastCallback {
  SphereSearch(const btSphereShape& sphere, Vec3 from, Vec3 to)
      : btTriangleConvexcastCallback(&sphere, At(from), At(to), At(Vec3(0)), 0) {}

  btScalar reportHit(const btVector3& normal, const btVector3&, btScalar fraction, int,
                     int) override {
    hit = {fraction, FromBullet(normal)};
    // Bullet's convex callback ignores the returned value, so the limit is lowered here; otherwise
    // a farther triangle could replace a nearer one.
    return m_hitFraction = fraction;
  }

  std::optional<SurfaceHit> hit;
};

}  // namespace

// Bullet reads the mesh's own vectors through the pointers given here and copies nothing, so those
// vectors must not change or be freed while the tree exists. `triangles` is declared before
// `shape` because the shape is built from it and keeps pointing to it.
struct CollisionMesh::Tree {
  explicit Tree(CollisionMesh& mesh)
      : triangles(static_cast<int>(mesh.indices_.size() / 3),
                  reinterpret_cast<int*>(mesh.indices_.data()), 3 * sizeof(uint32_t),
                  static_cast<int>(mesh.positions_.size()), &mesh.positions_[0].x, sizeof(Vec3)),
        shape(WithExtent(triangles, mesh.extent_), true) {}

  // Spares the shape six passes over the triangles.
  static btTriangleIndexVertexArray* WithExtent(btTriangleIndexVertexArray& array, Bounds extent) {
    // The extent has to be in place before the shape's constructor runs, hence a function called
    // from the initialiser list.
    array.setPremadeAabb(ToBullet(extent.low), ToBullet(extent.high));
    return &array;
  }

  std::optional<SurfaceHit> Cast(Vec3 from, Vec3 to, float radius) {
    if (radius == 0) {
      RaySearch search(from, to);
      shape.performRaycast(&search, ToBullet(from), ToBullet(to));
      return search.hit;
    }
    const btSphereShape sphere(radius);
    const btVector3 reach = ToBullet(Vec3(radius));
    SphereSearch search(sphere, from, to);
    // The two corners widen the ray by the radius when the tree is searched, so triangles beside
    // the centre's path are tested too.
    shape.performConvexcast(&search, ToBullet(from), ToBullet(to), -reach, reach);
    return search.hit;
  }

  btTriangleIndexVertexArray triangles;
  btBvhTriangleMeshShape shape;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> positions, std::vector<uint32_t> indices)
    : positions_(std::move(positions)), indices_(std::move(indices)) {
  if (indices_.size() / 3 >= kMostTriangles) throw Error("too many triangles to collide with");
  for (Vec3 position : positions_) extent_.Include(position);
  // The tree reads `extent_`, so it is built after the loop above. It also takes the address of
  // the first position, which exists because indices must lie within `positions`.
  if (indices_.size() >= 3) tree_ = std::make_unique<Tree>(*this);
}

// Defined here, where Tree is a complete type, because `tree_` must be able to delete it.
CollisionMesh::~CollisionMesh() = default;

CollisionMeshPtr CollisionMesh::FromModel(const ModelData& model) {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  std::vector<Mat4> poses;
  for (const ModelNode& node : model.nodes) {
    const Mat4 local = Compose(node.position, node.rotation, node.scale);
    // A parent must come before its children in `nodes`. Nodes without a mesh get a pose as well,
    // which keeps `poses` numbered like `nodes`.
    poses.push_back(node.parent < 0 ? local : poses[node.parent] * local);
    if (node.mesh < 0) continue;
    const MeshData& mesh = model.meshes[node.mesh].data;
    const auto first = static_cast<uint32_t>(positions.size());
    // Each mesh numbers its vertices from 0, so with 100 positions already gathered its index 2
    // becomes 102.
    for (uint32_t index : mesh.indices) indices.push_back(first + index);
    for (Vec3 position : mesh.positions)
      positions.push_back(TransformPoint(poses.back(), position));
  }
  return std::make_shared<CollisionMesh>(std::move(positions), std::move(indices));
}

std::optional<SurfaceHit> CollisionMesh::Cast(const Ray& ray, float radius, float reach) const {
  if (!tree_) return std::nullopt;
  // Cutting the ray to the mesh keeps it finite, and the fraction precise.
  const OrientedBox around{extent_.Centre(), glm::mat3(1), extent_.Size() / 2.f};
  const auto crossing = around.Grown(radius + kClearance).Cross(ray);
  if (!crossing) return std::nullopt;
  const float first = std::max(crossing->entry, 0.f);
  const float last = std::min(crossing->exit, reach);
  // Nothing is left of the ray when the mesh lies behind the origin or beyond the reach.
  if (!(first < last)) return std::nullopt;

  std::optional<SurfaceHit> hit = tree_->Cast(ray.At(first), ray.At(last), radius);
  // With a stretch from 4 to 10, a fraction of 0.25 gives a distance of 5.5.
  if (hit) hit->distance = Lerp(first, last, hit->distance);
  return hit;
}

void FieldTraits<CollisionMeshPtr>::Read(CollisionMeshPtr& mesh, const Json& json,
                                         FieldContext& context) {
  static AssetCache<const CollisionMesh> cache;
  const Asset asset = Asset::Get(json.AsString(), context.Assets());
  mesh = cache.Get(asset, [&] {
    std::string bytes = asset.Read();
    try {
      return CollisionMesh::FromModel(ReadGlb(std::move(bytes)));
    } catch (const Error& error) {
      // Errors in the model's contents gain the asset's name here; those from reading the asset
      // arise outside the try block and pass unchanged.
      throw Error("{}: {}", asset.Name(), error.what());
    }
  });
}

}  // namespace dw
