// What the library asks of the interface it is shown in: an alpha for an ad, and the element under
// the pointer. The game's widget kit answers through WidgetImmersiveAdAlphaSource and
// WidgetImmersivePointerUiHit (click_guards.h).
#pragma once

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace dw {

class ImmersiveAdAlphaSourceBehaviour : public Component {
 public:
  virtual bool TryGetAlpha(float& alpha) = 0;
};

class ImmersivePointerUiHitBehaviour : public Component {
 public:
  // At a screen position in pixels.
  virtual bool TryGetTopUi(Vec2 screenPosition, Node*& hit, std::string& hitName) = 0;
};

// The pointer the click guards follow: the first finger, else the mouse.
class ImmersivePointerInput {
 public:
  static bool HasPointer();
  static Vec2 GetPointerScreenPos();
};

// Equal within the tolerance that the library's layouts and alphas use.
bool ApproximatelyEqual(float a, float b);

}  // namespace dw
