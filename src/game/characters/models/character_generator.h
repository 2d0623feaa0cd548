// Puts characters together from a skeleton and one element of each category, as a configuration
// says:   "cowboy|head|cowboy_head_01|body|cowboy_body_03|pants|cowboy_pants_01"
//
//   while (!CharacterGenerator::ReadyToUse()) co_await NextFrame();
//   auto generator = CharacterGenerator::CreateWithConfig(config);
//   while (!generator.ConfigReady()) co_await NextFrame();
//   Node& model = generator.Generate();   // as often as needed
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/characters/models/character_element.h"

namespace dw {

class CharacterGenerator {
 public:
  static constexpr std::string_view ResourceBaseURL = "PlayerPrefab/";
  static std::string AssetbundleBaseURL();
  static std::string AssetbundleWeaponURL();
  // Looks for players/ and weapons/ there, and not among the game's data.
  static void SetBundleFolder(std::filesystem::path folder);

  // Whether the list of all elements has been read. The first call sends for it.
  static bool ReadyToUse();
  static CharacterGenerator CreateWithConfig(std::string_view config);

  // Throws an Error unless ReadyToUse.
  CharacterGenerator();

  // Ignores case. Throws an Error, and changes nothing, unless the whole of it is understood.
  void PrepareConfig(std::string_view config);
  std::string GetConfig() const;
  // Steps through a category's elements, round and round.
  void ChangeElement(std::string_view category, bool next);

  // Each call moves the loading on.
  bool ConfigReady();
  // A new top-level node named after the character, with a child for each element.
  Node& Generate() const;
  // Dresses a skeleton that is there already.
  Node& Generate(Node& root) const;

 private:
  struct Choice {
    std::string category;
    CharacterElement element;
  };

  std::string SkeletonName() const { return currentCharacter + "_characterbase"; }

  std::string currentCharacter;
  std::vector<Choice> currentConfiguration;
};

}  // namespace dw
