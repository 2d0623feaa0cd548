// Loads the parts that characters and weapons are made of, by name, and keeps them for the whole
// process. Nothing blocks: ask until the answer is true, and then take what was loaded.
//
// A template "PlayerPrefab/<name>" among the resources is preferred to the bundle of that name. A
// bundle that is missing or damaged is logged once, and a plain box takes its place.
#pragma once

#include <string>

#include "game/characters/models/character_element.h"

namespace dw {

NAMED_ENUM(AssetbundlesURL, Player, Weapon);

class AssetbundlesManage {
 public:
  // --- Elements, by the name of their bundle with its extension

  static bool CharacterElementGenerate(const std::string& bundleName);
  static bool CharacterElementsExist(const std::string& bundleName);
  // Throws an Error for one that has not been loaded.
  static const CharacterElement& CharacterElementsGet(const std::string& bundleName);

  // --- Whole objects, which are skeletons and weapons, by their bare name

  static bool ObjectGenerate(const std::string& name, AssetbundlesURL location);
  static bool ObjectTemplateExist(const std::string& name);
  // A new top-level node. Throws an Error for one that has not been loaded.
  static Node& GetObjectCopy(const std::string& name);
};

}  // namespace dw
