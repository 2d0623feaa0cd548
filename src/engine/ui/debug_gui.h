// An immediate-mode overlay for developers, on top of everything:
//
//   DebugGui::Drawing().Connect(*this, [this](DebugGui& gui) {
//     if (gui.Button({20, 40, 80, 20}, "Reload")) Reload();
//   });
//
// Listeners are called only in frames that are drawn, so without a window it does nothing.
#pragma once

#include <span>
#include <string>

#include "engine/base/maths.h"
#include "engine/base/signal.h"

namespace dw {

class DrawList;

class DebugGui {
 public:
  // In pixels from the TOP left of the screen.
  struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
  };
  struct Line {
    std::string text;
    Colour colour = kWhite;
  };
  static constexpr float kFontSize = 13;

  static Signal<DebugGui&>& Drawing();

  void Label(Area area, const std::string& text, Colour colour = kWhite,
             float fontSize = kFontSize);
  void Box(Area area, Colour colour = {0, 0, 0, 0.7f});
  // True in the frame in which it is clicked.
  bool Button(Area area, const std::string& text);
  // Returns the value, changed if it is being dragged.
  float VerticalSlider(Area area, float value, float top, float bottom);
  // Wraps its lines, and scrolls when they do not fit.
  void TextArea(Area area, std::span<const Line> lines, float fontSize = kFontSize);

  // For the frame loop.
  static void Paint(DrawList& list);

 private:
  DebugGui() = default;
  // The library is woken only in frames in which somebody draws.
  void Open();
  // Puts the next control there, and returns a name that tells it from the others.
  std::string Place(Area area);

  bool open_ = false;
  int controls_ = 0;
};

}  // namespace dw
