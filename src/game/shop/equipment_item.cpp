/*
 * Draws one card of the shop's list and passes its taps back to that list. Show ties the card to a
 * list, a tab and an id, and UpdateSprite then reads that item's data and sets picture, name,
 * button and price. Cards are pooled, so every drawing step must also undo what an earlier item
 * left behind. The button state is set before the price, which depends on it.
 */
#include "game/shop/equipment_item.h"

#include "game/data/chests.h"
#include "game/data/clothes.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/shop/equipment_list.h"

namespace dw {

void UI_Shop_EquipmentItem::Describe(Fields& fields) {
  fields("buttonBackground", buttonBackground)("buttonBuy", buttonBuy)("buttonOpen", buttonOpen);
  fields("buttonEquip", buttonEquip)("spriteItem", spriteItem)("spriteBackGround",
                                                               spriteBackGround);
  fields("labelName", labelName)("objectEquiped", objectEquiped)("objectMoney", objectMoney);
  fields("spriteGem", spriteGem)("spriteGold", spriteGold)("labelMoney", labelMoney);
  fields("labelFree", labelFree)("objectDefence", objectDefence)("labelDefence", labelDefence);
  fields("objectBulletNum", objectBulletNum)("lBulletNum", lBulletNum);
  fields("NormalColor", NormalColor)("FocusColor", FocusColor);
  // These four may be left out of the card's description; focusShine is then tested for null
  // before use.
  fields.Optional("focusShine", focusShine);
  fields.Optional("weaponTilt", weaponTilt)
      .Optional("weaponPictureScale", weaponPictureScale)
      .Optional("weaponPictureOffset", weaponPictureOffset);
}

void UI_Shop_EquipmentItem::OnCreate() {
  // Builds a handler that plays the sound and calls the given method of the list with this card.
  // The inner lambda copies reaction and sound, because it outlives this call. A card that was
  // never shown has no list, so its taps do nothing and make no sound.
  const auto relay = [this](void (UI_Shop_EquipmentList::*reaction)(UI_Shop_EquipmentItem&),
                            AudioName sound) {
    return [this, reaction, sound] {
      if (!uiEquipmentList) return;
      PlayUiSound(sound);
      ((*uiEquipmentList).*reaction)(*this);
    };
  };
  buttonBackground->clicked.Connect(
      *this, relay(&UI_Shop_EquipmentList::ButtonItemBackClicked, AudioName::ui_button_paper));
  buttonEquip->clicked.Connect(
      *this, relay(&UI_Shop_EquipmentList::ButtonItemEquipClicked, AudioName::ui_button_normal));
  buttonBuy->clicked.Connect(
      *this, relay(&UI_Shop_EquipmentList::ButtonItemBuyClicked, AudioName::ui_button_normal));
  buttonOpen->clicked.Connect(
      *this, relay(&UI_Shop_EquipmentList::ButtonItemOpenClicked, AudioName::ui_button_normal));
}

// Stores what the card stands for but draws only the unfocused frame, so UpdateSprite must follow.
// The subtype is a plain int, read as the enum that belongs to the tab.
void UI_Shop_EquipmentItem::Show(UI_Shop_EquipmentList& list, int index, int id, ShopWindow tab,
                                 int subtype) {
  uiEquipmentList = Ref(list);
  uiIndex = index;
  ID = id;
  shopType = tab;
  // Just the kind of the current tab is written. The other two may still hold values from an
  // earlier use, so read the kind through Subtype, which picks by tab.
  if (tab == ShopWindow::Weapon) weaponType = static_cast<WeaponType>(subtype);
  if (tab == ShopWindow::Clothes) clothesType = static_cast<ClothesType>(subtype);
  if (tab == ShopWindow::Supplies) supplyType = static_cast<SupplyType>(subtype);
  EnableBackFrame(false);
}

int UI_Shop_EquipmentItem::Subtype() const {
  switch (shopType) {
    case ShopWindow::Weapon:
      return static_cast<int>(weaponType);
    case ShopWindow::Clothes:
      return static_cast<int>(clothesType);
    case ShopWindow::Supplies:
      return static_cast<int>(supplyType);
    default:
      // Horses and chests have no kinds, so a search with Is must pass 0 for them, as in
      // Is(ShopWindow::Horse, 0, id).
      return 0;
  }
}

bool UI_Shop_EquipmentItem::Is(ShopWindow tab, int kind, int id) const {
  return shopType == tab && Subtype() == kind && ID == id;
}

// The card's picture stands upright, unscaled and on its node, as the card was made; a pooled card
// that showed a weapon is stood up again.
void UI_Shop_EquipmentItem::LayPicture(bool weapon) {
  Node& picture = spriteItem->GetNode();
  // The offset below is divided by the scale and turned back by the tilt, so that it ends up in
  // the card's own directions. With a counter-clockwise quarter turn, a scale of 2 and an offset
  // of (10, 0), the widget gets (0, -5), which the node turns and scales back into (10, 0). The
  // scale must not be 0.
  const Quat tilt = FromEuler(Vec3(0, 0, weapon ? weaponTilt : 0));
  picture.SetLocalPose(picture.LocalPosition(), tilt, Vec3(weapon ? weaponPictureScale : 1));
  // The offset is the widget's own, in the turned node's space.
  spriteItem->offset =
      weapon ? Vec2(inverse(tilt) * Vec3(weaponPictureOffset, 0)) / weaponPictureScale : Vec2(0);
}

void UI_Shop_EquipmentItem::UpdateSprite() {
  LayPicture(shopType == ShopWindow::Weapon);
  // Both are hidden first, and only clothes or bullets show theirs again.
  objectDefence->SetActiveWithChildren(false);
  objectBulletNum->SetActiveWithChildren(false);
  const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  switch (shopType) {
    case ShopWindow::Weapon:
      // The picture goes by uiIndex and the data by ID. They can differ for guns, whose ids count
      // levels as well, so the list's order has to match the picture table.
      spriteItem->SetSprite(MyString::UIShopWeaponName.at(uiIndex));
      if (weaponType == WeaponType::Knife) {
        const KnifeOriData& knife = KnifeLoader::GetKnifeOriData(ID);
        labelName->SetText(knife.name);
        ShowOwnership(KnifeLoader::GetKnifeRealtimeData(ID).own, ID == loadout.knife_ID,
                      knife.price_gold, knife.price_gem);
      } else {
        const GunOriData& gun = GunLoader::GetGunOriData(ID);
        labelName->SetText(gun.name);
        // A gun counts as equipped in either of the two gun slots.
        ShowOwnership(GunLoader::GetGunRealtimeData(ID).own,
                      ID == loadout.pistol_ID || ID == loadout.long_gun_ID, gun.price_gold,
                      gun.price_gem);
      }
      break;
    case ShopWindow::Clothes: {
      const ClothesOriData& clothes = ClothesLoader::GetClothesOriDataID(ID);
      // The order head, body, pant must match the values of ClothesType, which index this array.
      const int worn = std::array{loadout.head_ID, loadout.body_ID,
                                  loadout.pant_ID}[static_cast<int>(clothesType)];
      labelName->SetText(clothes.name);
      spriteItem->SetSprite(MyString::ClothesUIName.at(clothes.src_index));
      objectDefence->SetActiveWithChildren(true);
      labelDefence->SetText(fmt::format("{}", clothes.hp));
      ShowOwnership(ClothesLoader::GetClothesRealtimeData(ID).own, ID == worn, clothes.price_gold,
                    clothes.price_gem);
      break;
    }
    case ShopWindow::Horse: {
      const HorseOriData& horse = HorseLoader::GetHorseOriDataID(ID);
      labelName->SetText(horse.name);
      spriteItem->SetSprite(MyString::HorsesUIName.at(uiIndex));
      ShowOwnership(HorseLoader::GetHorseRealtimeData(ID).own, ID == loadout.horse_ID,
                    horse.price_gold, horse.price_gem);
      break;
    }
    case ShopWindow::Supplies: {
      spriteItem->SetSprite(MyString::BulletsBloodUIName.at(uiIndex));
      // The cast gives both branches the common row type, so one reference can serve bullets and
      // blood alike.
      const SupplyOriData& row =
          supplyType == SupplyType::Bullet
              ? static_cast<const SupplyOriData&>(BulletLoader::GetBulletOriData(ID))
              : BloodLoader::GetBloodOriData(ID);
      labelName->SetText(row.name);
      if (supplyType == SupplyType::Bullet) {
        objectBulletNum->SetActiveWithChildren(true);
        lBulletNum->SetText(fmt::format("x{}", BulletLoader::GetBulletOriData(ID).sell_num));
      }
      // Supplies are never owned or equipped, so their card keeps offering a sale.
      SetButtonState(ShopButtonState::Buy);
      SetButtonMoney(row.price_gold, row.price_gem);
      break;
    }
    case ShopWindow::Box: {
      const BoxOriData& box = BoxLoader::GetBoxOriData(ID);
      labelName->SetText(box.name);
      spriteItem->SetSprite(MyString::BoxsUIName.at(uiIndex));
      // Goods waiting in the chest were paid for already, so the card offers to open it at no
      // price.
      if (BoxLoader::GetBoxRealtimeData().Of(box.boxType).HasLaterReward) {
        SetButtonState(ShopButtonState::Open);
        SetButtonMoney(0, 0);
      } else {
        SetButtonState(ShopButtonState::Buy);
        SetButtonMoney(box.price_gold, box.price_gem);
      }
      break;
    }
    case ShopWindow::Null:
      break;
  }
}

// Whether the item is equipped matters only once it is owned; an item not owned shows its price in
// any case.
void UI_Shop_EquipmentItem::ShowOwnership(bool owned, bool equipped, int gold, int gem) {
  if (!owned) {
    SetButtonState(ShopButtonState::Buy);
    SetButtonMoney(gold, gem);
    return;
  }
  SetButtonState(equipped ? ShopButtonState::Equiped : ShopButtonState::Owned);
  SetButtonMoney(0, 0);
}

void UI_Shop_EquipmentItem::SetButtonState(ShopButtonState state) {
  buttonState = state;
  buttonOpen->GetNode().SetActiveWithChildren(state == ShopButtonState::Open);
  buttonBuy->GetNode().SetActiveWithChildren(state == ShopButtonState::Buy);
  // Switched together with its children, so SetButtonMoney must run afterwards to leave just the
  // right currency sprite on.
  objectMoney->SetActiveWithChildren(state == ShopButtonState::Buy);
  buttonEquip->GetNode().SetActiveWithChildren(state == ShopButtonState::Owned);
  objectEquiped->SetActiveWithChildren(state == ShopButtonState::Equiped);
}

// Set after the button state: a card to buy that costs nothing says so where its price would stand.
void UI_Shop_EquipmentItem::SetButtonMoney(int gold, int gem) {
  // An owned card passes 0 and 0: both currency sprites go off and the price is emptied, yet
  // labelFree stays hidden because the state is not Buy.
  const ShopPrice price = PriceOf(gold, gem, priceType);
  priceType = price.priceType;
  priceCost = price.priceCost;
  spriteGem->GetNode().SetActive(!price.IsFree() && priceType == PriceType::Gem);
  spriteGold->GetNode().SetActive(!price.IsFree() && priceType == PriceType::Gold);
  // A pooled card would otherwise show the price of whatever it was before.
  labelMoney->SetText(price.IsFree() ? "" : fmt::format("{}", priceCost));
  labelFree->GetNode().SetActive(price.IsFree() && buttonState == ShopButtonState::Buy);
}

void UI_Shop_EquipmentItem::EnableBackFrame(bool focused) {
  // The face button lies on the background's node, so the sprite's colour alone tints both.
  spriteBackGround->SetColour(focused ? FocusColor : NormalColor);
  spriteBackGround->SetSprite(focused ? "card-selected" : "card");
  if (focusShine) focusShine->SetActiveWithChildren(focused);
}

}  // namespace dw
