#include "engine/nav/nav_agent.h"

#include "engine/nav/crowd.h"
#include "engine/nav/nav_walker.h"
#include "engine/scene/node.h"

namespace dw {
namespace {

constexpr float kSecondsToFullSpeed = 0.2f;
constexpr float kLeastAcceleration = 12;
// Over the last stretch it heeds nobody and goes straight, so it can reach a point beside another.
constexpr float kLastStretch = 1;
constexpr float kWidestOvershoot = 0.25f;  // past a corner, in a long frame
constexpr float kArrived = 0.005f;
constexpr float kLongestSlide = 1.5f;  // a node that was moved farther has jumped
constexpr float kUnmoved = 1e-4f;

// Swerving and being pushed together never cancel a traveller's progress, so no crowd can jam.
constexpr float kWidestSwerve = 1;  // sideways for each metre forwards
constexpr float kPushShareOfSpeed = 0.6f;
constexpr float kFastestPush = 4;     // metres a second, for one who stands
constexpr float kPushStiffness = 20;  // of the overlap, a second
// The end of a long body that swings round is out of another at once, as fast as it swings.
constexpr float kFastestSweep = 10;  // metres a second
constexpr float kTurned = 0.01f;     // of the way its node faces, in a frame

std::vector<NavAgent*> runningAgents;

}  // namespace

NavAgent::NavAgent() : walker_(std::make_unique<NavWalker>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
  fields("speed", speed)("radius", radius)("girth", girth)("areas", areas);
  fields("bodyAhead", bodyAhead)("bodyBehind", bodyBehind);
  fields("avoidsOthers", avoidsOthers)("bumps", bumps);
  fields("frontReach", frontReach)("backReach", backReach)("bodyClearance", bodyClearance);
}

void NavAgent::SetDestination(Vec3 destination) {
  if (!IsRunning() || destination_ == destination) return;
  destination_ = destination;
  needsRoute_ = true;
}

void NavAgent::ClearDestination() {
  destination_.reset();
  if (IsRunning()) walker_->DropRoute();
}

void NavAgent::Stop() {
  if (!IsRunning()) return;
  stopped_ = true;
  if (!velocityWritten_) velocity_ = Vec3(0);
}

void NavAgent::Resume() {
  if (IsRunning()) stopped_ = false;
}

void NavAgent::SetVelocity(Vec3 velocity) {
  if (!IsRunning()) return;
  velocity_ = Flattened(velocity);
  velocityWritten_ = true;
}

bool NavAgent::IsOnMesh() const { return IsRunning() && walker_->IsOnMesh(); }

void NavAgent::MoveAll(float seconds) {
  if (seconds <= 0) return;
  std::vector<CrowdMember> crowd;
  crowd.reserve(runningAgents.size());
  for (NavAgent* agent : runningAgents) crowd.push_back(agent->Intend());
  WeighUpNeighbours(crowd, seconds);
  for (size_t index = 0; index < crowd.size(); ++index) {
    runningAgents[index]->Move(crowd[index], seconds);
  }
}

void NavAgent::OnEnable() {
  runningAgents.push_back(this);
  walker_->Place(GetNode().Position(), areas);
  PlaceNode();
  facing_ = Normalised(Flattened(GetNode().Forward()));
}

void NavAgent::OnDisable() {
  std::erase(runningAgents, this);
  destination_.reset();
  velocity_ = Vec3(0);
  steppingAside_ = Vec3(0);
  velocityWritten_ = false;
}

bool NavAgent::FollowNode() {
  const Vec3 position = GetNode().Position();
  const float moved = glm::distance(position, nodePosition_);
  if (!walker_->IsOnCurrentGround() || moved > kLongestSlide ||
      (moved > kUnmoved && !walker_->IsOnMesh())) {
    walker_->Place(position, areas);
  } else if (moved > kUnmoved) {
    walker_->Step(Flattened(position - walker_->Position()), radius);
  }
  return moved > kUnmoved;
}

CrowdMember NavAgent::Intend() {
  const bool isLed = FollowNode() || (velocityWritten_ && velocity_ != Vec3(0));
  CrowdMember self{walker_->Position(),       velocityWritten_ ? velocity_ : Vec3(0),
                   std::max(radius, girth),   avoidsOthers && !isLed,
                   bumps && velocityWritten_, wedged_};
  MeasureTrunk(self);
  self.travels = IsTravelling();
  // Swinging its ends round, one that is not led is shoved out of whoever they swing into, even
  // on its last stretch.
  const Vec3 facing = Normalised(Flattened(GetNode().Forward()));
  self.turned = glm::distance(facing, facing_) > kTurned;
  const bool shoved = self.turned && !isLed && (self.ahead != Vec3(0) || self.behind != Vec3(0));
  if (shoved) self.yields = true;
  if (!IsTravelling()) return self;

  if (std::exchange(needsRoute_, false) || !walker_->HasRoute()) walker_->PlanRoute(*destination_);
  const NavWalker::Heading heading = walker_->LookAhead();
  toCorner_ = heading.toCorner;
  toEnd_ = heading.toEnd;
  const float brakingSpeed = std::sqrt(Acceleration() * toEnd_);
  self.velocity = heading.direction * Clamp(speed, 0.f, brakingSpeed);
  if (toEnd_ < kLastStretch) self.yields = shoved;
  return self;
}

void NavAgent::MeasureTrunk(CrowdMember& self) const {
  // The reaches count only while it is driven: a horse left standing would otherwise shut a man
  // on foot out of a narrow way for good, since it gives way to nobody.
  const bool driven = velocityWritten_;
  const float ahead = std::max(bodyAhead, driven ? frontReach : 0) - self.radius;
  const float behind = std::max(bodyBehind, driven ? backReach : 0) - self.radius;
  if (ahead <= 0 && behind <= 0) return;
  const Vec3 facing = Normalised(Flattened(GetNode().Forward()));
  self.ahead = facing * std::max(ahead, 0.f);
  self.behind = facing * -std::max(behind, 0.f);
}

float NavAgent::Acceleration() const {
  return std::max(kLeastAcceleration, speed / kSecondsToFullSpeed);
}

Vec3 NavAgent::Steer(const CrowdMember& self, float seconds) const {
  const float pace = glm::length(self.velocity);
  const float change = Acceleration() * seconds;
  Vec3 direction = Normalised(self.velocity);
  if (toEnd_ < kLastStretch) {
    const float reached = std::min(pace, glm::length(velocity_) + change);
    return direction * std::min(reached, toCorner_ / seconds);
  }
  if (self.yields) {
    const Vec3 sideways = self.swerve - direction * glm::dot(self.swerve, direction);
    direction = Normalised(direction + ClampLength(sideways, kWidestSwerve));
  }
  return ClampLength(MoveTowards(velocity_, direction * pace, change),
                     (toCorner_ + kWidestOvershoot) / seconds);
}

void NavAgent::Move(const CrowdMember& self, float seconds) {
  const bool travelling = IsTravelling();
  const bool written = std::exchange(velocityWritten_, false);
  if (written) {
    velocity_ -= self.blocked;
  } else {
    velocity_ = travelling ? Steer(self, seconds) : Vec3(0);
    if (self.blocked != Vec3(0)) {
      const Vec3 against = Normalised(self.blocked);
      const float allowed = glm::dot(self.velocity - self.blocked, against);
      velocity_ -= against * std::max(glm::dot(velocity_, against) - allowed, 0.f);
    }
  }
  Vec3 push(0);
  if (self.yields) {
    float fastest = travelling ? glm::length(self.velocity) * kPushShareOfSpeed : kFastestPush;
    float stiffness = Clamp01(kPushStiffness * seconds);
    if (self.swept) {
      fastest = std::max(fastest, kFastestSweep);
      stiffness = 1;
    }
    push = ClampLength(self.overlap * stiffness + self.stepAside * seconds, fastest * seconds);
  }
  const Vec3 own = velocity_;

  const Vec3 step = velocity_ * seconds + push;
  bool heldUp = step == Vec3(0);
  if (!heldUp) {
    const Vec3 front = written ? Normalised(velocity_) * frontReach : Vec3(0);
    const Vec3 against = written ? Normalised(self.blocked) : Vec3(0);
    walker_->Step(walker_->KeepingFrontOn(step, front), radius, against);
    // Held up by a wall, a fence or another, it must not seem to run on the spot; a written
    // velocity reads back as the way it really went.
    const Vec3 covered = Flattened(walker_->Position() - self.position);
    heldUp = glm::length(covered) < glm::length(step) / 2;
    if (heldUp || written) velocity_ = ClampLength(covered / seconds, glm::length(velocity_));
  }
  wedged_ = heldUp && self.blocked != Vec3(0);
  // What the step aside really made, walls and all.
  steppingAside_ = self.yields && self.stepAside != Vec3(0)
                       ? Flattened(walker_->Position() - self.position) / seconds - own
                       : Vec3(0);
  // A body that turns on the spot swings its length round, so this is done whether it moved or not.
  KeepEndClear(frontReach, true);
  KeepEndClear(backReach, false);
  PlaceNode();
  facing_ = Normalised(Flattened(GetNode().Forward()));
  if (travelling && toEnd_ < kArrived) {
    ClearDestination();
    velocity_ = Vec3(0);
  }
}

void NavAgent::KeepEndClear(float reach, bool front) {
  constexpr float kSpacing = 0.5f;  // between the points that are kept clear
  if (reach <= 0) return;
  const Vec3 along = Normalised(Flattened(GetNode().Forward())) * (front ? 1.f : -1.f);
  // Its front, which a wall across its way holds up already, is only turned aside from a rock
  // that it would go round; so it still slips through a cleft that its middle passes.
  std::vector<NavWalker::BodyPoint> points;
  for (float at = kSpacing; at < reach; at += kSpacing) {
    points.push_back({along * at, bodyClearance, front});
  }
  points.push_back({along * reach, bodyClearance, front});
  walker_->KeepClear(points, radius);
}

void NavAgent::PlaceNode() {
  Node& node = GetNode();
  if (glm::distance(node.Position(), walker_->Position()) > kUnmoved) {
    node.SetPosition(walker_->Position());
  }
  nodePosition_ = node.Position();
}

}  // namespace dw
