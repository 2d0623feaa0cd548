/*
 * Rolls the credits and then returns to where they were opened from. The end of the text and the
 * Back button both lead to WordsShowingFinished, which acts once per showing.
 */
#include "game/menus/credits.h"

#include "game/flow/game_ctrl.h"
#include "game/overlay/ui_manage.h"

namespace dw {

void UI_Credits::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiMoveCtrl", uiMoveCtrl)("buttonBack", buttonBack);
}

void UI_Credits::BindButtons() {
  OnBack(*buttonBack, [this] { WordsShowingFinished(); });
}

void UI_Credits::Show(const std::any& parameter) {
  whichCallMe = RequireParameter<UIWindows>(parameter);
  UI_Window::Show(parameter);
  uiMoveCtrl->Show(UIAnimationType::Position, [this] { WordsShowingFinished(); });
}

void UI_Credits::WordsShowingFinished() {
  if (!IsOpen()) return;  // the text ran out during the fade that Back began
  Hide({});
  // The settings lead back to the main menu; play gets a message to its flow, provided a GameCtrl
  // exists.
  if (whichCallMe == UIWindows::UISetting) UI_Manage::Send(UI_Manage_Message::UMM_MainMenu_Show);
  if (const GameCtrl* game = GameCtrl::GetInstance(); game && whichCallMe == UIWindows::PlayingUI) {
    game->TellFlow(FSMMessageType::GameFinish_CreditSkip);
  }
}

}  // namespace dw
