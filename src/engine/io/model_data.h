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

// Every list of vertex attributes is empty or as long as `positions`.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Colour> colours;
  std::vector<Vec2> uvs;
  // Baked light: sky visibility, sun visibility, lamp light, and how much the surface itself glows.
  // Each is in [0, 1]; a mesh without it counts as (1, 1, 0, 0).
  std::vector<Vec4> light;
  std::vector<glm::u8vec4> joints;  // indices into the skin's bones
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;  // three per triangle
};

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
// Normals, colours, light and weights keep 8 bits a channel, and the last three lie in [0, 1].
std::string WriteGlb(const ModelData& model);

}  // namespace dw
