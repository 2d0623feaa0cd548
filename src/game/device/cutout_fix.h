#pragma once

#include "engine/scene/component.h"

namespace dw {

// Keeps the window out of the display's cutout, where the system would otherwise let it in.
class CutoutFix final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace dw
