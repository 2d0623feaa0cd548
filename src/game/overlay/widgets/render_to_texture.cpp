/*
 * Makes the texture once, at the first start, Init, EnableSquare or GetRenderTexture, and sets it
 * as the camera's target.
 */
#include "game/overlay/widgets/render_to_texture.h"

namespace dw {

void RenderToTexture::Describe(Fields& fields) {
  fields("textureSizeWidth", textureSizeWidth)("textureSizeHeight", textureSizeHeight);
  fields("samples", samples)("enableSquare", enableSquare).Optional("mRenderCamera", mRenderCamera);
}

void RenderToTexture::Init() {
  if (renderTexture) return;
  if (!mRenderCamera) mRenderCamera = GetNode().Require<Camera>();
  const IVec2 size(enableSquare ? textureSizeHeight : textureSizeWidth, textureSizeHeight);
  renderTexture = std::make_shared<RenderTexture>(size, samples);
  mRenderCamera->target = renderTexture;
}

void RenderToTexture::EnableSquare() {
  // At the default size, a texture of 276 by 386 is dropped for one of 386 by 386; one that is
  // already square is kept.
  if (!std::exchange(enableSquare, true)) renderTexture = nullptr;
  Init();
}

const RenderTexturePtr& RenderToTexture::GetRenderTexture() {
  Init();
  return renderTexture;
}

}  // namespace dw
