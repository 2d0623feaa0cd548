/*
 * Passes drags and presses from a TouchArea to replaceable handlers, which UI_ForCameraRotate
 * installs on the DragWidget of the chosen area.
 */
#include "game/overlay/controls/camera_drag.h"

#include "engine/ui/key_bindings.h"
#include "game/overlay/ui_common.h"

namespace dw {

void DragWidget::OnCreate() {
  auto& area = GetNode().Require<TouchArea>();
  area.dragged.Connect(*this, &DragWidget::OnDrag);
  area.pressed.Connect(*this, &DragWidget::OnPress);
}

void DragWidget::OnDrag(Vec2 delta) {
  // The copy keeps the handler alive while it runs, even if it replaces dragDelegate. An empty one
  // is skipped.
  if (const OnDragDelegate handler = dragDelegate) handler(delta);
}

void DragWidget::OnPress(bool press) {
  if (const OnPressDelegate handler = pressDelegate) handler(press);
}

void UI_ForCameraRotate::OnCreate() {
  // MouseLook is optional on this node, hence the test.
  if (auto* look = fullscreen->GetNode().Get<MouseLook>())
    look->needsPointer = [] { return Overlay().uiTutorial->IsPointingAtControl(); };
}

void UI_ForCameraRotate::Show(CameraDragArea area) {
  // Hiding everything first leaves just the chosen area active. The press handler survives, but
  // the drag handler is cleared, so a caller must install its own after this call.
  Hide();
  GetNode().SetActive(true);
  if (area == CameraDragArea::Fullscreen) fullscreen->GetNode().SetActiveWithChildren(true);
  SetDragDelegegate(area, nullptr);
  currentArea = area;
}

void UI_ForCameraRotate::SetDragDelegegate(DragWidget::OnDragDelegate para) {
  SetDragDelegegate(currentArea, std::move(para));
}

void UI_ForCameraRotate::SetDragDelegegate(CameraDragArea area, DragWidget::OnDragDelegate para) {
  if (area == CameraDragArea::Fullscreen) fullscreen->dragDelegate = std::move(para);
}

void UI_ForCameraRotate::SetPressDelegegate(DragWidget::OnPressDelegate para) {
  SetPressDelegegate(currentArea, std::move(para));
}

void UI_ForCameraRotate::SetPressDelegegate(CameraDragArea area, DragWidget::OnPressDelegate para) {
  if (area == CameraDragArea::Fullscreen) fullscreen->pressDelegate = std::move(para);
}

}  // namespace dw
