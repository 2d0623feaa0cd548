#pragma once

#include <any>
#include <map>
#include <vector>

#include "game/core/singleton.h"
#include "game/core/windows.h"
#include "game/overlay/ui_creator.h"

namespace dw {

class UI_Common;
class UI_PlayingUI_BloodFactory;
class UI_PlayingUI_DropList;
class UI_PlayingUI_SubBloodFactory;

// The window manager. Nobody builds or finds a window: they send it a message. It also keeps the
// stack of listeners for the back key, of which only the top one is called. A window that loses its
// focus while play runs holds it as the back key would: the play screen pauses, and a duel, a
// race, darts or the range asks whether to give up.
class UI_Manage final : public PersistentSingleton<UI_Manage> {
 public:
  // A method of a component. One whose component is gone does nothing.
  class InputEscapeLisener {
   public:
    template <class Owner, class Base>
    InputEscapeLisener(Owner& target, void (Base::*method)())
        : target_(target), method_(static_cast<void (Component::*)()>(method)) {}

    void operator()() const {
      if (Component* target = target_) (target->*method_)();
    }
    Component* Target() const { return target_; }
    bool operator==(const InputEscapeLisener& other) const {
      return target_.Get() == other.target_.Get() && method_ == other.method_;
    }

   private:
    Ref<Component> target_;
    void (Component::*method_)();
  };

  // Logs an error when there is none.
  static Ref<UI_Manage> GetInstance();
  static void Send(UI_Manage_Message message, std::any parameter = {});

  void Describe(Fields& fields) override;

  // The parameter is a copy, since a window may be sent the very record that it keeps.
  void HandleMessage(UI_Manage_Message message, std::any parameter = {});
  // By either of the window's two messages.
  UICreator& CreatorOf(UI_Manage_Message message);
  // Null unless that window exists and its node is active.
  UI_Window* ActiveWindow(UI_Manage_Message message);

  // The same listener may be on the stack more than once.
  void PushInputEscapeLisener(InputEscapeLisener lisener);
  // Puts it on top, or just under the listener of `keepsKey`, unless it is already there.
  void PushInputEscapeLisenerOnce(InputEscapeLisener lisener, const UI_Window* keepsKey);
  // Removes only the top one, and only if it is this one.
  void PopInputEscapeLisener(const InputEscapeLisener& lisener);

  // What does not keep a tap from reaching an ad board behind it.
  std::vector<Ref<Node>> googleAdsIgnoreUIs;
  Ref<UI_Common> uiCommon;
  Ref<UI_PlayingUI_BloodFactory> uiPlayingUIBloods;
  Ref<UI_PlayingUI_SubBloodFactory> uiPlayingUISubBloods;
  Ref<UI_PlayingUI_DropList> ui_PlayingUIDropList;

 private:
  void OnKept() override { InitAllUI(); }
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;
  void InitAllUI();
  // Not while a full-screen ad shows, nor while a scene is being left or loaded.
  bool CanTakeBackKey() const;

  std::map<UI_Manage_Message, UICreator> creators_;  // by the message that shows
  std::vector<InputEscapeLisener> inputEscapeLiseners;
  // Set when focus goes, and served on the next frame rather than amid the window's events.
  bool holdPlay_ = false;
};

}  // namespace dw
