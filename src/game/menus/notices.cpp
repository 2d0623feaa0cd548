/*
 * Connects the rating and warning dialogs to their buttons. The buttons do not hide the dialogs
 * directly but send a hide message through UI_Manage.
 */
#include "game/menus/notices.h"

#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/device/android_interact.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {

using enum UI_Manage_Message;

void UI_Rate::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack)("buttonRate", buttonRate);
}

void UI_Rate::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UMM_Rate_Hide); });
  OnClick(*buttonRate, [] {
    UI_Manage::Send(UMM_Rate_Hide);
    AndroidInteract::Rating();
  });
}

void UI_Rate::Show(const std::any& parameter) {
  // Set on showing, so a player who closes the dialog without rating counts as asked too.
  GameDataSave::ShowedRate = true;
  UI_Window::Show(parameter);
}

void UI_Rate::AnimationOutFinished() {
  constexpr float kHintSeconds = 4;
  UI_Window::AnimationOutFinished();
  // The hint about where missions are accepted waits until the dialog has faded out, and appears
  // only in the fighting scene.
  if (SceneStatus::currentSceneState == SceneState::ForFighting) {
    Overlay().uiWordHints->PlayDisappearAni(MissionString::MissionAcceptPos, kHintSeconds);
  }
}

void UI_Warnning::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack);
}

void UI_Warnning::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UMM_Warnning_Hide); });
}

}  // namespace dw
