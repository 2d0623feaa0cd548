// Short names for modelling recipes, and noise that is the same on every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/maths.h"

namespace dw::baker {

using glm::mix, glm::smoothstep;
using std::abs, std::cos, std::sin;
using Rgb = Vec3;  // display space

constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

constexpr Rgb Hex(uint32_t hex) {
  return {(hex >> 16) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
}

inline Mat4 Translation(Vec3 offset) { return glm::translate(Mat4(1), offset); }

// Degrees. +x tips the top forward, +y turns right, +z lifts the right side.
inline Mat4 Rotation(Vec3 degrees) { return glm::mat4_cast(FromEuler(degrees)); }

inline Mat4 Placement(Vec3 position, float yaw) {
  return Translation(position) * Rotation({0, yaw, 0});
}

// Uniform in [-1, 1].
inline float Hash(int x, int y = 0, int z = 0) {
  uint32_t h = x * 374761393u + y * 668265263u + z * 2246822519u + 77u;
  h = (h ^ h >> 15) * 1274126177u;
  h = (h ^ h >> 13) * 3266489917u;
  return ((h ^ h >> 16) & 0xffff) / 32767.5f - 1;
}

// Smooth value noise in [-1, 1].
inline float Noise(Vec3 p) {
  const glm::ivec3 c = glm::floor(p);
  const Vec3 t = smoothstep(0.f, 1.f, glm::fract(p));
  auto row = [&](int y, int z) { return mix(Hash(c.x, y, z), Hash(c.x + 1, y, z), t.x); };
  auto slice = [&](int z) { return mix(row(c.y, z), row(c.y + 1, z), t.y); };
  return mix(slice(c.z), slice(c.z + 1), t.z);
}

// A repeatable run of draws for one recipe.
struct Dice {
  int seed, count = 0;
  float operator()(float low, float high) { return mix(low, high, Hash(seed, ++count) / 2 + .5f); }
};

}  // namespace dw::baker
