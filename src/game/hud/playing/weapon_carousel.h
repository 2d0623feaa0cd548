// The endless strip of pistol, long gun and knife. Whatever rests in its middle is drawn.
#pragma once

#include <array>

#include "engine/ui/centre_on_child.h"
#include "game/overlay/widgets/scrolling.h"
#include "game/overlay/widgets/small_widgets.h"

namespace dw {

class UI_PlayingUI;

enum class WeaponType { Gun_Short, Gun_Long, Knife };

class UI_PlayingUI_WeaponItem final : public Component {
 public:
  void Describe(Fields& fields) override { fields("uiSprite", uiSprite)("MyOnclick", MyOnclick); }

  void SetSprite(int id, WeaponType type);
  bool IsEmpty() const { return ID < 0; }

  Ref<Sprite> uiSprite;
  Ref<MyOnClick> MyOnclick;
  int ID = -1;
  WeaponType weaponType = WeaponType::Knife;
};

class UI_PlayingUI_WeaponList final : public Component, public UIBase {
 public:
  enum class ScrolViewMoveDir { Left, Right };

  void Describe(Fields& fields) override;

  // Fills it from what the player carries, with the weapon in hand in the middle.
  void InitItems(UI_PlayingUI& hud);
  // Centres the nearest owned weapon on that side, if there is one.
  void Turn(bool toLeft);
  void EnableButtons() override { SetButtonsEnabled(true); }
  void DisableButtons() override { SetButtonsEnabled(false); }

 private:
  using Item = UI_PlayingUI_WeaponItem;
  static constexpr std::array weaponTypes{WeaponType::Gun_Short, WeaponType::Gun_Long,
                                          WeaponType::Knife};

  void OnUpdate() override;
  void SetButtonsEnabled(bool enabled);
  void UpdateParas();
  void UpdateAllItems();
  void InitializeItem(int wrapIndex, int realIndex);
  void SetPositionAndScale();
  void UpdateWeaponModel();

  int GetCenterItemIndex() const;
  // The centred one itself when no other holds a weapon.
  Item& GetNextValidItem(bool fromLeft) const;
  // Both wrap round.
  Item& ItemAt(int index) const;
  void ShowWeapon(Item& item, int weaponIndex) const;

  Ref<UI_PlayingUI> hud_;
  std::vector<Ref<Item>> weaponList;
  Ref<UIWrapContentMy> uiWrapConent;
  Ref<CentreOnChild> uiCenterOnChild;
  Ref<ScrollView> uiScrollView;
  Ref<Panel> uiScrollPanel;

  FlexibleRealTimeRegulator m_TimeRegulator;
  std::array<int, weaponTypes.size()> weaponIDs{};
  int WeaponIDIndex = 0;  // of the weapon that was in hand at the last build,
  int Realindex = 0;      // and the place along the strip that it was given
  float lastPos = 0;
  ScrolViewMoveDir scrollViewMoving = ScrolViewMoveDir::Left;
  int currentID = -1;
  WeaponType weaponType = WeaponType::Knife;

  float scaleCenter = 1, scaleMin = 0.3f;
  float alphaCenter = 1, alphaMin = 0.3f;
  int childsInvolved = 2;  // items between the middle and the least scale
  float maxOffset = 1;
};

// The strip with its two arrows.
class UI_PlayingUI_WeaponCtrl final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(UI_PlayingUI& ui) { uiWeaponList->InitItems(ui); }
  void EnableButtons() override;
  void DisableButtons() override;

 private:
  void OnCreate() override;
  void ButtonOnClicked(bool left);

  Ref<Button> buttonLeft, buttonRight;
  Ref<UI_PlayingUI_WeaponList> uiWeaponList;
};

}  // namespace dw
