/*
 * Converts between pixels and interface units, and hooks the kit into the engine by registering
 * its components and its painting.
 */
#include "engine/ui/ui.h"

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/centre_on_child.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/grid.h"
#include "engine/ui/key_bindings.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace dw {

// Height alone sets the scale: a screen of 1920 by 960 has 2 pixels to the unit and is 960 units
// wide.
float Ui::PixelsPerUnit() { return Screen::Size().y / kDesignSize.y; }

Rect Ui::ScreenRect() { return {ToUnits({0, 0}), ToUnits(Screen::Size())}; }

// The inverse of ToPixels, so the two must change together. Neither flips y, so pixels count
// upwards as well.
Vec2 Ui::ToUnits(Vec2 pixels) { return (pixels - Vec2(Screen::Size()) / 2.f) / PixelsPerUnit(); }

Vec2 Ui::ToPixels(Vec2 units) { return units * PixelsPerUnit() + Vec2(Screen::Size()) / 2.f; }

Signal<>& Ui::ScreenResized() {
  static Signal<> resized;
  return resized;
}

void Ui::Paint(DrawList& list) { Painter().Paint(StackElements(), list); }

void RegisterUiComponents() {
  RegisterComponents<Widget, Sprite, Picture, Label, Panel, Sheet, Canvas, CanvasRect, Grid,
                     ScrollView, ScrollIndicator, CentreOnChild, TouchArea, Button, Slider,
                     TweenPosition, TweenScale, TweenRotation, TweenAlpha, TweenColour,
                     TweenTransform, TweenValue>();
  RegisterComponents<KeyBinding, KeyStick, MouseLook, MouseCapture, KeyCap>();

  static const Lifetime forever;
  // Drops the connection of an earlier call, or the interface would be painted twice. The debug
  // interface is painted after it and so lies on top.
  ScreenOverlay().Disconnect(forever);
  ScreenOverlay().Connect(forever, [](DrawList& list) {
    Ui::Paint(list);
    DebugGui::Paint(list);
  });
  ScreenOverlayHidesAll() = &Sprite::AnyHidesTheWorld;
}

}  // namespace dw
