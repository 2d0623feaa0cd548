/*
 * Drives the window of the shooting practice: it switches between the bet, shooting and game-over
 * pages, counts the round's time down and shows the hints. The numbers on show are read from
 * ShootPracticeCtrl at the moment of the call, so they must be set before a page or hint is asked
 * for. Control goes back by flags, for the shoot button and the end of a round, and by calls to
 * GameCtrl for giving up and leaving. The game-over page also reports the result to quests,
 * achievements and missions.
 */
#include "game/minigames/practice/ui_shoot_practice.h"

#include "game/core/input_pool.h"
#include "game/core/play_state.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using enum ShootPracticeWindows;

constexpr float kRoundHintSeconds = 1.5f;
constexpr float kHeadshotSeconds = 1;
constexpr float kComboSeconds = .5f;
constexpr float kScoreAddSeconds = .5f;
constexpr float kCountdownRefresh = .2f;

}  // namespace

// --- The enter page

void UI_ShootPracticeEnter::OnAccepted() {
  AndroidInteract::FlurryTouched(FlurryType::shoot_game_play, 1);
}

// --- The shooting page

void UI_ShootPracticeShooting::Describe(Fields& fields) {
  MiniGamePlayingPage::Describe(fields);
  fields("buttonShoot", buttonShoot);
  fields("lRountNum", lRountNum)("lTimeLeft", lTimeLeft)("lTargetScore", lTargetScore);
  fields("lCurScore", lCurScore);
}

void UI_ShootPracticeShooting::BindButtons() {
  m_tUpdateTime.ResetPeriodTime(kCountdownRefresh);
  MiniGamePlayingPage::BindButtons();
  // The click only raises a flag; the shot itself is not fired from here.
  OnClick(*buttonShoot, [] { InputPool::buttonShootClicked = true; });
}

void UI_ShootPracticeShooting::Show() {
  PlayState::SetTimeScale(1);
  GetNode().SetActiveWithChildren(true);
  UpdateScore();
  EnableButtons();
  uiGiveUp->Hide(true);
  services::Ads().ShowUIAds("ad_mini_shoot");
}

void UI_ShootPracticeShooting::Hide() {
  services::Ads().HideAllUIAds(true);
  GetNode().SetActive(false);
}

void UI_ShootPracticeShooting::OnUpdate() {
  if (!buttonEnable || !m_tUpdateTime.IsTimeEnd()) return;
  m_tUpdateTime.ReEnableRegulator();
  UpdateTime();
}

void UI_ShootPracticeShooting::UpdateTime() {
  constexpr float kAlmostNothing = .001f, kRoundUpAbove = .1f;
  float left = m_tTimeRegulator.GetLeftTime();
  if (left < 0) left = kAlmostNothing;
  int shown = static_cast<int>(left);
  if (left - static_cast<float>(shown) > kRoundUpAbove) ++shown;
  lTimeLeft->SetText(std::to_string(shown));
  if (shown <= 0) ShootPracticeCtrl::isRoundTimeOver = true;
}

// A time of .1 or less would flag the round as over at once, since UpdateTime runs here too.
void UI_ShootPracticeShooting::SetRoundTimeLeft(float time) {
  m_tTimeRegulator.ResetPeriodTime(time);
  UpdateTime();
  m_tUpdateTime.DisableRegulator();
}

// Holds or resumes the refresh only; the countdown itself is not touched. While the refresh is
// held, OnUpdate does not reach UpdateTime, so the end of the round goes unnoticed until it
// resumes.
void UI_ShootPracticeShooting::SetRoundEnable(bool enable) {
  enable ? m_tUpdateTime.ReEnableRegulator() : m_tUpdateTime.DisableRegulator();
}

void UI_ShootPracticeShooting::UpdateScore() {
  lRountNum->SetText(std::to_string(ShootPracticeCtrl::currentRound));
  lTargetScore->SetText(std::to_string(ShootPracticeCtrl::TargetScore));
  lCurScore->SetText(std::to_string(ShootPracticeCtrl::CurScore));
}

void UI_ShootPracticeShooting::GiveUp() {
  uiGiveUp->Hide(true);
  PlayState::SetTimeScale(1);
  GameCtrl::SpShootingGiveUp();
}

// --- Game over

void UI_ShootPracticeGameOver::Describe(Fields& fields) {
  MiniGameOverPage::Describe(fields);
  fields("lScore", lScore);
}

void UI_ShootPracticeGameOver::UpdateState() {
  ShowPayout(UI_ShootPractice::BetType(), ShootPracticeCtrl::winNumber,
             ShootPracticeCtrl::betNumber);
  lScore->SetText(std::to_string(ShootPracticeCtrl::CurScore));
  PlayResultSound(ShootPracticeCtrl::winNumber, ShootPracticeCtrl::betNumber);
}

void UI_ShootPracticeGameOver::CheckMission() {
  constexpr int kLongGame = 10;
  const int round = ShootPracticeCtrl::currentRound;
  ++DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayShootPractice;
  services::Hud().CheckButtonMissionScale();
  AchievementRealtimeData& achievements = AchievementLoader::GetAchievementRealtimeData();
  ++achievements.play_shoot_num;
  // Strictly more than 10: a game that reached round 10 does not count, round 11 does.
  if (round > kLongGame) ++achievements.finish_shoot_in_10_round;
  AndroidInteract::FlurryTouched(FlurryType::shoot_game_result, round);
  if (MissionCtrl* missions = MissionCtrl::GetInstance()) {
    MissionSpecialData& special = missions->m_dMissionSpecialData;
    special.AddWinGoldNumber(ShootPracticeCtrl::winNumber);
    special.AddFinishRound(round, true);
    special.SetMaxComboNum(ShootPracticeCtrl::maxComboNum);
    if (GameCtrl::GetInstance()) {
      // Written before the message goes out, so that whoever handles it finds this game's round.
      missions->m_dMissionData.ShootPracticeCurrentRounds = round;
      MessageDispatcher::DispatchMsg(-1, missions->Entity().ID(),
                                     FSMMessageType::Mission_SmallGameWin,
                                     MiniGameType::ShootPractice);
    }
  }
}

void UI_ShootPracticeGameOver::Leave() { GameCtrl::SpGameOverLeave(); }

void UI_ShootPracticeGameOver::Retry() {
  // The window is opened again at the enter page, naming itself as caller, so another game starts
  // with a new bet.
  Hide(false);
  PlayState::SetTimeScale(1);
  WindowCreator<UI_ShootPractice>::Forward(&UI_ShootPractice::SetCurrentWindow, Ready2Enter,
                                           UIWindows::ShootPracticeUI);
}

// --- The window

void UI_ShootPractice::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiSpReady", enterPage)("uiSpShooting", playingPage)("uiSpGameOver", overPage);
  fields("uiRounding", uiRounding)("uiHeadshot", uiHeadshot)("uiCombo", uiCombo);
  fields("uiScoreAdd", uiScoreAdd);
}

void UI_ShootPractice::SetCurrentWindow(ShootPracticeWindows window, UIWindows whichCallMe) {
  // Kept because Hide chooses its clean-up by the page recorded here.
  uiPara = {window, whichCallMe};
  HideEveryPage();
  switch (window) {
    case Ready2Enter:
      return ShowEnterPage(whichCallMe);
    case Shooting:
      Overlay().Show(UICommonType::UICamerRotate);
      return playingPage->Show();
    case GameOver:
      return overPage->Show();
  }
}

// The clean-up depends on the page last set, but the time scale returns to 1 and the UICamerRotate
// overlay is hidden whichever it was. The shooting page goes through its own Hide, which also
// takes down the ads, and only if it is still up.
void UI_ShootPractice::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  PlayState::SetTimeScale(1);
  Overlay().Hide(UICommonType::UICamerRotate);
  switch (uiPara.showWhich) {
    case GameOver:
      HideFromGameOver(true);
      if (playingPage->IsShown()) playingPage->Hide();
      return;
    case Shooting:
      if (playingPage->IsShown()) playingPage->Hide();
      GetNode().SetActive(false);
      return;
    case Ready2Enter:
      HideFromEnterPage();
      if (playingPage->IsShown()) playingPage->Hide();
      return;
  }
}

void UI_ShootPractice::ShowShootingRound() {
  uiRounding->PlayAppearAni(fmt::format("Round {}", ShootPracticeCtrl::currentRound),
                            kRoundHintSeconds);
}

void UI_ShootPractice::ShowHeadshot() { uiHeadshot->PlayAppearAni(kHeadshotSeconds); }

void UI_ShootPractice::ShowCombos() {
  uiCombo->PlayAppearAni(fmt::format("Combo x {}", ShootPracticeCtrl::comboNum), kComboSeconds);
}

void UI_ShootPractice::ShowScoreAdd() {
  uiScoreAdd->PlayAppearAni(fmt::format("+{}", ShootPracticeCtrl::AddScore), kScoreAddSeconds);
}

}  // namespace dw
