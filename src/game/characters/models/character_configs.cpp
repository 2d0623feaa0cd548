// The names of the models that CharacterGenerate builds.
#include "game/characters/models/character_generate.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"

namespace dw {
namespace {

using enum AnimalType;

// MyString::CowboyClothesName lists the heads first, then the bodies, then the trousers, with this
// many of each.
constexpr int kOutfitCount = 8;

// Which of a run of kinds it is, from 0; nothing when it is none of them.
std::optional<int> IndexAmong(AnimalType type, AnimalType first, AnimalType last) {
  // The kinds of a run must stay next to each other and in order in AnimalType, since the index is
  // a plain difference.
  if (type < first || type > last) return std::nullopt;
  return static_cast<int>(type) - static_cast<int>(first);
}

// A configuration is a character followed by pairs of category and element, split by "|". The
// blacksmith has two pairs, for himself and for his tool. A kind that is not in the table gives
// "".
std::string_view FixedConfig(AnimalType type) {
  static const std::map<AnimalType, std::string_view> configs = {
      {Groom, "npc|groom|npc_groom"},
      {Shopowner, "npc|shopowner|npc_shopowner"},
      {Sheriff, "npc|sheriff|npc_sheriff"},
      {Blacksmith, "npc|blacksmith|npc_blacksmith|01blacksmithtool01|npc_01blacksmithtool01"},
      {Villager01, "npc|villager|npc_villager_01"},
      {Villager02, "npc|villager|npc_villager_02"},
      {Liar, "npc|liar|npc_liar"},
      {Dandy, "npc|dandy|npc_dandy"},
      {Gambler, "npc|gambler|npc_gambler"},
      {BountyHunter, "npc|bountyhunter|npc_bountyhunter"},
      {Robber, "npc|robber|npc_robber"},
      {Pro01, "lady|pro|lady_pro_01"},
      {Pro02, "lady|pro|lady_pro_02"},
      {Bid01, "lady|bid|lady_bid_01"},
      {Bid02, "lady|bid|lady_bid_02"},
      {Ogre, "ogre|ogre|ogre_ogre"},
      {OgreBoss, "ogreboss|ogreboss|ogreboss_ogreboss"},
      {Cheetah, "cheetah|cheetah|cheetah_cheetah_01"},
      {Bear, "bear|bear|bear_bear_01"},
      {Deer, "deer|deer|deer_deer_01"},
      {Eagle, "eagle|eagle|eagle_eagle_01"},
      {Fox, "fox|fox|fox_fox_01"}};
  const auto entry = configs.find(type);
  return entry == configs.end() ? "" : entry->second;
}

}  // namespace

// The indices go through at(), so one outside the list throws instead of reading past its end.
std::string CharacterGenerate::GetCowBoyConfig(int head_ID, int body_ID, int pant_ID) {
  const auto& names = MyString::CowboyClothesName;
  return fmt::format("cowboy|head|{}|body|{}|pants|{}", names.at(head_ID), names.at(body_ID),
                     names.at(pant_ID));
}

std::string CharacterGenerate::GetCommonCharacterConfig(AnimalType type) {
  if (const auto outfit = IndexAmong(type, Cowboy1, Cowboy8)) {
    // Cowboy3 has outfit 2, which gives head 2, body 2 + 8 = 10 and trousers 2 + 16 = 18.
    return GetCowBoyConfig(*outfit, *outfit + kOutfitCount, *outfit + 2 * kOutfitCount);
  }
  if (const auto zombie = IndexAmong(type, Zombies01, Zombies07)) {
    // The index counts from 0 and the names from 01, so Zombies03 gives "zombies_zombies_03".
    return fmt::format("zombies|zombies|zombies_zombies_{:02}", *zombie + 1);
  }
  // The three farmers share one configuration, as do the three wolves below. Their difference is
  // lost here, so GetCommonCharacter needs the kind again to choose the coat.
  if (IndexAmong(type, Farmer01, Farmer03)) return "npc|farmer|npc_farmer";
  if (IndexAmong(type, Wolf01, Wolf03)) return "wolf|wolf|wolf_wolf_01";
  return std::string(FixedConfig(type));
}

std::string CharacterGenerate::GetHorseConfig(int src_index) {
  return fmt::format("horse|horse|horse_{}", MyString::HorseMaterialName.at(src_index));
}

// Horse1 takes the first name in HorseMaterialName. The result names a coat: GetHorseGO builds
// each horse from horseConfig.
std::string CharacterGenerate::GetHorseConfig(AnimalType type) {
  const auto coat = IndexAmong(type, Horse1, Horse6);
  return coat ? GetHorseConfig(*coat) : "";
}

std::string CharacterGenerate::GetGunResourceName(int ID) {
  // The gun's ID is not an index into the names; its row in the gun table holds that.
  return std::string(MyString::GunName.at(GunLoader::GetGunOriData(ID).gun_src_index));
}

}  // namespace dw
