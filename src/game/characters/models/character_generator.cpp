/*
 * Turns a configuration string into a dressed model, and back into a string. One element database
 * serves every generator, and ReadyToUse polls it until the list has been dealt with, because the
 * constructor refuses to run before that. PrepareConfig then fixes the character and its choices,
 * ConfigReady is polled while the skeleton and the elements load, and Generate copies the skeleton
 * and has each chosen element add its mesh to the copy.
 */
#include "game/characters/models/character_generator.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/bundle.h"
#include "engine/io/url.h"
#include "game/characters/models/asset_bundles_manage.h"

namespace dw {
namespace {

constexpr std::string_view kDatabaseBundle = "CharacterElementDatabase.assetbundle";

// The names of all elements, by character and category.
class ElementDatabase {
 public:
  using Names = std::vector<std::string>;

  // Made to be polled: the first call starts the download, and the call that finds it finished
  // reads the list on the spot. It answers true after a failure too, so that a loop waiting for it
  // ends.
  bool IsReady() {
    if (isRead_) return true;
    if (!download_) {
      download_ = BundleRequest::Load(CharacterGenerator::AssetbundleBaseURL() +
                                      std::string(kDatabaseBundle));
    }
    if (!download_->IsDone()) return false;
    try {
      Read();
    } catch (const Error& error) {
      LogError("cannot load '{}': {}", kDatabaseBundle, error.what());
      isLost_ = true;
    }
    // The request is dropped whether the reading worked or not, and isRead_ keeps later calls from
    // sending another.
    download_.reset();
    return isRead_ = true;
  }

  // Names stand in the order in which the list gives them, and ChangeElement steps through them in
  // that order. An unknown pair yields one shared empty list.
  const Names& Elements(const std::string& character, const std::string& category) const {
    static const Names none;
    const auto entry = sortedElements.find({character, category});
    return entry == sortedElements.end() ? none : entry->second;
  }

  // Without the list every name is taken on trust, so that nobody waits for a model for ever.
  bool Has(const std::string& character, const std::string& category,
           const std::string& name) const {
    return isLost_ || std::ranges::count(Elements(character, category), name) > 0;
  }

 private:
  void Read() {
    if (!download_->Bundle()) throw Error("{}", download_->ErrorText());
    CharacterElementHolder holder;
    ReadJson(holder, Asset{download_->Bundle(), "main.json"}.ReadJson());
    for (const CharacterElement& element : holder.content) {
      LogInfo("{}", element.bundleName());
      const std::string character = element.Character();
      sortedElements[{character, element.Category()}].push_back(element.name);
    }
  }

  std::shared_ptr<BundleRequest> download_;
  bool isRead_ = false;
  bool isLost_ = false;
  std::map<std::pair<std::string, std::string>, Names> sortedElements;
};

ElementDatabase database;

std::filesystem::path& BundleFolder() {
  static std::filesystem::path folder = DataFolder() / "StreamingAssets" / "assetbundles";
  return folder;
}

}  // namespace

std::string CharacterGenerator::AssetbundleBaseURL() {
  return FileUrl(BundleFolder() / "players") + "/";
}

std::string CharacterGenerator::AssetbundleWeaponURL() {
  return FileUrl(BundleFolder() / "weapons") + "/";
}

// The database builds its address at the first ReadyToUse, so a folder set after that no longer
// affects where the list is read from.
void CharacterGenerator::SetBundleFolder(std::filesystem::path folder) {
  BundleFolder() = std::move(folder);
}

bool CharacterGenerator::ReadyToUse() { return database.IsReady(); }

CharacterGenerator CharacterGenerator::CreateWithConfig(std::string_view config) {
  CharacterGenerator generator;
  generator.PrepareConfig(config);
  return generator;
}

CharacterGenerator::CharacterGenerator() {
  if (ReadyToUse()) return;
  throw Error(
      "CharacterGenerator.ReadyToUse must be true before creating CharacterGenerator instances.");
}

void CharacterGenerator::PrepareConfig(std::string_view config) {
  // The fields are views into this string, so it has to outlive them.
  const std::string lowered = ToLower(config);
  const std::vector<std::string_view> fields = Split(lowered, '|');
  // A character and whole pairs make an odd count: "cowboy|head|cowboy_head_01" has three fields,
  // while "cowboy|head" has two and is refused.
  if (fields.size() % 2 == 0) throw Error("'{}' names no element for its last category", config);

  const std::string character(fields.front());
  std::vector<Choice> choices;
  for (size_t i = 1; i < fields.size(); i += 2) {
    const std::string category(fields[i]);
    const std::string name(fields[i + 1]);
    if (!database.Has(character, category, name)) throw Error("Element not found: {}", name);
    if (std::ranges::count(choices, category, &Choice::category) > 0) {
      throw Error("'{}' names the category '{}' twice", config, category);
    }
    choices.push_back({category, CharacterElement(name)});
  }
  // The members are written only here, after the last check that can throw.
  currentCharacter = character;
  currentConfiguration = std::move(choices);
}

std::string CharacterGenerator::GetConfig() const {
  std::string config = currentCharacter;
  for (const auto& [category, element] : currentConfiguration) {
    config += fmt::format("|{}|{}", category, element.name);
  }
  return config;
}

// The category is compared as it stands, so it must be in lower case, as PrepareConfig stores it.
void CharacterGenerator::ChangeElement(std::string_view category, bool next) {
  const auto choice = std::ranges::find(currentConfiguration, category, &Choice::category);
  if (choice == currentConfiguration.end()) {
    throw Error("'{}' has no category '{}'", GetConfig(), category);
  }
  const ElementDatabase::Names& names = database.Elements(currentCharacter, choice->category);
  const auto present = std::ranges::find(names, choice->element.name);
  // A name that is not in the list has no neighbours to step to, so its category leaves the
  // configuration. Past this point the list has at least one name, which the modulo needs.
  if (present == names.end()) {
    currentConfiguration.erase(choice);
    return;
  }
  // Signed, because a step back from the first name gives -1; with three names that wraps round to
  // index 2.
  const int index = static_cast<int>(present - names.begin()) + (next ? 1 : -1);
  choice->element = CharacterElement(names[Modulo(index, static_cast<int>(names.size()))]);
}

// Both the && and all_of stop at the first part that is not loaded, so the elements are not asked
// until the skeleton is there.
bool CharacterGenerator::ConfigReady() {
  // One bundle after another, which spreads the cost of reading them over several frames.
  return AssetbundlesManage::ObjectGenerate(SkeletonName(), AssetbundlesURL::Player) &&
         std::ranges::all_of(currentConfiguration,
                             [](Choice& choice) { return choice.element.IsLoaded(); });
}

// Call it once ConfigReady has returned true, since it copies a skeleton that must be loaded.
Node& CharacterGenerator::Generate() const {
  Node& root = AssetbundlesManage::GetObjectCopy(SkeletonName());
  root.SetName(currentCharacter);
  return Generate(root);
}

Node& CharacterGenerator::Generate(Node& root) const {
  for (const Choice& choice : currentConfiguration) choice.element.GetSkinnedMeshRenderer(root);
  return root;
}

}  // namespace dw
