// The widget kit. An interface is a tree of nodes under a Panel, whose world x and y are interface
// units: the origin is the screen's centre, y is up, and the screen is 480 units high and, by
// design, 800 wide. It needs no camera, and all but the drawing works without a window and at time
// scale 0.
//
//   {"name": "Buy", "position": [0, -180], "components": {
//     "Sprite": {"sprite": "button-primary", "size": [168, 54]},
//     "Label": {"style": "button", "text": "Buy"},
//     "Button": {}}}
//
// Things are drawn in the order of the tree, and of the components on a node; a Panel's depth
// overrules that order for all below it. Touches find them in the reverse order.
//
//   shows:    Sprite, Picture, Label; Widget is their base, and by itself an unseen rectangle
//   groups:   Panel, Grid, ScrollView, CentreOnChild, ScrollIndicator; Canvas and Sheet
//   listens:  TouchArea, Button, Slider; key_bindings.h works them from the keyboard and the mouse
//   moves:    the tweens of tween.h
//
// Among the resources, Styles/ has the shared looks and Widgets/ ready-made controls to include;
// Sandbox/Widgets.json shows most of them.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/input.h"

namespace dw {

class DrawList;
class TouchArea;

class Ui {
 public:
  static constexpr Vec2 kDesignSize{800, 480};

  static float PixelsPerUnit();
  // The whole screen, in units.
  static Rect ScreenRect();
  static Vec2 ToUnits(Vec2 pixels);
  static Vec2 ToPixels(Vec2 units);
  // At the start of the first frame that has a new screen size.
  static Signal<>& ScreenResized();

  // While it is off, only a Canvas or a Sheet takes touches.
  static bool IsInputEnabled();
  static void SetInputEnabled(bool enabled);

  // What a finger put down at that pixel would press now; may be null.
  static TouchArea* TopHit(Vec2 pixels);
  // The same among the game's own windows, whether or not they may take touches.
  static TouchArea* TopWindowHit(Vec2 pixels);
  // What TopHit gives at each of several pixels, looking at what is on the screen once for all.
  static std::vector<TouchArea*> TopHits(std::span<const Vec2> pixels);
  // Every area that a finger put down at its middle would press now, in the order of the tree:
  // those of which IsTopHit holds, found with one look at what is on the screen. `among` narrows
  // the search to the areas that it accepts.
  static std::vector<TouchArea*> Reachable(const std::function<bool(const TouchArea&)>& among = {});
  // The finger whose press, drag or click is being delivered; null at all other times.
  static const Touch* CurrentTouch();

  // --- For the frame loop

  static void DeliverInput();
  // Appends everything that shows, in screen pixels.
  static void Paint(DrawList& list);
};

// Also has the interface painted over every frame that is drawn.
void RegisterUiComponents();

}  // namespace dw
