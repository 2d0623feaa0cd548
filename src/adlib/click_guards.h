// Keep an ad from taking a touch meant for a window over it: while the pointer is on some other
// element, the ad's colliders are off. The host guard sits on a canvas ad and lets clicks through
// only over its own host; the world guard sits on a 3D ad and lets them through unless an element
// that is not on its ignore list is in the way.
#pragma once

#include <string>
#include <vector>

#include "adlib/ad_hooks.h"

namespace dw {

class Fadable;

class ImmersiveUiHostClickGuard final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> adUiHost;
  Ref<ImmersivePointerUiHitBehaviour> pointerUiHit;
  bool logOnChange = true;

 private:
  void OnUpdate() override;

  bool clicksEnabled_ = true;
};

class ImmersiveWorldClickGuard final : public Component {
 public:
  void Describe(Fields& fields) override;

  void AddIgnoreUi(Node* root);
  void RemoveIgnoreUi(Node* root);

  Ref<ImmersivePointerUiHitBehaviour> pointerUiHit;
  bool logOnChange = true;
  std::vector<Ref<Node>> ignoreUi;

 private:
  void OnUpdate() override;

  bool clicksEnabled_ = true;
};

// The alpha of the nearest widget above it, as the widget kit draws it.
class WidgetImmersiveAdAlphaSource final : public ImmersiveAdAlphaSourceBehaviour {
 public:
  bool TryGetAlpha(float& alpha) override;

 private:
  void OnCreate() override;

  Ref<Fadable> widget_;
};

// The element a finger put down at that point would press.
class WidgetImmersivePointerUiHit final : public ImmersivePointerUiHitBehaviour {
 public:
  bool TryGetTopUi(Vec2 screenPosition, Node*& hit, std::string& hitName) override;
};

}  // namespace dw
