// Conventions: left-handed, +x right, +y up, +z forward; metres and degrees. Positive yaw turns +z
// toward +x and positive pitch looks down. Nothing here makes a NaN of zero or parallel vectors.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace dw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Colour = glm::vec4;  // display space, straight alpha

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2 * kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Quat kNoRotation{1, 0, 0, 0};
constexpr Colour kWhite{1, 1, 1, 1};

constexpr Colour HexColour(uint32_t rgb, float alpha = 1) {
  return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}

// Unlike std::clamp this accepts low > high, and then tests `low` first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Every interpolation clamps its fraction to [0, 1].
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
int RoundToInt(float value);  // halves go to the even neighbour

// The result lies in [0, length).
float Repeat(float value, float length);
constexpr int Modulo(int value, int count) { return (value % count + count) % count; }

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float fraction);

inline float SquaredLength(Vec2 v) { return glm::dot(v, v); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline Vec3 Flattened(Vec3 v) { return {v.x, 0, v.z}; }

// Zero for a vector no longer than 1e-5.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// The part of `v` along `axis`.
Vec3 Project(Vec3 v, Vec3 axis);
// In [0, 180]; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
// Turns the direction and blends the length; linear when either vector is zero.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction);

// Euler angles apply in the order z, x, y, and read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float fraction);  // by the short arc

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box, empty at first.
struct Bounds {
  Vec3 low{kInfinity};
  Vec3 high{-kInfinity};

  bool IsEmpty() const { return low.x > high.x; }
  Vec3 Centre() const { return (low + high) / 2.f; }
  Vec3 Size() const { return high - low; }
  void Include(Vec3 point);
  void Include(const Bounds& other);
  bool Overlaps(const Bounds& other) const;
  // The box around this one after the transform.
  Bounds Transformed(const Mat4& matrix) const;
};

// An axis-aligned rectangle with y up.
struct Rect {
  Vec2 low;
  Vec2 high;

  Vec2 Centre() const { return (low + high) / 2.f; }
  Vec2 Size() const { return high - low; }
  bool Contains(Vec2 point) const;
  bool operator==(const Rect&) const = default;
};

}  // namespace dw
