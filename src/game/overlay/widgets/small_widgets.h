#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/ui/touch_area.h"
#include "game/overlay/ui_window.h"

namespace dw {

// After a click, lets touches pass through the button on its node for a span of scaled time.
class UIButtonLimitClickTime final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override { fields("_chickInterval", _chickInterval); }

  void enableCollider();
  void EnableButtons() override;
  void DisableButtons() override;

  std::function<void(Node& clicked)> OnClick;

 private:
  void OnCreate() override;
  // Polled, since a routine would end with its window's hide and leave the button dead.
  void OnUpdate() override;
  void onClick();

  float _chickInterval = 1;
  std::optional<double> touchableAt_;
  Ref<TouchArea> uibutton;
};

// Plays the click sound and calls one listener, for the TouchArea on its node.
class MyOnClick final : public Component {
 public:
  using OnClickedListener = std::function<void()>;

  void OnClick();
  void SetOnClickedListener(OnClickedListener listener) { ClickListener = std::move(listener); }

 private:
  void OnCreate() override;

  OnClickedListener ClickListener;
};

// Spins its node, on scaled time.
class UIRound final : public Component {
 public:
  void Describe(Fields& fields) override { fields("rotate", rotate); }

  Vec3 rotate{0, 0, -100};  // degrees a second

 private:
  void OnUpdate() override;
};

// Pulses a property of its renderer's shared material from 1 to 0 and back, every two seconds.
class ChangeMaterialAlpha final : public Component {
 public:
  void Describe(Fields& fields) override { fields("alphaName", alphaName); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  MaterialPtr material;
  std::string alphaName = "_Alpha";
  float alpha = 1;
  float speed = -1;
};

// Two anchors for a template to name.
class TweenTransformEx final : public Component {
 public:
  void Describe(Fields& fields) override { fields("FromAnchor", FromAnchor)("ToAnchor", ToAnchor); }

  Ref<Node> FromAnchor, ToAnchor;
};

}  // namespace dw
