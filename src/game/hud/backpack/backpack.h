// The backpack, in the map window: four tabs of the goods that the player carries, to be drunk,
// sold, or spent on room for more.
#pragma once

#include "game/hud/backpack/pack_dialogs.h"

namespace dw {

class UI_Map;

enum class PackWindow { Null, Blood, Bullet, GunPart, AniSkin };

class UI_Map_BackPackItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(UI_Map_BackPackCtrl& ctrl, DropGoodsType kind);
  void UpdateState(DropGoodsType kind);
  void UseBloodClicked();

  Ref<Node> objectButtonUse;

 private:
  void OnCreate() override;
  void UseClicked();

  Ref<UI_Map_BackPackCtrl> uiBackPack;
  Ref<Button> buttonSell, buttonExpand, buttonUse;
  Ref<Button> buttonAnimalSkin;  // the icon
  Ref<Sprite> spritItem;
  Ref<Label> labelCurNum, labelMaxNum, labelName;
  DropGoodsType dropGoodType = DropGoodsType::Null;
};

class UI_Map_BackPackCtrl final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  // Both close the dialogs at once.
  void Show(PackWindow tab, UI_Map& map);
  void Hide();
  // Those of the tabs.
  void EnableButtons() override { SetTabsEnabled(true); }
  void DisableButtons() override { SetTabsEnabled(false); }

  // Does nothing for the tab that is showing.
  void SetEquipmentType(PackWindow tab);
  PackWindow GetCurPackWindow() const { return curPackWindow; }
  // Fills the rows.
  void UpdateState(PackWindow tab);
  void SetItemNumber(size_t number);
  // Turns to those goods' tab, and has the tutorial's finger point at their Expand button.
  void PointAtExpansion(DropGoodsType supply);

  Ref<UI_Map> uiMap;
  Ref<UI_Map_PackExpand> uiPackExpand;
  Ref<UI_Map_PackSell> uiPackSell;
  std::vector<Ref<UI_Map_BackPackItem>> uiMapList;

 private:
  struct Tab {
    PackWindow window;
    Ref<Button> button;
    Ref<Sprite> front;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void SetTabsEnabled(bool enabled);
  void CloseDialogs();

  Tab blood_{PackWindow::Blood}, bullet_{PackWindow::Bullet};
  Tab gunPart_{PackWindow::GunPart}, aniSkin_{PackWindow::AniSkin};
  const std::array<Tab*, 4> tabs_{&blood_, &bullet_, &gunPart_, &aniSkin_};
  float NormalXpos = -350, FocusXpos = -358;
  Colour NormalColor{0.5f, 0.5f, 0.5f, 1}, FocusColor = kWhite;
  PackWindow curPackWindow = PackWindow::Null;
};

}  // namespace dw
