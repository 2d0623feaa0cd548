/*
 * Fills the shop's side panels from the item tables and the save data. Each Show wakes its whole
 * node first and then writes the figures, because waking it afterwards would also reveal the parts
 * that were just hidden. Horse and knife ratings go through one shared scaling function, while the
 * outfit panel adds up its pieces and looks for a suit bonus. The outfit and supply panels can
 * also be refreshed without being shown again, and the supply panel remembers what it shows for
 * that purpose.
 */
#include "game/shop/info_panels.h"

#include "game/data/clothes.h"
#include "game/data/horses.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/vip.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"

namespace dw {
namespace {

// How one kind of suit bonus is presented: the icon is an index into MyString::ClothesSuitIcon,
// and the unit is printed straight after the amount.
struct SuitBonus {
  int icon;
  std::string_view unit;
  std::string_view describe;
};

// Gives nothing for a type without a case here, and the panel then leaves the whole bonus area
// hidden. A new bonus type needs both a case and an icon at the matching index.
std::optional<SuitBonus> BonusOf(PropertyAddType type) {
  switch (type) {
    case PropertyAddType::HpAdd:
      // Health is a flat amount and has no unit: 10 reads "+10", where a headshot bonus of 10
      // reads "+10%".
      return SuitBonus{0, "", "HP increase:"};
    case PropertyAddType::HeadshotUp:
      return SuitBonus{1, "%", "Headshot damage up:"};
    case PropertyAddType::KnifeUp:
      return SuitBonus{2, "%", "Knife damage up:"};
    case PropertyAddType::HumanUp:
      return SuitBonus{3, "%", "Gun damage up (Human):"};
    case PropertyAddType::NonhumanUp:
      return SuitBonus{4, "%", "Gun damage up (Non-Human):"};
    case PropertyAddType::MoveUp:
      return SuitBonus{5, "%", "Move speed up:"};
    case PropertyAddType::GoldUp:
      return SuitBonus{6, "%", "More gold (Quest & Minigame):"};
    default:
      return std::nullopt;
  }
}

}  // namespace

void UI_Shop_ClothesInfo::Describe(Fields& fields) {
  fields("sDefence", sDefence)("lDefence", lDefence)("objectProperty", objectProperty);
  fields("sProperty", sProperty)("lProperty", lProperty)("lPropertyDescribe", lPropertyDescribe);
  fields("lPropertyNoSpeical", lPropertyNoSpeical)("lVipDefence", lVipDefence);
}

void UI_Shop_ClothesInfo::Show(int headID, int bodyID, int pantID) {
  GetNode().SetActiveWithChildren(true);
  UpdateState(headID, bodyID, pantID);
}

void UI_Shop_ClothesInfo::UpdateState(int headID, int bodyID, int pantID) {
  // The three pieces simply add up, suit or not: hp of 10, 20 and 5 shows 35.
  int defence = 0;
  for (const int id : {headID, bodyID, pantID})
    defence += ClothesLoader::GetClothesOriDataID(id).hp;
  lDefence->SetText(fmt::format("{}", defence));

  // Each part hides what does not apply, so that a pooled panel shows nothing of an earlier suit.
  objectProperty->SetActiveWithChildren(false);
  lPropertyDescribe->GetNode().SetActive(false);
  lPropertyNoSpeical->GetNode().SetActive(false);
  if (ClothesLoader::IsSuit(headID, bodyID, pantID)) {
    // The bonus of a suit is read from its head piece alone; the rows of the body and the trousers
    // count here for their hp.
    const ClothesOriData& head = ClothesLoader::GetClothesOriDataID(headID);
    // A suit without a bonus says so in words. A mixed outfit never gets here and shows neither
    // text.
    if (head.bonusType == PropertyAddType::Null) {
      lPropertyNoSpeical->GetNode().SetActive(true);
      lPropertyNoSpeical->SetText("No special ability.");
    } else if (const std::optional<SuitBonus> bonus = BonusOf(head.bonusType)) {
      objectProperty->SetActiveWithChildren(true);
      lPropertyDescribe->GetNode().SetActive(true);
      sProperty->SetSprite(MyString::ClothesSuitIcon.at(bonus->icon));
      lProperty->SetText(fmt::format("+{}{}", head.bonusAmount, bonus->unit));
      lPropertyDescribe->SetText(bonus->describe);
    }
  }
  UpdateVipDefenceNum();
}

// Shows the defence that belongs to the current VIP level, apart from the outfit's own sum. It
// runs at the end of every UpdateState and can also be called alone when just the level has
// changed.
void UI_Shop_ClothesInfo::UpdateVipDefenceNum() {
  const int vipDefence = VipDailyBonusLoader::GetVipDefence(VipDailyBonusLoader::GetVipLevel());
  lVipDefence->SetText(fmt::format("+{}", vipDefence));
  // With no game running the label is still updated and nothing is recounted.
  if (const Ref<GameCtrl> game = GameCtrl::GetInstance()) game->UpdatePlayerProperty();
}

// Maps low to 0 and high to 1 and clamps what lies outside: 16 between 10 and 22 gives 0.5, and 25
// gives 1. Bounds that are equal or reversed give a full bar, which also avoids dividing by zero.
float BarFill(float value, float low, float high) {
  return high > low ? Clamp01((value - low) / (high - low)) : 1;
}

void UI_Shop_HorseInfo::Describe(Fields& fields) {
  // The bounds are described along with the sprites, so the header's numbers are just their
  // initial values.
  fields("sSpeed", sSpeed)("sAcc", sAcc)("sSta", sSta)("minSpeed", minSpeed)("maxSpeed", maxSpeed);
  fields("minAcc", minAcc)("maxAcc", maxAcc)("minSta", minSta)("maxSta", maxSta);
}

void UI_Shop_HorseInfo::Show(int id) {
  ID = id;
  GetNode().SetActiveWithChildren(true);
  const HorseOriData& horse = HorseLoader::GetHorseOriDataID(id);
  sSpeed->SetFillAmount(BarFill(horse.max_run_speed, minSpeed, maxSpeed));
  // With the initial bounds of 6 and 14, an acceleration of 8 fills a quarter of the bar.
  sAcc->SetFillAmount(BarFill(horse.sprintAcc, minAcc, maxAcc));
  sSta->SetFillAmount(BarFill(horse.max_run_time, minSta, maxSta));
}

void UI_Shop_KnifeInfo::Describe(Fields& fields) {
  fields("sDamage", sDamage)("sRange", sRange)("minDamage", minDamage)("maxDamage", maxDamage);
  fields("minRange", minRange)("maxRange", maxRange);
}

void UI_Shop_KnifeInfo::Show(int id) {
  ID = id;
  GetNode().SetActiveWithChildren(true);
  const KnifeOriData& knife = KnifeLoader::GetKnifeOriData(id);
  // With the initial bounds, an attack of 5 or less leaves the bar empty and 38 or more fills it.
  sDamage->SetFillAmount(BarFill(static_cast<float>(knife.knife_atk), minDamage, maxDamage));
  sRange->SetFillAmount(BarFill(knife.atk_range, minRange, maxRange));
}

void UI_Shop_Supply::Describe(Fields& fields) { fields("lCurNum", lCurNum)("lMaxNum", lMaxNum); }

void UI_Shop_Supply::Show(SupplyType type, int id) {
  // Kind and ID are kept so that UpdateState can read the counts again later without arguments.
  supplyType = type;
  ID = id;
  GetNode().SetActiveWithChildren(true);
  UpdateState();
}

void UI_Shop_Supply::UpdateState() {
  // Stays empty when the kind and ID match no counter, and both labels then keep their text.
  std::optional<std::pair<int, int>> counts;
  if (supplyType == SupplyType::Blood) {
    if (ID == 0) counts = {GameDataSave::MinBloodCurNum, GameDataSave::MinBloodMaxNum};
    if (ID == 1) counts = {GameDataSave::MaxBloodCurNum, GameDataSave::MaxBloodMaxNum};
  } else {
    // Whatever is not Blood is looked up as ammunition. The row's bullet type picks the counters,
    // so two rows of one type show the same numbers.
    switch (static_cast<BulletType>(BulletLoader::GetBulletOriData(ID).bullet_type)) {
      case BulletType::Pistol:
        counts = {GameDataSave::PistolBullet, GameDataSave::PistolBulletMax};
        break;
      case BulletType::Shotgun:
        counts = {GameDataSave::ShotgunBullet, GameDataSave::ShotgunBulletMax};
        break;
      case BulletType::Rilfe:
        counts = {GameDataSave::RilfeBullet, GameDataSave::RilfeBulletMax};
        break;
      default:
        break;
    }
  }
  if (!counts) return;
  lCurNum->SetText(fmt::format("{}", counts->first));
  // The slash belongs to the second label: 30 of 120 is "30" beside "/120".
  lMaxNum->SetText(fmt::format("/{}", counts->second));
}

}  // namespace dw
