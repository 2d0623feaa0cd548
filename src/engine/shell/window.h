#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics.h"

struct SDL_Window;

namespace dw {

struct WindowOptions {
  std::string title = "Dustwater";
  IVec2 size{1280, 720};  // in points; its aspect is the screen's for good
  bool fullscreen = false;
  int samples = 1;
  // Needs no display and shows nothing, for tools and tests.
  bool offscreen = false;
};

// The one window, with its GL context. It keeps Screen's size and density true.
class Window {
 public:
  // Throws a FatalError when there is no display, or no GL ES 3.
  explicit Window(const WindowOptions& options = {});
  ~Window();

  SDL_Window* Handle() const { return handle_.get(); }
  Graphics& GetGraphics() { return *graphics_; }

  // Draws the scene and shows it. It waits for the display's refresh only where IsSynchronised.
  void DrawFrame();
  bool IsSynchronised() const { return synchronised_; }

  bool IsFullscreen() const;
  void SetFullscreen(bool fullscreen);
  // Letterboxes the screen in the window as it is now. Call it after a change of size.
  void FitScreen();

  IVec2 Size() const;  // in points
  // From points of the window, counted from its top left, to pixels of the screen.
  Vec2 ToScreen(Vec2 point) const;

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<Graphics> graphics_;
  float aspect_;
  IVec2 pixelSize_{1};
  IVec2 corner_{0};
  bool synchronised_ = false;
};

}  // namespace dw
