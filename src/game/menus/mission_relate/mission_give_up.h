#pragma once

#include "game/menus/mission_relate/mission_relate.h"

namespace dw {

// Asks whether to give the running mission up, or to retry it. It opens over the failed page, from
// the quest log, or when he would leave the scene of his step.
class UI_MissionGiveUp final : public UI_Window {
 public:
  UI_MissionGiveUp() : UI_Window(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(UI_MissionRelate& container, UIWindows whichCallMe);
  void Hide(const std::any& parameter) override;
  void KeyEscapeClicked() override;

 private:
  void BindButtons() override;
  bool OverFailedPage() const { return whichCallMe == UIWindows::MissionRelateUI; }
  void Retry();
  void GiveUp();

  Ref<UI_MissionRelate> uiMissionRelate;
  UIWindows whichCallMe = UIWindows::PlayingUI;
  Ref<Button> buttonRetry, buttonGiveUp, buttonBack;
};

}  // namespace dw
