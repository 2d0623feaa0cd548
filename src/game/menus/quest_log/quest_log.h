// The quest log, opened from the HUD: a tab each for the main, side and daily missions, and a
// scrolling list of rows. A row offers what its mission's state allows: replaying a finished
// mission, giving up the running one, tracking one that has not begun, and claiming a daily quest.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/core/mission_kinds.h"
#include "game/core/windows.h"
#include "game/data/goods.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_ReplayMission_Item final : public Component, public UIBase {
 public:
  enum class MissionState { Null, NotStart, Playing, Replaying, Finished };

  void Describe(Fields& fields) override;

  // Wakes the row and everything in it, and fills it in.
  void Show(int id, MissionUnlockType kind);
  void UpdateState();
  void EnableButtons() override;
  void DisableButtons() override;

  int MissionID() const { return missionID; }
  MissionUnlockType MissionType() const { return missionType; }

 private:
  void OnCreate() override;

  void SetMainMissionState();
  void SetBranchMissionState();
  void SetDailyMissionState();
  // What main and side rows share; each then adds what is its own.
  void SetStoryMissionState(MissionState state, const std::vector<GoodsReward>& rewards, int stars);
  MissionState StateOf(bool finished) const;
  void SetIconAndName(MissionState state);
  void SetReward(const std::vector<GoodsReward>& rewards);
  void SetStars(int stars);
  void SetNewState();
  void ClaimReward();

  void OnReplay();
  void OnClaim();
  void OnGiveUp();
  void OnTrack();
  void OnTrackCancel();

  std::array<Ref<Button>, 5> Buttons() const;

  Ref<Button> buttonReplay, buttonClaim, buttonGiveUp, buttonTrack, buttonTrackCancel;
  Ref<Node> sIconMain, sIconSide, sIconDaily;
  Ref<Node> lClaimed;
  Ref<Node> objectAllRewardItems;
  std::array<Ref<Node>, 3> objectRewardItem;
  std::array<Ref<Sprite>, 3> spriteRewardItem;
  std::array<Ref<Label>, 3> labelRewardItem;
  Ref<Node> objectAllStarsItems;
  std::array<Ref<Node>, 3> spriteStarItemFront;
  Ref<Node> objectProgress;
  Ref<Sprite> spriteProgress;
  Ref<Label> labelProgress;
  Ref<Node> objectNew, objectTrack, objectTracking, objectTrackingNoButton;
  Ref<Label> lMissionNameShort, lMissionNameLong, lMissionNameNew;

  MissionUnlockType missionType = MissionUnlockType::Main;
  int missionID = 0;
};

class UI_ReplayMission final : public WindowOf<UI_ReplayMission> {
 public:
  enum class ReplayMissionState {
    Null,
    ShowingMainMission,
    ShowingSideMission,
    ShowingDailyMission
  };

  UI_ReplayMission() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void EnableButtons() override;
  void DisableButtons() override;
  void KeyEscapeClicked() override;

  // Refreshes every row, while the log is open.
  void UpdateState();
  void SetCurMissionType(ReplayMissionState state);
  ReplayMissionState CurrentTab() const { return curState; }

  // The rows of each tab, in the order in which they are listed.
  static std::vector<int> GetMainMissionIDs();
  static std::vector<int> GetBranchMissionIDs();
  static std::vector<int> GetDailyMissionIDs();
  static bool ShouldShowMainMissionReplay();

 private:
  void BindButtons() override;
  void OnUpdate() override;

  void CreateItems(const std::vector<int>& ids, MissionUnlockType kind);
  Routine SettleList();
  void OnDragFinished();
  void Close();

  Ref<Button> buttonBack;
  std::vector<Ref<UI_ReplayMission_Item>> replayMissionItem;
  Ref<ScrollView> uiScrollView;
  Ref<Grid> uiGrid;
  Template ItemTemplate;
  Ref<Button> buttonMainMission, buttonSideMission, buttonDailyMission;
  Ref<Node> MainMissionTrans, SideMissionTrans, DailyMissionTrans;
  Ref<Node> labelSideNoMission, labelMainReplay, labelSideDescribe;
  float NormalY = 127, CenterY = 135;
  UIWindows whichCallMe = UIWindows::PlayingUI;
  ReplayMissionState curState = ReplayMissionState::Null;
  Vec3 localPosition{0};
};

using UI_ReplayMission_Creator = WindowCreator<UI_ReplayMission>;

}  // namespace dw
