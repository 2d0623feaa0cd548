// One card of the shop's list: a picture, a name, and a price, an Equip button or a mark.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/windows.h"
#include "game/hud/playing/weapon_carousel.h"
#include "game/shop/purse.h"

namespace dw {

class UI_Shop_EquipmentList;

NAMED_ENUM(ShopButtonState, Null, Owned, Buy, Equiped, Open);
NAMED_ENUM(SupplyType, Bullet, Blood);

class UI_Shop_EquipmentItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  // `subtype` is the slot, the weapon's sort or the supply's, as the tab has them.
  void Show(UI_Shop_EquipmentList& list, int uiIndex, int id, ShopWindow shopType, int subtype);
  void UpdateSprite();
  void SetButtonState(ShopButtonState state);
  void SetButtonMoney(int gold, int gem);
  void EnableBackFrame(bool focused);
  // Whether it is this item: the same tab, sort and row. Rows of different sorts share ids.
  bool Is(ShopWindow tab, int kind, int id) const;

  Ref<UI_Shop_EquipmentList> uiEquipmentList;
  ShopButtonState buttonState = ShopButtonState::Null;
  Ref<Button> buttonBackground, buttonBuy, buttonOpen, buttonEquip;
  Ref<Sprite> spriteItem, spriteBackGround;
  Ref<Label> labelName;
  Ref<Node> objectEquiped, objectMoney;
  Ref<Sprite> spriteGem, spriteGold;
  Ref<Label> labelMoney, labelFree;
  Ref<Node> objectDefence;
  Ref<Label> labelDefence;
  Ref<Node> objectBulletNum;
  Ref<Label> lBulletNum;
  // The gilded frame and the light behind the picture of the card that is chosen.
  Ref<Node> focusShine;
  // A weapon lies aslant on its card, muzzle up, so that its picture runs the card's height rather
  // than its narrow width; the other goods stand upright in the picture's own box.
  float weaponTilt = 0;
  float weaponPictureScale = 1;
  Vec2 weaponPictureOffset{0};
  Colour NormalColor{0.5f, 0.5f, 0.5f, 1};
  Colour FocusColor{0.65f, 0.65f, 0.65f, 1};

  ShopWindow shopType = ShopWindow::Null;
  ClothesType clothesType = ClothesType::Head;
  WeaponType weaponType = WeaponType::Gun_Short;
  SupplyType supplyType = SupplyType::Bullet;
  int ID = 0;
  int uiIndex = -1;
  PriceType priceType = PriceType::Gold;
  int priceCost = 0;

  // The sort within its tab, as `Show` took it.
  int Subtype() const;

 private:
  void OnCreate() override;
  void LayPicture(bool weapon);
  void ShowOwnership(bool owned, bool equipped, int gold, int gem);
};

}  // namespace dw
