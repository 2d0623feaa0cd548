/*
 * Sorts the scenery of a Layout into chunks, lights them and returns them as the nodes and meshes
 * of a ModelData. SceneryModel builds a Chunker, which trims the placed pieces and shares their
 * triangles out by batch and square of the plan, or by switchable object. Light then runs on the
 * chunks in parallel, and the nodes are written one after another. A chunk's name is its key in
 * the map, so the names decide the order of meshes and nodes. Object indices pass from Chunker to
 * the node table and must agree in both.
 */
#include "baker/places/chunks.h"

#include <map>

#include "baker/pipeline/job.h"
#include "engine/base/error.h"

namespace dw::baker {
namespace {

// Chunks that are drawn alike.
struct Batch {
  std::string name;
  std::string material;
  float side;  // of a chunk
  // Zero stands for no limit: Light counts it as reaching beyond detailDistance.
  float drawDistance;
  float occlusionRange;
  bool castsShadow = false;
};

struct Chunk {
  Batch batch;
  // Solid belongs to both versions of a chunk; detail is added to it near by, and far takes
  // detail's place beyond.
  Shape solid, detail, far;
  // Index into layout.objects, or -1 for plain scenery.
  int object = -1;
};

// Without the faces that turn their backs on everywhere an eye can be: undersides at ground level,
// and the far sides of the backdrop.
Piece Trimmed(const PlacedPiece& placed, const Layout& layout) {
  constexpr float kLowestEye = .3f, kHighestEye = 90;
  const Terrain* terrain = layout.GetTerrain();
  // Without a terrain there is neither a ground height nor an area of eyes to judge by, so nothing
  // is dropped.
  if (!terrain) return placed.piece;
  const Rect area = terrain->GetPlan().area;
  const auto isSeen = [&](Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = normalize(cross(b - a, c - a));
    if (placed.sight != Sight::Backdrop)
      return normal.y > -.95f || a.y > terrain->HeightAt(Plan(a)) + kLowestEye;
    // The corner of the eyes' box that lies furthest along the normal. If even that is behind the
    // face, so is the rest of the box: a face towards +z at z = 300, with area.high.y = 100, gives
    // 100 - 300 = -200 and goes.
    const Vec3 bestEye(normal.x > 0 ? area.high.x : area.low.x, normal.y > 0 ? kHighestEye : 0,
                       normal.z > 0 ? area.high.y : area.low.y);
    return dot(normal, bestEye - a) > 0;
  };
  Piece piece = placed.piece;
  for (Shape* shape : {&piece.solid, &piece.detail, &piece.far, &piece.unlit}) {
    std::vector<Vertex> kept;
    for (auto v = shape->corners.begin(); v != shape->corners.end(); v += 3) {
      if (isSeen(v[0].position, v[1].position, v[2].position)) kept.insert(kept.end(), v, v + 3);
    }
    shape->corners = std::move(kept);
  }
  return piece;
}

class Chunker {
 public:
  Chunker(const Layout& layout, const std::string& groundMaterial) : layout_(layout) {
    for (const PlacedPiece& placed : layout.Pieces())
      AddPiece(Trimmed(placed, layout), placed.sight);
    if (layout.GetTerrain()) AddTerrain(*layout.GetTerrain(), groundMaterial);
    // Must come after the pieces and the terrain: once object_ is 0 or more, ChunkAt names chunks
    // after the object instead of the square. From here object_ keeps step with the index in
    // layout.objects.
    for (const SwitchableObject& object : layout.objects) {
      ++object_;
      AddPiece(object.piece, Sight::Far);
    }
  }

  std::map<std::string, Chunk> chunks;

 private:
  Batch BatchFor(Sight sight) const {
    const DrawDistances& d = layout_.distances;
    const float range = layout_.occlusionRange;
    switch (sight) {
      case Sight::Near:
        return {"Near", "VertexLit", d.chunk * 2 / 3, d.near, range};
      case Sight::Middle:
        return {"Middle", "Lit", d.chunk, d.middle, range, true};
      case Sight::Backdrop:
        return {"Backdrop", "VertexLit", 500, 0, 0};
      default:
        return {"Far", "Lit", d.chunk, d.far, range, true};
    }
  }

  Chunk& ChunkAt(const Batch& batch, Vec3 point) {
    // Rounding down keeps the squares on both sides of zero equal: with a side of 40, x = -5 falls
    // in cell -1 and x = 5 in cell 0.
    const IVec2 cell = glm::floor(Plan(point) / batch.side);
    const std::string name = object_ >= 0 ? fmt::format("{} {}", batch.name, object_)
                                          : fmt::format("{} {} {}", batch.name, cell.x, cell.y);
    // The first batch to use a name settles the chunk's material and distances; a later one finds
    // the chunk as it is.
    return chunks.try_emplace(name, Chunk{.batch = batch, .object = object_}).first->second;
  }

  // Gives each triangle whole to the square that holds its centre, so a chunk may reach over its
  // edges. Corners must come in threes.
  void Spread(const Shape& shape, const Batch& batch, Shape Chunk::*part = &Chunk::solid) {
    for (auto corner = shape.corners.begin(); corner != shape.corners.end(); corner += 3) {
      const Vec3 centre = (corner[0].position + corner[1].position + corner[2].position) / 3.f;
      std::vector<Vertex>& corners = (ChunkAt(batch, centre).*part).corners;
      corners.insert(corners.end(), corner, corner + 3);
    }
  }

  void AddPiece(const Piece& piece, Sight sight) {
    const DrawDistances& d = layout_.distances;
    const Batch batch = BatchFor(sight);
    Spread(piece.lettering,
           {"Lettering", "Lettering", d.chunk * 2, d.middle, batch.occlusionRange});
    Spread(piece.water, {"Water", "Water", d.chunk * 2, d.far, 0});
    Spread(piece.unlit, {"Unlit", "Unlit", 1000, 0, 0});
    Spread(piece.glow, {"Glow", "Additive", d.chunk, d.far, 0});

    Bounds bounds = BoundsOf(piece.solid);
    bounds.Include(BoundsOf(piece.detail));
    // With neither solid nor detail there is no centre to choose a chunk by.
    if (bounds.IsEmpty()) return;
    // A wall 90 m long against a side of 60 is cut up triangle by triangle, so that its parts are
    // drawn or hidden with their own squares.
    if (std::max(bounds.Size().x, bounds.Size().z) > batch.side) {
      Spread(piece.solid, batch);
      Spread(piece.detail, batch, &Chunk::detail);
      Spread(piece.far, batch, &Chunk::far);
      return;
    }
    // Kept whole, so that it changes to its far version all at once.
    Chunk& chunk = ChunkAt(batch, bounds.Centre());
    chunk.solid += piece.solid;
    chunk.detail += piece.detail;
    chunk.far += piece.far;
  }

  void AddTerrain(const Terrain& terrain, const std::string& material) {
    const DrawDistances& d = layout_.distances;
    const Terrain::Faces faces = terrain.Triangles();
    Spread(faces.soil, {"Ground", material, d.chunk * 2, d.far, 0, true});
    // Rock joins the chunks of the far pieces and shares their material and distances.
    Spread(faces.rock, BatchFor(Sight::Far));
    Spread(terrain.Apron(), {"Apron", "Ground", 2000, 0, 0});
    for (const Road& road : layout_.Roads())
      Spread(terrain.Ruts(road), {"Ruts", "Ruts", d.chunk, d.detail * 1.5f, 0});
  }

  const Layout& layout_;
  int object_ = -1;
};

struct LitChunk {
  MeshData near, far;
};

LitChunk Light(const Chunk& chunk, const Lighting& lighting, float detailDistance) {
  const auto lit = [&](Shape shape) {
    MeshData mesh = lighting.Lit(shape += chunk.solid, chunk.batch.occlusionRange).ToMeshData();
    // Digits that nobody can see would make up much of a compressed bundle.
    constexpr float kStepsPerMetre = 512;
    // Done after lighting, which so works from the exact positions. The step is about 2 mm: 1.2345
    // becomes 632 / 512 = 1.234375.
    for (Vec3& p : mesh.positions) p = glm::round(p * kStepsPerMetre) / kStepsPerMetre;
    return mesh;
  };
  LitChunk meshes{lit(chunk.detail)};
  // Without detail the near mesh is already the plain one. Batches without shadows, and switchable
  // objects, keep a single mesh at every distance.
  const bool hasFar = !chunk.detail.corners.empty() && chunk.batch.castsShadow && chunk.object < 0;
  // A chunk that stops being drawn at 60 needs no far mesh for a detailDistance of 80.
  const bool isSeenFar = chunk.batch.drawDistance == 0 || chunk.batch.drawDistance > detailDistance;
  if (hasFar && isSeenFar) meshes.far = lit(chunk.far);
  return meshes;
}

Json RendererOf(const Chunk& chunk, const LitChunk& lit, float detailDistance) {
  // Where there is only detail, nothing is left to show beyond detailDistance, so drawing ends
  // there.
  const bool onlyDetail = chunk.solid.corners.empty() && chunk.far.corners.empty();
  Json renderer;
  renderer["drawDistance"] = onlyDetail ? detailDistance : chunk.batch.drawDistance;
  renderer["castsShadow"] = chunk.batch.castsShadow && chunk.object < 0;
  if (!lit.far.indices.empty()) renderer["farDistance"] = detailDistance;
  return renderer;
}

}  // namespace

ModelData SceneryModel(const Layout& layout, const Lighting& lighting,
                       const std::string& groundMaterial) {
  const Chunker chunker(layout, groundMaterial);
  std::vector<const std::pair<const std::string, Chunk>*> chunks;
  for (const auto& entry : chunker.chunks) chunks.push_back(&entry);
  // Sized beforehand, so that each job writes to its own slot and the vector never grows under the
  // others.
  std::vector<LitChunk> lit(chunks.size());
  ParallelFor(chunks.size(),
              [&](int i) { lit[i] = Light(chunks[i]->second, lighting, layout.distances.detail); });

  constexpr int kSceneryNode = 0, kObjectsNode = 1, kFirstObjectNode = 2;
  ModelData model{.nodes = {{.name = "Scenery"}, {.name = "Objects"}}};
  // These nodes must be added before those of the chunks, which find their parent by index: object
  // 3 is node 2 + 3 = 5.
  for (const SwitchableObject& object : layout.objects) {
    model.nodes.push_back({.name = object.name, .parent = kObjectsNode});
    model.nodes.back().extras["active"] = object.shown;
  }
  for (size_t i = 0; i < chunks.size(); ++i) {
    const auto& [name, chunk] = *chunks[i];
    ModelNode node{.name = name,
                   .parent = chunk.object < 0 ? kSceneryNode : kFirstObjectNode + chunk.object};
    // Must run before addMesh moves the meshes away, since farDistance is set only while
    // lit[i].far still has its indices.
    node.extras["components"]["MeshRenderer"] = RendererOf(chunk, lit[i], layout.distances.detail);
    const auto addMesh = [&](std::string meshName, MeshData& data) {
      if (data.indices.empty()) return -1;
      model.meshes.push_back({std::move(meshName), chunk.batch.material, std::move(data)});
      return int(model.meshes.size()) - 1;
    };
    node.mesh = addMesh(name, lit[i].near);
    node.farMesh = addMesh(name + " far", lit[i].far);
    // No far mesh is left without a node here: Light makes one only where there is detail, and
    // detail is in the near mesh too.
    if (node.mesh >= 0) model.nodes.push_back(std::move(node));
  }
  return model;
}

}  // namespace dw::baker
