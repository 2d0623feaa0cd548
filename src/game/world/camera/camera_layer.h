#pragma once

#include "engine/scene/component.h"

namespace dw {

// Beside a camera: limits how far it sees the layers of small scenery, by scene and device tier.
class CameraLayer final : public Component {
 private:
  void OnStart() override;
};

}  // namespace dw
