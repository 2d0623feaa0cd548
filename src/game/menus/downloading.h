#pragma once

#include "engine/ui/label.h"
#include "game/core/windows.h"
#include "game/overlay/ui_window.h"

namespace dw {

// Stands in the way to a scene whose bundle is missing: fetches it on request, and then leads on.
class UI_Downloading final : public WindowOf<UI_Downloading> {
 public:
  enum class DownloadingState { ReadyToDown, Downloading, Fnished };

  UI_Downloading() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void SetCurState(DownloadingState state);

 private:
  void BindButtons() override;
  void OnUpdate() override;

  void TurnBack() const;
  void Download();
  void Enter() const;

  Ref<Button> buttonBack, buttonDownload, buttonCancel, buttonEnter;
  Ref<Sprite> spriteProgress;
  Ref<Label> lCurSize, lSumSize;
  float SumSize = 0;  // megabytes
  UIDownloadPara downloadParam{};
  DownloadingState curState = DownloadingState::ReadyToDown;
};

}  // namespace dw
