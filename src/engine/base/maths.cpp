/*
 * Does the arithmetic for angles, vectors, rotations and boxes. Functions that need a direction
 * pass it through Normalised, which turns a too short vector into exact zero, and then test for
 * that zero to pick a fallback. Slerp for vectors, FromToRotation and the fallback of LookRotation
 * share Angle, TurningAxis and AngleAxis, so they treat opposite vectors alike.
 */
#include "engine/base/maths.h"

#include <cmath>

namespace dw {
namespace {

constexpr float kShortestVector = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
  // A nearly vertical direction is crossed with kForward, since crossing it with kUp would give
  // almost zero. For kForward itself the axis is (-1, 0, 0) and the result is (0, 1, 0).
  const Vec3 axis = glm::cross(direction, std::abs(direction.y) < 0.99f ? kUp : kForward);
  return glm::normalize(glm::cross(axis, direction));
}

// The axis that turns one unit vector into another. Opposite level vectors turn about the vertical.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
  // Equal vectors also have a zero cross product, but their angle is 0, so the axis chosen then
  // has no effect.
  const Vec3 axis = Normalised(glm::cross(from, to));
  return axis == Vec3(0) ? AnyPerpendicular(from) : axis;
}

float WrapDegrees(double radians) {
  // Rounding noise just below zero must not read as 359.99999.
  constexpr double kNoise = 1e-4;
  const double degrees = glm::degrees(radians);
  return std::abs(degrees) < kNoise ? 0 : Repeat(static_cast<float>(degrees), 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  // Also works downwards: from 10 to 0, the value 2.5 gives 0.75.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float rest = std::fmod(value, length);
  const float wrapped = rest < 0 ? rest + length : rest;
  // Adding `length` to a tiny negative rest can round up to `length` itself: -1e-9 with 360 gives
  // 360, which must become 0.
  return wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float fraction) {
  // The result is not wrapped: going from 350 to 10 ends at 370.
  return from + DeltaAngle(from, to) * Clamp01(fraction);
}

Vec2 Normalised(Vec2 v) { return Normalised(Vec3(v, 0)); }

Vec3 Normalised(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestVector ? v / length : Vec3(0);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  return SquaredLength(v) > maxLength * maxLength ? Normalised(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalised(to - from) * maxStep;
}

Vec3 Project(Vec3 v, Vec3 axis) {
  const Vec3 direction = Normalised(axis);
  return direction * glm::dot(v, direction);
}

float Angle(Vec3 a, Vec3 b) {
  a = Normalised(a);
  b = Normalised(b);
  if (a == Vec3(0) || b == Vec3(0)) return 0;
  // Unlike an arc cosine, atan2 stays accurate near 0 and 180 degrees and cannot be handed a value
  // just outside [-1, 1].
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
  const Vec3 start = Normalised(from);
  const Vec3 end = Normalised(to);
  if (start == Vec3(0) || end == Vec3(0)) return Lerp(from, to, fraction);
  // Direction and length are blended apart: halfway from (2, 0, 0) to (0, 0, 4) is 45 degrees
  // round with length 3.
  const Quat turn = AngleAxis(Angle(start, end) * Clamp01(fraction), TurningAxis(start, end));
  return turn * start * Lerp(glm::length(from), glm::length(to), fraction);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Column 2 is where +z ends up, and `level` is its horizontal length. As that is never negative,
  // pitch stays within 90 degrees of level before wrapping, so -30 reads as 330.
  const double level = std::hypot(m[2].x, m[2].z);
  const double pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  if (level < 1e-5) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)),
          WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalised(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalised(forward);
  const Vec3 right = Normalised(glm::cross(Normalised(up), forward));
  // `right` is zero when `forward` is zero or parallel to `up`. FromToRotation copes with both,
  // giving no rotation for a zero vector.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalised(from);
  to = Normalised(to);
  if (from == Vec3(0) || to == Vec3(0)) return kNoRotation;
  return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
  // result stays in [0, 180].
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
  return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Scaling the rotated axes means that scale applies first, then rotation, then position.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) {
  // The infinite limits of an empty box lose to any finite point, so the first one becomes both
  // corners.
  low = glm::min(low, point);
  high = glm::max(high, point);
}

void Bounds::Include(const Bounds& other) {
  low = glm::min(low, other.low);
  high = glm::max(high, other.high);
}

bool Bounds::Overlaps(const Bounds& other) const {
  // Boxes that only touch count as overlapping.
  return glm::all(glm::lessThanEqual(low, other.high)) &&
         glm::all(glm::lessThanEqual(other.low, high));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The centre of an empty box would be infinity minus infinity, a NaN.
  if (IsEmpty()) return {};
  const Vec3 centre = TransformPoint(matrix, Centre());
  const Vec3 half = Size() / 2.f;
  // Absolute columns add up the furthest reach along each axis without visiting eight corners. A
  // cube with half size 1 turned 45 degrees about y reaches 1.414 along x and z.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {centre - reach, centre + reach};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

}  // namespace dw
