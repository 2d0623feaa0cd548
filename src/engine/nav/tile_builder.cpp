/*
 * Turns the triangles around one tile into navigation polygons with Recast. The ground is
 * voxelised, volumes change its areas, the agent's radius is taken off its edges, and what remains
 * is traced into polygons with height detail. These stages share one open heightfield and must run
 * in that order. Afterwards the heights are corrected against the source triangles, and the result
 * is copied into the tile's own arrays. A stage that fails throws an error naming the place.
 */
#include "engine/nav/tile_builder.h"

#include <Recast.h>

#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace dw {
namespace {

constexpr float kVoxelHeight = 0.04f;
constexpr float kOutlineError = 1.1f;      // cells
constexpr int kSmallestRegion = 36;        // cells
constexpr int kSmallestUnmerged = 400;     // cells
constexpr float kHeightSpacing = 0.75f;    // metres between samples of the ground
constexpr float kHeightError = 0.06f;      // metres
constexpr float kHeightCorrection = 0.3f;  // the farthest that a vertex is moved to meet the ground

// Where two surfaces meet in a voxel the higher number wins, so NotWalkable has one too.
uint8_t VoxelArea(NavArea area) { return static_cast<uint8_t>(area) + 1; }

// Recast's objects have to go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A sliver can defeat the triangulation of its detail. A fan over its corners then serves.
void MendDetail(NavTile& tile) {
  for (size_t polygon = 0; polygon < tile.polygons.size(); ++polygon) {
    if (tile.HasSoundDetail(polygon)) continue;
    const uint32_t corners = tile.polygons[polygon].CornerCount();
    const auto firstTriangle = static_cast<uint32_t>(tile.detailTriangles.size());
    // The fan uses outline corners alone, and these come first in the numbering, so firstVertex
    // can stay. The triangles it replaces remain in the array, but this polygon no longer refers
    // to them.
    tile.details[polygon] = {tile.details[polygon].firstVertex, corners, firstTriangle,
                             corners - 2};
    // Five corners give (0,1,2), (0,2,3) and (0,3,4). The edge between last - 1 and last is always
    // on the outline; the edges from corner 0 are so just in the first and the last triangle. The
    // flags here are 5, 4 and 20.
    for (uint32_t last = 2; last < corners; ++last) {
      // Two bits an edge.
      const int outerEdges = (last == 2) | 1 << 2 | (last + 1 == corners) << 4;
      tile.detailTriangles.emplace_back(0, last - 1, last, outerEdges);
    }
  }
}

class TileBuilder {
 public:
  TileBuilder(Vec2 corner, std::span<const NavTriangle* const> triangles,
              const NavSettings& settings)
      : triangles_(triangles), settings_(settings), border_(TileBorderCells(settings)) {
    for (const NavTriangle* triangle : triangles) {
      for (Vec3 point : {triangle->a, triangle->b, triangle->c}) bounds_.Include(point);
    }
    const Vec2 low = corner - border_ * settings.cellSize;
    const Vec2 high = corner + (kTileCells + border_) * settings.cellSize;
    // Neighbouring tiles must round heights alike.
    const float bottom = std::floor(bounds_.low.y - 1);
    // The triangles decide only the height range; sideways the box is the tile plus its border.
    // Bottoms at whole metres keep the voxel layers of neighbours in line, as 25 voxels make a
    // metre.
    bounds_ = {{low.x, bottom, low.y}, {high.x, bounds_.high.y + 1, high.y}};
  }

  NavTile Build(std::span<const NavVolume> volumes) {
    Voxelise();
    for (const NavVolume& volume : volumes) Mark(volume);
    KeepClearOfObstacles();
    TracePolygons();
    // Without polygons no detail was built either, so ToTile is not called.
    return polygons_->npolys > 0 ? ToTile() : NavTile{};
  }

 private:
  void Require(bool succeeded) const {
    if (!succeeded) {
      throw Error("the ground near x {:.0f}, z {:.0f} is too intricate to navigate",
                  bounds_.Centre().x, bounds_.Centre().z);
    }
  }

  void Voxelise() {
    const int side = kTileCells + 2 * border_;
    // Headroom rounds up and the step rounds down, so neither lets through more than the settings
    // allow: a height of 1.5 becomes 38 voxels, a step of 0.5 becomes 12.
    const int headroom = static_cast<int>(std::ceil(settings_.agentHeight / kVoxelHeight));
    const int step = static_cast<int>(settings_.highestStep / kVoxelHeight);
    const float leastUpness = std::cos(glm::radians(settings_.steepestSlope));

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context_, *solid, side, side, &bounds_.low.x, &bounds_.high.x,
                                settings_.cellSize, kVoxelHeight));
    for (const NavTriangle* triangle : triangles_) {
      const auto& [a, b, c, area] = *triangle;
      // The winding matters: a triangle whose normal points down, such as a ceiling, has a
      // negative y and is not ground. It is still rasterised, because it takes up space and limits
      // the headroom.
      const bool isGround = Normalised(glm::cross(b - a, c - a)).y >= leastUpness;
      if (isGround) ground_.push_back(triangle);
      Require(rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x,
                                  isGround ? VoxelArea(area) : RC_NULL_AREA, *solid, 1));
    }
    // This filter opens low spans next to walkable ones, so it comes before the two that close
    // ledges and places without headroom; later, it could open again what they had closed.
    rcFilterLowHangingWalkableObstacles(&context_, step, *solid);
    rcFilterLedgeSpans(&context_, headroom, step, *solid);
    rcFilterWalkableLowHeightSpans(&context_, headroom, *solid);
    Require(rcBuildCompactHeightfield(&context_, headroom, step, *solid, *open_));
    CloseForbiddenGround();
  }

  void CloseForbiddenGround() {
    // Until here the forbidden area has a number of its own, so that it can win where surfaces
    // meet. Recast leaves out only the null area, so it is turned into that.
    std::replace(open_->areas, open_->areas + open_->spanCount, VoxelArea(NavArea::NotWalkable),
                 RC_NULL_AREA);
  }

  void Mark(const NavVolume& volume) {
    if (volume.outline.size() < 3) return;
    std::vector<Vec3> outline;
    for (Vec2 point : volume.outline) outline.emplace_back(point.x, 0, point.y);
    // Where volumes overlap, the later one wins, but ground that is already null stays closed. The
    // heights are clamped to the tile's box, so a volume may reach far above or below it.
    rcMarkConvexPolyArea(&context_, &outline[0].x, static_cast<int>(outline.size()),
                         std::max(volume.bottom, bounds_.low.y),
                         std::min(volume.top, bounds_.high.y), VoxelArea(volume.area), *open_);
  }

  void KeepClearOfObstacles() {
    // Volumes may have forbidden more ground since the first time. It must be closed before the
    // erosion, which keeps its distance from null cells only.
    CloseForbiddenGround();
    Require(rcErodeWalkableArea(&context_, RoundToInt(settings_.agentRadius / settings_.cellSize),
                                *open_));
  }

  void TracePolygons() {
    Require(rcBuildDistanceField(&context_, *open_));
    // Regions grow from the distance field built just before. The border is left out of them; it
    // served to make the erosion right at the tile's edge.
    Require(rcBuildRegions(&context_, *open_, border_, kSmallestRegion, kSmallestUnmerged));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context_, *open_, kOutlineError, 0, *outlines));
    // polygons_ then stays empty, which Build takes as a tile without ground.
    if (outlines->nconts == 0) return;
    Require(rcBuildPolyMesh(&context_, *outlines, NavTile::kMostCorners, *polygons_));
    Require(rcBuildPolyMeshDetail(&context_, *polygons_, *open_, kHeightSpacing, kHeightError,
                                  *detail_));
  }

  // Voxels round upwards, which would leave feet a hand's breadth in the air.
  float TrueHeight(Vec3 point) const {
    constexpr float kSlack = -1e-4f;
    // Used when no ground triangle is near enough: one voxel down, to make up for the rounding.
    float best = point.y - kVoxelHeight;
    float bestGap = kHeightCorrection;
    for (const NavTriangle* triangle : ground_) {
      const Vec3 u = triangle->b - triangle->a;
      const Vec3 v = triangle->c - triangle->a;
      const Vec3 offset = point - triangle->a;
      const float area = u.x * v.z - u.z * v.x;
      // The shares of u and v that lead to the point, seen from above. Both, and what remains of
      // 1, must not be negative for it to be inside; the slack lets a point on a shared edge
      // count.
      const float alongU = (offset.x * v.z - offset.z * v.x) / area;
      const float alongV = (u.x * offset.z - u.z * offset.x) / area;
      if (alongU < kSlack || alongV < kSlack || 1 - alongU - alongV < kSlack) continue;
      const float height = triangle->a.y + alongU * u.y + alongV * v.y;
      // The nearest height wins, which tells floors apart: for a point at 1.04, ground at 1.0 is
      // taken and a floor at 4 is ignored.
      if (std::abs(height - point.y) >= bestGap) continue;
      bestGap = std::abs(height - point.y);
      best = height;
    }
    return best;
  }

  template <class Element, class Number>
  static std::vector<Element> Regroup(const Number* numbers, int count) {
    std::vector<Element> elements(count);
    // Copies raw numbers, so Element must have exactly the layout and size of one Recast entry. A
    // polygon's depends on NavTile::kMostCorners, which is also passed to rcBuildPolyMesh.
    std::memcpy(static_cast<void*>(elements.data()), numbers, count * sizeof(Element));
    return elements;
  }

  NavTile ToTile() const {
    const rcPolyMesh& mesh = *polygons_;
    NavTile tile;
    tile.bounds = {{mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]},
                   {mesh.bmax[0], mesh.bmax[1], mesh.bmax[2]}};
    tile.corners = Regroup<glm::u16vec3>(mesh.verts, mesh.nverts);
    tile.polygons = Regroup<NavTile::Polygon>(mesh.polys, mesh.npolys);
    tile.details = Regroup<NavTile::Detail>(detail_->meshes, detail_->nmeshes);
    tile.detailVertices = Regroup<Vec3>(detail_->verts, detail_->nverts);
    tile.detailTriangles = Regroup<glm::u8vec4>(detail_->tris, detail_->ntris);
    for (uint8_t area : std::span(mesh.areas, mesh.npolys)) {
      // Takes off the one that VoxelArea added.
      tile.areaMasks.push_back(AreaMask(static_cast<NavArea>(area - 1)));
    }

    const Vec3 voxel(settings_.cellSize, kVoxelHeight, settings_.cellSize);
    for (glm::u16vec3& corner : tile.corners) {
      // Corners are stored relative to the tile's bottom, and from here on their height counts in
      // kHeightUnit instead of voxels. Detail vertices hold world heights, so theirs are set
      // directly.
      const float height = TrueHeight(tile.bounds.low + Vec3(corner) * voxel) - tile.bounds.low.y;
      corner.y = RoundToInt(height / NavTile::kHeightUnit);
    }
    // The detail comes one voxel higher still.
    for (Vec3& vertex : tile.detailVertices) vertex.y = TrueHeight(vertex - kUp * kVoxelHeight);
    MendDetail(tile);
    return tile;
  }

  std::span<const NavTriangle* const> triangles_;
  // Filled while voxelising and read by TrueHeight, so heights can be corrected only after that.
  std::vector<const NavTriangle*> ground_;
  NavSettings settings_;
  int border_;
  Bounds bounds_;
  rcContext context_{false};
  Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

int TileBorderCells(const NavSettings& settings) {
  // The erosion also eats inward from the edge of the voxel field. The border takes that loss,
  // with three cells to spare: a radius of 4 cells gives 7.
  return RoundToInt(settings.agentRadius / settings.cellSize) + 3;
}

NavTile BuildNavTile(Vec2 corner, std::span<const NavTriangle* const> triangles,
                     std::span<const NavVolume> volumes, const NavSettings& settings) {
  // With no triangles there would be no height range to build the bounds from.
  if (triangles.empty()) return {};
  return TileBuilder(corner, triangles, settings).Build(volumes);
}

}  // namespace dw
