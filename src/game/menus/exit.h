#pragma once

#include "game/overlay/ui_window.h"

namespace dw {

// Asks whether to quit. Its two halves move apart while the host shows an ad between them.
class UI_Exit final : public WindowOf<UI_Exit> {
 public:
  enum class TopDownPosState { Middle, TopDown };

  UI_Exit() : WindowOf(UIAnimationType::Alpha, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  // Enforced, the halves jump instead of sliding.
  void SetTopDownState(TopDownPosState state, bool enforce);

 private:
  void BindButtons() override;
  void OnUpdate() override;

  Ref<Button> buttonNo, buttonYes, buttonMoreGame;
  Ref<TweenPosition> topPosTween, downPosTween;
  Vec2 topTopPos{0, 180}, topMidPos{0, 50};
  Vec2 downDownPos{0, -184}, downMidPos{0, -50};
  TopDownPosState topDownState = TopDownPosState::Middle;
};

}  // namespace dw
