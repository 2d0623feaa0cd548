#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace dw {

constexpr std::string_view kBundleExtension = ".assetbundle";

// The names of the bones that a mesh is weighted to, in the order of its weights.
struct StringHolder {
  std::vector<std::string> content;

  void Describe(Fields& fields) { fields.Required("content", content); }
};

// The same, on the top node of a local template that stands in for an element's bundle.
class BonesHolder final : public Component, public StringHolder {
 public:
  void Describe(Fields& fields) override { StringHolder::Describe(fields); }
};

// All of a skinned renderer that does not depend on a skeleton.
struct SkinAsset {
  MeshPtr mesh;
  MeshPtr farMesh;
  std::vector<Mat4> inverseBindMatrices;
};

// One skinned mesh that characters are put together from: a head, a pair of trousers, a whole wolf.
// It is named "<character>_<category>", perhaps followed by "_" or "-" and more.
struct CharacterElement {
  CharacterElement() = default;
  explicit CharacterElement(std::string name) : name(std::move(name)) {}

  void Describe(Fields& fields) { fields.Required("name", name); }

  std::string bundleName() const { return name + std::string(kBundleExtension); }
  std::string Character() const;
  std::string Category() const;

  // Moves the loading on, and takes over the assets once they are there.
  bool IsLoaded();
  // A new node of the element's name, the last child of `model`, bound to the bones below that. A
  // bone that is not there is replaced by the model itself.
  SkinnedRenderer& GetSkinnedMeshRenderer(Node& model) const;
  const std::vector<std::string>& GetBoneNames() const { return boneNameAsset.content; }

  std::string name;
  SkinAsset objectAsset;
  MaterialPtr materialAsset;
  StringHolder boneNameAsset;
};

// The list of all elements.
struct CharacterElementHolder {
  std::vector<CharacterElement> content;

  void Describe(Fields& fields) { fields.Required("content", content); }
};

}  // namespace dw
