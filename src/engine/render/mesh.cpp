/*
 * Takes in triangle data and measures what drawing needs of it. SetData is the way in for the
 * built-in shapes too: it checks the data, keeps it, and then derives the bounds, the bounds of
 * each bone and the number of influences. Quad and Cube are built on first use and shared from
 * then on.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace dw {
namespace {

void Check(const MeshData& data) {
  const size_t count = data.positions.size();
  // An attribute is either absent or given for each vertex. The weights are held to the joints'
  // length below, so MeasureBones can index them alike.
  for (const size_t length : {data.normals.size(), data.colours.size(), data.uvs.size(),
                              data.light.size(), data.joints.size()}) {
    if (length != 0 && length != count) throw Error("a mesh's attributes differ in length");
  }
  if (data.weights.size() != data.joints.size()) throw Error("a mesh's joints lack their weights");
  if (data.indices.size() % 3 != 0) throw Error("a mesh's last triangle is cut short");
  for (const uint32_t index : data.indices) {
    if (index >= count) throw Error("a mesh of {} vertices has no vertex {}", count, index);
  }
  for (const glm::u8vec4& joints : data.joints) {
    // Joints are checked even where their weight is zero.
    if (std::max({joints.x, joints.y, joints.z, joints.w}) >= kMostBones) {
      throw Error("a mesh may use at most {} bones", kMostBones);
    }
  }
}

// A unit square that faces -z before it is turned, `depth` in front of the origin.
void AddSquare(MeshData& data, Quat turn, float depth) {
  const auto first = static_cast<uint32_t>(data.positions.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    data.positions.push_back(turn * Vec3(uv.x - 0.5f, 0.5f - uv.y, -depth));
    data.normals.push_back(PackNormal(turn * -kForward));
    data.uvs.push_back(uv);
  }
  // Indices count from this square's first vertex: a second square gets 4 5 6 and 4 6 7.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

}  // namespace

const MeshPtr& Mesh::Quad() {
  static const MeshPtr quad = [] {
    MeshData data;
    AddSquare(data, kNoRotation, 0);
    return std::make_shared<Mesh>(std::move(data));
  }();
  return quad;
}

const MeshPtr& Mesh::Cube() {
  static const MeshPtr cube = [] {
    MeshData data;
    // The faces share no vertices, 24 in all, so that each keeps its own flat normal.
    for (const float yaw : {0, 90, 180, 270}) AddSquare(data, AngleAxis(yaw, kUp), 0.5f);
    for (const float pitch : {90, -90}) AddSquare(data, AngleAxis(pitch, kRight), 0.5f);
    return std::make_shared<Mesh>(std::move(data));
  }();
  return cube;
}

void Mesh::SetData(MeshData data) {
  // Comes first, so that a mesh that is refused keeps its former data.
  Check(data);
  data_ = std::move(data);
  bounds_ = {};
  for (const Vec3& position : data_.positions) bounds_.Include(position);
  MeasureBones();
  ++version_;
}

void Mesh::MeasureBones() {
  boneBounds_.clear();
  influences_ = 0;
  for (size_t vertex = 0; vertex < data_.joints.size(); ++vertex) {
    for (int slot = 0; slot < 4; ++slot) {
      if (data_.weights[vertex][slot] <= 0) continue;
      const size_t bone = data_.joints[vertex][slot];
      // Bones are numbered with gaps at times: if only bones 0 and 5 are used, the list has six
      // entries, and those between stay empty.
      if (bone >= boneBounds_.size()) boneBounds_.resize(bone + 1);
      boneBounds_[bone].Include(data_.positions[vertex]);
      // The highest slot in use counts, not the number in use: weights in slots 0 and 2 alone give
      // 3, so that reading the first three slots misses none.
      influences_ = std::max(influences_, slot + 1);
    }
  }
}

void FieldTraits<MeshPtr>::Read(MeshPtr& mesh, const Json& json, FieldContext&) {
  if (json.IsNull()) {
    mesh = nullptr;
  } else if (json.AsString() == "Quad") {
    mesh = Mesh::Quad();
  } else if (json.AsString() == "Cube") {
    mesh = Mesh::Cube();
  } else {
    throw Error("there is no built-in mesh '{}'", json.AsString());
  }
}

}  // namespace dw
