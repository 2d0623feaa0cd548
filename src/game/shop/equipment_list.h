// The shop's tab strip and its sliding row of cards, with every rule of what buying and equipping
// do. A card is picked by tapping it; what it shows goes to the preview and the panel beside it.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/centre_on_child.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "game/core/analytics_events.h"
#include "game/shop/equipment_item.h"

namespace dw {

class UI_Shop;

class UI_Shop_EquipmentList final : public Component, public UIBase {
 public:
  // The long gun that the first-launch lesson gives away.
  static constexpr int kTutorialGunID = 121;

  void Describe(Fields& fields) override;

  void Show(ShopWindow tab, UI_Shop& owner);
  void Hide();
  void SetEquipmentType(ShopWindow type, bool mustUpdate);
  void EnableButtons() override { SetButtonsEnabled(true); }
  void DisableButtons() override { SetButtonsEnabled(false); }
  // The backdrops and the preview for a tab.
  void SetModelType(ShopWindow type);
  void UpdateItems(ShopWindow type);
  void UpdateItemState();
  // Builds the tab's cards afresh, with none selected.
  void SetEquipList(ShopWindow type);
  // The tab's title, and its cards with their names and prices, made while the shop is hidden,
  // so that the frame in which it opens on that tab finds them made and their words laid out.
  void PrepareTab(ShopWindow type);
  // 0 when none is selected.
  int GetCurItemID() const;
  int GetCurItemUIindex() const;
  ShopWindow CurrentTab() const { return currentEquipType; }
  void HideBuyForTutorial();
  void SetCentring(bool on);

  void ButtonItemBackClicked(UI_Shop_EquipmentItem& item);
  void ButtonItemEquipClicked(UI_Shop_EquipmentItem& item);
  void ButtonItemBuyClicked(UI_Shop_EquipmentItem& item);
  void ButtonItemOpenClicked(UI_Shop_EquipmentItem& item);

  const std::vector<Ref<UI_Shop_EquipmentItem>>& Cards() const { return equipmentList; }

  Ref<Node> objectButtonWeapon;
  Ref<Button> buttonClothes, buttonGun, buttonHorse, buttonSupplies, buttonBox;
  Ref<Label> lTypeName;
  Ref<Sprite> clothesFront, gunFront, horseFront, suppliesFront, boxFront;
  float NormalYpos = 0, FocusYpos = 0;
  Colour NormalColor{0.5f, 0.5f, 0.5f, 1};
  Colour FocusColor{1, 1, 1, 1};
  Template ShopItemTemplate;
  Ref<CentreOnChild> uiCenterOnChild;
  Ref<Grid> uiGrid;
  Ref<ScrollView> uiScrollView;
  Ref<Panel> scrollViewPanel;
  Ref<Node> DestroyedParent;
  Ref<Node> CommonModelBack, ComonPictureBack, WeaponModelBack, SupplyBack;
  Ref<Sprite> WeaponKnife, WeaponGunShort, WeaponGunLong;

 private:
  struct TabButton {
    ShopWindow tab;
    Button* button;
    Sprite* front;
  };

  void OnCreate() override;
  void OnUpdate() override;
  std::vector<TabButton> TabButtons() const;
  void SetButtonsEnabled(bool enabled);
  void TabClicked(ShopWindow tab);
  void SetEquipButton(ShopWindow type);

  // What a card of the tab sells: its row, and its slot or sort as `Show` takes it.
  struct CardEntry {
    int id;
    int subtype;
  };
  static std::vector<CardEntry> EntriesOf(ShopWindow type);
  void TellCards(ShopWindow type, std::span<const CardEntry> entries);
  // That many cards, from the pool or made, laid out in the row.
  void GenerateItems(int count);
  // The same, left where they are.
  void MakeCards(int count);
  Routine SettleScrollView();
  void OnDragFinished();
  void SetDefaultState(ShopWindow type);
  void SetCenteredItem(UI_Shop_EquipmentItem& item);
  UI_Shop_EquipmentItem* FindCard(ShopWindow tab, int kind, int id) const;
  void UpdateLoadoutIcons();
  void ShowInPanels(UI_Shop_EquipmentItem& item);
  void BuyAmmunition(UI_Shop_EquipmentItem& item);
  void BuyVial(UI_Shop_EquipmentItem& item);
  void BuyBox(UI_Shop_EquipmentItem& item);
  // Pays and marks it owned; false, with the store opened, when the purse is short.
  bool BuyOwnable(UI_Shop_EquipmentItem& item, bool& own, FlurryType event);
  void CheckTutorialGunReached();

  Ref<UI_Shop> uiShop;
  std::vector<Ref<UI_Shop_EquipmentItem>> equipmentList;
  std::vector<Ref<UI_Shop_EquipmentItem>> destroyedList;
  ShopWindow currentEquipType = ShopWindow::Null;
  bool buttonEnable = true;
  int backFrameIndex = -1;
  Ref<UI_Shop_EquipmentItem> curCenterItem;
  Vec3 localPosition{0};
  Ref<UI_Shop_EquipmentItem> WeaponItem;
};

}  // namespace dw
