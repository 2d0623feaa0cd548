/*
 * Shows the pages of the dart game and passes the finger on as input for the throw.
 * SetCurrentWindow hides the pages and then shows the enter, shooting or game-over one; picking
 * one or two players on the enter page accepts the bet. While shooting, presses and drags on the
 * full-screen area go through UI_DartShooting into InputPool. Scores, round and winner are read
 * from DartCtrl's static state and not kept here, so DartCtrl must be up to date before an update
 * or a hint is asked for. The game-over page shows the payout, feeds missions and achievements,
 * and leads out or back to the enter page.
 */
#include "game/minigames/darts/ui_dart.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/input_pool.h"
#include "game/core/play_state.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/darts/dart_pos_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum DartWindows;

constexpr float kRoundHintSeconds = 1;
constexpr float kCurrentScoreSeconds = .5f;
constexpr float kRoundScoreSeconds = 1;
constexpr float kScoreRaise = .08f;  // of the screen's height, above the landing point
// Room that the score's plaque keeps, in units: below the round's plate at the top, and from the
// sides, so that a dart that flies high or wide does not put its score half off the screen.
constexpr float kScoreTopRoom = 80;
constexpr float kScoreSideRoom = 70;
constexpr std::string_view kBust = "Bust";

void SetNumber(Label& label, int number) { label.SetText(std::to_string(number)); }

}  // namespace

// --- The enter page

void UI_DartEnter::Describe(Fields& fields) {
  MiniGameEnterPage::Describe(fields);
  fields("buttonOnePlayer", buttonOnePlayer)("buttonTwoPlayer", buttonTwoPlayer);
}

// Choosing how many play is what starts the game.
void UI_DartEnter::BindButtons() {
  MiniGameEnterPage::BindButtons();
  OnClick(*buttonOnePlayer, [this] { Choose(1); });
  OnClick(*buttonTwoPlayer, [this] { Choose(2); });
}

// The count is stored before Accept, so that whatever runs on acceptance already reads the new
// number through UI_Dart::PlayerNumber.
void UI_DartEnter::Choose(int players) {
  curPlayersNum = players;
  Accept();
}

void UI_DartEnter::OnAccepted() { AndroidInteract::FlurryTouched(FlurryType::dart_game_play, 1); }

// --- A score panel

void UI_DartShootingPlayer::Describe(Fields& fields) {
  fields("lLeftNum", lLeftNum)("lScore1", lScore1)("lScore2", lScore2)("lScore3", lScore3);
}

// Clears the three dart labels first, so darts of the previous turn do not linger. The player who
// is not throwing gets only the left score.
void UI_DartShootingPlayer::UpdateState(TeamColor color) {
  Label* darts[] = {lScore1, lScore2, lScore3};
  for (Label* dart : darts) dart->SetText("");
  const int left = DartCtrl::LeftScoreOf(color);
  if (color != DartCtrl::currentPlayerColor) return SetNumber(*lLeftNum, left);
  // currentScoreIndex is the last dart thrown this turn and must stay below 3, the size of the
  // array; at -1 the loop does not run and the labels stay empty.
  for (int index = 0; index <= DartCtrl::currentScoreIndex; ++index)
    SetNumber(*darts[index], DartCtrl::DartScoreOf(color, index));
  // The left score does not yet include this turn, so the turn's sum is taken off here for display
  // only.
  const int sum = DartCtrl::GetCurrentTeamSumScore();
  if (sum == left) return lLeftNum->SetText("0");
  // A turn that overshoots, or would leave exactly 1, shows the old score again. With 40 left, a
  // sum of 38 shows 2, a sum of 39 or 41 shows 40, and a sum of 40 was already shown as 0 above.
  SetNumber(*lLeftNum, sum < left - 1 ? left - sum : left);
}

// --- The shooting page

void UI_DartShooting::Describe(Fields& fields) {
  MiniGamePlayingPage::Describe(fields);
  fields("uiRedPlayer", uiRedPlayer)("uiBluePlayer", uiBluePlayer)("lRound", lRound);
}

void UI_DartShooting::Show() {
  PlayState::SetTimeScale(1);
  // This wakes the children too, the give-up question and the blue panel among them, so both are
  // put away after it and not before.
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  uiGiveUp->Hide(true);
  if (!DartCtrl::IsDoublePlayer()) uiBluePlayer->GetNode().SetActive(false);
  UpdateState();
  services::Ads().ShowUIAds("ad_mini_dart");
}

void UI_DartShooting::Hide() {
  services::Ads().HideAllUIAds(true);
  GetNode().SetActive(false);
}

void UI_DartShooting::UpdateState() {
  lRound->SetText(fmt::format("Round {}", DartCtrl::currentRound));
  uiRedPlayer->UpdateState(TeamColor::Red);
  if (DartCtrl::IsDoublePlayer()) uiBluePlayer->UpdateState(TeamColor::Blue);
}

// A press sets begin and held together and clears end; a release does the reverse. The position is
// written only while there is a current touch, so otherwise InputPool keeps the last known point.
void UI_DartShooting::OnPress(bool pressed) {
  InputPool::IsTouchBegin = InputPool::IsTouchScreen = pressed;
  InputPool::IsTouchEnd = !pressed;
  if (const Touch* touch = Ui::CurrentTouch()) InputPool::TouchScreenPos = touch->position;
}

void UI_DartShooting::OnDrag(Vec2) {
  if (const Touch* touch = Ui::CurrentTouch()) InputPool::TouchScreenPos = touch->position;
}

void UI_DartShooting::AskToGiveUp() {
  // Giving up during the first game also moves the tutorial to its finished step, before the
  // question comes up.
  if (!GameDataSave::HasPlayedDartTutorial) {
    if (UI_Common_Tutorial* tutorial = Overlay().uiTutorial)
      tutorial->SetTutorialShow(TutorialStep::FinishedAll);
  }
  MiniGamePlayingPage::AskToGiveUp();
}

void UI_DartShooting::GiveUp() {
  services::Ads().HideAllUIAds(true);
  uiGiveUp->Hide(true);
  PlayState::SetTimeScale(1);
  GameCtrl::DartGameGiveUp();
}

// --- Game over

void UI_DartGameOver::Describe(Fields& fields) {
  MiniGameOverPage::Describe(fields);
  fields("lTitle", lTitle)("lDescribe", lDescribe);
}

// Used for both modes: a single player gets a plain title and the number of rounds, two players
// get the winner's name in both texts.
void UI_DartGameOver::UpdateState() {
  ShowPayout(UI_Dart::BetType(), DartCtrl::winNumber, DartCtrl::betNumber);
  PlayResultSound(DartCtrl::winNumber, DartCtrl::betNumber);
  const int round = DartCtrl::currentRound;
  if (!DartCtrl::IsDoublePlayer()) {
    lTitle->SetText("DARTS");
    lDescribe->SetText(fmt::format("You finished in {} rounds! Here's your prize!", round));
    return;
  }
  // Only blue_Game_Finish names the second player; any other state counts as a win for the first,
  // so the state must still be the one that ended the game.
  const std::string_view winner =
      DartCtrl::currentScoreState == DartScoreState::blue_Game_Finish ? "2P" : "1P";
  lTitle->SetText(fmt::format("{} WIN", winner));
  lDescribe->SetText(fmt::format("{} finished in {} rounds! Here's your prize!", winner, round));
}

// Counts one finished game for the daily quests and the achievements, then reports the result.
// Each call adds again, so it belongs once to each finished game. A game of 1 or 2 rounds also
// counts as a quick one.
void UI_DartGameOver::CheckMission() {
  constexpr int kQuickGame = 2;
  const int round = DartCtrl::currentRound;
  ++DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayDart;
  services::Hud().CheckButtonMissionScale();
  AchievementRealtimeData& achievements = AchievementLoader::GetAchievementRealtimeData();
  ++achievements.play_dart_num;
  if (round <= kQuickGame) ++achievements.finish_dart_in_2_round;
  AndroidInteract::FlurryTouched(FlurryType::dart_game_result, round);
  if (MissionCtrl* missions = MissionCtrl::GetInstance()) {
    MissionSpecialData& special = missions->m_dMissionSpecialData;
    special.AddWinGoldNumber(DartCtrl::winNumber);
    special.FinishRoundNum = round;
    // The mission data is filled before the message goes out, so a receiver finds this game's
    // round and winnings in place.
    if (GameCtrl::GetInstance()) {
      missions->m_dMissionData.DartFinishMinRound = round;
      MessageDispatcher::DispatchMsg(-1, missions->Entity().ID(),
                                     FSMMessageType::Mission_SmallGameWin, MiniGameType::Dart);
    }
  }
}

void UI_DartGameOver::Leave() { GameCtrl::DartGameOverLeave(); }

// The same board, a new bet; the game state goes on waiting under the enter page.
void UI_DartGameOver::Retry() {
  PlayState::SetTimeScale(1);
  // This page goes first, then the window is sent to its enter page, and only then is GameCtrl
  // told of the retry.
  Hide(false);
  WindowCreator<UI_Dart>::Forward(&UI_Dart::SetCurrentWindow, Ready2Enter, UIWindows::DartUI);
  PlayState::SetTimeScale(1);
  GameCtrl::DartGameOverRetry();
}

// --- The window

void UI_Dart::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiDartEnter", enterPage)("uiDartShooting", playingPage);
  fields("uiDartGameOver", overPage)("uiRounding", uiRounding);
  fields("uiCurrentScore", uiCurrentScore)("uiRoundScore", uiRoundScore)("uiForDrag", uiForDrag);
}

void UI_Dart::SetCurrentWindow(DartWindows window, UIWindows whichCallMe) {
  // Kept for Hide, which picks its way of closing by the page shown last.
  uiPara = {window, whichCallMe};
  HideEveryPage();
  switch (window) {
    case Ready2Enter:
      return ShowEnterPage(whichCallMe);
    case Shooting: {
      uiForDrag->Show();
      DragWidget& area = *uiForDrag->fullscreen;
      // The delegates belong to the drag area and may outlive the page, so they hold a Ref and
      // test it at each call instead of keeping a bare pointer.
      area.pressDelegate = [page = Ref(*playingPage)](bool pressed) {
        if (page) page->OnPress(pressed);
      };
      area.dragDelegate = [page = Ref(*playingPage)](Vec2 delta) {
        if (page) page->OnDrag(delta);
      };
      return playingPage->Show();
    }
    case GameOver:
      return overPage->Show();
  }
}

void UI_Dart::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  PlayState::SetTimeScale(1);
  // The enter and game-over pages have their own way of closing; the shooting page has none, so
  // the window's node is simply switched off.
  switch (uiPara.showWhich) {
    case GameOver:
      HideFromGameOver(false);
      return;
    case Shooting:
      GetNode().SetActive(false);
      return;
    case Ready2Enter:
      HideFromEnterPage();
      return;
  }
}

void UI_Dart::ShowShootingRound() {
  uiRounding->PlayAppearAni(fmt::format("Round {}", DartCtrl::currentRound), kRoundHintSeconds);
}

// Shows the result of the dart just thrown, a little above the point it hit. Without a board or
// its camera the text still appears, at the label's last position.
void UI_Dart::ShowCurrentScore() {
  // Bust is tested first, because a dart that busts the turn can have a score of its own, which
  // would otherwise be shown as a number.
  const std::string text = DartCtrl::IsBust(DartCtrl::currentScoreState) ? std::string(kBust)
                           : DartCtrl::CurrentScore <= 0                 ? std::string("Miss")
                                                         : std::to_string(DartCtrl::CurrentScore);
  if (const DartPosCtrl* board = DartPosCtrl::GetInstance(); board && board->BoardCamera()) {
    const Vec3 onScreen = board->BoardCamera()->WorldToScreen(DartCtrl::shootTarget);
    // The raise is in pixels, so it is added before the change to units: on a view 1000 pixels
    // high it is 80 pixels.
    const float raise = kScoreRaise * static_cast<float>(board->BoardCamera()->PixelSize().y);
    const Rect screen = Ui::ScreenRect();
    Vec2 units = Ui::ToUnits(Vec2(onScreen.x, onScreen.y + raise));
    // The clamp needs a screen at least 140 units wide, twice the side room, or its bounds would
    // cross. Height is limited only at the top.
    units.x = std::clamp(units.x, screen.low.x + kScoreSideRoom, screen.high.x - kScoreSideRoom);
    units.y = std::min(units.y, screen.high.y - kScoreTopRoom);
    Node& hint = uiCurrentScore->GetNode();
    // Only x and y move; the label's own depth is kept.
    hint.SetPosition(Vec3(units, hint.Position().z));
  }
  uiCurrentScore->PlayAppearAni(text, kCurrentScoreSeconds);
}

// Shows the sum of the whole turn, where ShowCurrentScore shows one dart; a bust replaces the
// number here as well.
void UI_Dart::ShowRoundScore() {
  const std::string text = DartCtrl::IsBust(DartCtrl::currentScoreState)
                               ? std::string(kBust)
                               : std::to_string(DartCtrl::GetCurrentTeamSumScore());
  uiRoundScore->PlayAppearAni(text, kRoundScoreSeconds);
}

}  // namespace dw
