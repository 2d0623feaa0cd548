/*
 * Shows and hides the parts of the top bar and passes button presses to the listener of the part
 * concerned. Show stores a listener and switches the nodes on; Hide clears it and switches them
 * off. Gold and gems go through a Counter each, which UpdateMoney points at the saved figure and
 * OnUpdate moves there frame by frame. The back key ends up in the same handler as the Back
 * button.
 */
#include "game/overlay/common/top_bar.h"

#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

constexpr int kCountUpFrames = 60;

}  // namespace

void UI_Common_BackMoneyBlood::Counter::Follow(int saved) {
  if (shown >= saved) return label->SetText(std::to_string(saved));
  isIncreasing = true;
  // From 100 to 700 the step is 600 / 60 = 10. A rise of 20 would give 0 by whole division and
  // never arrive, so the step is at least 1 and the count takes 20 frames.
  step = std::max(1, (saved - shown) / kCountUpFrames);
}

void UI_Common_BackMoneyBlood::Counter::CountUp(int saved) {
  if (!isIncreasing) return;
  // Once no more than a step is left, the count ends on the saved figure itself, so it cannot
  // overshoot. This also settles a saved figure that drops during the count, as the difference is
  // then negative.
  isIncreasing = saved - shown > step;
  shown = isIncreasing ? shown + step : saved;
  label->SetText(std::to_string(shown));
}

void UI_Common_BackMoneyBlood::Describe(Fields& fields) {
  fields("GemGoldBloodParent", GemGoldBloodParent)("GemObject", GemObject);
  fields("GoldObject", GoldObject)("BloodObject", BloodObject)("BackObject", BackObject);
  fields("labelGold", gold_.label)("labelGem", gems_.label);
  fields("labelBlood", labelBlood)("spritBlood", spritBlood);
  fields("buttonGemAdd", buttonGemAdd)("buttonGoldAdd", buttonGoldAdd)("buttonBack", buttonBack);
}

void UI_Common_BackMoneyBlood::OnCreate() {
  buttonGemAdd->clicked.Connect(*this, [this] { ButtonOnClicked(UICommonButtons::GemAdd); });
  buttonGoldAdd->clicked.Connect(*this, [this] { ButtonOnClicked(UICommonButtons::GoldAdd); });
  buttonBack->clicked.Connect(*this, [this] { ButtonOnClicked(UICommonButtons::Back); });
}

void UI_Common_BackMoneyBlood::Show(UICommonType type, ButtonClickLisener listener) {
  GetNode().SetActive(true);
  if (type == UICommonType::Back) {
    ButtonClickedBack = std::move(listener);
    BackObject->SetActiveWithChildren(true);
    // Hide pops the same object and method, so the two calls must be changed together.
    UI_Manage::GetInstance()->PushInputEscapeLisener(
        {*this, &UI_Common_BackMoneyBlood::KeyEscapeClicked});
  } else if (type == UICommonType::Blood) {
    UpdateBlood();
    ButtonClickedBlood = std::move(listener);
    BloodObject->SetActiveWithChildren(true);
  } else if (type == UICommonType::Coin_Gem) {
    // Starting at the saved figures makes UpdateMoney write them at once, with no count up from
    // what was shown last time.
    gold_.shown = GameDataSave::Gold;
    gems_.shown = GameDataSave::Gem;
    UpdateMoney();
    ButtonClickedGemGold = std::move(listener);
    GemGoldBloodParent->SetActive(true);
    GemObject->SetActiveWithChildren(true);
    GoldObject->SetActiveWithChildren(true);
  }
}

void UI_Common_BackMoneyBlood::Hide(UICommonType type) {
  if (type == UICommonType::Back) {
    ButtonClickedBack = nullptr;
    BackObject->SetActiveWithChildren(false);
    UI_Manage::GetInstance()->PopInputEscapeLisener(
        {*this, &UI_Common_BackMoneyBlood::KeyEscapeClicked});
  } else if (type == UICommonType::Blood) {
    ButtonClickedBlood = nullptr;
    BloodObject->SetActiveWithChildren(false);
  } else if (type == UICommonType::Coin_Gem) {
    ButtonClickedGemGold = nullptr;
    GemObject->SetActiveWithChildren(false);
    GoldObject->SetActiveWithChildren(false);
  }
}

void UI_Common_BackMoneyBlood::UpdateMoney() {
  gold_.Follow(GameDataSave::Gold);
  gems_.Follow(GameDataSave::Gem);
}

void UI_Common_BackMoneyBlood::OnUpdate() {
  gold_.CountUp(GameDataSave::Gold);
  gems_.CountUp(GameDataSave::Gem);
}

void UI_Common_BackMoneyBlood::UpdateBlood() {
  const MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  labelBlood->SetText(fmt::format("{}/{}", player.current_blood, player.max_blood));
  // The cast comes before the division, since whole numbers would give 0 for 30 of 120 instead of
  // 0.25. A maximum of 0 is divided as 1.
  spritBlood->SetFillAmount(static_cast<float>(player.current_blood) /
                            std::max(1, player.max_blood));
}

void UI_Common_BackMoneyBlood::SetButtonsEnabled(bool enabled) {
  for (Button* button : {buttonGemAdd, buttonGoldAdd, buttonBack}) button->SetEnabled(enabled);
}

void UI_Common_BackMoneyBlood::KeyEscapeClicked() {
  if (!GameDataSave::HasPlayedTutorial) return;
  // One press does one thing: if the full-screen small view is showing, it is hidden and the press
  // goes no further. Otherwise the key counts as Back, but only while that button is active.
  if (AndroidInteract::isFullScreenSmallShowing()) return AndroidInteract::hideFullScreenSmall();
  if (buttonBack->GetNode().IsActive()) ButtonOnClicked(UICommonButtons::Back);
}

void UI_Common_BackMoneyBlood::ButtonOnClicked(UICommonButtons button) {
  const bool isBack = button == UICommonButtons::Back;
  PlayUiSound(isBack ? AudioName::ui_button_close : AudioName::ui_button_normal);
  // A copy, since the listener is likely to hide this part, and so to clear itself.
  const ButtonClickLisener listener = isBack ? ButtonClickedBack : ButtonClickedGemGold;
  // A part that is hidden, or was shown without a listener, has an empty function here, and
  // calling that would throw.
  if (listener) listener(button);
}

}  // namespace dw
