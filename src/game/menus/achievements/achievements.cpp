/*
 * Lists one row per achievement type and pays out the rewards. UI_Achievement orders the types,
 * keeps a row for each and hands it a type through Show; the row then reads its own state from
 * AchievementLoader. The loader reports the details of a type in static fields, so a row queries
 * first and copies what it needs at once. After a claim the row refreshes only itself, so the
 * order of the list stands until CreateItems runs again.
 */
#include "game/menus/achievements/achievements.h"

#include <algorithm>

#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/device/android_interact.h"
#include "game/menus/main_menu.h"
#include "game/menus/pause.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

}  // namespace

// --- The window

void UI_Achievement::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack)("achievementItem", achievementItem);
  fields("uiScrollView", uiScrollView)("uiGrid", uiGrid)("ItemTemplate", ItemTemplate);
}

void UI_Achievement::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UMM_Achievement_Hide); });
}

void UI_Achievement::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  // The caller is optional here: without a UIWindows parameter the earlier value stays.
  if (const UIWindows* caller = FindParameter<UIWindows>(parameter)) whichCallMe = *caller;
  // After the window woke every node, so that each row hides what it does not use.
  CreateItems();
}

void UI_Achievement::Hide(const std::any& parameter) {
  if (!UI_Pause_Creator::IsShowing()) AndroidInteract::hideFeatureView();
  UI_Window::Hide(parameter);
  // Claims made here can change what the main menu and the pause window show, so both are
  // refreshed on the way out.
  UI_MainMenu_Creator::Forward(&UI_MainMenu::UpdateAchievementPoint);
  UI_Pause_Creator::Forward(&UI_Pause::UpdateState);
}

void UI_Achievement::WatingToShowFeatureView() {
  AndroidInteract::showFeatureView(AndroidInteract::FeatureViewPosType::MIDDLE);
}

void UI_Achievement::EnableButtons() {
  UI_Window::EnableButtons();
  Overlay().EnableButtons();
  // Rows have buttons of their own, so the switch is passed on to each of them by hand.
  for (UI_Achievement_Item* row : achievementItem) row->EnableButtons();
}

void UI_Achievement::DisableButtons() {
  UI_Window::DisableButtons();
  for (UI_Achievement_Item* row : achievementItem) row->DisableButtons();
}

void UI_Achievement::CommonButtonClicked(UICommonButtons button) {
  if (button == UICommonButtons::GoldAdd) {
    UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::Achievement});
  } else if (button == UICommonButtons::GemAdd) {
    UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::Achievement});
  }
}

void UI_Achievement::UpdateState() {
  // Rows of an inactive window are left stale, since Show refreshes them through CreateItems.
  if (!GetNode().IsActive()) return;
  for (UI_Achievement_Item* row : achievementItem) row->UpdateState();
}

// --- The rows

std::vector<int> UI_Achievement::SortedTypes() {
  // The states are read once into a table, so the sort compares stored ranks and makes no loader
  // calls.
  std::vector<int> types(AchievementLoader::ACHIEVEMENT_TYPE_NUM);
  std::vector<AchievementState> states;
  for (int type = 0; type < AchievementLoader::ACHIEVEMENT_TYPE_NUM; ++type) {
    types[type] = type;
    states.push_back(AchievementLoader::GetAchievementState(type));
  }
  constexpr auto kRank = [](AchievementState state) {
    switch (state) {
      case AchievementState::CanReward:
        return 0;
      case AchievementState::NotFinish:
        return 1;
      case AchievementState::Complete:
        break;
    }
    return 2;
  };
  // Stable, so types of equal rank keep their numeric order: the states NotFinish, Complete,
  // CanReward, NotFinish for types 0 to 3 give ranks 1, 2, 0, 1 and the order 2, 0, 3, 1.
  std::ranges::stable_sort(types, {}, [&](int type) { return kRank(states[type]); });
  return types;
}

// Rows are reused between openings: the loops only add or remove the difference, and Show then
// gives every row its type afresh.
void UI_Achievement::CreateItems() {
  const auto rows = static_cast<size_t>(AchievementLoader::ACHIEVEMENT_TYPE_NUM);
  while (achievementItem.size() < rows) {
    Node& row = ItemTemplate.Instantiate(&uiGrid->GetNode());
    row.SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    achievementItem.emplace_back(row.Require<UI_Achievement_Item>());
  }
  while (achievementItem.size() > rows) {
    Destroy(&achievementItem.back()->GetNode());
    achievementItem.pop_back();
  }
  const std::vector<int> types = SortedTypes();
  for (size_t k = 0; k < rows; ++k) achievementItem[k]->Show(*this, types[k]);
  uiGrid->Reposition();
  uiScrollView->ResetPosition();
  // Stopping a reset still pending from an earlier call leaves at most one under this name.
  StopRoutines("ResetList");
  StartRoutine(ResetListNextFrame(), "ResetList");
}

Routine UI_Achievement::ResetListNextFrame() {
  co_await NextFrame();
  uiScrollView->ResetPosition();
}

void UI_Achievement_Item::Describe(Fields& fields) {
  fields("buttonClaim", buttonClaim)("spriteAchIcon", spriteAchIcon);
  fields("lAchievementName", lAchievementName)("lAchievementDescribe", lAchievementDescribe);
  fields("objectReward", objectReward)("spriteReward", spriteReward)("lReward", lReward);
  fields("objectComplete", objectComplete)("objectProgress", objectProgress);
  fields("spriteProgress", spriteProgress)("labelProgress", labelProgress);
}

void UI_Achievement_Item::OnCreate() {
  buttonClaim->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    ClaimReward();
  });
}

void UI_Achievement_Item::Show(UI_Achievement& window, int type) {
  uiAchievement = window;
  achievementType = type;
  // Wakes all children first, and UpdateState then hides the parts that do not suit the state. The
  // other way round they would all show.
  GetNode().SetActiveWithChildren(true);
  UpdateState();
}

void UI_Achievement_Item::UpdateState() {
  // This call also sets the loader's ID, reward and progress fields for this type, so they are
  // copied before another type is queried.
  achievementState = AchievementLoader::GetAchievementState(achievementType);
  achievementID = AchievementLoader::ID;
  rewardGold = AchievementLoader::rewardGold;
  rewardGem = AchievementLoader::rewardGem;
  const int reached = AchievementLoader::curNum, target = AchievementLoader::desNum;
  lAchievementName->SetText(AchievementLoader::GetAchievementTitle(achievementType));
  lAchievementDescribe->SetText(AchievementLoader::GetAchievementDescribe(achievementType));
  spriteAchIcon->SetSprite(MyString::AchievementIcon.at(achievementType));

  buttonClaim->GetNode().SetActive(achievementState == AchievementState::CanReward);
  objectReward->SetActive(achievementState != AchievementState::Complete);
  objectProgress->SetActive(achievementState == AchievementState::NotFinish);
  objectComplete->SetActive(achievementState == AchievementState::Complete);
  if (achievementState == AchievementState::NotFinish) {
    labelProgress->SetText(fmt::format("{}/{}", reached, target));
    // With 3 of 10 reached the label reads 3/10 and the bar is filled to 0.3; a target of zero
    // gives an empty bar instead of a division by zero.
    spriteProgress->SetFillAmount(
        target > 0 ? static_cast<float>(reached) / static_cast<float>(target) : 0);
  }
  if (achievementState != AchievementState::Complete) {
    // Gold takes precedence: gems are shown only for a tier with no gold reward.
    const bool inGems = rewardGold <= 0;
    spriteReward->SetSprite(inGems ? MyString::CommonGemName : MyString::CommonGoldName);
    lReward->SetText(std::to_string(inGems ? rewardGem : rewardGold));
  }
}

void UI_Achievement_Item::ClaimReward() {
  // The button shows only when it can be claimed, but the state may have moved since.
  if (AchievementLoader::GetAchievementState(achievementType) != AchievementState::CanReward)
    return UpdateState();
  // Kept for the report at the end, because UpdateState queries the loader again and ID may then
  // belong to another tier.
  const int claimed = AchievementLoader::ID;
  if (rewardGem > 0) {
    GameDataSave::AddGem(rewardGem);
    PlayUiSound(AudioName::get_diamonds);
  }
  if (rewardGold > 0) {
    GameDataSave::AddGold(rewardGold);
    PlayUiSound(AudioName::get_golds);
  }
  Overlay().uiBackMoneyBlood->UpdateMoney();
  AchievementLoader::SetReward(achievementType);
  // Has to come after SetReward, or the row would still offer the reward just paid.
  UpdateState();
  AndroidInteract::FlurryTouched(FlurryType::achieve_claim, claimed);
}

}  // namespace dw
