#include "engine/nav/nav_walker.h"

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"

namespace dw {
namespace {

constexpr int kCornersAhead = 3;
constexpr float kShortcutRange = 40;
constexpr Vec3 kOverCrack{0.0015f, 0, 0.001f};
// The corridor grows at its start when the walker is pushed off it.
constexpr int kCorridorRoom = NavGraph::kLongestRoute + 64;

}  // namespace

NavWalker::NavWalker() { corridor_.init(kCorridorRoom); }

bool NavWalker::IsOnCurrentGround() const { return graph_ == NavSurface::Current().Graph(); }

void NavWalker::Place(Vec3 position, int areas) {
  graph_ = NavSurface::Current().Graph();
  filter_ = NavGraph::Filter(areas);
  const NavSpot spot = graph_ ? graph_->Snap(position, areas) : NavSpot{};
  onMesh_ = static_cast<bool>(spot);
  position_ = spot ? spot.position : position;
  corridor_.reset(spot.polygon, &position_.x);
  hasRoute_ = false;
}

bool NavWalker::CanStepTo(Vec3 goal) const {
  Vec3 reached;
  dtPolyRef visited = 0;
  int count = 0;
  graph_->Query().moveAlongSurface(corridor_.getFirstPoly(), &position_.x, &goal.x, &filter_,
                                   &reached.x, &visited, &count, 1);
  return reached == goal;
}

void NavWalker::Step(Vec3 step, float radius) {
  Vec3 goal = position_ + NavObstacle::Deflect(position_, step, radius);
  if (!onMesh_) {
    position_ = goal;
    return;
  }

  // Rounding leaves hairline cracks between tiles, and a step into one would end at some wall.
  if (!CanStepTo(goal) && CanStepTo(goal + kOverCrack)) goal += kOverCrack;

  const NavSpot before = Spot();
  corridor_.movePosition(&goal.x, &graph_->Query(), &filter_);
  const float* moved = corridor_.getPos();
  const Vec3 reached(moved[0], moved[1], moved[2]);
  // The mesh's edge may have led it round into an obstacle.
  if (NavObstacle::Blocks(position_, Flattened(reached - position_), radius)) {
    corridor_.reset(before.polygon, &before.position.x);
    hasRoute_ = false;
    return;
  }
  position_ = {reached.x, graph_->ClosestOn(corridor_.getFirstPoly(), reached).y, reached.z};
  if (!hasRoute_) DropRoute();
}

void NavWalker::PlanRoute(Vec3 destination) {
  hasRoute_ = true;
  end_ = destination;
  lastDirection_ = Vec3(0);
  if (!onMesh_) return;

  const int areas = filter_.getIncludeFlags();
  const NavSpot goal = graph_->Snap(destination, areas);
  const NavRoute route = graph_->FindRoute(Spot(), goal ? goal : Spot(), areas);
  end_ = route.end;
  corridor_.setCorridor(&end_.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
}

void NavWalker::DropRoute() {
  hasRoute_ = false;
  corridor_.reset(corridor_.getFirstPoly(), &position_.x);
}

NavWalker::Heading NavWalker::LookAhead() {
  Heading heading = FollowCorridor();
  // Passing a corner on its other side winds the corridor round it, which leads back and forth.
  if (glm::dot(heading.direction, lastDirection_) < 0) {
    PlanRoute(end_);
    heading = FollowCorridor();
  }
  lastDirection_ = heading.direction;
  return heading;
}

NavWalker::Heading NavWalker::FollowCorridor() {
  std::array<Vec3, kCornersAhead> corners{end_};
  int count = 0;
  if (onMesh_) {
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    count = corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead,
                                  &graph_->Query(), &filter_);
    if (count == 0) corners[0] = end_;
    if (count > 1) {
      corridor_.optimizePathVisibility(&corners[1].x, kShortcutRange, &graph_->Query(), &filter_);
    }
  }
  const Vec3 toCorner = Flattened(corners[0] - position_);
  const float distance = glm::length(toCorner);
  return {Normalised(toCorner), distance,
          distance + glm::distance(Flattened(corners[0]), Flattened(end_))};
}

}  // namespace dw
