// The window that raises a gun by a level, for money and spare parts, and the sparks that follow.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/item_kinds.h"
#include "game/core/regulators.h"
#include "game/overlay/ui_window.h"
#include "game/shop/purse.h"

namespace dw {

class UI_Shop;
class ParticleIgnoreTimeScale;

// The text of a gun's reload: its kind's clip length times the row's factor, as "#0.00".
std::string ReloadText(int gunType, float reloadTime);

class UI_Shop_Upgrade final : public ComponentSingleton<UI_Shop_Upgrade>, public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(int gunKindID, int displayIndex);
  // Enforced, it is gone at once; otherwise it fades.
  void Hide(bool enforce);
  void EnableButtons() override;
  void DisableButtons() override;
  void KeyEscapeClicked();
  void UpdateState();

  Ref<UI_Shop> uiShop;
  Ref<UI_AnimationCtrl> uiAnimationCtrl;
  Ref<Button> buttonUpgrade, buttonBack;
  Ref<Label> labelGunName;
  Ref<Sprite> spriteGun;
  Ref<Label> labelCurLevel;
  Ref<Sprite> spritePrice;
  Ref<Label> labelPrice;
  Ref<Sprite> spriteNeedPart;
  Ref<Label> lNeedPartName, labelNeedNum, labelHaveNum;
  Ref<Label> labelPowerBefore, labelPowerAfter, labelAmmoBefore, labelAmmoAfter, labelRangeBefore,
      labelRangeAfter, labelFireRateBefore, labelFireRateAfter, labelReloadBefore, labelReloadAfter;
  Ref<Node> MoneyObject, CostPart;
  std::vector<Ref<Node>> spriteUps;
  PriceType priceType = PriceType::Gold;
  int priceCost = 0;
  DropGoodsType needDropGoodType = DropGoodsType::Null;
  int needDropGoodNum = 0;
  bool buttonEnable = true;
  int weaponID = -1;
  int uiIndex = 0;

 private:
  void OnCreate() override;
  void SetMaxLevelUI();
  void ClickedUprade();
};

NAMED_ENUM(LevelUpState, Null, ShowingParticle);

class UI_Shop_WeaponLevelUp final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show();
  void Hide() { GetNode().SetActiveWithChildren(false); }

  Ref<ParticleIgnoreTimeScale> particle1, particle2;
  LevelUpState openBoxState = LevelUpState::Null;

 private:
  void OnUpdate() override;

  FlexibleRealTimeRegulator m_tTimeRegulator;
};

}  // namespace dw
