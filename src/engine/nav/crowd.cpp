#include "engine/nav/crowd.h"

#include <algorithm>
#include <vector>

namespace dw {
namespace {

constexpr float kRange = 4;          // metres
constexpr float kOtherFloor = 1.8f;  // metres up or down
constexpr float kForesight = 1.5f;   // seconds
constexpr float kElbowRoom = 0.2f;   // metres
constexpr float kStill = 1e-4f;      // metres a second

bool IsLong(const CrowdMember& member) {
  return member.ahead != Vec3(0) || member.behind != Vec3(0);
}

// From the point of a's trunk nearest to b's to the point of b's nearest to a's, level, given
// b's middle from a's.
Vec3 Between(const CrowdMember& a, const CrowdMember& b, Vec3 middles) {
  if (!IsLong(a) && !IsLong(b)) return middles;
  constexpr float kPoint = 1e-8f;  // squared metres: a trunk shorter than that is a point
  const Vec3 fromA = a.behind, alongA = a.ahead - a.behind;
  const Vec3 fromB = middles + b.behind, alongB = b.ahead - b.behind;
  const Vec3 apart = fromA - fromB;
  const float lengthA = SquaredLength(alongA), lengthB = SquaredLength(alongB);
  const float apartOnB = glm::dot(alongB, apart), apartOnA = glm::dot(alongA, apart);
  float onA = 0, onB = 0;
  if (lengthA <= kPoint) {
    onB = lengthB <= kPoint ? 0 : Clamp01(apartOnB / lengthB);
  } else if (lengthB <= kPoint) {
    onA = Clamp01(-apartOnA / lengthA);
  } else {
    const float across = glm::dot(alongA, alongB);
    const float parallel = lengthA * lengthB - across * across;
    onA = parallel > kPoint ? Clamp01((across * apartOnB - apartOnA * lengthB) / parallel) : 0;
    onB = (across * onA + apartOnB) / lengthB;
    if (onB < 0) {
      onB = 0;
      onA = Clamp01(-apartOnA / lengthA);
    } else if (onB > 1) {
      onB = 1;
      onA = Clamp01((across - apartOnA) / lengthA);
    }
  }
  return fromB + alongB * onB - (fromA + alongA * onA);
}

void Separate(CrowdMember& a, CrowdMember& b, Vec3 toB) {
  const float distance = glm::length(toB);
  const float depth = a.radius + b.radius - distance;
  if (depth <= 0) return;
  const Vec3 apart = (distance > 0 ? toB / distance : kRight) * depth;
  const float share = a.yields && b.yields ? 0.5f : 1;
  a.overlap -= apart * share;
  b.overlap += apart * share;
  if ((a.turned && IsLong(a)) || (b.turned && IsLong(b))) a.swept = b.swept = true;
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

// One who gives way, seeing a long body driven at him, steps off its way; to its left where it
// comes straight at him, since it goes round him to its right.
void StepAside(const CrowdMember& a, CrowdMember& b, Vec3 toward, float gap, float into) {
  constexpr float kSeenComing = 1;  // seconds before they would meet
  constexpr float kStepSpeed = 2;   // metres a second
  if (!IsLong(a) || !b.yields || into <= 0 || gap > into * kSeenComing) return;
  const Vec3 way = Normalised(a.velocity);
  const Vec3 off = toward - way * glm::dot(toward, way);
  constexpr float kInTheWay = 0.1f;
  b.stepAside += (glm::length(off) > kInTheWay ? Normalised(off) : glm::cross(kUp, toward)) *
                 (kStepSpeed * (1 - gap / (into * kSeenComing)));
}

// One that bumps stops where his body meets the other's, rather than walking into him, and slides
// round him; one that comes straight at him keeps to his right and brushes past. Wedged, he presses
// on at a shuffle into one who gives way, and shoves that one out of a gap that he could not get
// through otherwise.
void HoldOff(CrowdMember& a, CrowdMember& b, Vec3 toB, float seconds) {
  constexpr float kLeastSlide = 0.3f;  // of his speed
  constexpr float kShuffle = 0.5f;     // metres a second
  if (!a.bumps) return;
  const float distance = glm::length(toB);
  if (distance <= 0) return;
  const Vec3 toward = toB / distance;
  const Vec3 velocity = a.velocity - a.blocked;
  const float into = glm::dot(velocity, toward);
  const float gap = std::max(distance - a.radius - b.radius, 0.f);
  StepAside(a, b, toward, gap, into);
  const float room = std::max(gap / seconds, a.wedged && b.yields ? kShuffle : 0.f);
  if (into <= room) return;
  a.blocked += toward * (into - room);

  const Vec3 along = velocity - toward * into;
  const float least = kLeastSlide * glm::length(velocity);
  const float slide = glm::length(along);
  if (slide >= least) return;
  const Vec3 side = slide > kStill ? along / slide : glm::cross(toward, kUp);
  a.blocked -= side * (least - slide);
}

// One on his way somewhere does not walk into one who is driven: it stops short of where he will be
// at the end of the frame, for he moves on as it does.
void HoldBack(CrowdMember& a, const CrowdMember& b, Vec3 toB, float seconds) {
  if (!a.travels || !b.bumps) return;
  const float distance = glm::length(toB);
  if (distance <= 0) return;
  const Vec3 toward = toB / distance;
  const float into = glm::dot(a.velocity - a.blocked, toward);
  const float coming = std::max(glm::dot(b.velocity - b.blocked, -toward), 0.f);
  const float room = std::max(distance - a.radius - b.radius, 0.f) / seconds - coming;
  if (into > room) a.blocked += toward * (into - std::max(room, 0.f));
}

}  // namespace

void WeighUpNeighbours(std::span<CrowdMember> members, float seconds) {
  std::vector<CrowdMember*> byX;
  for (CrowdMember& member : members) byX.push_back(&member);
  std::ranges::stable_sort(byX, {}, [](const CrowdMember* member) { return member->position.x; });

  for (size_t first = 0; first < byX.size(); ++first) {
    for (size_t second = first + 1; second < byX.size(); ++second) {
      const Vec3 offset = byX[second]->position - byX[first]->position;
      if (offset.x > kRange) break;
      if (std::abs(offset.z) > kRange || std::abs(offset.y) > kOtherFloor) continue;
      const Vec3 middles = Flattened(offset);
      const Vec3 trunks = Between(*byX[first], *byX[second], middles);
      Separate(*byX[first], *byX[second], trunks);
      Foresee(*byX[first], *byX[second], middles);
      HoldOff(*byX[first], *byX[second], trunks, seconds);
      HoldOff(*byX[second], *byX[first], -trunks, seconds);
      HoldBack(*byX[first], *byX[second], trunks, seconds);
      HoldBack(*byX[second], *byX[first], -trunks, seconds);
    }
  }
}

}  // namespace dw
