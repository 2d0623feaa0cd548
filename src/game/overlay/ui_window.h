// What all windows and their pages share. A window is short to write:
//
//   class UI_Rate final : public WindowOf<UI_Rate> {
//    public:
//     UI_Rate() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
//     void Describe(Fields& fields) override;   // the base's, then its own widgets
//
//    private:
//     void BindButtons() override {
//       OnBack(*buttonBack, [] { UI_Manage::Send(UMM_Rate_Hide); });
//       OnClick(*buttonRate, [] { AndroidInteract::Rating(); });
//     }
//   };
//
// Its template is "UIPrefab/UI_Rate", with the component on the top node.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "game/core/audio_names.h"
#include "game/core/singleton.h"
#include "game/overlay/ui_animation_ctrl.h"

namespace dw {

class UIBase {
 public:
  virtual void EnableButtons() = 0;
  virtual void DisableButtons() = 0;

 protected:
  ~UIBase() = default;
};

// A click's sound, at full volume.
void PlayUiSound(AudioName sound);

// A show's parameter. Null when there is none, or one of another type.
template <class T>
const T* FindParameter(const std::any& parameter) {
  return std::any_cast<T>(&parameter);
}

template <class T>
const T& RequireParameter(const std::any& parameter) {
  if (const T* found = FindParameter<T>(parameter)) return *found;
  throw Error("the window needs a {}", TypeName(typeid(T)));
}

class UI_Window : public Component, public UIBase {
 public:
  // Whether play goes on behind it.
  enum class Play { Runs, Frozen };

  // "uiAnimationCtrl", which may be left out when it is on the same node.
  void Describe(Fields& fields) override;

  // Activates it with all its children, enables its buttons, takes the back key and animates in. An
  // override calls this first, and then fills the window in.
  virtual void Show(const std::any& parameter);
  // Disables its buttons at once, gives the back key up and animates out.
  virtual void Hide(const std::any& parameter);
  virtual void AnimationOutFinished() { GetNode().SetActiveWithChildren(false); }
  // Makes, while the scene loads and the window is hidden, what its usual first show would
  // otherwise make in the frame in which it opens.
  virtual void PrepareFirstShow() {}

  // Those that were bound with OnClick or OnBack.
  void EnableButtons() override;
  void DisableButtons() override;

  // Clicks the back button, if its node is active.
  virtual void KeyEscapeClicked();
  // Clicks the button bound with OnConfirm, if a tap on its middle would press it.
  virtual void KeyEnterClicked();

  // From its show to its hide; the fade-out does not count.
  bool IsOpen() const { return isOpen_; }

 protected:
  UI_Window(UIAnimationType animation, Play play) : animation_(animation), play_(play) {}

  void OnCreate() override;
  virtual void BindButtons() {}
  virtual void AnimationInFinished() {}

  // The sound, if any, comes before the action.
  void OnClick(TouchArea& button, std::function<void()> action,
               std::optional<AudioName> sound = AudioName::ui_button_normal);
  // The button that closes it, for which the back key stands in.
  void OnBack(TouchArea& button, std::function<void()> action);
  // The button that goes on, for which Enter stands in.
  void OnConfirm(TouchArea& button, std::function<void()> action,
                 std::optional<AudioName> sound = AudioName::ui_button_normal);

  // Closes the host's own full-screen ad, if that is up; the back key then does nothing else.
  static bool ClosedHostAd();

  Ref<UI_AnimationCtrl> uiAnimationCtrl;

 private:
  const UIAnimationType animation_;
  const Play play_;
  bool hasSetScale = false;
  bool isOpen_ = false;
  std::vector<Ref<TouchArea>> buttons_;
  Ref<TouchArea> backButton_;
  Ref<TouchArea> confirmButton_;
};

// A window exists exactly while W::GetInstance() is set.
template <class W>
class WindowOf : public ComponentSingleton<W, UI_Window> {
 protected:
  WindowOf(UIAnimationType animation, UI_Window::Play play)
      : ComponentSingleton<W, UI_Window>(animation, play) {}
};

// How others reach a window that may not exist, as on the weakest tier:
//   WindowCreator<UI_Pause>::Forward(&UI_Pause::UpdateState);
template <class W>
struct WindowCreator {
  // Does nothing without the window; a query then gives a value-initialised result.
  template <class Method, class... Args>
  static auto Forward(Method method, Args&&... args) {
    using Result = std::invoke_result_t<Method, W&, Args...>;
    W* window = W::GetInstance();
    return window ? std::invoke(method, *window, std::forward<Args>(args)...) : Result();
  }

  static bool IsShowing() { return W::GetInstance() && W::GetInstance()->GetNode().IsActive(); }
};

}  // namespace dw
