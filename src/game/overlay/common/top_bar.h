#pragma once

#include <functional>

#include "engine/ui/label.h"
#include "game/core/windows.h"
#include "game/overlay/ui_window.h"

namespace dw {

enum class UICommonButtons { GemAdd, GoldAdd, BloodAdd, Back, MiniMapPack };

using TopBarListener = std::function<void(UICommonButtons)>;

// The top bar: the Back button, the player's health, and the gold and gem counters.
class UI_Common_BackMoneyBlood final : public Component, public UIBase {
 public:
  using ButtonClickLisener = TopBarListener;

  void Describe(Fields& fields) override;

  // Each part keeps its own listener until it is hidden. Back also takes the back key.
  void Show(UICommonType type, ButtonClickLisener listener);
  void Hide(UICommonType type);
  // A rise is counted up over about 60 frames, and a fall is shown at once.
  void UpdateMoney();
  void UpdateBlood();

  void EnableButtons() override { SetButtonsEnabled(true); }
  void DisableButtons() override { SetButtonsEnabled(false); }
  void KeyEscapeClicked();
  void ButtonOnClicked(UICommonButtons button);

  Ref<Node> GemGoldBloodParent, GemObject, GoldObject, BloodObject, BackObject;
  Ref<Button> buttonGemAdd, buttonGoldAdd, buttonBack;

 private:
  struct Counter {
    void Follow(int saved);
    void CountUp(int saved);

    Ref<Label> label;
    int shown = 0;  // a fall leaves it alone, so the next rise starts from the old figure
    int step = 1;   // per frame
    bool isIncreasing = false;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void SetButtonsEnabled(bool enabled);

  Counter gold_, gems_;
  Ref<Label> labelBlood;
  Ref<Sprite> spritBlood;
  ButtonClickLisener ButtonClickedGemGold, ButtonClickedBlood, ButtonClickedBack;
};

}  // namespace dw
