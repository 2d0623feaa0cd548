#pragma once

#include "engine/render/camera.h"

namespace dw {

// Has a camera draw into a texture, which is made on first use and lives as long as this does.
class RenderToTexture final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  // Makes the picture as wide as it is high. Ask for the texture afterwards.
  void EnableSquare();
  const RenderTexturePtr& GetRenderTexture();

  Ref<Camera> mRenderCamera;  // its node's own, unless the template names one

 private:
  void OnStart() override { Init(); }

  RenderTexturePtr renderTexture;
  int textureSizeWidth = 276;
  int textureSizeHeight = 386;
  int samples = 1;
  bool enableSquare = false;
};

}  // namespace dw
