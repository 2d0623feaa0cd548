/*
 * Builds the quest log window: it picks a tab, works out which mission ids belong there and in
 * what order, and fits a list of rows to them. Show clears curState and calls SetCurMissionType,
 * which moves the tabs, gathers the ids and hands them to CreateItems. From then on UpdateState
 * redraws the rows in place, without adding, removing or reordering any. The list settles one
 * frame later in SettleList, which stores the resting position that OnDragFinished springs back
 * to.
 */
#include "game/menus/quest_log/quest_log.h"

#include <algorithm>

#include "game/data/daily_quests.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/hud/host_ad.h"
#include "game/hud/tutorial_hints.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/overlay/widgets/window_parts.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using Tab = UI_ReplayMission::ReplayMissionState;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

bool IsMainFinished(int id) { return MissionMainLoader::GetMissionMainRealData(id).hasFinished; }

}  // namespace

// --- The window

void UI_ReplayMission::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack)("replayMissionItem", replayMissionItem);
  fields("uiScrollView", uiScrollView)("uiGrid", uiGrid)("ItemTemplate", ItemTemplate);
  fields("buttonMainMission", buttonMainMission)("buttonSideMission", buttonSideMission);
  fields("buttonDailyMission", buttonDailyMission);
  fields("MainMissionTrans", MainMissionTrans)("SideMissionTrans", SideMissionTrans);
  fields("DailyMissionTrans", DailyMissionTrans)("labelSideNoMission", labelSideNoMission);
  fields("labelMainReplay", labelMainReplay)("labelSideDescribe", labelSideDescribe);
  fields("NormalY", NormalY)("CenterY", CenterY);
}

void UI_ReplayMission::BindButtons() {
  OnBack(*buttonBack, [this] { Close(); });
  OnClick(*buttonMainMission, [this] { SetCurMissionType(Tab::ShowingMainMission); });
  OnClick(*buttonSideMission, [this] { SetCurMissionType(Tab::ShowingSideMission); });
  OnClick(*buttonDailyMission, [this] { SetCurMissionType(Tab::ShowingDailyMission); });
  uiScrollView->dragFinished.Connect(*this, [this] { OnDragFinished(); });
  // Tracking and its cancelling change the rows of both mission tabs.
  Guidance::trackingChanged.Connect(*this, [this] { UpdateState(); });
}

void UI_ReplayMission::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  curState = Tab::Null;  // so that the tab is built afresh
  Tab tab = Tab::ShowingDailyMission;
  // The first match wins: a running main mission or the replay tutorial, then a running side
  // mission, then the tracked one, and daily quests if nothing else applies. With side mission 3
  // running and a main mission tracked, the log opens on the side tab.
  if (GameDataSave::ReceivedCurMissionMain || ShouldShowMainMissionReplay()) {
    tab = Tab::ShowingMainMission;
  } else if (GameDataSave::ReceivedCurMissionBranch) {
    tab = Tab::ShowingSideMission;
  } else if (Guidance::ShouldNavMission) {
    tab = Guidance::NavMissionType == MissionUnlockType::Main ? Tab::ShowingMainMission
                                                              : Tab::ShowingSideMission;
  }
  SetCurMissionType(tab);
  if (const UIWindows* caller = FindParameter<UIWindows>(parameter)) whichCallMe = *caller;

  AndroidInteract::showFeatureView(AndroidInteract::FeatureViewPosType::MIDDLE);
  ShowHostAdSoon(*this);
}

void UI_ReplayMission::Hide(const std::any& parameter) {
  AndroidInteract::hideFeatureView();
  UI_Window::Hide(parameter);
}

void UI_ReplayMission::EnableButtons() {
  UI_Window::EnableButtons();
  // Rows are components of their own with their own buttons, so the window has to pass the change
  // on to them.
  for (UI_ReplayMission_Item* row : replayMissionItem) row->EnableButtons();
}

void UI_ReplayMission::DisableButtons() {
  UI_Window::DisableButtons();
  for (UI_ReplayMission_Item* row : replayMissionItem) row->DisableButtons();
}

void UI_ReplayMission::KeyEscapeClicked() {
  if (buttonBack->GetNode().IsActive() && !ClosedHostAd()) UI_Window::KeyEscapeClicked();
}

void UI_ReplayMission::Close() {
  UI_Manage::Send(UMM_ReplayMission_Hide);
  services::Hud().CheckButtonMissionScale();
}

void UI_ReplayMission::OnUpdate() {
  UI_Common_Tutorial& tutorial = *Overlay().uiTutorial;
  // SetCurMissionType starts this step along with the replay label; the next press of any kind
  // ends it.
  if (tutorial.GetCurStep() == TutorialStep::ClickSideMission && WasAnythingPressed()) {
    tutorial.SetTutorialShow(TutorialStep::FinishedAll);
  }
}

void UI_ReplayMission::UpdateState() {
  if (!GetNode().IsActive()) return;
  for (UI_ReplayMission_Item* row : replayMissionItem) row->UpdateState();
}

// --- Tabs

bool UI_ReplayMission::ShouldShowMainMissionReplay() {
  // True from the finish of mission 0 until mission 1 is finished, and only until it has been
  // shown once. Show asks first to choose the tab, then SetCurMissionType asks again to light the
  // label and sets the saved flag, so the flag must not be set any earlier.
  return !GameDataSave::ReceivedCurMissionBranch && IsMainFinished(0) && !IsMainFinished(1) &&
         !GameDataSave::HasShowReplayTutorial;
}

void UI_ReplayMission::SetCurMissionType(ReplayMissionState state) {
  if (state == curState) return;
  curState = state;
  labelMainReplay->SetActive(false);
  labelSideDescribe->SetActive(false);
  const std::array<std::pair<Node*, Tab>, 3> tabs{{{MainMissionTrans, Tab::ShowingMainMission},
                                                   {SideMissionTrans, Tab::ShowingSideMission},
                                                   {DailyMissionTrans, Tab::ShowingDailyMission}}};
  for (const auto& [node, which] : tabs) {
    const Vec3 place = node->LocalPosition();
    node->SetLocalPosition({place.x, which == state ? CenterY : NormalY, place.z});
    if (which == state) {
      if (auto* look = node->Get<UI_Tab>()) look->Select();
    }
  }

  switch (state) {
    case Tab::ShowingDailyMission:
      CreateItems(GetDailyMissionIDs(), MissionUnlockType::Daily);
      break;
    case Tab::ShowingSideMission:
      CreateItems(GetBranchMissionIDs(), MissionUnlockType::Branch);
      // Counts the rows that CreateItems has just made, so it must follow that call. With no rows
      // or with three, the description stays hidden and its one showing is kept for later.
      if (!GameDataSave::HasShowSideQuestDes &&
          (replayMissionItem.size() == 1 || replayMissionItem.size() == 2)) {
        labelSideDescribe->SetActive(true);
        GameDataSave::HasShowSideQuestDes = true;
      }
      break;
    case Tab::ShowingMainMission:
      CreateItems(GetMainMissionIDs(), MissionUnlockType::Main);
      if (ShouldShowMainMissionReplay()) {
        labelMainReplay->SetActive(true);
        GameDataSave::HasShowReplayTutorial = true;
        Overlay().uiTutorial->SetTutorialShow(TutorialStep::ClickSideMission);
      }
      break;
    case Tab::Null:
      break;
  }
}

// Lists the running mission, then the next one to play, then the finished ones from newest to
// oldest, with no id twice. With 0 and 1 finished out of five and none running, next becomes 2 and
// the list is 2, 1, 0. While 0 is being replayed it is 0, 2, 1.
std::vector<int> UI_ReplayMission::GetMainMissionIDs() {
  std::vector<int> ids;
  if (GameDataSave::ReceivedCurMissionMain) ids.push_back(GameDataSave::MissionMainID);
  const std::vector<int>& all = MissionMainLoader::GetMissionKindIDs();
  // The one after the last that is finished: its position is its id.
  int next = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (IsMainFinished(all[i])) next = static_cast<int>(i) + 1;
  }
  // Once the last mission is finished, next equals the size of the list and there is nothing left
  // to add.
  if (next < static_cast<int>(all.size()) && !Contains(ids, next)) ids.push_back(next);
  for (auto id = all.rbegin(); id != all.rend(); ++id) {
    if (IsMainFinished(*id) && !Contains(ids, *id)) ids.push_back(*id);
  }
  return ids;
}

// Lists the running mission, the tracked one, other unlocked ones and finally the finished ones,
// the last two groups in reverse table order. Given 0 to 3, with 1 running, 0 finished, 2 unlocked
// and 3 locked, the result is 1, 2, 0. The running and tracked missions go in without the unlock
// check.
std::vector<int> UI_ReplayMission::GetBranchMissionIDs() {
  std::vector<int> ids;
  if (GameDataSave::ReceivedCurMissionBranch) ids.push_back(GameDataSave::MissionBranchID);
  if (Guidance::ShouldNavMission && Guidance::NavMissionType == MissionUnlockType::Branch &&
      !Contains(ids, Guidance::NavMissionID)) {
    ids.push_back(Guidance::NavMissionID);
  }
  const std::vector<int>& all = MissionBranchLoader::GetMissionBranchKindIDs();
  std::vector<int> finished;
  for (auto id = all.rbegin(); id != all.rend(); ++id) {
    if (Contains(ids, *id) || !MissionBranchLoader::IfMissionUnlock(*id)) continue;
    (MissionBranchLoader::IfMissionFinished(*id) ? finished : ids).push_back(*id);
  }
  ids.insert(ids.end(), finished.begin(), finished.end());
  return ids;
}

// Quests ready to claim come first, then those under way, then those already claimed, each group
// in today's order. For 4, 7, 9 with 4 claimed and 9 finished, the result is 9, 7, 4. A quest
// beyond the end of hasReward counts as unclaimed.
std::vector<int> UI_ReplayMission::GetDailyMissionIDs() {
  const DailyMissionRealtimeData& today = DailyMissionLoader::GetDailyMissionRealtimeData();
  std::vector<int> claimable, going, claimed;
  for (size_t i = 0; i < today.curMissionID.size(); ++i) {
    const int id = today.curMissionID[i];
    if (i < today.hasReward.size() && today.hasReward[i]) {
      claimed.push_back(id);
    } else {
      (DailyMissionLoader::IsDailyMissionFinished(id) ? claimable : going).push_back(id);
    }
  }
  claimable.insert(claimable.end(), going.begin(), going.end());
  claimable.insert(claimable.end(), claimed.begin(), claimed.end());
  return claimable;
}

// --- The list

void UI_ReplayMission::CreateItems(const std::vector<int>& ids, MissionUnlockType kind) {
  // Existing rows are reused and only the difference is created or destroyed: going from five ids
  // to three destroys two rows, and the three that stay are filled in again by Show.
  while (replayMissionItem.size() < ids.size()) {
    Node& row = ItemTemplate.Instantiate(&uiGrid->GetNode());
    row.SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    replayMissionItem.emplace_back(row.Require<UI_ReplayMission_Item>());
  }
  while (replayMissionItem.size() > ids.size()) {
    Destroy(&replayMissionItem.back()->GetNode());
    replayMissionItem.pop_back();
  }
  for (size_t i = 0; i < ids.size(); ++i) replayMissionItem[i]->Show(ids[i], kind);

  uiGrid->Reposition();
  uiScrollView->ResetPosition();
  // A quick change of tab could otherwise leave the earlier routine waiting beside the new one.
  StopRoutines("SettleList");
  StartRoutine(SettleList(), "SettleList");
  labelSideNoMission->SetActive(curState == Tab::ShowingSideMission && ids.empty());
}

Routine UI_ReplayMission::SettleList() {
  co_await NextFrame();
  uiScrollView->ResetPosition();
  const size_t rows = replayMissionItem.size();
  // A short list may be pulled about, and springs back.
  uiScrollView->restrictWithinPanel = rows != 1 && rows != 2;
  // Taken after the reset, so that it is the resting place of the list and not a position in the
  // middle of a drag. An empty list leaves the old value.
  if (rows > 0) localPosition = uiScrollView->GetNode().LocalPosition();
}

void UI_ReplayMission::OnDragFinished() {
  constexpr float kSpringStrength = 8;
  const size_t rows = replayMissionItem.size();
  // The same one or two rows for which SettleList turns restrictWithinPanel off; longer lists are
  // left to the scroll view.
  if (rows != 1 && rows != 2) return;
  const Rect range = uiScrollView->OffsetRange();
  // No height left to scroll means that the rows fit in the panel, so a drag has only pulled them
  // out of place.
  const bool fits = range.Size().y <= 0;
  if (fits && uiScrollView->dragEffect == DragEffect::MomentumAndSpring) {
    uiScrollView->GetPanel().SpringTo(Vec2(localPosition), kSpringStrength);
  }
}

}  // namespace dw
