// The currency store: six packs of gold or of diamonds for real money, over whatever opened it,
// which stays open beneath. The top bar's counters stay usable above it, so its "+" buttons switch
// between the two lists.
//
//   UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::Shop});
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/windows.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_Store;

// One pack; its Buy asks the host for the sale.
class UI_Store_Item final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  // For Gold or Gem; any other currency leaves the row as it is.
  void UpdateSprite(PriceType window, int index);
  void EnableButtons() override { buttonBuy->SetEnabled(true); }
  void DisableButtons() override { buttonBuy->SetEnabled(false); }

  Ref<Button> buttonBuy;
  Ref<Sprite> spriteMoney, spriteAdFree;
  Ref<Label> labelMoney, labelCoin;
  Ref<UI_Store> uiStore;
  int index = 0;

 private:
  void OnCreate() override;
};

class UI_Store final : public WindowOf<UI_Store> {
 public:
  UI_Store() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;

  void BuyClicked(int index);
  void SetPriceType(PriceType window);
  void SetStoreList(PriceType window);
  PriceType CurrentPriceType() const { return currentPriceType; }

  std::vector<Ref<UI_Store_Item>> storeItems;
  Ref<Button> buttonBack;
  Ref<Label> labelName;

 private:
  void BindButtons() override;
  // The counters and their "+" buttons lie above the store while it shows.
  void LiftCounters(bool lifted);

  PriceType currentPriceType = PriceType::Null;
  UIWindows whichCallStore = UIWindows::PlayingUI;
  bool isShowing = false;
};

}  // namespace dw
