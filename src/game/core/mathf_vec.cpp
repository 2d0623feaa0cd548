/*
 * Vectors are turned and measured, screen lengths converted, walkable points found, clocks read
 * and weapon figures scaled for a chart. Lengths convert by way of pixels, and the shorter
 * navigation overloads all end in the one search that goes through the areas. Server time is
 * projected forward from the last fetch, so ServerClock must be filled before those results mean
 * anything.
 */
#include "game/core/mathf_vec.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/screen.h"

namespace dw::MathfVec {
namespace {

constexpr int64_t kDaysFromYearOneTo1970 = 719162;
constexpr int64_t ServeTimeDayDivisor = Calendar::kSecondsPerDay;

constexpr float kUsualSampleDistance = 1;

constexpr float minPower = 0, maxPower = 180;
constexpr float minAMMD = 0, maxAMMD = 20;
constexpr float minReload = 0.7f, maxReload = 1.1f;
constexpr float minFireRate = 0.2f, maxFireRate = 0.5f;
constexpr float minRange = 0, maxRange = 30;

float PixelsPer(DistanceUnit unit) {
  constexpr float INCHES_TO_CENTIMETERS = 2.54f;
  if (unit == DistanceUnit::Pixels) return 1;
  return unit == DistanceUnit::Inches ? ScreenDPI() : ScreenDPI() / INCHES_TO_CENTIMETERS;
}

float Spoke(float value, float worst, float best) {
  constexpr float kShortestSpoke = 0.1f;
  return std::max(InverseLerp(worst, best, value), kShortestSpoke);
}

}  // namespace

// A quarter turn about Y takes +z to +x, the same sense that GetAngleBetweenVec3 counts as
// positive.
Vec3 TurnVec3WithAngle(Vec3 v, float degrees, RotatePlane plane) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  switch (plane) {
    case RotatePlane::X:
      return {v.x, v.y * cos + v.z * sin, v.z * cos - v.y * sin};
    case RotatePlane::Y:
      return {v.x * cos + v.z * sin, v.y, v.z * cos - v.x * sin};
    case RotatePlane::Z:
      return {v.x * cos + v.y * sin, v.y * cos - v.x * sin, v.z};
  }
  return v;
}

float GetAngleBetweenVec3(Vec3 from, Vec3 to) {
  from = Flattened(from);
  to = Flattened(to);
  const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
  // A zero or purely vertical direction has no heading, and would divide by zero below.
  if (lengths < 1e-15f) return 0;
  // Rounding can carry the cosine just past 1, where acos gives NaN.
  const float angle = glm::degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
  // acos cannot tell left from right, so the sign comes from the cross product.
  return from.z * to.x - from.x * to.z < 0 ? -angle : angle;
}

float GetFingerAngle(Vec2 direction) {
  constexpr float kShortestDragSquared = 0.01f;
  if (SquaredLength(direction) < kShortestDragSquared) return 0;
  return Repeat(GetAngleBetweenVec3(kForward, {direction.x, 0, direction.y}), 360);
}

float ChangeAngleIn180(float degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 630 leaves
  // 270 and becomes -90.
  const float rest = std::fmod(degrees, 360.f);
  return rest > 180 ? rest - 360 : rest < -180 ? rest + 360 : rest;
}

bool GetLinesJoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec3& joint) {
  // The cross product with the second line's direction, which is zero for anything parallel to
  // that line.
  const auto acrossSecond = [&](Vec3 v) { return v.x * (p4.y - p3.y) - v.y * (p4.x - p3.x); };
  const float denominator = acrossSecond(p1 - p2);
  if (std::abs(denominator) < kFloatEpsilon) return false;
  // The ratio is how far the joint lies along the way from p1 to p2. It may fall outside 0 to 1,
  // since the lines do not end at the given points.
  joint = Vec3(Vec2(p1 + (p2 - p1) * (acrossSecond(p1 - p3) / denominator)), joint.z);
  return true;
}

float ScreenDPI() { return Screen::Density(); }

float Convert(float distance, DistanceUnit from, DistanceUnit to) {
  return distance * PixelsPer(from) / PixelsPer(to);
}

Vec2 ScreenPosCM(Vec2 pixels) { return pixels / PixelsPer(DistanceUnit::Centimeters); }

bool SampleNavMesh(Vec3 position, int areaMask, int& hitAreaMask, Vec3& hit, float distance) {
  std::optional<float> nearest;
  // One query for each area tells which area the point belongs to. Other bits of the mask are
  // ignored.
  for (const NavArea area : {NavArea::Default, NavArea::Jump}) {
    if (!(areaMask & AreaMask(area))) continue;
    const auto point = NavSurface::Current().Nearest(position, distance, AreaMask(area));
    if (!point || SquaredLength(point->position - position) >= nearest.value_or(kInfinity))
      continue;
    nearest = SquaredLength(point->position - position);
    hit = point->position;
    hitAreaMask = AreaMask(area);
  }
  return nearest.has_value();
}

bool SampleNavMesh(Vec3 position, int areaMask, Vec3& hit, float distance) {
  int hitAreaMask = 0;
  return SampleNavMesh(position, areaMask, hitAreaMask, hit, distance);
}

bool SampleNavMesh(Vec3& position, int areaMask) {
  // The search takes its start by value. That matters here, because a hit in the first area
  // overwrites `position` while the second area must still be measured from the old point.
  return SampleNavMesh(position, areaMask, position, kUsualSampleDistance);
}

bool SampleNavMesh(Vec3 position, int areaMask, int& hitAreaMask) {
  Vec3 hit;
  return SampleNavMesh(position, areaMask, hitAreaMask, hit, kUsualSampleDistance);
}

bool SampleRangeNavMesh(Vec3 centre, float length, Vec3& sampled, int areaMask) {
  // x and z are drawn separately, so an offset of 10 along both lies about 14.1 from the centre,
  // and the sample may lie `length` further still.
  centre.x += Random::Shared().Range(-1, 1) * length;
  centre.z += Random::Shared().Range(-1, 1) * length;
  return SampleNavMesh(centre, areaMask, sampled, length);
}

bool IsTimeValid(int minHour, int maxHour) {
  const int hour = Calendar::LocalNow().hour;
  // From 22 to 6, the hours 23 and 5 pass and 6 does not. Equal hours make an empty range.
  return maxHour < minHour ? hour >= minHour || hour < maxHour : hour >= minHour && hour < maxHour;
}

int64_t GetNativeSeconds() {
  return Calendar::LocalSeconds() + kDaysFromYearOneTo1970 * Calendar::kSecondsPerDay;
}

int GetNativeDayTime() { return static_cast<int>(GetNativeSeconds() / Calendar::kSecondsPerDay); }

bool ServeTimeReady() { return ServerClock::lastFetched() >= 0; }

int64_t GetServeSecondsTime() {
  const int64_t fetched = ServerClock::lastFetched();
  // Whole seconds since the fetch: fetched at 50.0 and asked at 62.7 adds 12.
  const auto elapsed = static_cast<int64_t>(Time::Real() - ServerClock::RealTimeWhenGetServeTime);
  LogInfo("serveSecond:{}", fetched);
  LogInfo("continueSecond:{}", elapsed);
  return fetched + elapsed;
}

int GetServeDayTime() {
  const auto day = static_cast<int>(GetServeSecondsTime() / ServeTimeDayDivisor);
  LogInfo("GetServeDayTime:{}", day);
  return day;
}

float GetPower01(float attack) { return Spoke(attack, minPower, maxPower); }
float GetAMMD01(float magazine) { return Spoke(magazine, minAMMD, maxAMMD); }
// Less is better here, so the larger limit goes in as the worst: 0.9 gives (0.9 - 1.1) / (0.7 -
// 1.1) = 0.5.
float GetReload01(float reloadTime) { return Spoke(reloadTime, maxReload, minReload); }
float GetShootBetweenTime01(float shootTime) { return Spoke(shootTime, maxFireRate, minFireRate); }
float GetShootRange01(float range) { return Spoke(range, minRange, maxRange); }

}  // namespace dw::MathfVec
