/*
 * Opens the menu's windows, either over the main menu or inside a game that has been started, by
 * sending the message that shows each one. Whatever a window reads from the save or the player is
 * written before its message goes out. The way into play is shared with other families of set-ups,
 * so it stands outside the unnamed namespace.
 */
#include "game/core/mathf_vec.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "game/menus/downloading.h"
#include "game/menus/main_menu.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum UI_Manage_Message;

// The menu as a player who has been here before finds it.
void ReturnToMenu() {
  FinishedTutorial();
  UI_Manage::Send(UMM_MainMenu_Show);
}

void ShowOverMenu(UI_Manage_Message show) {
  ReturnToMenu();
  UI_Manage::Send(show, UIWindows::MainMenu);
}

// The parameter tells the window where it was called from, which is play unless the caller says
// otherwise. The download window takes a struct in its place.
void ShowInPlay(UI_Manage_Message show, std::any parameter = UIWindows::PlayingUI) {
  EnterPlay();
  UI_Manage::Send(show, std::move(parameter));
}

void ShowCredits() { UI_Manage::Send(UMM_Credits_Show, UIWindows::UISetting); }

void ShowDownload() {
  ShowInPlay(UMM_Downloading_Show, UIDownloadPara{GameScenes::Canyon, SceneState::ForFighting,
                                                  DownloadingCall::GamePlaying});
}

void ShowFinishedDownload() {
  ShowDownload();
  // Can only follow the message, since the window has to be open before its state can be set.
  UI_Downloading::GetInstance()->SetCurState(UI_Downloading::DownloadingState::Fnished);
}

void ShowSettings() {
  GameDataSave::IsNotificationOn = false;
  ShowOverMenu(UMM_Setting_Show);
}

void ShowFreeContinue() {
  // Sends no window of its own, so that the free continues can be given to the player, who exists
  // only in play, before the death window opens.
  ShowInPlay(UMM_NULL);
  GameCtrl::GetInstance()->m_pCtrlPlayer->Data().m_dPropertyAdd.FreeContinueTimes = 2;
  UI_Manage::Send(UMM_DiedRecover_Show, UIWindows::PlayingUI);
}

void ShowGallery() {
  ShowInPlay(UMM_Pause_Show);
  UI_Manage::Send(UMM_Character_Show);
}

// Seven main missions in, so that the carousel is full.
void ShowGalleryLater() {
  // Missions 0 to 6 are finished and 7 is the current one, already received. All of it is written
  // before ShowGallery enters play.
  for (int id = 0; id < 7; ++id) MissionMainLoader::GetMissionMainRealData(id).hasFinished = true;
  GameDataSave::MissionMainID = 7;
  GameDataSave::ReceivedCurMissionMain = true;
  ShowGallery();
}

// Most keep the default half second. The first launch does nothing, so its menu must not be put
// away, while ReturnToMenu opens the menu afresh.
const WindowSetups setups({
    {"menu", {ReturnToMenu, 2.5f}},  // as the shine crosses the logo
    {"menu-first-launch", {.perform = [] {}, .keepsMenu = true}},
    {"menu-settings", {ShowSettings}},
    {"menu-exit", {[] { ShowOverMenu(UMM_Exit_Show); }}},
    {"menu-credits", {ShowCredits, 7}},
    {"menu-rate", {[] { ShowOverMenu(UMM_Rate_Show); }}},
    {"menu-warning", {[] { ShowInPlay(UMM_Warnning_Show); }}},
    {"menu-pause", {[] { ShowInPlay(UMM_Pause_Show); }}},
    {"menu-gallery", {ShowGallery, 2}},
    {"menu-gallery-later", {ShowGalleryLater, 2}},
    {"menu-death", {[] { ShowInPlay(UMM_DiedRecover_Show); }}},
    {"menu-death-free", {ShowFreeContinue}},
    {"menu-download", {ShowDownload}},
    {"menu-download-finished", {ShowFinishedDownload}},
});

}  // namespace

void EnterPlay() {
  // The VIP window, which opens by itself once a day, has been seen today: it would stand behind
  // every window that these set-ups open.
  GameDataSave::LastShowVipDayTime = MathfVec::GetNativeDayTime();
  ReturnToMenu();
  UI_MainMenu::GetInstance()->ButtonStartClicked();
  // GameCtrl is asked for too, because loading is equally inactive before it starts.
  RunUntil([] { return GameCtrl::GetInstance() && !UI_Common_Loading::IsLoadingActive; });
  RunFor(1);
}

}  // namespace dw::sandbox
