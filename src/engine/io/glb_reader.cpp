/*
 * Turns the bytes of a binary glTF file into a ModelData, mirrored into the game's space. The
 * container is checked first, the library parses it, and then meshes, nodes, skins and clips are
 * converted in that order. Their numbers pass through Accessor, which checks its bounds once,
 * before anything is read. Nodes come before skins because skins translate their joints through
 * places_, and mesh and skin references are tested last, when those lists are full. An Error picks
 * up the name of the mesh, node, skin or clip on its way out.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/io/glb_format.h"
#include "engine/io/model_data.h"

namespace dw {
namespace {

using namespace glb;

// tinygltf leaves -1 where a reference is absent, so a missing one is refused here together with
// one past the end. The result points into `list` and lives no longer than it.
template <class List>
const auto& At(const List& list, int index, std::string_view kind) {
  if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", kind, index);
  return list[index];
}

// Says where, when `action` fails.
template <class Action>
void Within(std::string_view kind, std::string_view name, Action&& action) {
  try {
    action();
  } catch (const Error& error) {
    throw Error("{} '{}': {}", kind, name, error.what());
  }
}

template <class Number>
Number Load(const void* address) {
  Number number;
  // The address may be unaligned, so the bytes are copied and not dereferenced. They keep the
  // machine's byte order, which has to be little-endian like glTF's.
  std::memcpy(&number, address, sizeof number);
  return number;
}

// The library trusts the chunks' lengths a little too far, follows URIs, and recurses as deep as
// the text nests. So the container is checked first.
void CheckContainer(std::string_view bytes) {
  constexpr size_t kHeader = 12, kChunkHeader = 8;
  if (bytes.size() < kHeader + kChunkHeader || !bytes.starts_with("glTF")) {
    throw Error("this is not a binary glTF file");
  }
  if (Load<uint32_t>(&bytes[4]) != 2) throw Error("only version 2 of glTF is supported");
  // `end` hops from chunk to chunk and must land exactly on the end of the file: 100 bytes of text
  // and 40 of data give 12 + 8 + 100 + 8 + 40 = 168. A length that is too large overshoots, and a
  // remainder too short for a chunk header leaves `end` behind, so both fail the comparison.
  size_t end = kHeader;
  while (end + kChunkHeader <= bytes.size()) end += kChunkHeader + Load<uint32_t>(&bytes[end]);
  if (end != bytes.size() || Load<uint32_t>(&bytes[8]) != end) {
    throw Error("the file is cut short or has a wrong length");
  }

  const Json text =
      Json::Parse(bytes.substr(kHeader + kChunkHeader, Load<uint32_t>(&bytes[kHeader])));
  for (const char* list : {"buffers", "images"}) {
    if (!text.Find(list)) continue;
    for (const Json& entry : text.At(list).AsArray()) {
      if (entry.Find("uri")) throw Error("its {} must be inside the file, not behind a URI", list);
    }
  }
  if (text.Find("images")) throw Error("it has images; textures belong in material files");
}

tinygltf::Model Parse(std::string_view bytes) {
  CheckContainer(bytes);
  tinygltf::Model file;
  std::string problem, warning;
  bool parsed = false;
  try {
    parsed = tinygltf::TinyGLTF().LoadBinaryFromMemory(
        &file, &problem, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
        bytes.size());
  } catch (const std::exception& error) {
    problem = error.what();
  }
  if (!parsed) throw Error("bad glTF: {}", Split(problem, '\n')[0]);
  // A required extension changes how the file must be understood, so an unknown one cannot be
  // passed over. Quantisation merely allows more number types for attributes, which
  // Accessor::Decode turns into floats.
  for (const std::string& extension : file.extensionsRequired) {
    if (extension != kQuantisation) throw Error("the extension {} is not supported", extension);
  }
  return file;
}

// An accessor whose every element is known to lie inside the file.
class Accessor {
 public:
  Accessor(const tinygltf::Model& file, int index)
      : index_(index), accessor_(At(file.accessors, index, "accessor")) {
    const auto& view = At(file.bufferViews, accessor_.bufferView, "buffer view");
    const auto& buffer = At(file.buffers, view.buffer, "buffer").data;
    width_ = tinygltf::GetNumComponentsInType(accessor_.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
    if (width_ <= 0 || componentSize <= 0 || accessor_.sparse.isSparse) Refuse("is not supported");

    const size_t size = width_ * componentSize;
    stride_ = view.byteStride ? view.byteStride : size;
    // The order matters: the offset is compared before it is subtracted, since unsigned numbers
    // would wrap, and count and stride are bounded before they are multiplied. The last element
    // needs its own size, not a whole stride: 4 elements of 12 bytes at a stride of 16 take 3 * 16
    // + 12 = 60 bytes. A count of 0 is refused, so callers may take the maximum or last element of
    // what they read.
    const bool fits =
        view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
        accessor_.count > 0 && accessor_.count <= view.byteLength &&
        accessor_.byteOffset <= view.byteLength && stride_ >= size && stride_ <= buffer.size() &&
        accessor_.byteOffset + (accessor_.count - 1) * stride_ + size <= view.byteLength;
    if (!fits) Refuse("reaches outside its buffer");
    first_ = buffer.data() + view.byteOffset + accessor_.byteOffset;
  }

  int Width() const { return width_; }
  bool HoldsBytes() const { return accessor_.componentType == TINYGLTF_COMPONENT_TYPE_BYTE; }

  // `Element` is made of `Number`s.
  template <class Element, class Number = float>
  std::vector<Element> Read() const {
    if (width_ * sizeof(Number) != sizeof(Element)) Refuse("has elements of the wrong size");
    switch (accessor_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return Convert<Element, Number, int8_t>();
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Convert<Element, Number, uint8_t>();
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return Convert<Element, Number, int16_t>();
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Convert<Element, Number, uint16_t>();
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Convert<Element, Number, uint32_t>();
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Convert<Element, Number, float>();
    }
    Refuse("has an unknown type of number");
  }

 private:
  [[noreturn]] void Refuse(std::string_view why) const {
    throw Error("accessor {} {}", index_, why);
  }

  template <class Number, class Stored>
  Number Decode(Stored stored) const {
    // Integer targets, such as indices and joints, take the stored number unscaled. One that does
    // not fit is refused and not wrapped, such as joint 300 for a uint8_t.
    if constexpr (std::is_integral_v<Number>) {
      if constexpr (std::is_integral_v<Stored>) {
        if (std::in_range<Number>(stored)) return static_cast<Number>(stored);
      }
      Refuse("holds a number that is no valid index");
    } else if constexpr (std::is_integral_v<Stored>) {
      constexpr float kOne = static_cast<float>(std::numeric_limits<Stored>::max());
      // A signed type reaches one step further below zero than above it: -128 / 127 is about
      // -1.008 and is raised to -1.
      return accessor_.normalized ? std::max(stored / kOne, -1.f) : stored;
    } else {
      if (!std::isfinite(stored)) Refuse("holds a number that is not finite");
      return stored;
    }
  }

  template <class Element, class Number, class Stored>
  std::vector<Element> Convert() const {
    std::vector<Element> elements(accessor_.count);
    Number numbers[sizeof(Element) / sizeof(Number)];
    const unsigned char* from = first_;
    for (size_t i = 0; i < elements.size(); ++i, from = first_ + i * stride_) {
      for (size_t k = 0; k < std::size(numbers); ++k) {
        numbers[k] = Decode<Number>(Load<Stored>(from + k * sizeof(Stored)));
      }
      // Elements are filled by their bytes, so Element must be nothing but Numbers in a row; Read
      // has compared the sizes.
      std::memcpy(static_cast<void*>(&elements[i]), numbers, sizeof numbers);
    }
    return elements;
  }

  int index_;
  const tinygltf::Accessor& accessor_;
  const unsigned char* first_;
  size_t stride_;
  int width_;
};

// A table, since a town has millions of channels to convert.
uint8_t DisplayLevel(float linear) {
  // Built once, on the first call, with an entry for each 16-bit level. A channel stored as 20
  // arrives as 20 / 65535, finds entry 20 again and gives about 0.000305 * 12.92 * 255 = 1.005, so
  // level 1.
  static const std::vector<uint8_t> levels = [] {
    std::vector<uint8_t> table(UINT16_MAX + 1);
    for (size_t i = 0; i < table.size(); ++i) {
      table[i] = static_cast<uint8_t>(std::round(ToDisplay(i / 65535.f) * 255));
    }
    return table;
  }();
  if (!(linear > 0)) return 0;  // a damaged file's channel may be no number at all
  return levels[static_cast<int>(std::min(linear, 1.f) * 65535 + 0.5f)];
}

// Alpha skips the table, since the display curve applies to red, green and blue alone. Colours
// with three channels get an alpha of 1.
std::vector<Fractions> ReadColours(const Accessor& accessor) {
  const std::vector<Colour> linear =
      accessor.Width() == 3 ? Mapped(accessor.Read<Vec3>(), [](Vec3 rgb) { return Colour(rgb, 1); })
                            : accessor.Read<Colour>();
  return Mapped(linear, [](Colour c) {
    return Fractions(DisplayLevel(c.r), DisplayLevel(c.g), DisplayLevel(c.b), ToFractions(c).a);
  });
}

// Bytes are kept as they are, so that a model read and written again is the same file.
std::vector<PackedNormal> ReadNormals(const Accessor& accessor) {
  if (!accessor.HoldsBytes()) {
    return Mapped(accessor.Read<Vec3>(), [](Vec3 normal) { return PackNormal(Mirrored(normal)); });
  }
  return Mapped(accessor.Read<glm::i8vec3, int8_t>(), [](glm::i8vec3 normal) {
    // x changes sign for the mirroring. -128 is raised to -127 first, because 128 does not fit a
    // signed byte.
    return PackedNormal(-std::max<int8_t>(normal.x, -127), normal.y, normal.z, 0);
  });
}

Quat UnpackRotation(Vec4 xyzw) {
  const Vec4 q = MirroredRotation(xyzw);
  return glm::normalize(Quat(q.w, q.x, q.y, q.z));
}

template <class Vector>
Vector VectorOf(const std::vector<double>& numbers, Vector fallback) {
  if (numbers.empty()) return fallback;
  if (std::ssize(numbers) != Vector::length()) throw Error("its pose is malformed");
  for (int i = 0; i < Vector::length(); ++i) fallback[i] = static_cast<float>(numbers[i]);
  // One test covers all components, as a single infinity or NaN spoils the length. It also refuses
  // numbers whose squares overflow a float.
  if (!std::isfinite(glm::length(fallback))) throw Error("its pose is not finite");
  return fallback;
}

const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* key) {
  // Static, so that the reference returned for a missing key stays valid. Callers test the type of
  // what they get, so a missing value and one of the wrong type are treated alike.
  static const tinygltf::Value none;
  return extras.Has(key) ? extras.Get(key) : none;
}

bool Flag(const tinygltf::Value& extras, const char* key) {
  return Extra(extras, key).IsBool() && Extra(extras, key).Get<bool>();
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : file_(Parse(bytes)) {}

  ModelData Read() && {
    for (const auto& mesh : file_.meshes) Within("mesh", mesh.name, [&] { ReadMesh(mesh); });
    ReadNodes();
    for (const auto& skin : file_.skins) Within("skin", skin.name, [&] { ReadSkin(skin); });
    for (const auto& clip : file_.animations) Within("clip", clip.name, [&] { ReadClip(clip); });
    for (const auto& node : model_.nodes) Within("node", node.name, [&] { CheckParts(node); });
    return std::move(model_);
  }

 private:
  void ReadMesh(const tinygltf::Mesh& mesh) {
    if (mesh.primitives.size() != 1) throw Error("it must have exactly one primitive");
    const tinygltf::Primitive& primitive = mesh.primitives[0];
    ModelMesh& read = model_.meshes.emplace_back(ModelMesh{.name = mesh.name});
    if (primitive.material >= 0) {
      read.material = At(file_.materials, primitive.material, "material").name;
    }
    // The writer stores a mesh without triangles as a single point, so the data stays empty here.
    if (primitive.mode == TINYGLTF_MODE_POINTS) return;
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("it is not a list of triangles");
    ReadAttributes(primitive, read.data);

    std::vector<uint32_t>& indices = read.data.indices;
    indices = Accessor(file_, primitive.indices).Read<uint32_t, uint32_t>();
    // An accessor is never empty, so there is a maximum. It is at least 0, so a mesh without
    // positions is refused here too.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= read.data.positions.size()) {
      throw Error("its indices are not triangles of its vertices");
    }
    // Mirroring turns triangles inside out, so the corners (0, 1, 2) become (0, 2, 1) to face the
    // same way as before.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }

  void ReadAttributes(const tinygltf::Primitive& primitive, MeshData& data) const {
    // Attributes with other names are ignored, though their accessors are still checked. Joints
    // may be stored in 16 bits if each number fits 8.
    for (const auto& [name, index] : primitive.attributes) {
      const Accessor accessor(file_, index);
      if (name == "POSITION") data.positions = accessor.Read<Vec3>();
      if (name == "NORMAL") data.normals = ReadNormals(accessor);
      if (name == "COLOR_0") data.colours = ReadColours(accessor);
      if (name == "TEXCOORD_0") data.uvs = accessor.Read<Vec2>();
      if (name == kLightAttribute) data.light = Mapped(accessor.Read<Vec4>(), ToFractions);
      if (name == "JOINTS_0") data.joints = accessor.Read<glm::u8vec4, uint8_t>();
      if (name == "WEIGHTS_0") data.weights = Mapped(accessor.Read<Vec4>(), ToWeights);
    }
    for (size_t count : {data.normals.size(), data.colours.size(), data.uvs.size(),
                         data.light.size(), data.joints.size(), data.weights.size()}) {
      if (count && count != data.positions.size()) throw Error("its attributes differ in length");
    }
    if (data.joints.size() != data.weights.size()) throw Error("joints and weights go together");
    for (Vec3& position : data.positions) position = Mirrored(position);
  }

  // Keeps the file's order, except that a parent is moved ahead of its children.
  void ReadNodes() {
    const int count = static_cast<int>(file_.nodes.size());
    std::vector<int> parents(count, -1);
    for (int i = 0; i < count; ++i) {
      for (int child : file_.nodes[i].children) {
        if (At(parents, child, "node") >= 0) throw Error("node {} has two parents", child);
        parents[child] = i;
      }
    }
    places_.assign(count, -1);
    // Climbs from the node to its nearest ancestor already placed, or to a root, then places that
    // line from the top down. If node 0 is a child of node 1, the line is 0, 1, so node 1 gets
    // place 0 and node 0 gets place 1. A track-only node is no starting point and keeps -1, unless
    // a model node below it pulls it in.
    for (int i = 0; i < count; ++i) {
      if (Flag(file_.nodes[i].extras, kTrackOnly)) continue;
      std::vector<int> line;
      for (int n = i; n >= 0 && places_[n] < 0; n = parents[n]) {
        if (std::ssize(line) == count) throw Error("node {} is its own ancestor", n);
        line.push_back(n);
      }
      for (; !line.empty(); line.pop_back()) {
        const int n = line.back();
        // Taken before ReadNode appends the node, so it is the index the node will get. The
        // parent's place is already set by then.
        places_[n] = static_cast<int>(model_.nodes.size());
        Within("node", file_.nodes[n].name, [&] { ReadNode(file_.nodes[n], parents[n]); });
      }
    }
  }

  void ReadNode(const tinygltf::Node& node, int parent) {
    if (!node.matrix.empty()) throw Error("its pose must be a translation, rotation and scale");
    const tinygltf::Value& farMesh = Extra(node.extras, kFarMesh);
    const tinygltf::Value& text = Extra(node.extras, kTemplateText);
    // Scale needs no mirroring, since flipping x before and after it cancels out. Mesh and skin
    // numbers are copied because both lists keep the file's order; CheckParts tests them later.
    model_.nodes.push_back({
        .name = node.name,
        .parent = parent < 0 ? -1 : places_[parent],
        .position = Mirrored(VectorOf(node.translation, Vec3(0))),
        .rotation = UnpackRotation(VectorOf(node.rotation, Vec4(0, 0, 0, 1))),
        .scale = VectorOf(node.scale, Vec3(1)),
        .mesh = node.mesh,
        .farMesh = farMesh.IsInt() ? farMesh.Get<int>() : -1,
        .skin = node.skin,
    });
    if (text.IsString()) model_.nodes.back().extras = Json::Parse(text.Get<std::string>());
  }

  void ReadSkin(const tinygltf::Skin& skin) {
    ModelSkin& read = model_.skins.emplace_back();
    for (int joint : skin.joints) {
      // Joints are indices into the file and must go through places_, as nodes may have moved. A
      // track-only node usually has no place in the model.
      if (At(places_, joint, "node") < 0) throw Error("node {} cannot be a bone", joint);
      read.bones.push_back(places_[joint]);
    }
    read.inverseBindMatrices = skin.inverseBindMatrices < 0
                                   ? std::vector(read.bones.size(), Mat4(1))
                                   : Accessor(file_, skin.inverseBindMatrices).Read<Mat4>();
    if (read.inverseBindMatrices.size() != read.bones.size()) {
      throw Error("it needs one bind matrix for each bone");
    }
    for (Mat4& matrix : read.inverseBindMatrices) matrix = Mirrored(matrix);
  }

  template <class Stored, class Key, class Unpack>
  void ReadCurve(const tinygltf::AnimationSampler& sampler, Curve<Key>& curve, Unpack unpack) {
    if (sampler.interpolation != "LINEAR") throw Error("only linear curves are supported");
    curve = {.times = Accessor(file_, sampler.input).Read<float>()};
    for (Stored key : Accessor(file_, sampler.output).Read<Stored>()) {
      curve.values.push_back(unpack(key));
    }
    // Equal neighbouring times pass. There is at least one key, since accessors are never empty,
    // so back() below has something to return.
    if (curve.values.size() != curve.times.size() || !std::ranges::is_sorted(curve.times)) {
      throw Error("a curve needs rising times and one value for each");
    }
    model_.clips.back().length = std::max(model_.clips.back().length, curve.times.back());
  }

  void ReadClip(const tinygltf::Animation& animation) {
    ClipData& clip = model_.clips.emplace_back(ClipData{.name = animation.name});
    // Maps a node of the file to the index of its track, which stays right when the vector grows,
    // as a pointer would not. Channels of one node thus share a track, whatever their order.
    std::map<int, size_t> tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const auto& sampler = At(animation.samplers, channel.sampler, "sampler");
      const auto& node = At(file_.nodes, channel.target_node, "node");
      const auto [entry, isNew] = tracks.emplace(channel.target_node, clip.tracks.size());
      if (isNew) clip.tracks.push_back({.node = node.name});
      ClipTrack& track = clip.tracks[entry->second];
      if (channel.target_path == "translation") {
        ReadCurve<Vec3>(sampler, track.position, [](Vec3 key) { return Mirrored(key); });
      } else if (channel.target_path == "rotation") {
        ReadCurve<Vec4>(sampler, track.rotation, UnpackRotation);
      } else if (channel.target_path == "scale") {
        ReadCurve<Vec3>(sampler, track.scale, std::identity());
      }
    }
    // Drops the filler channel that the writer adds to a clip without tracks.
    if (Flag(animation.extras, kStill)) clip.tracks.clear();
    clip.loops = Flag(animation.extras, kLoops);
    if (const tinygltf::Value& length = Extra(animation.extras, kLength); length.IsNumber()) {
      clip.length = static_cast<float>(length.GetNumberAsDouble());
      if (!std::isfinite(clip.length) || clip.length < 0) throw Error("its length is impossible");
    }
  }

  void CheckParts(const ModelNode& node) const {
    const ModelSkin* skin = node.skin == -1 ? nullptr : &At(model_.skins, node.skin, "skin");
    for (int mesh : {node.mesh, node.farMesh}) {
      if (mesh == -1) continue;
      const MeshData& data = At(model_.meshes, mesh, "mesh").data;
      if (!skin) continue;
      for (glm::u8vec4 joints : data.joints) {
        // Testing the highest of the four joints covers the others. At is called here for its
        // check alone.
        At(skin->bones, std::max({joints.x, joints.y, joints.z, joints.w}), "bone");
      }
    }
  }

  const tinygltf::Model file_;
  ModelData model_;
  std::vector<int> places_;  // for each node of the file, its index in the model or -1
};

}  // namespace

ModelData ReadGlb(std::string_view bytes) { return Reader(bytes).Read(); }

ModelData ReadGlb(std::string&& bytes) {
  // The library copies the binary data into the parsed model, so the input can be freed before the
  // conversion needs memory of its own. Swapping gives the memory back, while clear() may keep it.
  Reader reader(bytes);
  std::string().swap(bytes);
  return std::move(reader).Read();
}

}  // namespace dw
