// The backpack's two dialogs. They block every touch, also those on the top bar.
#pragma once

#include "game/data/supplies.h"
#include "game/overlay/ui_window.h"
#include "game/overlay/widgets/window_parts.h"

namespace dw {

class UI_Map_BackPackCtrl;

// A dialog about one kind of goods.
class PackDialog : public UI_Window {
 public:
  using UI_Window::Hide, UI_Window::Show;

  void Describe(Fields& fields) override;
  void Show(DropGoodsType kind);
  // `enforce` hides it at once, without its animation.
  void Hide(bool enforce);

 protected:
  PackDialog() : UI_Window(UIAnimationType::Alpha_Scale, Play::Runs) {}

  void BindButtons() override;
  // The name, the icon and the count. An override calls this first.
  virtual void UpdateState();
  // After a deal: the dialog, and the rows behind it.
  void Refill();

  Ref<UI_Map_BackPackCtrl> uiMapPack;
  DropGoodsType goodType = DropGoodsType::Null;

 private:
  Ref<Button> buttonBack;
  Ref<Label> labelItemName, labelCurOwned;
  Ref<Sprite> spriteItem;
};

class UI_Map_PackSell final : public ComponentSingleton<UI_Map_PackSell, PackDialog> {
 public:
  void Describe(Fields& fields) override;

 private:
  void BindButtons() override;
  void UpdateState() override;
  // Kept between none and all.
  void SetSellNum(int number);
  void ClickedSell();

  Ref<Button> buttonSell, buttonSub, buttonAdd;
  Ref<Label> labelSellNum;
  Ref<Node> MoneyGetObject;
  Ref<UI_Price> payout;
  PriceType priceType = PriceType::Gold;
  int priceCost = 0;  // of one
  int curSellNum = 1;
};

class UI_Map_PackExpand final : public ComponentSingleton<UI_Map_PackExpand, PackDialog> {
 public:
  void Describe(Fields& fields) override;

 private:
  void BindButtons() override;
  void UpdateState() override;
  void ClickedExpand();
  void ShowWhereMaterialIs();

  Ref<Button> buttonExpand, buttonNeedGood;
  Ref<Sprite> spriteNeedPart;
  Ref<Label> lNeedGoodName, labelUpgradeDescribe, labelNeedNum, labelHaveNum;
  Ref<Label> labelCapacityBefore, labelCapacityAfter;
  CapacityExpansion nextExpand;
};

}  // namespace dw
