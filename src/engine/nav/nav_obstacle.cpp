/*
 * Tests level steps against the boxes that are running, which the components add to and remove
 * from a shared list as they are enabled and disabled. The earliest contact along a step decides:
 * Blocks reports whether there is one, while Deflect takes away the part of the step that goes
 * into the box and tests what is left again.
 */
#include "engine/nav/nav_obstacle.h"

#include <optional>

#include "engine/scene/node.h"

namespace dw {
namespace {

constexpr float kAgentHeight = 2;
constexpr float kSkin = 0.005f;  // agents stop this short, so that rounding never puts them inside
constexpr int kMostSlides = 3;

std::vector<const NavObstacle*> runningObstacles;

struct Contact {
  float fraction;  // of the step
  Vec3 normal;
};

// The agent is a point, and the box has grown by its radius.
std::optional<Contact> Meet(const NavObstacle& obstacle, Vec3 from, Vec3 step, float radius) {
  const Node& node = obstacle.GetNode();
  // The absolute value keeps the extents positive under a mirrored scale. Height isn't grown,
  // since the agent's own height is compared below.
  const Vec3 half = glm::abs(obstacle.size * node.WorldScale()) / 2.f + Vec3(radius, 0, radius);
  const Vec3 offset = from - node.ToWorld(obstacle.centre);
  // A rough bound that holds for any yaw, to drop distant boxes before the exact test.
  const float reach = half.x + half.z + std::abs(step.x) + std::abs(step.z);
  if (std::abs(offset.x) > reach || std::abs(offset.z) > reach) return std::nullopt;
  if (offset.y > half.y || offset.y + kAgentHeight < -half.y) return std::nullopt;

  const Vec3 along = Normalised(Flattened(node.Right()));
  Contact entry{-kInfinity, {}};
  Contact nearestSide{-kInfinity, {}};  // its fraction is a distance, negative inside
  float exit = 1;
  for (const auto& [axis, extent] : {std::pair(along, half.x), {glm::cross(along, kUp), half.z}}) {
    for (const Vec3& normal : {axis, -axis}) {
      const float gap = glm::dot(offset, normal) - extent;
      const float closing = -glm::dot(step, normal);
      if (gap > nearestSide.fraction) nearestSide = {gap, normal};
      // Outside this side and not getting past it, so the box is missed. Whatever goes on with a
      // positive gap has a larger, positive `closing`, which makes the division below sound: a gap
      // of 0.5 closing by 2 is met at 0.25.
      if (gap > 0 && gap >= closing) return std::nullopt;
      if (gap > 0 && gap / closing > entry.fraction) entry = {gap / closing, normal};
      if (gap <= 0 && closing < 0) exit = std::min(exit, gap / closing);
    }
  }
  // Starting outside, the step hits only if it has entered past the last side before it leaves by
  // the first.
  if (nearestSide.fraction > 0) return entry.fraction <= exit ? std::optional(entry) : std::nullopt;

  // One who was standing there when it appeared may leave, but go no deeper.
  constexpr float kRounding = 1e-5f;
  if (glm::dot(step, nearestSide.normal) >= -kRounding) return std::nullopt;
  return Contact{0, nearestSide.normal};
}

std::optional<Contact> MeetFirst(Vec3 from, Vec3 step, float radius) {
  std::optional<Contact> first;
  for (const NavObstacle* obstacle : runningObstacles) {
    const std::optional<Contact> contact = Meet(*obstacle, from, step, radius);
    if (contact && (!first || contact->fraction < first->fraction)) first = contact;
  }
  return first;
}

}  // namespace

Vec3 NavObstacle::Deflect(Vec3 from, Vec3 step, float radius) {
  for (int slide = 0; slide < kMostSlides; ++slide) {
    const std::optional<Contact> contact = MeetFirst(from, step, radius);
    if (!contact) return step;
    // A step going 2 into the side and met at 0.25 loses 1.5 along the normal, plus the skin; its
    // motion along the side is kept.
    const float excess = -glm::dot(step, contact->normal) * (1 - contact->fraction);
    step += contact->normal * (excess + (contact->fraction > 0 ? kSkin : 0));
  }
  // Still in contact after the last slide, as in a tight corner, so it doesn't move at all.
  return Vec3(0);
}

bool NavObstacle::Blocks(Vec3 from, Vec3 step, float radius) {
  return MeetFirst(from, step, radius).has_value();
}

void NavObstacle::OnEnable() { runningObstacles.push_back(this); }

void NavObstacle::OnDisable() { std::erase(runningObstacles, this); }

}  // namespace dw
