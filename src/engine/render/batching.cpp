/*
 * Merges meshes to save draw calls, in two ways. CombineStatic groups small opaque renderers by
 * likeness and map cell and gives each group a StaticBatch, which compares its members with a
 * snapshot on late update and rebuilds itself without those that changed. CombineWithAtlas merges
 * the parts below a root once, packs their pictures into one texture and turns the parts off. Both
 * rely on Append to bring vertices into the space of the node that holds the result.
 */
#include "engine/render/batching.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace dw {
namespace {

// Beyond these, what is lost in culling outweighs the draw calls saved.
constexpr float kBatchCellSize = 16;
constexpr int kLargestBatchedMesh = 400;  // triangles

// The optional vertex data must stay as long as the positions. A part without it adds `count`
// fallbacks, or the next part's values would land on the wrong vertices.
template <class T>
void Extend(std::vector<T>& to, const std::vector<T>& from, size_t count, T fallback) {
  if (from.empty()) to.resize(to.size() + count, fallback);
  to.insert(to.end(), from.begin(), from.end());
}

// In the space of `holder`. Returns the new texture coordinates.
std::span<Vec2> Append(MeshData& whole, const MeshRenderer& part, const Node& holder) {
  const MeshData& data = part.mesh->Data();
  const size_t first = whole.positions.size();
  const size_t count = data.positions.size();
  // From the part's space to the world, and from there into the holder's.
  const Mat4 matrix = glm::inverse(holder.WorldMatrix()) * part.GetNode().WorldMatrix();
  for (const Vec3& position : data.positions) {
    whole.positions.push_back(TransformPoint(matrix, position));
  }
  Extend(whole.normals, data.normals, count, kPackedUp);
  for (PackedNormal& normal : std::span(whole.normals).subspan(first)) {
    normal = PackNormal(TransformVector(matrix, UnpackNormal(normal)));
  }
  Extend(whole.colours, data.colours, count, kOpaqueWhite);
  Extend(whole.uvs, data.uvs, count, Vec2(0));
  Extend(whole.light, data.light, count, kFullLight);

  const size_t firstIndex = whole.indices.size();
  for (const uint32_t index : data.indices) whole.indices.push_back(first + index);
  // A mirroring matrix turns triangles inside out. Reversing the whole run restores them: 0 1 2 3
  // 4 5 becomes 5 4 3 2 1 0, each triangle wound the other way and only their order changed.
  if (glm::determinant(matrix) < 0)
    std::ranges::reverse(std::span(whole.indices).subspan(firstIndex));
  // The span points into `whole`, so it must be used before the next Append grows the vector.
  return std::span(whole.uvs).subspan(first);
}

// Take is called once, right after the batch is added. From then on members only leave: one that
// moves, stops running, or changes its mesh, material or layer is released, and the rest are
// merged again.
class StaticBatch final : public MeshRenderer {
 public:
  void Take(const std::vector<MeshRenderer*>& renderers) {
    // The group shares one likeness, so its first renderer speaks for the others. IsUnchanged
    // later compares members with the layer and material set here.
    const MeshRenderer& first = *renderers.front();
    GetNode().SetLayer(first.GetNode().Layer());
    SetSharedMaterial(first.SharedMaterial());
    drawDistance = first.drawDistance;
    castsShadow = first.castsShadow;
    MarkAsScenery();
    for (MeshRenderer* renderer : renderers) {
      renderer->batch = this;
      members_.push_back({renderer, renderer->mesh.get(), renderer->mesh->Version(),
                          renderer->GetNode().PoseVersion()});
    }
    Merge();
  }

 private:
  struct Member {
    Ref<MeshRenderer> renderer;
    const Mesh* mesh;
    uint32_t meshVersion;
    uint32_t poseVersion;
  };

  // The members of a copy draw themselves.
  void OnCopied(const Component&, FieldContext&) override { mesh = nullptr; }

  void OnLateUpdate() override {
    const auto leaves = [this](const Member& member) {
      if (IsUnchanged(member)) return false;
      // The renderer may have been destroyed, and then there is nothing to release.
      if (member.renderer) member.renderer->batch = nullptr;
      return true;
    };
    if (std::erase_if(members_, leaves) > 0) Merge();
  }

  bool IsUnchanged(const Member& member) const {
    const MeshRenderer* renderer = member.renderer;
    // `member.mesh` owns nothing. It is followed only once the renderer is known to hold that same
    // mesh still, so the order of these tests matters.
    return renderer && renderer->IsRunning() && renderer->mesh.get() == member.mesh &&
           member.mesh->Version() == member.meshVersion &&
           renderer->SharedMaterial() == SharedMaterial() &&
           renderer->GetNode().Layer() == GetNode().Layer() &&
           renderer->GetNode().PoseVersion() == member.poseVersion;
  }

  void Merge() {
    MeshData whole;
    // Each member's renderer must still exist here; OnLateUpdate erases those that are gone before
    // it merges. With no members left the mesh comes out empty.
    for (const Member& member : members_) Append(whole, *member.renderer, GetNode());
    mesh = std::make_shared<Mesh>(std::move(whole));
  }

  std::vector<Member> members_;
};

// It may be asked while the scene is still waking, before anything runs.
bool IsBatchable(const MeshRenderer& renderer) {
  // The test of `batch` keeps a renderer from joining a second batch when CombineStatic is run
  // again.
  return renderer.IsEnabled() && renderer.GetNode().IsLive() && renderer.mesh &&
         renderer.mesh->TriangleCount() > 0 &&
         renderer.mesh->TriangleCount() <= kLargestBatchedMesh && !renderer.farMesh &&
         !renderer.moves && !renderer.batch && !renderer.IsSkinned() &&
         renderer.SharedMaterial()->GetShader().blend == Blend::Opaque;
}

// In atlas pixels, without the gap around it.
struct Tile {
  IVec2 corner;
  IVec2 size;
};

// Row by row. Empty when they do not fit at that scale.
std::vector<Tile> Shelve(const std::vector<const Image*>& pictures, float scale, int side,
                         int gap) {
  std::vector<Tile> tiles;
  IVec2 cursor(0);
  int rowHeight = 0;
  for (const Image* picture : pictures) {
    const IVec2 size = glm::max(IVec2(Vec2(picture->Size()) * scale), 1);
    // With side 100 and gap 4, a second picture of 60 by 30 would end at 124, so it starts a new
    // row at y 34.
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(rowHeight, 0) + gap};
    // Still too wide at the start of a row, or too low down: this scale fails as a whole.
    if (cursor.x + size.x > side || cursor.y + size.y > side) return {};
    tiles.push_back({cursor, size});
    cursor.x += size.x + gap;
    rowHeight = std::max(rowHeight, size.y);
  }
  return tiles;
}

std::vector<Tile> Pack(const std::vector<const Image*>& pictures, int side, int gap) {
  constexpr float kShrinkStep = 0.9f;
  // Tries scales 1, 0.9, 0.81 and so on, until even the largest picture would be under a pixel.
  // `pictures` must not be empty, since an empty result from Shelve is taken as a failure to fit.
  for (float scale = 1; scale * Image::kLargestSide >= 1; scale *= kShrinkStep) {
    if (std::vector<Tile> tiles = Shelve(pictures, scale, side, gap); !tiles.empty()) return tiles;
  }
  throw Error("{} textures do not fit an atlas of {} pixels", pictures.size(), side);
}

// Its edge is drawn out into the gap, so that filtering finds no foreign colour there.
void PasteWithBleed(Image& atlas, const Image& picture, Tile tile, int bleed) {
  const Image fitted = picture.Resized(tile.size);
  const IVec2 low = glm::max(tile.corner - bleed, 0);
  const IVec2 high = glm::min(tile.corner + tile.size + bleed, atlas.Size());
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      // Pixels in the gap take the nearest edge pixel: for a tile at 10 of size 8 with bleed 2, x
      // 8 reads column 0 and x 19 reads column 7.
      const IVec2 source = glm::clamp(IVec2(x, y) - tile.corner, IVec2(0), tile.size - 1);
      atlas.At(x, y) = Pixel(glm::u8vec3(fitted.At(source.x, source.y)), 255);
    }
  }
}

const Image& MainPictureOf(const Renderer& renderer) {
  const TexturePtr texture = renderer.SharedMaterial()->GetTexture();
  const bool isReadable = texture && !texture->GetImage().Pixels().empty();
  // The image belongs to the texture, so the material must keep its texture for as long as the
  // reference is in use.
  return (isReadable ? texture : Texture::White())->GetImage();
}

}  // namespace

int CombineStatic(Node& root) {
  using Likeness = std::tuple<const Material*, int, float, bool, int, int>;
  std::map<Likeness, size_t> groupOf;
  std::vector<std::vector<MeshRenderer*>> groups;
  for (MeshRenderer* renderer : root.GetAllInSubtree<MeshRenderer>()) {
    if (!IsBatchable(*renderer) || dynamic_cast<StaticBatch*>(renderer)) continue;
    // Floor keeps cells even across zero: a centre at x 20 falls in cell 1 and one at -3 in cell
    // -1. Height is left out of the likeness, so things above one another can share a batch.
    const glm::ivec3 cell = glm::floor(renderer->WorldBounds().Centre() / kBatchCellSize);
    const Likeness likeness{renderer->SharedMaterial().get(),
                            renderer->GetNode().Layer(),
                            renderer->drawDistance,
                            renderer->castsShadow,
                            cell.x,
                            cell.z};
    // The map holds positions in `groups`, so batches are created in the order the renderers were
    // found and not by material address.
    const auto [entry, isNew] = groupOf.try_emplace(likeness, groups.size());
    if (isNew) groups.emplace_back();
    groups[entry->second].push_back(renderer);
  }
  // A lone renderer would save no draw call. Erasing shifts the groups, so `groupOf` is of no use
  // after this.
  std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
  for (const auto& group : groups) Node::Create("Batch", &root).Add<StaticBatch>().Take(group);
  return static_cast<int>(groups.size());
}

MeshRenderer* CombineWithAtlas(Node& root, int atlasSize, int gap) {
  std::vector<MeshRenderer*> parts = root.GetAllInSubtree<MeshRenderer>();
  std::erase_if(parts, [&](const MeshRenderer* part) {
    // The root's own renderer is left out, and with it the root's node, which must stay active to
    // carry the result.
    return &part->GetNode() == &root || !part->IsRunning() || !part->mesh || part->IsSkinned();
  });
  if (parts.empty()) return nullptr;
  std::vector<const Image*> pictures;
  for (const MeshRenderer* part : parts) pictures.push_back(&MainPictureOf(*part));
  const std::vector<Tile> tiles = Pack(pictures, atlasSize, gap);

  Image atlas(IVec2(atlasSize), {0, 0, 0, 255});
  MeshData whole;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Half the gap each means that neighbours' bleeds meet without overlapping.
    PasteWithBleed(atlas, *pictures[i], tiles[i], gap / 2);
    for (Vec2& uv : Append(whole, *parts[i], root)) {
      // In an atlas of 512, a tile at 128 of size 64 turns 0.5 into (128 + 32) / 512 = 0.3125.
      // Coordinates are expected within 0 to 1, as others would land outside the tile.
      uv = (Vec2(tiles[i].corner) + uv * Vec2(tiles[i].size)) / static_cast<float>(atlasSize);
    }
  }
  for (MeshRenderer* part : parts) part->GetNode().SetActiveWithChildren(false);

  auto& combined = root.Add<MeshRenderer>();
  combined.mesh = std::make_shared<Mesh>(std::move(whole));
  // A copy, so that setting the atlas does not change the first part's material for others who use
  // it. Its remaining settings then apply to the whole.
  combined.SetSharedMaterial(parts.front()->SharedMaterial()->Copy());
  combined.SharedMaterial()->SetTexture(kMainTexture, std::make_shared<Texture>(std::move(atlas)));
  if (parts.front()->IsScenery()) combined.MarkAsScenery();
  return &combined;
}

}  // namespace dw
