#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace dw {

// On a camera's node: each of its frames is blended into those before, so that movement smears.
class AccumulationBlur : public Component {
 public:
  static constexpr float kMostBlur = 0.92f;

  void Describe(Fields& fields) override {
    fields("blurAmount", blurAmount)("extraBlur", extraBlur);
  }

  float blurAmount = 0.8f;  // the share of the earlier frames, in [0, kMostBlur]
  bool extraBlur = false;   // they are also softened, through a picture a quarter the size

  // For drawing.
  RenderTexturePtr history;
  RenderTexturePtr softened;

 protected:
  void OnDisable() override { history = softened = nullptr; }
};

}  // namespace dw
