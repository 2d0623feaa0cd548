/*
 * Reads an element's kind from its name, fills it with assets from AssetbundlesManage and binds
 * them to a model's bones, for which the mesh must be loaded.
 */
#include "game/characters/models/character_element.h"

#include "engine/base/text.h"
#include "game/characters/models/asset_bundles_manage.h"

namespace dw {

std::string CharacterElement::Character() const { return std::string(Split(name, '_').front()); }

std::string CharacterElement::Category() const {
  const std::vector<std::string_view> words = Split(name, '_');
  if (words.size() < 2) throw Error("the element '{}' names no category", name);
  // "lady_pro_01" gives "pro", and "a_b-c" gives "b".
  return std::string(Split(words[1], '-').front());
}

bool CharacterElement::IsLoaded() {
  if (objectAsset.mesh) return true;
  if (!AssetbundlesManage::CharacterElementGenerate(bundleName())) return false;
  *this = AssetbundlesManage::CharacterElementsGet(bundleName());
  return true;
}

SkinnedRenderer& CharacterElement::GetSkinnedMeshRenderer(Node& model) const {
  if (!objectAsset.mesh) throw Error("the element '{}' has not been loaded", name);
  Node& node = Node::Create(name, &model);
  node.SetLayer(model.Layer());

  auto& skin = node.Add<SkinnedRenderer>();
  skin.mesh = objectAsset.mesh;
  skin.farMesh = objectAsset.farMesh;
  skin.inverseBindMatrices = objectAsset.inverseBindMatrices;
  skin.SetSharedMaterial(materialAsset);
  // Each name must add exactly one entry, found or not: the weights refer to bones by position, so
  // a gap would shift those after it.
  for (const std::string& boneName : GetBoneNames()) {
    Node* bone = model.FindInSubtree(boneName);
    skin.bones.emplace_back(bone ? bone : &model);
  }
  return skin;
}

}  // namespace dw
