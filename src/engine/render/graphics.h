// Drawing. The scene holds cameras (camera.h), renderers (renderer.h and those derived from it) and
// one environment (environment.h); all of them work without a window. Graphics turns them into
// pictures, and is the only part that needs a GL ES 3 context.
#pragma once

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image.h"

namespace dw {

struct FrameStats {
  int triangles = 0;
  int draws = 0;
};

// At most one exists, from just after its context is made until just before that is destroyed.
class Graphics {
 public:
  Graphics();
  ~Graphics();
  // Whether one does; without it nothing is drawn, and nothing need be readied for drawing.
  static bool Exists();

  const std::string& DeviceName() const;
  bool IsSoftware() const;
  // Samples a pixel of the screen; above 1, the edges of triangles are smoothed.
  void SetSamples(int samples);

  // Draws every running camera and then the screen overlay, into a picture of the screen's size.
  // While the world stands still (see still_world.h), the cameras that draw to the screen show the
  // picture that they drew of it before, which is held only as long as that.
  void DrawFrame();
  // Draws one camera alone, running or not.
  void Draw(Camera& camera);
  // Of the last DrawFrame or Draw.
  FrameStats Stats() const;
  // Waits until all that was asked for has been drawn.
  void Finish();

  // Puts the screen's picture into that part of the window, with black around it.
  void Show(IVec2 windowSize, IVec2 corner);
  Image ReadScreen();
  Image Read(const RenderTexture& texture);

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace dw
