#include "engine/render/graphics.h"

#include <algorithm>
#include <ranges>

#include "engine/base/main_thread.h"
#include "engine/render/accumulation_blur.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/gl/textures.h"
#include "engine/render/screen.h"
#include "engine/render/still_world.h"

namespace dw {
namespace {

constexpr Colour kBlack{0, 0, 0, 1};

// True when it had to be made anew.
bool Fit(RenderTexturePtr& picture, IVec2 size, int samples = 1) {
  size = glm::clamp(size, 1, Image::kLargestSide);
  if (picture && picture->Size() == size && picture->Samples() == samples) return false;
  picture = std::make_shared<RenderTexture>(size, samples);
  return true;
}

bool CoversItsTarget(const Camera& camera) {
  return camera.clear == ClearMode::Sky || camera.clear == ClearMode::Colour;
}

// The cameras of this frame. Under a window that hides the whole screen, the world and its
// shadows are not drawn: only the cameras that draw into pictures of their own are left, and a
// blur starts afresh when its camera is drawn again, rather than from a picture long gone.
std::vector<Camera*> CamerasToDraw() {
  std::vector<Camera*> cameras = Camera::All();
  const std::function<bool()>& hidesAll = ScreenOverlayHidesAll();
  if (!hidesAll || !hidesAll()) return cameras;
  const auto onScreen = [](const Camera* camera) { return camera->target == nullptr; };
  for (Camera* camera : cameras | std::views::filter(onScreen)) {
    if (auto* blur = camera->GetNode().Get<AccumulationBlur>()) blur->history = nullptr;
  }
  std::erase_if(cameras, onScreen);
  return cameras;
}

}  // namespace

class Graphics::Implementation {
 public:
  const RenderTexturePtr& ScreenPicture() {
    Fit(screen_, Screen::Size(), samples);
    return screen_;
  }

  // The cameras with pictures of their own come first, and draw every frame. Those that draw to
  // the screen draw the world live, or, while it stands still, show the picture that they drew of
  // it before.
  void DrawCameras(std::span<Camera* const> cameras) {
    const auto first = std::ranges::find(cameras, nullptr, &Camera::target);
    for (Camera* camera : std::span(cameras.begin(), first)) Draw(*camera);
    const std::span<Camera* const> onScreen(first, cameras.end());
    overlays_.resize(onScreen.size());
    for (size_t i = 0; i < onScreen.size(); ++i) Emit(onScreen[i]->overlay, overlays_[i]);
    const std::optional<uint64_t> look =
        onScreen.empty() ? std::nullopt : StillWorldLook(onScreen, overlays_, samples);
    gl::Target& screen = gl::Target::Of(*ScreenPicture());
    if (!look) {
      still_ = nullptr;
    } else if (still_ && stillLook_ == *look) {
      return ShowStill(screen);
    }
    if (onScreen.empty() || !CoversItsTarget(*onScreen.front())) {
      screen.Bind();
      gl::Clear(kBlack);
    }
    for (size_t i = 0; i < onScreen.size(); ++i) Draw(*onScreen[i], overlays_[i]);
    if (look) KeepStill(screen, *look);
  }

  void Draw(Camera& camera) {
    Emit(camera.overlay, list_);
    Draw(camera, list_);
  }

  void DrawOverlay(const Signal<DrawList&>& overlay, gl::Target& target) {
    Emit(overlay, list_);
    lists_.Paint(list_, target);
  }

  gl::Device device;
  int samples = 1;

 private:
  static void Emit(const Signal<DrawList&>& overlay, DrawList& list) {
    list.Clear();
    Guarded("an overlay", [&] { overlay.Emit(list); });
  }

  void Draw(Camera& camera, const DrawList& overlay) {
    const RenderTexturePtr picture = camera.target ? camera.target : ScreenPicture();
    gl::Target& target = gl::Target::Of(*picture);
    scene_.Paint(camera, target);
    if (auto* blur = camera.GetNode().Get<AccumulationBlur>(); blur && blur->IsRunning()) {
      Blur(picture, *blur);
    }
    lists_.Paint(overlay, target);
    if (picture != screen_) target.Resolve();
  }

  // The picture has one sample a pixel and no depths, since only the screen's overlay goes on it.
  void KeepStill(gl::Target& screen, uint64_t look) {
    if (!still_ || still_->Size() != screen.Size()) {
      still_ = std::make_shared<RenderTexture>(screen.Size(), 1, false);
    }
    gl::Target::Of(*still_).CopyFrom(screen);
    stillLook_ = look;
  }

  // Into a screen of many samples a pixel, each sample of a pixel takes the pixel's colour.
  void ShowStill(gl::Target& screen) {
    if (!screen.IsMultisampled()) return screen.CopyFrom(gl::Target::Of(*still_));
    screen.Bind();
    gl::Clear(Colour(0));
    lists_.Cover(*screen_, still_);
  }

  void Blur(const RenderTexturePtr& picture, AccumulationBlur& blur) {
    const bool isFirst = Fit(blur.history, picture->Size());
    if (blur.extraBlur && !isFirst) {
      Fit(blur.softened, picture->Size() / 4);
      lists_.Cover(*blur.softened, blur.history);
      lists_.Cover(*blur.history, blur.softened);
    }
    const float kept = isFirst ? 0 : Clamp(blur.blurAmount, 0.f, AccumulationBlur::kMostBlur);
    lists_.Cover(*blur.history, picture, 1 - kept);
    lists_.Cover(*picture, blur.history);
  }

  gl::ScenePainter scene_{device};
  gl::ListPainter lists_{device};
  DrawList list_;
  std::vector<DrawList> overlays_;  // of the cameras that draw to the screen
  RenderTexturePtr screen_;
  RenderTexturePtr still_;  // the world as they drew it, while it stands still
  uint64_t stillLook_ = 0;
};

Graphics::Graphics() {
  ++gl::contextEpoch;
  implementation_ = std::make_unique<Implementation>();
}

Graphics::~Graphics() {
  implementation_.reset();
  ++gl::contextEpoch;
}

// The epoch is odd while a context lives.
bool Graphics::Exists() { return gl::contextEpoch % 2 == 1; }

const std::string& Graphics::DeviceName() const { return implementation_->device.Name(); }
bool Graphics::IsSoftware() const { return implementation_->device.IsSoftware(); }
void Graphics::SetSamples(int samples) { implementation_->samples = samples; }
FrameStats Graphics::Stats() const { return implementation_->device.stats; }
void Graphics::Finish() { glFinish(); }

void Graphics::DrawFrame() {
  // A megapixel a frame takes a texture the size of the screen in within a frame or two.
  constexpr int kPreparedPixels = 1 << 20;
  // The pixels of a picture that has gone in were decoded on other threads, and are freed into
  // their heaps, which keep them, as they keep what the driver's compiler and the scene's first
  // frames let go. That happens mostly behind the loading screen, where the frame can spare the
  // millisecond or two that handing it back takes.
  if (gl::TakeInPrepared(kPreparedPixels)) ReturnFreeMemory();
  implementation_->device.stats = {};
  implementation_->DrawCameras(CamerasToDraw());
  implementation_->DrawOverlay(ScreenOverlay(), gl::Target::Of(*implementation_->ScreenPicture()));
}

void Graphics::Draw(Camera& camera) {
  implementation_->device.stats = {};
  implementation_->Draw(camera);
}

void Graphics::Show(IVec2 windowSize, IVec2 corner) {
  gl::Target& screen = gl::Target::Of(*implementation_->ScreenPicture());
  screen.Resolve();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const IVec2 size = screen.Size();
  if (size != windowSize) gl::Clear(kBlack);
  const IVec2 end = corner + size;
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, end.y, end.x, corner.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Image Graphics::ReadScreen() { return Read(*implementation_->ScreenPicture()); }

Image Graphics::Read(const RenderTexture& texture) {
  gl::Target::Of(texture).Resolve();
  Image image(texture.Size());
  glReadPixels(0, 0, image.Size().x, image.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
               image.Pixels().data());
  for (Pixel& pixel : image.Pixels()) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    pixel = Pixel(glm::min(glm::uvec3(pixel) * 255u / unsigned{pixel.a}, 255u), pixel.a);
  }
  return image;
}

}  // namespace dw
