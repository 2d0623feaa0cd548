// The achievements: a row for each type, showing the tier that is due, with its reward and either
// its progress, a Claim button or the mark of a type that is complete.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/core/windows.h"
#include "game/data/achievements.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_Achievement;

class UI_Achievement_Item final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(UI_Achievement& window, int type);
  void UpdateState();
  void ClaimReward();
  void EnableButtons() override { buttonClaim->SetEnabled(true); }
  void DisableButtons() override { buttonClaim->SetEnabled(false); }

  int AchievementType() const { return achievementType; }

 private:
  void OnCreate() override;

  Ref<UI_Achievement> uiAchievement;
  Ref<Button> buttonClaim;
  Ref<Sprite> spriteAchIcon;
  Ref<Label> lAchievementName, lAchievementDescribe;
  Ref<Node> objectReward;
  Ref<Sprite> spriteReward;
  Ref<Label> lReward;
  Ref<Node> objectComplete, objectProgress;
  Ref<Sprite> spriteProgress;
  Ref<Label> labelProgress;
  int achievementID = 0;
  int achievementType = 0;
  AchievementState achievementState = AchievementState::NotFinish;
  int rewardGold = 0, rewardGem = 0;
};

class UI_Achievement final : public WindowOf<UI_Achievement> {
 public:
  UI_Achievement() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void EnableButtons() override;
  void DisableButtons() override;

  void UpdateState();
  void CreateItems();
  // The top bar's "+" buttons open the currency store.
  void CommonButtonClicked(UICommonButtons button);

  // The types in the order in which they are listed: claimable, in progress, complete.
  static std::vector<int> SortedTypes();

 private:
  void BindButtons() override;
  void AnimationInFinished() override { WatingToShowFeatureView(); }
  static void WatingToShowFeatureView();
  Routine ResetListNextFrame();

  Ref<Button> buttonBack;
  std::vector<Ref<UI_Achievement_Item>> achievementItem;
  Ref<ScrollView> uiScrollView;
  Ref<Grid> uiGrid;
  Template ItemTemplate;
  UIWindows whichCallMe = UIWindows::MainMenu;
};

using UI_Achievement_Creator = WindowCreator<UI_Achievement>;

}  // namespace dw
