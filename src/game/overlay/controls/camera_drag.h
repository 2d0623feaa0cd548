#pragma once

#include <functional>

#include "engine/ui/touch_area.h"

namespace dw {

// Hands on what happens to the TouchArea on its node. The overlay outlives scenes, so a handler
// must hold its target by Ref.
class DragWidget final : public Component {
 public:
  using OnDragDelegate = std::function<void(Vec2 pixels)>;
  using OnPressDelegate = std::function<void(bool pressed)>;

  void OnDrag(Vec2 delta);
  void OnPress(bool press);

  OnDragDelegate dragDelegate;
  OnPressDelegate pressDelegate;

 private:
  void OnCreate() override;
};

enum class CameraDragArea { Fullscreen };

// The area under all other controls on which a finger turns the camera. It keeps its handlers
// while it is hidden.
class UI_ForCameraRotate final : public Component {
 public:
  void Describe(Fields& fields) override { fields("fullscreen", fullscreen); }

  void Show() { GetNode().SetActiveWithChildren(true); }
  // Also drops the drag handler.
  void Show(CameraDragArea area);
  void Hide() { GetNode().SetActiveWithChildren(false); }

  void SetDragDelegegate(DragWidget::OnDragDelegate para);
  void SetDragDelegegate(CameraDragArea area, DragWidget::OnDragDelegate para);
  void SetPressDelegegate(DragWidget::OnPressDelegate para);
  void SetPressDelegegate(CameraDragArea area, DragWidget::OnPressDelegate para);

  Ref<DragWidget> fullscreen;

 private:
  void OnCreate() override;

  CameraDragArea currentArea = CameraDragArea::Fullscreen;
};

}  // namespace dw
