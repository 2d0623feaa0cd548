// The character gallery, opened from the pause window: the townsfolk whom the player has met
// through the missions, as a carousel of name cards. The card in the middle is the current one: its
// model turns on the shop's preview stage beside its name, its story and a line of its own.
//
// Its cards are built from "UIPrefab/Gallery/Card", outside the window's tree, since a show wakes
// every node of the window.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/centre_on_child.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/character_kinds.h"
#include "game/core/regulators.h"
#include "game/core/windows.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_Character_AnimalItem final : public Component {
 public:
  void Describe(Fields& fields) override { fields("labelName", labelName); }
  // Stores the type and shows its name.
  void UpdateState(AnimalType type);

  AnimalType animalType = AnimalType::Null;
  Ref<Label> labelName;
};

class UI_Character final : public WindowOf<UI_Character> {
 public:
  // The pause window beneath has frozen play already.
  UI_Character() : WindowOf(UIAnimationType::Alpha_Scale, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override;

  // The characters to show, in order: those of the main missions, then those of the side ones.
  void CreateItems();
  void GetUnlockAnimalType();
  // From the current mission to the earliest finished one; each character once.
  static std::vector<AnimalType> GetUnlockMainType();
  static std::vector<AnimalType> GetUnlockBranchType();
  // Shows the character of that card.
  void UpdateState(int index);

  AnimalType CurrentAnimalType() const { return curAnimalType; }
  const std::vector<AnimalType>& UnlockTypes() const { return unlockType; }
  const std::vector<Ref<UI_Character_AnimalItem>>& Cards() const { return animalItems; }

 private:
  void BindButtons() override;
  void OnUpdate() override;
  Routine CentreFirstCardNextFrame();
  // The card that the carousel holds in its middle; none while it holds none of the list's.
  std::optional<int> CentredIndex() const;

  std::vector<Ref<UI_Character_AnimalItem>> animalItems;
  Ref<ScrollView> uiScrollView;
  Ref<Grid> uiGrid;
  Template ItemTemplate;
  Ref<Button> buttonBack;
  Ref<Node> uiModelUI;  // the shop's widget for the stage's picture
  Ref<Label> labelName, labelDescribe, labelWords;
  Ref<CentreOnChild> uicenterOnchild;
  UIWindows whichCallMe = UIWindows::Pause;
  AnimalType curAnimalType = AnimalType::Null;
  FlexibleRealTimeRegulator m_TimeRegulator;
  std::vector<AnimalType> unlockType;
};

using UI_Character_Creator = WindowCreator<UI_Character>;

}  // namespace dw
