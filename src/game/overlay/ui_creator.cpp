/*
 * Keeps one window under a holder node and makes it on demand. Show goes through Init, which takes
 * a window that is already under the holder before it instantiates the template. Hide and the
 * button calls pass nothing on when there is no window. With willDestroy set, Hide also destroys
 * the window, and a later Show has to build it again.
 */
#include "game/overlay/ui_creator.h"

#include "engine/scene/template.h"

namespace dw {

UICreator::UICreator(Node& parent, std::string prefabName) : prefabName(std::move(prefabName)) {
  // Read from the member, since the parameter of the same name has been moved from.
  const std::string holderName = this->prefabName + "_Creator";
  holder_ = parent.Find(holderName);
  if (!holder_) holder_ = Node::Create(holderName, &parent);
}

bool UICreator::CanCreate() const { return window_ || Template::Find("UIPrefab/" + prefabName); }

void UICreator::Init() {
  holder_->SetActive(true);
  if (window_) return;
  ojUI = holder_->Find(prefabName);
  if (!ojUI) ojUI = createUI("UIPrefab/" + prefabName);
  if (ojUI) window_ = ojUI->Require<UI_Window>();
}

void UICreator::Show(const std::any& parameter) {
  Init();
  if (window_) window_->Show(parameter);
}

void UICreator::Hide(const std::any& parameter) {
  if (window_) window_->Hide(parameter);
  if (willDestroy) {
    // A fade-out begun by Hide dies with the window, so the work at its end is done here, while
    // the window still exists.
    if (window_ && finishesBeforeDestroying) window_->AnimationOutFinished();
    destroyUI();
  }
  holder_->SetActive(true);
}

void UICreator::EnableButtons() {
  if (window_) window_->EnableButtons();
}

void UICreator::DisableButtons() {
  if (window_) window_->DisableButtons();
}

Node* UICreator::createUI(const std::string& path) {
  const Template source = Template::Find(path);
  if (!source) {
    LogWarning("forget make a {} prefab in Resources folder", path);
    LogWarning("create {} UI failed", holder_->Name());
    return nullptr;
  }
  Node& window = source.Instantiate(holder_);
  window.SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
  window.SetActiveWithChildren(false);
  return &window;
}

void UICreator::destroyUI() { Destroy(ojUI); }

}  // namespace dw
