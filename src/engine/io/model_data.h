// A model as plain data: what the baker writes and the game reads. On disk it is binary glTF 2.0;
// in memory it is in the game's left-handed space, where cross(b - a, c - a) points out of a face.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/maths.h"

namespace dw {

// Channels of 8 bits, each in 255ths of one: what the file stores and the driver draws.
using Fractions = glm::u8vec4;
// A unit vector in 127ths, as the file holds it; the last channel is unused.
using PackedNormal = glm::i8vec4;

// Every list of vertex attributes is empty or as long as `positions`.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<PackedNormal> normals;
  std::vector<Fractions> colours;  // display space, straight alpha
  std::vector<Vec2> uvs;
  // Baked light: sky visibility, sun visibility, lamp light, and how much the surface itself glows.
  // A mesh without it stands in full light.
  std::vector<Fractions> light;
  std::vector<glm::u8vec4> joints;  // indices into the skin's bones
  std::vector<Fractions> weights;   // summing to 255
  std::vector<uint32_t> indices;    // three per triangle
};

// What a mesh without colours, or without light, has at every vertex.
constexpr Fractions kOpaqueWhite{255, 255, 255, 255};
constexpr Fractions kFullLight{255, 255, 0, 0};
// What a mesh without normals has.
constexpr PackedNormal kPackedUp{0, 127, 0, 0};

// Each channel clamped to [0, 1] and rounded to the nearest 255th.
Fractions ToFractions(Vec4 v);
// In the same ratios, summing to exactly 255: the rounding goes to the largest.
Fractions ToWeights(Vec4 weights);
// Of `normal` made one long. Unpacking gives a direction within half a degree of it, as long as
// one to within a hundredth.
PackedNormal PackNormal(Vec3 normal);
inline Vec3 UnpackNormal(PackedNormal normal) { return Vec3(normal) / 127.f; }

struct ModelMesh {
  std::string name;
  std::string material;  // the name of a material file; empty for the default one
  MeshData data;
};

struct ModelSkin {
  std::vector<int> bones;  // indices of nodes
  std::vector<Mat4> inverseBindMatrices;
};

struct ModelNode {
  std::string name;
  int parent = -1;  // parents come before their children; -1 is directly under the model's root
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  int mesh = -1;
  int farMesh = -1;  // a cheaper stand-in for `mesh` with the same skin, for distance and shadows
  int skin = -1;
  // Null, or the keys "layer", "active" and "components" as a template's node would have them.
  Json extras;
};

// Linear between keys, and holding the first and the last beyond them.
template <class Value>
struct Curve {
  std::vector<float> times;  // seconds, rising
  std::vector<Value> values;
};

// The local pose of one node over time. A curve without keys leaves its part of the pose alone.
struct ClipTrack {
  std::string node;  // by name; empty for the node that plays the clip
  Curve<Vec3> position;
  Curve<Quat> rotation;
  Curve<Vec3> scale;
};

struct ClipData {
  std::string name;
  float length = 0;    // seconds
  bool loops = false;  // unless its player is told otherwise
  std::vector<ClipTrack> tracks;
};

struct ModelData {
  std::vector<ModelNode> nodes;
  std::vector<ModelMesh> meshes;
  std::vector<ModelSkin> skins;
  std::vector<ClipData> clips;
};

// Checks every index and length; the Error for a bad file says what is wrong and where.
ModelData ReadGlb(std::string_view bytes);
// The same, letting the file go once it is parsed: a large scenery file is then not held beside
// the parsed copy of its buffer and the meshes unpacked from that.
ModelData ReadGlb(std::string&& bytes);
std::string WriteGlb(const ModelData& model);

}  // namespace dw
