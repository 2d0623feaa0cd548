#pragma once

#include "game/menus/switches.h"

namespace dw {

// Opened from the HUD. The achievements and the gallery open over it.
class UI_Pause final : public ComponentSingleton<UI_Pause, UI_SwitchesWindow> {
 public:
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void KeyEscapeClicked() override;
  void UpdateState() override;

 private:
  void BindButtons() override;

  Ref<Button> buttonBack, buttonResume, buttonAchevement, buttonMainMenu, buttonCharacters;
  Ref<Node> AchievementPoint;
};

using UI_Pause_Creator = WindowCreator<UI_Pause>;

}  // namespace dw
