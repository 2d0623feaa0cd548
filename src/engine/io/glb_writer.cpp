/*
 * Builds a binary glTF file from a ModelData. The constructor does the work: it adds meshes,
 * nodes, skins and clips to a tinygltf model while their numbers collect in one shared buffer, and
 * Bytes() then serialises the result. Nodes go in before clips, so that a node has the same index
 * in the file as in the model, and the extra nodes that clips may need come after them. Geometry
 * and poses are mirrored along x on the way, and the reader mirrors them back.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <sstream>

#include "engine/base/error.h"
#include "engine/io/glb_format.h"
#include "engine/io/model_data.h"

namespace dw {
namespace {

using namespace glb;
using tinygltf::Value;

// How one element of an accessor is stored.
struct Layout {
  int type;
  int componentType;
  bool normalised = false;
};
constexpr Layout kFloat1{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT};
constexpr Layout kFloat2{TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT};
constexpr Layout kFloat3{TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT};
constexpr Layout kFloat4{TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT};
constexpr Layout kMatrix{TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT};
// Declares three bytes although a PackedNormal has four components; the stride that AddAccessor
// sets for vertex data carries a reader over the fourth.
constexpr Layout kDirection{TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE, true};
constexpr Layout kBytes{TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE};
constexpr Layout kFractions8{TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true};
constexpr Layout kFractions16{TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true};
constexpr Layout kIndex16{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
constexpr Layout kIndex32{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};

Vec3 PackPoint(Vec3 point) { return Mirrored(point); }
Vec4 PackRotation(Quat q) { return MirroredRotation({q.x, q.y, q.z, q.w}); }
PackedNormal MirroredNormal(PackedNormal normal) { return {-normal.x, normal.y, normal.z, 0}; }

// Only 256 levels are used of each channel: they are all that a screen shows, and they zip well.
glm::u16vec4 PackColour(Fractions colour) {
  // Level 1 becomes 1 / 255 / 12.92 * 65535 = 19.9, stored as 20, where 8 bits of linear light
  // would round it to 0. The reader's table brings 20 back to level 1. Alpha is only rescaled.
  const Vec4 level = Vec4(colour) / 255.f;
  const Vec4 linear{ToLinear(level.r), ToLinear(level.g), ToLinear(level.b), level.a};
  return glm::round(linear * 65535.f);
}

// A file's weights sum to exactly one.
Fractions PackWeights(Fractions weights) { return ToWeights(Vec4(weights)); }

std::vector<double> Numbers(Vec3 v) { return {v.x, v.y, v.z}; }

class Writer {
 public:
  explicit Writer(const ModelData& model) {
    file_.asset.version = "2.0";
    file_.asset.generator = "Dustwater";
    file_.scenes.emplace_back().name = "Model";
    file_.defaultScene = 0;
    for (const ModelMesh& mesh : model.meshes) AddMesh(mesh);
    for (const ModelNode& node : model.nodes) AddNode(node);
    for (const ModelSkin& skin : model.skins) AddSkin(skin);
    for (const ClipData& clip : model.clips) AddClip(clip);
    // The views have named buffer 0 all along, but it joins the file last, when it has stopped
    // growing. A model without numbers gets no buffer, since glTF forbids an empty one.
    if (!buffer_.data.empty()) file_.buffers.push_back(std::move(buffer_));
  }

  std::string Bytes() {
    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, false, true)) {
      throw Error("the model cannot be written as glTF");
    }
    return std::move(stream).str();
  }

 private:
  template <class Element>
  int AddAccessor(const std::vector<Element>& elements, Layout layout, int target = 0) {
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer_.data.size();
    view.byteLength = elements.size() * sizeof(Element);
    view.target = target;
    // glTF allows a stride for vertex attributes, but not for indices or animation data.
    if (target == TINYGLTF_TARGET_ARRAY_BUFFER) view.byteStride = sizeof(Element);
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    buffer_.data.insert(buffer_.data.end(), bytes, bytes + view.byteLength);
    // Pads to a multiple of 4, so that the next view starts aligned: 6 bytes of indices take up 8.
    // byteLength was set before this and keeps the true 6.
    buffer_.data.resize((buffer_.data.size() + 3) / 4 * 4);

    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file_.bufferViews.size()) - 1;
    accessor.count = elements.size();
    accessor.type = layout.type;
    accessor.componentType = layout.componentType;
    accessor.normalized = layout.normalised;
    return static_cast<int>(file_.accessors.size()) - 1;
  }

  void AddMesh(const ModelMesh& mesh) {
    file_.meshes.emplace_back().name = mesh.name;
    tinygltf::Primitive& primitive = file_.meshes.back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(mesh.material);
    if (mesh.data.indices.empty()) {
      // glTF has no empty meshes: a single point stands for one.
      primitive.mode = TINYGLTF_MODE_POINTS;
      AddAttributes(primitive, {.name = mesh.name, .data = {.positions = {Vec3(0)}}});
      return;
    }
    AddAttributes(primitive, mesh);
    primitive.indices = AddIndices(mesh);
  }

  void AddAttributes(tinygltf::Primitive& primitive, const ModelMesh& mesh) {
    const MeshData& data = mesh.data;
    const auto add = [&](const char* name, const auto& elements, Layout layout) {
      if (elements.empty()) return;
      if (elements.size() != data.positions.size()) {
        throw Error("mesh '{}': {} has {} values for {} vertices", mesh.name, name, elements.size(),
                    data.positions.size());
      }
      primitive.attributes[name] = AddAccessor(elements, layout, TINYGLTF_TARGET_ARRAY_BUFFER);
    };

    const std::vector<Vec3> positions = Mapped(data.positions, PackPoint);
    // glTF demands the bounds of POSITION, and they must match the stored numbers, so they are
    // taken after mirroring.
    Bounds bounds;
    for (Vec3 position : positions) {
      if (!std::isfinite(SquaredLength(position))) {
        throw Error("mesh '{}': a position is not finite", mesh.name);
      }
      bounds.Include(position);
    }
    if (positions.empty()) throw Error("mesh '{}' has triangles but no vertices", mesh.name);
    add("POSITION", positions, kFloat3);
    // back() is the accessor of POSITION, so this has to follow its add at once. That add cannot
    // have been skipped, because an empty list threw above.
    file_.accessors.back().minValues = Numbers(bounds.low);
    file_.accessors.back().maxValues = Numbers(bounds.high);

    add("NORMAL", Mapped(data.normals, MirroredNormal), kDirection);
    add("COLOR_0", Mapped(data.colours, PackColour), kFractions16);
    add("TEXCOORD_0", data.uvs, kFloat2);
    add(kLightAttribute, data.light, kFractions8);
    add("JOINTS_0", data.joints, kBytes);
    add("WEIGHTS_0", Mapped(data.weights, PackWeights), kFractions8);
    // Core glTF wants normals as floats. Bytes need this extension, and a program that does not
    // know it must not load the file.
    if (!data.normals.empty()) file_.extensionsUsed = file_.extensionsRequired = {kQuantisation};
  }

  int AddIndices(const ModelMesh& mesh) {
    std::vector<uint32_t> indices = mesh.data.indices;
    const uint32_t highest = std::ranges::max(indices);
    if (indices.size() % 3 != 0 || highest >= mesh.data.positions.size()) {
      throw Error("mesh '{}': its indices are not triangles of its vertices", mesh.name);
    }
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    constexpr int kTarget = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // glTF reserves the highest value of an index type, so 65535 already needs 32 bits, while a
    // highest index of 65534 still gets 16.
    if (highest >= UINT16_MAX) return AddAccessor(indices, kIndex32, kTarget);
    return AddAccessor(std::vector<uint16_t>(indices.begin(), indices.end()), kIndex16, kTarget);
  }

  int MaterialIndex(const std::string& name) {
    if (name.empty()) return -1;
    // The current size is the index that a new material will get. For a known name emplace ignores
    // it, and the old index is returned.
    const auto [entry, isNew] = materials_.emplace(name, file_.materials.size());
    if (isNew) {
      file_.materials.emplace_back().name = name;
      // glTF's default is 1, which would make the model look like bare metal in other programs.
      file_.materials.back().pbrMetallicRoughness.metallicFactor = 0;
    }
    return entry->second;
  }

  void AddNode(const ModelNode& node, Value::Object extras = {}) {
    const int index = static_cast<int>(file_.nodes.size());
    // Parents are written first, so the parent's entry exists when this index is added to its
    // children.
    if (node.parent >= index) throw Error("node '{}' comes before its parent", node.name);
    (node.parent < 0 ? file_.scenes[0].nodes : file_.nodes[node.parent].children).push_back(index);
    // emplace keeps the first entry, so of several nodes with the same name the first one becomes
    // the target of tracks.
    nodes_.emplace(node.name, index);

    tinygltf::Node& written = file_.nodes.emplace_back();
    const Vec4 rotation = PackRotation(node.rotation);
    written.name = node.name;
    written.translation = Numbers(Mirrored(node.position));
    written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    if (node.scale != Vec3(1)) written.scale = Numbers(node.scale);
    written.mesh = node.mesh;
    written.skin = node.skin;
    if (node.farMesh >= 0) extras[kFarMesh] = Value(node.farMesh);
    if (!node.extras.IsNull()) extras[kTemplateText] = Value(node.extras.Dump());
    if (!extras.empty()) written.extras = Value(std::move(extras));
  }

  void AddSkin(const ModelSkin& skin) {
    tinygltf::Skin& written = file_.skins.emplace_back();
    // Bones can be copied as they are, since model and file number these nodes alike.
    written.joints = skin.bones;
    written.inverseBindMatrices = AddAccessor(
        Mapped(skin.inverseBindMatrices, [](const Mat4& bind) { return Mirrored(bind); }), kMatrix);
  }

  // A clip may move nodes of other models, and glTF can only point at its own.
  int TrackTarget(const std::string& name) {
    // A track without a name gets a node of its own, made once. It is not looked up in nodes_,
    // where an unnamed node of the model may sit under the same empty key. Other names that the
    // model lacks enter nodes_ through AddNode and are found there the next time.
    if (name.empty() && playerNode_ >= 0) return playerNode_;
    if (!name.empty() && nodes_.contains(name)) return nodes_[name];
    const int index = static_cast<int>(file_.nodes.size());
    AddNode({.name = name}, {{kTrackOnly, Value(true)}});
    if (name.empty()) playerNode_ = index;
    return index;
  }

  template <class Key>
  void AddChannel(const std::string& node, const char* path, const std::vector<float>& times,
                  const std::vector<Key>& keys) {
    if (times.empty()) return;
    const auto [input, isNew] = timelines_.emplace(times, 0);
    if (isNew) {
      input->second = AddAccessor(times, kFloat1);
      file_.accessors.back().minValues = {times.front()};
      file_.accessors.back().maxValues = {times.back()};
    }
    tinygltf::Animation& animation = file_.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    // Taken before the sampler is appended below, so it is the index that the sampler will get.
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = TrackTarget(node);
    channel.target_path = path;
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = input->second;
    sampler.output = AddAccessor(keys, Key::length() == 3 ? kFloat3 : kFloat4);
  }

  void AddClip(const ClipData& clip) {
    file_.animations.emplace_back().name = clip.name;
    for (const auto& [node, position, rotation, scale] : clip.tracks) {
      AddChannel(node, "translation", position.times, Mapped(position.values, PackPoint));
      AddChannel(node, "rotation", rotation.times, Mapped(rotation.values, PackRotation));
      AddChannel(node, "scale", scale.times, scale.values);
    }
    Value::Object extras{{kLength, Value(double{clip.length})}, {kLoops, Value(clip.loops)}};
    // glTF forbids an animation without channels. A single key of scale 1 at time 0 fills the gap,
    // and the flag tells the reader to drop it again.
    if (file_.animations.back().channels.empty()) {
      AddChannel("", "scale", {0}, std::vector{Vec3(1)});
      extras[kStill] = Value(true);
    }
    file_.animations.back().extras = Value(std::move(extras));
  }

  tinygltf::Model file_;
  tinygltf::Buffer buffer_;
  std::map<std::string, int> materials_;
  std::map<std::string, int> nodes_;
  std::map<std::vector<float>, int> timelines_;  // curves with the same times share an accessor
  int playerNode_ = -1;
};

}  // namespace

std::string WriteGlb(const ModelData& model) { return Writer(model).Bytes(); }

}  // namespace dw
