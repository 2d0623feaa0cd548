/*
 * Registers setups for the windows that reward coming back: quest log, achievements, daily bonus,
 * free reward and VIP. Each writes the saved data its window is to show before opening anything.
 * ShowOverMenu then opens a window above the main menu, while EnterPlay presses the start button
 * and waits for play.
 */
#include "game/core/mathf_vec.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "game/menus/main_menu.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum UI_Manage_Message;

void ShowOverMenu(UI_Manage_Message show) {
  FinishedTutorial();
  UI_Manage::Send(UMM_MainMenu_Show);
  UI_Manage::Send(show, UIWindows::MainMenu);
}

// Without the VIP window, which opens by itself once a day.
void EnterPlay(bool withVip = false) {
  FinishedTutorial();
  // Recording today as the last day shown keeps the VIP window shut, so this has to be done before
  // play starts.
  if (!withVip) GameDataSave::LastShowVipDayTime = MathfVec::GetNativeDayTime();
  UI_Manage::Send(UMM_MainMenu_Show);
  UI_MainMenu::GetInstance()->ButtonStartClicked();
  // Both conditions are needed: the loading flag alone could read false before loading has begun.
  RunUntil([] { return GameCtrl::GetInstance() && !UI_Common_Loading::IsLoadingActive; });
  RunFor(1);
}

// Main mission 0 won with one objective, and a daily quest done.
void ShowQuestLog() {
  MissionMainRealData& first = MissionMainLoader::GetMissionMainRealData(0);
  first.hasFinished = first.hasFinishedSpecial1 = true;
  GameDataSave::MissionMainID = 1;
  GameDataSave::HasShowReplayTutorial = true;
  DailyMissionLoader::GetDailyMissionRealtimeData().killEnemiesNum = 100;
  EnterPlay();
  UI_Manage::Send(UMM_ReplayMission_Show, UIWindows::PlayingUI);
}

// Opens the log, hides it and opens it a second time. The tutorial flag is set again in between,
// so the second opening finds it true whatever the first one did.
void ShowQuestLogDaily() {
  ShowQuestLog();
  RunFor(0.5f);
  UI_Manage::Send(UMM_ReplayMission_Hide);
  GameDataSave::HasShowReplayTutorial = true;
  UI_Manage::Send(UMM_ReplayMission_Show, UIWindows::PlayingUI);
}

void ShowAchievements() {
  AchievementRealtimeData& record = AchievementLoader::GetAchievementRealtimeData();
  record.kill_man = 12;
  record.finish_guide = true;
  record.earn_gold = 100'000;
  ShowOverMenu(UMM_Achievement_Show);
}

// Two days claimed; the third is due.
void ShowSevenDay() {
  GameDataSave::DailuBonusHasRewardDays = 2;
  // The last claim is dated yesterday by server time: if today is day 20, 19 is stored.
  GameDataSave::DailuBonusRewardDay = MathfVec::GetServeDayTime() - 1;
  GameDataSave::HasPlayedSevenDailyTutorial = true;
  ShowOverMenu(UMM_SevenDaily_Show);
}

void ShowVip() {
  AchievementLoader::GetAchievementRealtimeData().spend_gem = 500;
  GameDataSave::VipRewardDay = -1;
  // Passing true leaves the last-shown day alone, and no show message is sent: the window is left
  // to open by itself.
  EnterPlay(true);
}

const WindowSetups setups({
    {"quest-log", {ShowQuestLog}},
    {"quest-log-daily", {ShowQuestLogDaily}},
    {"achievements", {ShowAchievements}},
    {"seven-day", {ShowSevenDay}},
    {"free-reward", {[] { EnterPlay(), UI_Manage::Send(UMM_FreeReward_Show); }}},
    {"vip", {ShowVip, 1}},
});

}  // namespace
}  // namespace dw::sandbox
