/*
 * Turns configuration strings into new model nodes and dresses them. Prepare makes one generator
 * for each configuration and waits until it is ready; Build then generates an instance, and throws
 * if asked too early. Kinds that share a configuration get the same meshes, so their coats go on
 * each instance afterwards, from a cache. Weapons bypass the generators and go through
 * AssetbundlesManage, while clothes load as a single element that replaces one mesh of an existing
 * model.
 */
#include "game/characters/models/character_generate.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/characters/models/asset_bundles_manage.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/data/texts/my_string.h"

namespace dw {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr std::string_view kMaterialFolder = "Materials/";
constexpr std::string_view kHorseMesh = "horse_horse_01";

SkinnedRenderer* FindMesh(const Node& model, std::string_view name) {
  const Node* node = model.Find(name);
  return node ? node->Get<SkinnedRenderer>() : nullptr;
}

// A configuration that nobody has prepared is simply not ready; asking adds nothing to the map.
bool IsReady(std::map<std::string, CharacterGenerator>& generators, const std::string& config) {
  const auto entry = generators.find(config);
  return entry != generators.end() && entry->second.ConfigReady();
}

Node& Build(std::map<std::string, CharacterGenerator>& generators, const std::string& config) {
  if (!IsReady(generators, config)) throw Error("the model '{}' is not ready", config);
  return generators.at(config).Generate();
}

// Gives the tool the texture that the smith wears. A model that lacks either mesh is left as it
// is.
void LendSmithsTexture(const Node& model) {
  const SkinnedRenderer* smith = FindMesh(model, "npc_blacksmith");
  SkinnedRenderer* tool = FindMesh(model, "npc_01blacksmithtool01");
  if (smith && tool)
    tool->OwnMaterial().SetTexture(kMainTexture, smith->SharedMaterial()->GetTexture());
}

// What the name of the mesh that such clothes replace contains.
std::string_view PartWord(ClothesType type) {
  switch (type) {
    case ClothesType::Head:
      return "head";
    case ClothesType::Body:
      return "body";
    case ClothesType::Pants:
      return "pants";
    default:
      return "";
  }
}

}  // namespace

Ref<CharacterGenerate> CharacterGenerate::GetInstance() {
  if (!instance) LogError("CharacterGenerate is null!");
  return instance;
}

void CharacterGenerate::OnCreate() {
  // A later component leaves the first in place, and its own node is not kept across loads.
  if (instance) return;
  instance = this;
  Scene::KeepAcrossLoads(GetNode());
}

// The configuration is taken by value because the routine outlives the call. The map is held by
// reference, so the component that owns it must outlast the wait.
Routine CharacterGenerate::Prepare(Generators& generators, std::string config, Wait pause) {
  while (!CharacterGenerator::ReadyToUse()) co_await NextFrame();
  // Routines that wait for the same configuration share one generator, and a later request finds
  // it there, perhaps already ready.
  if (!generators.contains(config)) {
    generators.emplace(config, CharacterGenerator::CreateWithConfig(config));
  }
  while (!IsReady(generators, config)) co_await pause;
}

Routine CharacterGenerate::GenerateCommonCharacter(std::string config) {
  return Prepare(listCowboys, std::move(config), NextFrame());
}

bool CharacterGenerate::CommonCharacterReady(const std::string& config) {
  return IsReady(listCowboys, config);
}

Node& CharacterGenerate::GetCommonCharacter(const std::string& config, AnimalType type) {
  Node& model = Build(listCowboys, config);
  PutOnOwnCoat(model, type);
  return model;
}

void CharacterGenerate::PutOnOwnCoat(Node& model, AnimalType type) {
  using enum AnimalType;
  // Numbers the coats from 1 within a run: for Farmer02 the difference is 1, so the name ends in
  // "npc_farmer_02". The caller must have checked that the kind lies in the run.
  const auto coat = [type](std::string_view folder, std::string_view stem, AnimalType first) {
    return fmt::format("{}{}_{:02}", folder, stem,
                       static_cast<int>(type) - static_cast<int>(first) + 1);
  };
  if (type == Blacksmith) {
    LendSmithsTexture(model);
  } else if (type >= Farmer01 && type <= Farmer03) {
    PutOnCoat(model, "npc_farmer", coat(MyString::FarmerMaterialDir, "npc_farmer", Farmer01),
              "Farmer01");
  } else if (type >= Wolf01 && type <= Wolf03) {
    PutOnCoat(model, "wolf_wolf_01", coat(MyString::WolfMaterialDir, "wolf_wolf", Wolf01),
              "Wolf01");
  }
}

SkinnedRenderer* CharacterGenerate::PutOnCoat(Node& model, std::string_view meshName,
                                              const std::string& coatPath, std::string_view title) {
  SkinnedRenderer* mesh = FindMesh(model, meshName);
  if (!mesh) {
    LogError("{} not find!", title);
    return nullptr;
  }
  try {
    // If the load throws, the entry stays null, so the next model that wants this coat tries
    // again.
    MaterialPtr& coat = coats_[coatPath];
    // The prefix is cut off by length alone, so every coat path has to begin with "Materials/".
    if (!coat) coat = Material::Load(coatPath.substr(kMaterialFolder.size()));
    mesh->SetSharedMaterial(coat);
  } catch (const Error& error) {
    // The model keeps the material it had, and the mesh is still returned, so a caller carries on
    // with its lighting and callback.
    LogError("cannot load the coat '{}': {}", coatPath, error.what());
  }
  return mesh;
}

Routine CharacterGenerate::GenerateHorse() {
  return Prepare(listHorses, horseConfig, GameSeconds(kPollSeconds));
}

bool CharacterGenerate::HorseReady() { return IsReady(listHorses, horseConfig); }

Node& CharacterGenerate::GetHorseGO(std::string_view config) {
  // The model always comes from horseConfig, so GenerateHorse must have finished; `config` chooses
  // only the coat.
  Node& horse = Build(listHorses, horseConfig);
  ChangeHorseMaterial(horse, config);
  return horse;
}

void CharacterGenerate::ChangeHorseMaterial(Node& horse, std::string_view config,
                                            const ChangeHorseBackcall& callback) {
  // Takes what follows the last underscore: "horse_horse_01" gives "01". Without an underscore,
  // npos + 1 wraps to 0 and the whole string is used.
  const std::string_view number = config.substr(config.rfind('_') + 1);
  const std::string coat = fmt::format("{}horse_{}", MyString::HorseMaterialDir, number);
  SkinnedRenderer* mesh = PutOnCoat(horse, kHorseMesh, coat, kHorseMesh);
  // A horse without the mesh gets neither lighting nor the callback.
  if (!mesh) return;
  SetFigureLighting(*mesh, DeviceTier::ShouldPlayerUseLightProbe());
  if (callback) callback(*mesh);
}

Routine CharacterGenerate::GenerateGuns(std::string name) {
  while (!GunReady(name)) co_await GameSeconds(kPollSeconds);
}

bool CharacterGenerate::GunReady(const std::string& name) {
  // This is more than a question: each call moves the load on, and the first one starts it.
  // Polling it is enough, without GenerateGuns.
  return AssetbundlesManage::ObjectGenerate(name, AssetbundlesURL::Weapon);
}

Node& CharacterGenerate::GetGunGO(const std::string& name) {
  return AssetbundlesManage::GetObjectCopy(name);
}

void CharacterGenerate::ChangePlayerClothes(Node& player, ClothesType type, int index, int layer,
                                            ChangePlayerClothesBackcall callback) {
  const std::string element(MyString::CowboyClothesName.at(index));
  // The name is copied into the routine, and nothing on the player changes until the element has
  // loaded.
  StartRoutine(GenerateClothes(player, type, element, layer, std::move(callback)));
}

Routine CharacterGenerate::GenerateClothes(Ref<Node> player, ClothesType type, std::string element,
                                           int layer, ChangePlayerClothesBackcall callback) {
  // Starts with only a name; IsLoaded fills in the assets when they arrive.
  CharacterElement clothes(std::move(element));
  while (!clothes.IsLoaded()) co_await NextFrame();
  // The player may have been destroyed during the wait, in which case the Ref is empty and the
  // change is dropped.
  if (!player) co_return;

  // Looked up after the wait, so that it sees the clothes worn now and not those at the time of
  // the request.
  const std::vector<SkinnedRenderer*> worn = player->GetAllInSubtree<SkinnedRenderer>();
  const auto replaced = std::ranges::find_if(worn, [type](const SkinnedRenderer* mesh) {
    return mesh->GetNode().Name().find(PartWord(type)) != std::string::npos;
  });
  // The first mesh whose name contains the word is replaced. With no match the model stays as it
  // is, and the callback is not called.
  if (replaced == worn.end()) co_return;
  Destroy((*replaced)->GetNode());

  SkinnedRenderer& mesh = clothes.GetSkinnedMeshRenderer(*player);
  mesh.GetNode().SetLayer(layer);
  SetFigureLighting(mesh, DeviceTier::ShouldPlayerUseLightProbe());
  if (callback) callback(mesh);
}

}  // namespace dw
