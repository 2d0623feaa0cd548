#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/windows.h"
#include "game/overlay/ui_animation_ctrl.h"

namespace dw {

// The loading screen. Its bar runs on real time, and waits short of its end for the scene.
class UI_Common_Loading final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  // Takes effect once it has been up for its least time.
  void Hide();
  // Only a target of 1 matters: it says that the scene is ready.
  void SetCurrentProgress(LoadingVecolity velocity, float target);
  // Also true before the first show.
  bool GetLoadingFinished() const;

  // From the show until the fade-out starts.
  static inline bool IsLoadingActive = false;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  Routine HideAfter(float seconds);
  void HideAtOnce();
  float SecondsShown() const;

  Ref<UI_AnimationCtrl> LoadingAnimation;
  Ref<Sprite> spriteProgress;
  Ref<Label> lTips;
  float minShowSeconds = 4;
  double showStartTime = 0;
  bool sceneLoaded = false;
  bool hidePending = false;
};

// Keeps its node at the end of a bar's fill.
class UI_BarRider final : public Component {
 public:
  void Describe(Fields& fields) override { fields("bar", bar_); }

 private:
  void OnLateUpdate() override;

  Ref<Sprite> bar_;
};

}  // namespace dw
