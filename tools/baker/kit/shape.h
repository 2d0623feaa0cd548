// A triangle soup with chainable modifiers. Vertices are shared only at the end, by Weld.
#pragma once

#include <functional>
#include <vector>

#include "baker/kit/geometry.h"
#include "engine/io/model_data.h"

namespace dw::baker {

// Two bones per vertex; `blend` is the weight of the second.
struct Skin {
  int first, second;
  float blend;
  Skin(int bone = 0) : Skin(bone, bone, 0) {}
  Skin(int a, int b, float weightOfB = .5f) : first(a), second(b), blend(weightOfB) {}
};

struct Vertex {
  Vec3 position{};
  Rgb colour{};
  Skin skin;
  Vec3 normal{};
  Vec4 light{1, 1, 0, 0};  // as in MeshData
  Vec2 uv{};
};

struct IndexedShape {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  MeshData ToMeshData(bool skinned = false) const;
};

struct Shape {
  std::vector<Vertex> corners;  // three per triangle; cross(b - a, c - a) points outward

  void Triangle(Vertex a, Vertex b, Vertex c);
  void Quad(Vertex a, Vertex b, Vertex c, Vertex d);
  Shape& operator+=(const Shape& other);

  Shape Transformed(const Mat4& matrix) const;
  Shape At(Vec3 offset) const { return Transformed(Translation(offset)); }
  Shape Turned(Vec3 degrees) const { return Transformed(Rotation(degrees)); }
  Shape Scaled(Vec3 factor) const { return Transformed(glm::scale(Mat4(1), factor)); }
  Shape Placed(Vec3 position, float yaw) const { return Transformed(Placement(position, yaw)); }
  // Adds a reflection across x = 0, in which bones from `firstPairedBone` on use their twin (+1).
  Shape Mirrored(int firstPairedBone = 255) const;
  Shape TwoSided() const;

  Shape Edited(const std::function<void(Vertex&)>& edit) const;
  Shape Bound(Skin skin) const;
  // These two leave flat normals.
  Shape Warped(const std::function<Vec3(Vec3)>& warp) const;
  Shape Displaced(float amount, float frequency) const;
  // 0 keeps flat facets, 1 is fully smooth; in between reads as carved.
  Shape Smoothed(float amount = 1) const;
  // Varies brightness from triangle to triangle.
  Shape Mottled(float amount) const;

  IndexedShape Weld() const;
};

}  // namespace dw::baker
