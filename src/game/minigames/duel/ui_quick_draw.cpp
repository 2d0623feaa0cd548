/*
 * Runs the three pages of the duel's window and the banners shown over play. The shooting page
 * turns taps and joystick moves into InputPool flags and positions, while commands that end or
 * restart a duel go on to GameCtrl. The round, the bet and the winnings are read from
 * QuickDrawCtrl's static fields, so these must be up to date before a page or banner that uses
 * them is shown. The game-over page shows the payout and reports the duel to the daily quests,
 * achievements, analytics and missions.
 */
#include "game/minigames/duel/ui_quick_draw.h"

#include "game/core/input_pool.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/controls/joystick.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum QuickDrawWindows;

constexpr float kRoundSeconds = 1, kReadySeconds = .5f, kFireSeconds = .8f, kMissSeconds = 1.5f;
constexpr int kAllRounds = 5;

// The analytics of the three scenes with a duel: the village's, the canyon's and the mine's.
std::optional<FlurryType> SceneEvent(FlurryType village, FlurryType canyon, FlurryType mine) {
  switch (SceneStatus::GetCurrentScene()) {
    case GameScenes::NoviceVillage:
      return village;
    case GameScenes::Canyon:
      return canyon;
    case GameScenes::Mine:
      return mine;
    default:
      // The duel has no event for any other scene; both callers test the optional and then send
      // nothing.
      return std::nullopt;
  }
}

// Both positions get the touch point, so a drag starts without any movement: a press at (40, 60)
// stores that point twice.
void JoystickStart(Vec2, Vec2 current) {
  InputPool::IsTouchRockBegin = InputPool::IsTouchingRock = true;
  InputPool::RockPreTouchingPos = InputPool::RockTouchingPos = current;
}

void JoystickHolding(Vec2 previous, Vec2 current) {
  InputPool::IsTouchingRock = true;
  InputPool::RockPreTouchingPos = previous;
  InputPool::RockTouchingPos = current;
}

// The last two positions are stored even on release, so the final movement can still be read after
// both touch flags have dropped.
void JoystickEnd(Vec2 previous, Vec2 current) {
  InputPool::IsTouchRockBegin = InputPool::IsTouchingRock = false;
  InputPool::isTouchRockEnd = true;
  InputPool::RockPreTouchingPos = previous;
  InputPool::RockTouchingPos = current;
}

}  // namespace

// --- The enter page

void UI_QuickDrawEnter::OnAccepted() {
  using enum FlurryType;
  if (const auto event = SceneEvent(draw_gamea_play, draw_gameb_play, draw_gamec_play))
    AndroidInteract::FlurryTouched(*event, 1);
}

// --- The shooting page

void UI_QuickDrawShooting::Describe(Fields& fields) {
  MiniGamePlayingPage::Describe(fields);
  fields("buttonFullScreen", buttonFullScreen)("lRountNum", lRountNum)("SpriteCanShoot",
                                                                       SpriteCanShoot);
  fields("canShootFollow", canShootFollow);
}

void UI_QuickDrawShooting::BindButtons() {
  MiniGamePlayingPage::BindButtons();
  // Only the press raises the flag; the release changes nothing, so one tap sets it once.
  buttonFullScreen->pressed.Connect(*this, [](bool down) {
    if (down) InputPool::HasTouchedScreen = true;
  });
}

void UI_QuickDrawShooting::Show() {
  // The window's own Show has set the time scale to 0 before it opens a page, and the duel needs
  // time to run.
  PlayState::SetTimeScale(1);
  GetNode().SetActiveWithChildren(true);
  UpdateShowingState();
  EnableButtons();
  // The give-up question and the can-shoot marker are hidden after the whole subtree goes on,
  // since activating the children later could show them again.
  uiGiveUp->Hide(true);
  SetCanShootUiActive(false);
  services::Ads().ShowUIAds("ad_mini_quickdraw");
}

void UI_QuickDrawShooting::Hide() {
  services::Ads().HideAllUIAds(true);
  // The joystick belongs to the overlay and not to this page, so switching the page's node off
  // would not take it away.
  SetMyJoystickEnable(false);
  GetNode().SetActive(false);
}

void UI_QuickDrawShooting::UpdateShowingState() {
  lRountNum->SetText(fmt::format("ROUND:{}", QuickDrawCtrl::currentRound));
}

// Time runs at full speed and the question is gone before GameCtrl hears of it, so the giving-up
// starts from a running game.
void UI_QuickDrawShooting::GiveUp() {
  PlayState::SetTimeScale(1);
  uiGiveUp->Hide(true);
  GameCtrl::QdShootingGiveUp();
}

// Without a canShootFollow this and SetCanShootUiTarget do nothing, whereas SetCanShootUiCanShoot
// needs its sprite to be there.
void UI_QuickDrawShooting::SetCanShootUiActive(bool active) {
  if (canShootFollow) canShootFollow->SetUIFollowActive(active);
}

void UI_QuickDrawShooting::SetCanShootUiTarget(Node* target, Camera* worldCamera) {
  if (canShootFollow) canShootFollow->SetTarget(target, worldCamera);
}

void UI_QuickDrawShooting::SetCanShootUiCanShoot(bool canShoot) {
  SpriteCanShoot->SetSprite(canShoot ? "UI_Duel_green" : "UI_Duel_red");
}

// The handlers are set again each time the joystick is shown, because it is the overlay's and not
// this page's own. Hiding it returns early and leaves them as they are.
void UI_QuickDrawShooting::SetMyJoystickEnable(bool enable) {
  if (!enable) return Overlay().Hide(UICommonType::MyJoystick);
  Overlay().Show(UICommonType::MyJoystick);
  UI_Common_Joystick& joystick = *Overlay().uiJoystick;
  joystick.SetJoystickStart(JoystickStart);
  joystick.SetJoystickHolding(JoystickHolding);
  joystick.SetJoystickEnd(JoystickEnd);
}

// --- Game over

void UI_QuickDrawGameOver::Describe(Fields& fields) {
  MiniGameOverPage::Describe(fields);
  fields("lRound", lRound);
}

void UI_QuickDrawGameOver::UpdateState() {
  ShowPayout(UI_QuickDraw::BetType(), QuickDrawCtrl::winNumber, QuickDrawCtrl::betNumber);
  // The round in which the duel ended is not counted: with currentRound at 3 the label reads 2,
  // and at 6, past the last round, it reads 5.
  lRound->SetText(std::to_string(QuickDrawCtrl::currentRound - 1));
  AudioController::GetInstance()->ClearMusic(AudioName::game_draw_bgm);
  PlayResultSound(QuickDrawCtrl::winNumber, QuickDrawCtrl::betNumber);
}

// Each call counts one more duel, so it must run once per game over. The quest, achievement and
// analytics steps come first and do not need a MissionCtrl; the mission message at the end needs
// both it and GameCtrl.
void UI_QuickDrawGameOver::CheckMission() {
  using enum FlurryType;
  const int round = QuickDrawCtrl::currentRound;
  ++DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayQuickDraw;
  services::Hud().CheckButtonMissionScale();
  AchievementRealtimeData& achievements = AchievementLoader::GetAchievementRealtimeData();
  ++achievements.play_draw_num;
  // Getting through all five rounds leaves currentRound at 6; a value of 5 means the duel ended in
  // the fifth and does not count here.
  if (round > kAllRounds) ++achievements.finish_draw_than_5_round;
  if (const auto event = SceneEvent(draw_gamea_result, draw_gameb_result, draw_gamec_result))
    AndroidInteract::FlurryTouched(*event, round);
  MissionCtrl* missions = MissionCtrl::GetInstance();
  if (!missions) return;
  missions->m_dMissionSpecialData.AddWinGoldNumber(QuickDrawCtrl::winNumber);
  missions->m_dMissionSpecialData.AddFinishRound(1, false);
  if (!GameCtrl::GetInstance()) return;
  // Stored before the dispatch, so that a handler of the message can already read the round
  // reached.
  missions->m_dMissionData.QuickDrawCurrentRounds = round;
  MessageDispatcher::DispatchMsg(-1, missions->Entity().ID(), FSMMessageType::Mission_SmallGameWin,
                                 MiniGameType::QuickDraw);
}

void UI_QuickDrawGameOver::Leave() { GameCtrl::QdGameOverLeave(); }

void UI_QuickDrawGameOver::Retry() {
  Hide(false);
  GameCtrl::QdGameOverRetry();
}

// --- The window

void UI_QuickDraw::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiQdReady", enterPage)("uiQdShooting", playingPage)("uiQdGameOver", overPage);
  fields("uiRounding", uiRounding)("uiFire", uiFire)("uiReady", uiReady);
  fields("uiTouchResult", uiTouchResult)("uiShootMiss", uiShootMiss);
}

// The page is recorded here as well as in Show, because a page change in an open window comes
// straight to this method, and Hide and the keys choose by uiPara.showWhich. Every child goes off
// first, then the chosen page alone is opened.
void UI_QuickDraw::SetCurrentWindow(QuickDrawWindows window, UIWindows whichCallMe) {
  uiPara = {window, whichCallMe};
  HideEveryPage();
  switch (window) {
    case Ready2Enter:
      return ShowEnterPage(whichCallMe);
    case Shooting:
      return playingPage->Show();
    case GameOver:
      return overPage->Show();
  }
}

// Closes by the page last opened. Shooting switches the window off at once and returns; the enter
// page and the game over go through the base's helpers, and then a shooting page that is still on
// show is hidden too, which also removes its joystick and ads.
void UI_QuickDraw::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  PlayState::SetTimeScale(1);
  switch (uiPara.showWhich) {
    case Shooting:
      if (playingPage->IsShown()) playingPage->Hide();
      GetNode().SetActive(false);
      return;
    case GameOver:
      HideFromGameOver(true);
      break;
    case Ready2Enter:
      HideFromEnterPage();
      break;
  }
  if (playingPage->IsShown()) playingPage->Hide();
}

void UI_QuickDraw::ShowShootingRound() {
  uiRounding->PlayAppearAni(fmt::format("Round {}", QuickDrawCtrl::currentRound), kRoundSeconds);
}

void UI_QuickDraw::ShowReady() { uiReady->PlayAppearAni(kReadySeconds); }
void UI_QuickDraw::ShowShootingFire() { uiFire->PlayAppearAni(kFireSeconds); }
void UI_QuickDraw::ShowMissShoot() { uiShootMiss->PlayAppearAni(kMissSeconds); }

}  // namespace dw
