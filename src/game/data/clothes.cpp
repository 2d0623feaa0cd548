/*
 * Loads the clothes and their ownership, counts whole suits and turns what the player wears into
 * bonuses. The rows are read before the records, which are matched to the rows' ids.
 * AddClothesProperty adds on top of what the caller's PropertyAdd already holds and resets
 * nothing.
 */
#include "game/data/clothes.h"

#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"

namespace dw {

void ClothesOriData::Describe(Fields& fields) {
  fields("ID", ID)("name", name)("src_index", src_index)("hp", hp);
  fields("price_gold", price_gold)("price_gem", price_gem);
  fields.Required("bonus", bonusType)("bonus_amount", bonusAmount);
}

void ClothesLoader::LoadData() {
  ReadRows(MyString::ClothesDir);
  records_ = ReadRecords<ClothesRealtimeData>(GameDataSave::ClothesRealTimeData_Name, rows_.IDs());
}

void ClothesLoader::SaveClothesRealTimeData() {
  StoreRecords(GameDataSave::ClothesRealTimeData_Name, records_);
}

// Pieces 3, 11 and 19 lie 8 apart and make suit 3, while 3, 11 and 20 do not. The arguments must
// come in the order hat, coat, trousers.
bool ClothesLoader::IsSuit(int headID, int bodyID, int pantID) {
  return bodyID - headID == kSuits && pantID - bodyID == kSuits;
}

int ClothesLoader::GetSuitOwnNum() {
  const auto owns = [](int ID) { return records_.At(ID).own; };
  int owned = 0;
  for (int hat = 0; hat < kSuits; ++hat) {
    if (owns(hat) && owns(hat + kSuits) && owns(hat + 2 * kSuits)) ++owned;
  }
  return owned;
}

void ClothesLoader::AddClothesProperty(PropertyAdd& propertyAdd) {
  const MyPlayerRealtimeData& worn = MyPlayerLoader::GetMyPlayerRealtimeData();
  // Every piece gives its defence, suit or not: hp values of 5, 10 and 15 add 0.05, 0.10 and 0.15,
  // together 0.30.
  for (const int piece : {worn.head_ID, worn.body_ID, worn.pant_ID}) {
    propertyAdd.defence += FromHundredths(rows_.At(piece).hp);
  }
  if (IsSuit(worn.head_ID, worn.body_ID, worn.pant_ID)) {
    const ClothesOriData& hat = rows_.At(worn.head_ID);
    AddProperty(hat.bonusType, hat.bonusAmount, propertyAdd);
  }
}

void ClothesLoader::AddProperty(PropertyAddType propertyType, int add, PropertyAdd& propertyAdd) {
  // An amount of 15 becomes 0.15. HpAdd alone skips this and adds its whole number to HpIncrease.
  const float fraction = FromHundredths(add);
  switch (propertyType) {
    case PropertyAddType::HpAdd:
      propertyAdd.HpIncrease += add;
      break;
    case PropertyAddType::KnifeUp:
      propertyAdd.KnifeDamageUp += fraction;
      break;
    case PropertyAddType::HeadshotUp:
      propertyAdd.HeadshotDamageUp += fraction;
      break;
    case PropertyAddType::GoldUp:
      propertyAdd.GetMoreGold += fraction;
      break;
    case PropertyAddType::MoveUp:
      propertyAdd.MoveSpeedUp += fraction;
      break;
    case PropertyAddType::HumanUp:
      propertyAdd.GunDamageUp_Human += fraction;
      break;
    case PropertyAddType::NonhumanUp:
      propertyAdd.GunDamageUp_NonHuman += fraction;
      break;
    case PropertyAddType::Defense:
      propertyAdd.defence += fraction;
      break;
    case PropertyAddType::Null:
      break;
  }
}

}  // namespace dw
