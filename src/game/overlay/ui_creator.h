#pragma once

#include <string>

#include "game/overlay/ui_window.h"

namespace dw {

// Looks after one window: builds it under a holder node when it is needed, passes calls on while it
// exists, and on the weakest tier destroys it after each hide.
class UICreator final : public UIBase {
 public:
  // The holder is named after the window, with "_Creator" at the end.
  UICreator(Node& parent, std::string prefabName);

  // False for a window that has no template.
  bool CanCreate() const;
  void Init();
  void Show(const std::any& parameter);
  void Hide(const std::any& parameter);
  void EnableButtons() override;
  void DisableButtons() override;

  // Null while it does not exist.
  UI_Window* Window() const { return window_; }

  bool willDestroy = false;
  // Whether a window that is destroyed on hiding does the work of its fade-out's end first.
  bool finishesBeforeDestroying = true;

 private:
  Node* createUI(const std::string& path);
  void destroyUI();

  std::string prefabName;
  Ref<Node> holder_;
  Ref<Node> ojUI;
  Ref<UI_Window> window_;
};

}  // namespace dw
