#include "game/menus/mission_relate/mission_give_up.h"

#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/menus/quest_log/quest_log.h"
#include "game/missions/mission_ctrl.h"
#include "game/services/banners.h"

namespace dw {
namespace {

// Where Give up stands beside Retry, and alone.
constexpr float kGiveUpBesideRetryX = 80;

}  // namespace

void UI_MissionGiveUp::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiMissionRelate", uiMissionRelate)("buttonRetry", buttonRetry);
  fields("buttonGiveUp", buttonGiveUp)("buttonBack", buttonBack);
}

void UI_MissionGiveUp::BindButtons() {
  OnClick(*buttonRetry, [this] { Retry(); });
  OnClick(*buttonGiveUp, [this] { GiveUp(); });
  OnBack(*buttonBack, [this] { Hide({}); });
}

void UI_MissionGiveUp::Show(UI_MissionRelate& container, UIWindows caller) {
  uiMissionRelate = container;
  whichCallMe = caller;
  UI_Window::Show({});
  // Nobody is left to fight for a retry once the whole village is against him.
  const bool canRetry = !MissionCtrl::IsInMissionKillAllPeople();
  buttonRetry->GetNode().SetActiveWithChildren(canRetry);
  Node& giveUp = buttonGiveUp->GetNode();
  const Vec3 at = giveUp.LocalPosition();
  giveUp.SetLocalPosition({canRetry ? kGiveUpBesideRetryX : 0, at.y, at.z});
}

// The page lets go of the back key before the failed page under it gives up its own.
void UI_MissionGiveUp::Retry() {
  Hide({});
  if (OverFailedPage()) return uiMissionRelate->RetryMission();
  MissionCtrl::GetInstance()->RetryMission();
}

void UI_MissionGiveUp::GiveUp() {
  const bool isMain = GameDataSave::ReceivedCurMissionMain;
  AndroidInteract::FlurryTouched(
      isMain ? FlurryType::main_quest_giveup : FlurryType::side_quest_giveup,
      isMain ? GameDataSave::MissionMainID : GameDataSave::MissionBranchID);
  Hide({});
  if (OverFailedPage()) return uiMissionRelate->GiveUpMission();
  MissionCtrl::GetInstance()->MissionFailedClear();
  MissionCtrl::GetInstance()->InitNextMission();
  // Opened from the quest log, the log is still there beneath, showing the mission as running.
  UI_ReplayMission_Creator::Forward(&UI_ReplayMission::UpdateState);
}

void UI_MissionGiveUp::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  services::Banners().OnOverlayHide();
}

void UI_MissionGiveUp::KeyEscapeClicked() {
  if (buttonBack->IsEnabled()) UI_Window::KeyEscapeClicked();
}

}  // namespace dw
