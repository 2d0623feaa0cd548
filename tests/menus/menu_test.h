// The whole game without a window, worked through its windows as a player would.
#pragma once

#include <optional>

#include "app/app.h"
#include "game/core/windows.h"
#include "game/overlay/ui_window.h"
#include "support/support.h"

namespace dw::test {

class MenuTest : public testing::Test {
 protected:
  enum class Save { Fresh, PastTutorial };

  // Up to the menu, with its launch sequence over.
  void Launch(Save save = Save::PastTutorial, TierSetting tier = TierSetting::high);
  static void SawTodaysPopups();
  static void AwaitMenu();
  static void AwaitPlay();
  // From the menu.
  static void StartPlay();
  // Up to the death dialog.
  static void Die();

  // These wait for the fades that they start.
  static void Tap(std::string_view button);
  static void PressBack();
  static void PressEnter();

  // "Setting/Music/Switch" is the node at the path "Music/Switch" somewhere in UI_Setting. Null
  // while the window does not exist.
  static Node* Find(std::string_view path);
  static bool Shows(std::string_view path);
  static bool CanTap(std::string_view button);
  static std::string ToastText();

  std::optional<App> app;
};

}  // namespace dw::test
