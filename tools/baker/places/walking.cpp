/*
 * Turns a place's layout into its collision shape, a navigation mesh file and a list of settled
 * markers. The shape from CollisionOf feeds both other steps: NavMeshOf builds the ground from it,
 * and SettleMarkers casts rays against it to tell cover from open ground. SettleMarkers also needs
 * the mesh in loaded form, so it comes last. A layout without an exit throws, while markers that
 * find no ground or room are only listed as problems beside the result.
 */
#include "baker/places/walking.h"

#include <algorithm>

#include "baker/kit/occluders.h"
#include "engine/base/error.h"
#include "engine/nav/nav_builder.h"

namespace dw::baker {
namespace {

constexpr float kSnapRadius = 1;
constexpr float kSpawnSpacing = 1.6f, kShootSpacing = 2.2f;
constexpr float kCrouchHeight = .6f, kAimHeight = 1.5f, kCoverReach = 1.6f;
constexpr int kCandidates = 900;

// Corners are read in threes without a check, so the shape must hold whole triangles.
void AddTriangles(NavGeometry& geometry, const Shape& shape, NavArea area) {
  const std::vector<Vertex>& corners = shape.corners;
  for (size_t i = 0; i < corners.size(); i += 3) {
    geometry.triangles.push_back(
        {corners[i].position, corners[i + 1].position, corners[i + 2].position, area});
  }
}

// Each edge of the closed outline becomes a box .4 wide and .4 longer than the edge, so that
// neighbouring boxes overlap at the corners. An edge from (0, 0) to (10, 0) gives a box 10.4 long
// around (5, 0).
void AddBound(NavGeometry& geometry, const Outline& bound) {
  for (size_t i = 0; i < bound.size(); ++i) {
    const Vec2 from = bound[i], to = bound[(i + 1) % bound.size()];
    geometry.volumes.push_back(
        {Oblong((from + to) / 2.f, {.4f, distance(from, to) + .4f}, YawOf(to - from))});
    geometry.limits.Include(Raised(from, 0));
  }
}

// The first exit in the layout's order wins; NavMeshOf uses its position as the only seed of the
// mesh.
const Marker& EntranceOf(const Layout& layout) {
  for (const Marker& marker : layout.Markers()) {
    if (marker.path.starts_with("Exits/")) return marker;
  }
  throw Error("the place has no exit");
}

// Keeps its state across fields: those that share a parent also share its spacing and its
// numbering.
class FieldFiller {
 public:
  FieldFiller(const NavMesh& ground, const Shape& collision, SettledMarkers& out)
      : ground_(ground), walls_(collision), out_(out) {}

  void Fill(const MarkerField& field) {
    const std::vector<Vec3> candidates = Candidates(field);
    int left = field.count;
    if (field.kind == MarkerField::Kind::Spawn) {
      left -= Take(field, "", candidates, left, kSpawnSpacing);
    } else {
      // A point whose view to the centre is blocked at aim height is a wall, whatever lies lower;
      // one blocked only at crouch height is cover.
      std::vector<Vec3> cover, wall, open;
      for (const Vec3& point : candidates) {
        const auto hidden = [&](float height) {
          return walls_.Blocked(point + kY * height, Normalised(Flattened(field.centre - point)),
                                kCoverReach);
        };
        (hidden(kAimHeight) ? wall : hidden(kCrouchHeight) ? cover : open).push_back(point);
      }
      // Integer shares, with open ground taking up what the others could not place. Of 12 points,
      // 6 go to cover, 2 to walls and 4 to the open; if cover has room for just 4, the open is
      // asked for 6.
      left -= Take(field, "Cover", cover, field.count / 2, kShootSpacing);
      left -= Take(field, "Wall", wall, field.count / 6, kShootSpacing);
      left -= Take(field, "Open", open, left, kShootSpacing);
    }
    if (left > 0) {
      out_.problems.push_back(
          fmt::format("{} around ({:.0f}, {:.0f}) lacks room for {} of its points", field.parent,
                      field.centre.x, field.centre.z, left));
    }
  }

 private:
  // Points of the ground on a spiral, from the centre outward.
  std::vector<Vec3> Candidates(const MarkerField& field) const {
    std::vector<Vec3> points;
    for (int i = 0; i < kCandidates; ++i) {
      // The square root spreads the points evenly over the disc instead of crowding them at the
      // centre.
      const Vec2 offset = Heading(i * 137.5f) * field.radius * std::sqrt((i + .5f) / kCandidates);
      const Vec3 wanted = field.centre + Raised(offset, 0);
      // The wide search allows for ground above or below the centre's height; the check in plan
      // then drops points that were pulled sideways.
      const auto found = ground_.Nearest(wanted, 2 + field.radius * .1f);
      if (found && distance(Plan(found->position), Plan(wanted)) < .3f)
        points.push_back(found->position);
    }
    return points;
  }

  // Each is the candidate furthest from all that its parent has so far. Returns how many.
  int Take(const MarkerField& field, std::string_view stem, const std::vector<Vec3>& candidates,
           int count, float spacing) {
    std::vector<Vec3>& taken = taken_[field.parent];
    const auto room = [&](Vec3 point) {
      // Room is capped at the field's radius, so a radius below the spacing places nothing. While
      // the parent has no points all candidates tie, and the first, nearest the centre, is taken.
      float nearest = field.radius;
      for (const Vec3& other : taken) nearest = std::min(nearest, distance(point, other));
      return nearest;
    };
    for (int i = 0; i < count; ++i) {
      const auto best = std::ranges::max_element(candidates, {}, room);
      // A point already taken has no room left, so it is not chosen twice.
      if (best == candidates.end() || room(*best) < spacing) return i;
      const std::string path = fmt::format("{}/{}", field.parent, stem);
      out_.markers.push_back({.path = fmt::format("{}{}", path, numbers_[path]++),
                              .position = *best,
                              .rotation = kY * YawOf(Plan(field.centre - *best))});
      taken.push_back(*best);
    }
    return count;
  }

  const NavMesh& ground_;
  Occluders walls_;
  SettledMarkers& out_;
  std::map<std::string, std::vector<Vec3>> taken_;
  std::map<std::string, int> numbers_;
};

}  // namespace

Shape CollisionOf(const Layout& layout) {
  Shape collision;
  if (layout.GetTerrain()) {
    const Terrain::Faces faces = layout.GetTerrain()->Triangles();
    collision += faces.soil;
    collision += faces.rock;
  }
  for (const PlacedPiece& placed : layout.Pieces()) collision += placed.piece.collision;
  // Resets all of a vertex but its position, since collision needs no more.
  return collision.Edited([](Vertex& v) { v = {v.position}; });
}

std::string NavMeshOf(const Layout& layout, const Shape& collision) {
  NavGeometry geometry{.seeds = {EntranceOf(layout).position}};
  AddTriangles(geometry, collision, NavArea::Default);
  // Barriers are absent from the collision shape: they stop walking but neither shots nor the
  // camera.
  for (const PlacedPiece& placed : layout.Pieces())
    AddTriangles(geometry, placed.piece.barrier, NavArea::NotWalkable);
  for (const JumpZone& zone : layout.jumpZones)
    geometry.volumes.push_back({zone.outline, zone.low, zone.high, NavArea::Jump});
  AddBound(geometry, layout.bound);
  return BuildNavMesh(geometry);
}

SettledMarkers SettleMarkers(const Layout& layout, const NavMesh& ground, const Shape& collision) {
  SettledMarkers settled;
  // A copy, as the layout stays unchanged. Markers that do not stand pass through as they are, and
  // a standing one without ground in reach keeps its place.
  for (Marker marker : layout.Markers()) {
    if (const auto found = ground.Nearest(marker.position, kSnapRadius); marker.stands && found) {
      marker.position = found->position;
    } else if (marker.stands) {
      settled.problems.push_back(fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) cannot be walked to",
                                             marker.path, marker.position.x, marker.position.y,
                                             marker.position.z));
    }
    settled.markers.push_back(std::move(marker));
  }
  // Field points follow the layout's own markers in the list, but are not spaced from them.
  FieldFiller filler(ground, collision, settled);
  for (const MarkerField& field : layout.markerFields) filler.Fill(field);
  return settled;
}

}  // namespace dw::baker
