/*
 * Offers, follows and completes the download of one scene's bundle. SetCurState moves between the
 * three states and decides which buttons show; OnUpdate polls GameSceneDownload while the state is
 * Downloading and moves on to Fnished. Show has to store the parameter first, since the size, the
 * polling and both ways out read it.
 */
#include "game/menus/downloading.h"

#include "game/data/save/game_data_save.h"
#include "game/device/scene_download.h"
#include "game/flow/game_ctrl.h"
#include "game/menus/availability.h"
#include "game/menus/main_menu.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {

using enum UI_Manage_Message;
using enum UI_Downloading::DownloadingState;

void UI_Downloading::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack)("buttonDownload", buttonDownload);
  fields("buttonCancel", buttonCancel)("buttonEnter", buttonEnter);
  fields("spriteProgress", spriteProgress)("lCurSize", lCurSize)("lSumSize", lSumSize);
}

void UI_Downloading::BindButtons() {
  OnBack(*buttonBack, [this] { TurnBack(); });
  OnClick(*buttonDownload, [this] { Download(); });
  OnClick(*buttonCancel, [this] { SetCurState(ReadyToDown); });  // the download itself runs on
  OnClick(
      *buttonEnter, [this] { Enter(); }, std::nullopt);
}

void UI_Downloading::Show(const std::any& parameter) {
  downloadParam = RequireParameter<UIDownloadPara>(parameter);
  SumSize = GameSceneDownload::GetSceneDownloadSize(downloadParam.gameScenes);
  lSumSize->SetText(fmt::format("/{}MB", SumSize));
  UI_Window::Show(parameter);
  // Comes after the base Show so that its choice of buttons has the last word, and after SumSize
  // is set, which it multiplies.
  SetCurState(ReadyToDown);
}

void UI_Downloading::SetCurState(DownloadingState state) {
  curState = state;
  buttonBack->GetNode().SetActiveWithChildren(state != Downloading);
  buttonDownload->GetNode().SetActiveWithChildren(state == ReadyToDown);
  buttonCancel->GetNode().SetActiveWithChildren(state == Downloading);
  buttonEnter->GetNode().SetActiveWithChildren(state == Fnished);
  // While downloading, OnUpdate writes the bar and the size instead.
  if (state == Downloading) return;
  spriteProgress->SetFillAmount(state == Fnished ? 1 : 0);
  // For a 40 MB bundle this gives 0MB when ready and 40MB when finished.
  lCurSize->SetText(fmt::format("{}MB", SumSize * spriteProgress->FillAmount()));
}

void UI_Downloading::OnUpdate() {
  if (curState != Downloading) return;
  const GameScenes scene = downloadParam.gameScenes;
  spriteProgress->SetFillAmount(GameSceneDownload::GetDownloadingProgress(scene));
  lCurSize->SetText(fmt::format("{:.1f}MB", SumSize * spriteProgress->FillAmount()));
  // Comes last, so that the full bar and size replace the figures just written.
  if (GameSceneDownload::GetDownloadingFinished(scene)) SetCurState(Fnished);
}

void UI_Downloading::TurnBack() const {
  UI_Manage::Send(UMM_Downloading_Hide);
  // A dead player who wanted to rest in the Bar has to choose again.
  const GameCtrl* game = GameCtrl::GetInstance();
  if (downloadParam.whichCallMe == DownloadingCall::GamePlaying && game && game->isPlayerDead) {
    // Takes back the flag that resting in the Bar had set.
    GameDataSave::ShouldRevival = false;
    UI_Manage::Send(UMM_DiedRecover_Show, UIWindows::Shop);  // as from the shop, so with no ad
  }
}

void UI_Downloading::Download() {
  constexpr float kToastSeconds = 3;
  if (!IsNetworkReachable()) {
    Overlay().uiWordHints->PlayDisappearAni("No Internet Connection!", kToastSeconds);
  } else if (GameSceneDownload* downloader = GameSceneDownload::GetInstance()) {
    // With no downloader instance neither branch runs and the state stays as it was.
    downloader->LoadScene(downloadParam.gameScenes);
    SetCurState(Downloading);
  }
}

void UI_Downloading::Enter() const {
  UI_Manage::Send(UMM_Downloading_Hide);
  // From the main menu the start button's action is simply run again; otherwise GameCtrl leaves
  // for the stored scene and state.
  if (downloadParam.whichCallMe == DownloadingCall::MainMenu) {
    UI_MainMenu_Creator::Forward(&UI_MainMenu::ButtonStartClicked);
  } else {
    GameCtrl::GetInstance()->Quit(downloadParam.gameScenes, downloadParam.sceneState);
  }
}

}  // namespace dw
