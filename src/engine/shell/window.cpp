/*
 * Opens the SDL window with an OpenGL ES context and fits a screen of fixed aspect into it.
 * Construction follows the order of the members: the video system, the window, the context, then
 * Graphics, which needs that context to be current. FitScreen works out the pixel size and the
 * corner of the letterboxed picture, and both DrawFrame and ToScreen use them, so it has to run
 * after each change of size.
 */
#include "engine/shell/window.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/render/screen.h"

namespace dw {
namespace {

constexpr int kGlMajorVersion = 3;
constexpr IVec2 kSmallestWindow{320, 180};

// Without a display SDL falls back on its own to a driver that shows nothing.
bool IsUnaskedForAndInvisible() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A hint that is set means that the driver was chosen on purpose, as the offscreen option does,
  // and then it is accepted.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Reads SDL's last error, so call it directly after the SDL call that failed.
[[noreturn]] void ThrowNoGraphics() {
  throw FatalError("OpenGL ES 3.0 is needed, and this computer does not offer it ({})",
                   SDL_GetError());
}

SDL_Window* Open(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.x, options.size.y, flags);
  if (!window) ThrowNoGraphics();
  // A window that was asked for smaller than the usual minimum keeps its own size as the limit:
  // 200 by 400 points gives a minimum of 200 by 180.
  const IVec2 smallest = glm::min(kSmallestWindow, options.size);
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError("there is no display to open a window on ({})", SDL_GetError());
  }
  if (IsUnaskedForAndInvisible()) {
    // The destructor does not run when its constructor throws, so SDL is shut down here by hand.
    SDL_Quit();
    throw FatalError("there is no display to open a window on");
  }
}

// The video member is declared first and therefore destroyed last, after the context and the
// window that depend on SDL.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      handle_(Open(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(Handle()), SDL_GL_DeleteContext),
      aspect_(static_cast<float>(options.size.x) / options.size.y) {
  if (!context_) ThrowNoGraphics();
  graphics_ = std::make_unique<Graphics>();
  graphics_->SetSamples(options.samples);
  // A software rasteriser has no refresh to wait for, whatever it answers.
  const bool wantsRefresh = !graphics_->IsSoftware() && !options.offscreen;
  // Turning the interval off also returns 0 on success, so the wish has to be tested as well.
  synchronised_ = SDL_GL_SetSwapInterval(wantsRefresh) == 0 && wantsRefresh;
  FitScreen();
  LogInfo("Drawing with {} on {}", graphics_->DeviceName(), SDL_GetCurrentVideoDriver());
}

Window::~Window() = default;

void Window::DrawFrame() {
  graphics_->DrawFrame();
  graphics_->Show(pixelSize_, corner_);
  SDL_GL_SwapWindow(Handle());
}

bool Window::IsFullscreen() const { return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(Handle(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogWarning("The window cannot change to or from fullscreen: {}", SDL_GetError());
  }
  FitScreen();
}

void Window::FitScreen() {
  SDL_GL_GetDrawableSize(Handle(), &pixelSize_.x, &pixelSize_.y);
  const Vec2 room = pixelSize_;
  // The largest size of the wanted aspect that fits. At 16:9, a drawable area of 1600 by 720
  // pixels gives a screen of 1280 by 720 and a corner of (160, 0).
  Screen::SetSize(glm::round(glm::min(room, Vec2(room.y * aspect_, room.x / aspect_))));
  corner_ = (pixelSize_ - Screen::Size()) / 2;
  // Pixels per point scale the density: 2560 pixels across 1280 points double it.
  Screen::SetDensity(Screen::kDefaultDensity * room.x / Size().x);
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GetWindowSize(Handle(), &size.x, &size.y);
  // ToScreen and FitScreen divide by this, so it is kept from being zero.
  return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 pixel = point * Vec2(pixelSize_) / Vec2(Size());
  // SDL counts y downwards and the screen counts it upwards. With the corner at (160, 0) and 720
  // pixels of height, the window's top left becomes (-160, 720), which lies in the left bar.
  return Vec2(pixel.x, pixelSize_.y - pixel.y) - Vec2(corner_);
}

}  // namespace dw
