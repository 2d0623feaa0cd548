#pragma once

#include "engine/ui/sprite.h"
#include "game/core/regulators.h"

namespace dw {

// Sweeps a band of light over a logo every few seconds of real time, once it has been reset.
class UI_LogoScroll final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ResetScrolling();

 private:
  enum class ScrollState { Waitting, Scrolling };

  void OnUpdate() override;
  void Wait(float seconds);
  void SetOffset(float value);

  Ref<Sprite> uiTexture;
  float offset = 0;
  float speed = -1;  // per second
  float LeftFloat = 0.4f;
  float RightFloat = -1;
  float WaitTime = 3;
  FlexibleRealTimeRegulator realTimeRegulator;
  ScrollState curState = ScrollState::Waitting;
};

}  // namespace dw
