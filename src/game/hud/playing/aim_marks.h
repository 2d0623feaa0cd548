#pragma once

#include "engine/ui/tween.h"
#include "game/core/regulators.h"

namespace dw {

// Two brackets that close in on whoever is being aimed at, and stay on him.
class UI_PlayingUI_AimedTarget final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  // Also forgets the target.
  void Hide();
  void SetTarget(Node* node) { target = node; }

 private:
  void OnLateUpdate() override;

  Ref<Node> target;
  Ref<TweenPosition> tweenPositionLeft, tweenPositionRight;
};

class UI_PlayingUI_Headshoot final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("tweenAlpha", tweenAlpha)("tweenScale", tweenScale);
  }

  void Show();
  void Hide() { GetNode().SetActiveWithChildren(false); }

 private:
  void OnUpdate() override;

  Ref<TweenAlpha> tweenAlpha;
  Ref<TweenScale> tweenScale;
  FlexibleRealTimeRegulator m_TimeRegulator;
};

}  // namespace dw
