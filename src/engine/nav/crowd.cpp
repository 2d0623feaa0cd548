#include "engine/nav/crowd.h"

#include <algorithm>
#include <vector>

namespace dw {
namespace {

constexpr float kRange = 4;          // metres
constexpr float kOtherFloor = 1.8f;  // metres up or down
constexpr float kForesight = 1.5f;   // seconds
constexpr float kElbowRoom = 0.2f;   // metres

void Separate(CrowdMember& a, CrowdMember& b, Vec3 toB) {
  const float distance = glm::length(toB);
  const float depth = a.radius + b.radius - distance;
  if (depth <= 0) return;
  const Vec3 apart = (distance > 0 ? toB / distance : kRight) * depth;
  const float share = a.yields && b.yields ? 0.5f : 1;
  a.overlap -= apart * share;
  b.overlap += apart * share;
}

void Foresee(CrowdMember& a, CrowdMember& b, Vec3 toB) {
  const Vec3 closing = a.velocity - b.velocity;
  const float approach = glm::dot(toB, closing);
  if (approach <= 0 || approach >= kForesight * SquaredLength(closing)) return;

  const float seconds = approach / SquaredLength(closing);
  const Vec3 miss = toB - closing * seconds;
  const float shortfall = 1 - glm::length(miss) / (a.radius + b.radius + kElbowRoom);
  if (shortfall <= 0) return;
  // Head on, both keep to their right.
  constexpr float kDeadAhead = 0.99f;
  const Vec3 side = Normalised(shortfall > kDeadAhead ? glm::cross(closing, kUp) : miss);
  const Vec3 swerve = side * (std::sqrt(shortfall) * (1 - seconds / kForesight));
  a.swerve -= swerve;
  b.swerve += swerve;
}

}  // namespace

void WeighUpNeighbours(std::span<CrowdMember> members) {
  std::vector<CrowdMember*> byX;
  for (CrowdMember& member : members) byX.push_back(&member);
  std::ranges::stable_sort(byX, {}, [](const CrowdMember* member) { return member->position.x; });

  for (size_t first = 0; first < byX.size(); ++first) {
    for (size_t second = first + 1; second < byX.size(); ++second) {
      const Vec3 offset = byX[second]->position - byX[first]->position;
      if (offset.x > kRange) break;
      if (std::abs(offset.z) > kRange || std::abs(offset.y) > kOtherFloor) continue;
      Separate(*byX[first], *byX[second], Flattened(offset));
      Foresee(*byX[first], *byX[second], Flattened(offset));
    }
  }
}

}  // namespace dw
