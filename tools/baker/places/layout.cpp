/*
 * Turns a recipe's calls into world-space pieces and markers for the bake to read. Place finds the
 * spot's height, settles the piece's rock, transforms it, and enters its collision and barrier in
 * a grid of occupied cells. Scatter tries random points and hands those that IsFree accepts back
 * to Place, so what it sets down can block its later tries. Terrain has to be set before pieces
 * are placed, because Occupy records nothing without it.
 */
#include "baker/places/layout.h"

#include <algorithm>

#include "engine/base/error.h"

namespace dw::baker {
namespace {

constexpr float kOccupancyCell = .5f;
constexpr float kStandingRoom = 1.5f;

// Both limits of a class must hold, so a post .2 wide and 3 tall is Far. Place passes the piece
// before it is turned, so yaw cannot change the class.
Sight SightBySize(const Piece& piece) {
  Bounds bounds = BoundsOf(piece.solid);
  for (const Shape* shape : {&piece.detail, &piece.water, &piece.glow, &piece.lettering})
    bounds.Include(BoundsOf(*shape));
  const Vec3 size = bounds.Size();
  const float width = std::max(size.x, size.z);
  if (width < .95f && size.y < .65f) return Sight::Near;
  return width < 4 && size.y < 2.4f ? Sight::Middle : Sight::Far;
}

std::pair<int, int> CellOf(Vec2 point) {
  const IVec2 cell = glm::floor(point / kOccupancyCell);
  return {cell.x, cell.y};
}

}  // namespace

// `floor` wins over the terrain if both are set; with neither, a ground spot keeps the height 0
// from its constructor.
Vec3 Layout::Resolve(Spot spot) const {
  if (spot.onGround && terrain_) spot.position.y = terrain_->HeightAt(Plan(spot.position));
  if (spot.onGround && floor) spot.position.y = floor(Plan(spot.position));
  return spot.position;
}

// Needs at least one corner, and does not join the last to the first. Corners 5 apart with a step
// of 2 give ceil(2.5) = 3 equal parts; a repeated corner adds nothing.
std::vector<Vec3> Layout::Along(const Outline& corners, float step) const {
  std::vector<Vec3> feet = {Resolve(corners.front())};
  for (size_t i = 1; i < corners.size(); ++i) {
    const int steps = std::ceil(distance(corners[i - 1], corners[i]) / step);
    for (int k = 1; k <= steps; ++k)
      feet.push_back(Resolve(mix(corners[i - 1], corners[i], float(k) / steps)));
  }
  return feet;
}

void Layout::Place(const Piece& unsettled, Spot spot, float yaw, Sight sight) {
  const Mat4 placement = Placement(Resolve(spot), yaw);
  const Piece piece = Settled(unsettled, placement);
  PlacedPiece placed{piece.Transformed(placement),
                     sight == Sight::BySize ? SightBySize(piece) : sight};
  // Emptied before the steps below, so that a backdrop gets neither a footprint nor occupied
  // cells.
  if (sight == Sight::Backdrop)
    placed.piece.collision = placed.piece.barrier = placed.piece.cameraStop =
        placed.piece.shotStop = placed.piece.sightStop = {};
  if (!placed.piece.collision.corners.empty()) {
    // Measured in the piece's own frame and then turned, so a 4 by 1 wall at 45 degrees keeps a 4
    // by 1 footprint.
    const Bounds bounds = BoundsOf(piece.collision);
    placed.footprint =
        Oblong(Plan(TransformPoint(placement, bounds.Centre())), Plan(bounds.Size()), yaw);
  }
  Occupy(placed.piece.collision);
  Occupy(placed.piece.barrier);
  atmosphere.lamps.insert(atmosphere.lamps.end(), placed.piece.lamps.begin(),
                          placed.piece.lamps.end());
  pieces_.push_back(std::move(placed));
}

// The highest point of a rock is a corner, and it is measured from the ground straight below it.
Piece Layout::Settled(Piece piece, const Mat4& placement) const {
  const auto risesAboveAStep = [&](const Vertex& v) {
    const Vec3 at = TransformPoint(placement, v.position);
    return at.y - Resolve(Plan(at)).y > kHighestStep;
  };
  // One corner too high makes the whole rock an obstacle; otherwise it enters neither shape.
  if (std::ranges::any_of(piece.rock.corners, risesAboveAStep)) {
    piece.collision += piece.rock;
    piece.barrier += piece.rock;
  }
  piece.rock = {};
  return piece;
}

void Layout::Occupy(const Shape& shape) {
  if (!terrain_) return;
  for (size_t i = 0; i < shape.corners.size(); i += 3) {
    const Vec2 a = Plan(shape.corners[i].position);
    const Vec2 ab = Plan(shape.corners[i + 1].position) - a;
    const Vec2 ac = Plan(shape.corners[i + 2].position) - a;
    // Keeps samples along the edges less than a cell apart: legs of 2 give 1 + 4 = 5 steps of .4.
    // Height is ignored, so an arch also blocks the ground below it.
    const int steps = 1 + std::max(length(ab), length(ac)) / kOccupancyCell;
    for (int u = 0; u <= steps; ++u) {
      for (int v = 0; u + v <= steps; ++v)
        occupied_.insert(CellOf(a + (ab * float(u) + ac * float(v)) / float(steps)));
    }
  }
}

bool Layout::IsFree(Vec2 point, const Scattering& scattering) const {
  const float clearance = scattering.clearance;
  if (Angle(terrain_->NormalAt(point), kY) > scattering.steepest) return false;
  const auto [left, bottom] = CellOf(point - clearance);
  const auto [right, top] = CellOf(point + clearance);
  for (int x = left; x <= right; ++x) {
    // Cells are ordered by x, then z, so one search per column is enough. With (3, 2) and (3, 9)
    // occupied, rows 4 to 7 find (3, 9), which lies past `top`.
    const auto next = occupied_.lower_bound({x, bottom});
    if (next != occupied_.end() && *next <= std::pair(x, top)) return false;
  }
  if (scattering.onRoads) return true;
  const auto onRoad = [&](const Road& road) {
    return road.path.Distance(point) < road.width / 2 + clearance;
  };
  const auto inClearing = [&](const Clearing& clearing) {
    return distance(point, clearing.centre) < clearing.radius + clearance;
  };
  return std::ranges::none_of(roads_, onRoad) && std::ranges::none_of(clearings_, inClearing);
}

void Layout::Scatter(const Scattering& scattering, const std::function<Piece(int)>& make) {
  if (!terrain_) throw Error("there is no terrain to scatter on");
  const Rect area = scattering.area.value_or(terrain_->GetPlan().area);
  // Seeded by the request alone, so that changes elsewhere in the recipe move nothing here.
  Dice dice{int(scattering.count * 31 + scattering.clearance * 100 + area.low.x * 7 + area.high.y)};
  for (int i = 0; i < scattering.count; ++i) {
    const Vec2 point{dice(area.low.x, area.high.x), dice(area.low.y, area.high.y)};
    // Drawn before any test, so that a refused spot does not shift the numbers of the tries after
    // it.
    const float luck = dice(0, 1), yaw = dice(0, 360);
    if (scattering.chance && luck >= scattering.chance(point)) continue;
    if (IsFree(point, scattering)) Place(make(i + 1), point, yaw, scattering.sight);
  }
}

Marker& Layout::Mark(std::string path, Spot spot, Vec3 rotation) {
  // A replaced marker loses its old scale and flags. The deque keeps references returned earlier
  // valid while markers are added at its end.
  const auto old = std::ranges::find(markers_, path, &Marker::path);
  Marker& marker = old != markers_.end() ? *old : markers_.emplace_back();
  return marker = {std::move(path), Resolve(spot), rotation};
}

Marker& Layout::MarkStand(std::string path, Spot spot, float yaw) {
  Marker& marker = Mark(std::move(path), spot, {0, yaw, 0});
  marker.stands = true;
  KeepClear(Plan(marker.position), kStandingRoom);
  return marker;
}

Marker& Layout::MarkEye(std::string path, Vec3 eye, Vec3 target) {
  return Mark(std::move(path), eye, ToEuler(LookRotation(target - eye)));
}

}  // namespace dw::baker
