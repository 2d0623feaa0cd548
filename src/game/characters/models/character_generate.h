// Where the game gets its characters, horses and weapons. For each kind of model: await its
// routine, or start that and poll its ready test; then take as many new instances as needed.
//
//   const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
//   co_await models.GenerateCommonCharacter(config);
//   Node& model = models.GetCommonCharacter(config, kind);
//
// A routine for what is loaded already ends without waiting.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/characters/models/character_generator.h"
#include "game/core/character_kinds.h"
#include "game/core/item_kinds.h"

namespace dw {

// Both receive the mesh that has changed.
using ChangeHorseBackcall = std::function<void(SkinnedRenderer&)>;
using ChangePlayerClothesBackcall = std::function<void(SkinnedRenderer&)>;

// The first one is the instance, and its node lives on through every scene load.
class CharacterGenerate final : public Component {
 public:
  // The one model that all horses share; only their coats differ.
  static inline const std::string horseConfig = "horse|horse|horse_horse_01";

  // Logs an error when there is none.
  static Ref<CharacterGenerate> GetInstance();

  // --- Names of models. A kind that has none of that sort gives "".

  // All three count through the whole of MyString::CowboyClothesName.
  static std::string GetCowBoyConfig(int head_ID, int body_ID, int pant_ID);
  static std::string GetCommonCharacterConfig(AnimalType type);
  static std::string GetHorseConfig(int src_index);
  static std::string GetHorseConfig(AnimalType type);
  static std::string GetGunResourceName(int ID);

  // --- People and creatures

  Routine GenerateCommonCharacter(std::string config);
  bool CommonCharacterReady(const std::string& config);
  // Kinds that share a configuration get their own coat.
  Node& GetCommonCharacter(const std::string& config, AnimalType type);
  void PutOnOwnCoat(Node& model, AnimalType type);

  // --- Horses

  Routine GenerateHorse();
  bool HorseReady();
  Node& GetHorseGO(std::string_view config);
  void ChangeHorseMaterial(Node& horse, std::string_view config,
                           const ChangeHorseBackcall& callback = {});

  // --- Weapons

  static Routine GenerateGuns(std::string name);
  static bool GunReady(const std::string& name);
  static Node& GetGunGO(const std::string& name);
  static Routine GenerateKnifes(std::string name) { return GenerateGuns(std::move(name)); }
  static bool KnifeReady(const std::string& name) { return GunReady(name); }
  static Node& GetKnifeGO(const std::string& name) { return GetGunGO(name); }

  // --- Clothes

  // Replaces one mesh of the model once the new one has loaded, and puts that on the layer.
  void ChangePlayerClothes(Node& player, ClothesType type, int index, int layer,
                           ChangePlayerClothesBackcall callback = {});
  static Routine GenerateClothes(Ref<Node> player, ClothesType type, std::string element, int layer,
                                 ChangePlayerClothesBackcall callback);

 private:
  using Generators = std::map<std::string, CharacterGenerator>;

  void OnCreate() override;

  static Routine Prepare(Generators& generators, std::string config, Wait pause);
  // Null, and logged under `title`, when the model has no such mesh.
  SkinnedRenderer* PutOnCoat(Node& model, std::string_view meshName, const std::string& coatPath,
                             std::string_view title);

  static inline Ref<CharacterGenerate> instance;
  Generators listCowboys;  // everyone but the horses
  Generators listHorses;
  std::map<std::string, MaterialPtr> coats_;  // kept, so that a spawn reads no file
};

}  // namespace dw
