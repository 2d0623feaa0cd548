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
constexpr int kMostVisited = 64;  // polygons under a step of a metre or two, with room to spare
// A walker that strays by more than this share of a step was turned from it.
constexpr float kTurned = 0.1f;
constexpr float kHair = 1e-4f;
constexpr float kLongestPush = 0.12f;  // that keeps a long body clear, in a frame
constexpr float kSteepestPush = 1;     // rise for each metre of it

// Whether a walker that was sent on `planned` and went on `went` was turned from it.
bool Strays(Vec3 went, Vec3 planned) {
  return glm::distance(went, planned) > kTurned * glm::length(planned) + kHair;
}

// The part of a push on a point ahead that turns it aside from an edge along its way. An edge
// across its way is left to the step, which that edge holds up.
Vec3 Aside(Vec3 push, Vec3 ahead) {
  constexpr float kAcross = 0.7f;  // of the push's direction along the way, about 45 degrees
  if (std::abs(glm::dot(Normalised(push), ahead)) > kAcross) return Vec3(0);
  return push - ahead * glm::dot(push, ahead);
}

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
  return Reached(Spot(), goal - position_).position == goal;
}

NavSpot NavWalker::Reached(NavSpot from, Vec3 step) const {
  const Vec3 goal = from.position + step;
  NavSpot reached{from.polygon, goal};
  std::array<dtPolyRef, kMostVisited> visited;
  int count = 0;
  graph_->Query().moveAlongSurface(from.polygon, &from.position.x, &goal.x, &filter_,
                                   &reached.position.x, visited.data(), &count, kMostVisited);
  if (count > 0) reached.polygon = visited[count - 1];
  return reached;
}

Vec3 NavWalker::KeepingFrontOn(Vec3 step, Vec3 reach) const {
  if (!onMesh_ || reach == Vec3(0) || step == Vec3(0)) return step;
  // Where the ground comes nearest to the front, round an edge that the walker runs along.
  const NavSpot front = Reached(Spot(), reach);
  const Vec3 slid = Reached(front, step).position;
  if (slid == front.position + step) return step;

  const Vec3 kept = Flattened(slid - front.position);
  const Vec3 followed = Flattened(Reached(Spot(), kept).position - position_);
  if (!Strays(followed, kept)) return kept;
  // Its own edge turns the walker from the front's slide. In a corner, where that edge holds the
  // walker itself, it goes on as far as the front allows, or stops. In a wedge, in a cleft that it
  // can pass, and at the mouth of a way too narrow to turn in, a horse would turn its head, and the
  // walker goes its own way.
  const bool cornered = Strays(Flattened(Reached(Spot(), step).position - position_), step);
  const bool turned = glm::length(followed) > kTurned * glm::length(kept) || cornered;
  if (turned && Reached(front, followed).position == front.position + followed) return followed;
  return step;
}

Vec3 NavWalker::Clearing(Vec3 point, float clearance) const {
  const NavSpot from = Spot();
  std::array<dtPolyRef, kMostVisited> crossed;
  int count = 0;
  float fraction = 0;
  Vec3 normal(0);
  graph_->Query().raycast(from.polygon, &from.position.x, &point.x, &filter_, &fraction, &normal.x,
                          crossed.data(), &count, kMostVisited);
  if (count == 0) return Vec3(0);
  const Vec3 offset = Flattened(point - from.position);
  if (fraction < 1) {
    // Past the edge: back over it, and on by the clearance.
    normal = Normalised(Flattened(normal));
    if (glm::dot(normal, offset) > 0) normal = -normal;
    return normal * ((1 - fraction) * -glm::dot(offset, normal) + clearance);
  }
  if (clearance <= 0) return Vec3(0);
  float distance = 0;
  Vec3 wall(0);
  graph_->Query().findDistanceToWall(crossed[count - 1], &point.x, clearance, &filter_, &distance,
                                     &wall.x, &normal.x);
  if (distance >= clearance) return Vec3(0);
  return Normalised(Flattened(normal)) * (clearance - distance);
}

void NavWalker::KeepClear(std::span<const BodyPoint> points, float radius) {
  if (!onMesh_) return;
  // A push from one edge may bring another point against the next.
  constexpr int kMostPushes = 3;
  for (int push = 0; push < kMostPushes; ++push) {
    Vec3 widest(0);
    for (const auto& [offset, clearance, onlyAside] : points) {
      Vec3 clearing = Clearing(position_ + Flattened(offset), clearance);
      if (onlyAside) clearing = Aside(clearing, Normalised(Flattened(offset)));
      if (glm::length(clearing) > glm::length(widest)) widest = clearing;
    }
    if (glm::length(widest) < kHair) return;
    // Swung round at once, as a body that stands may be, it is eased out over a few frames.
    widest = ClampLength(widest, kLongestPush);
    const NavSpot before = Spot();
    Step(widest, radius);
    // A push slides the body on the floor that it stands on; over the edge of a ledge, or up
    // onto one, it would throw the body from one floor to the other and back.
    if (std::abs(position_.y - before.position.y) > kSteepestPush * glm::length(widest) + kHair) {
      corridor_.reset(before.polygon, &before.position.x);
      position_ = before.position;
      return;
    }
    if (glm::distance(before.position, position_) < kHair) return;
  }
}

void NavWalker::Step(Vec3 step, float radius, Vec3 against) {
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
  // The mesh's edge may have led it round into an obstacle, or into another body.
  const Vec3 went = Flattened(reached - position_);
  const float toward = glm::dot(went, against) - std::max(glm::dot(step, against), 0.f);
  if (NavObstacle::Blocks(position_, went, radius) || toward > kHair) {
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
