/*
 * Carries out a pending request to replay a mission. The request is a flag, an ID and a
 * main-or-branch switch in GameDataSave, which the helpers read afresh each time. It is checked
 * first, then the screen goes black, the player and camera jump to the giver's post, and after a
 * short look around the accept page opens. Any check that fails drops the request and returns to
 * free play.
 */
#include "engine/base/log.h"
#include "game/core/scene_status.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/states/flow_states.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/world/posts.h"

namespace dw::GameCtrlStates {
namespace {

using Step = ReplayMissionStates;

MissionUnlockType PendingKind() {
  return GameDataSave::IsReplayMissionMain ? MissionUnlockType::Main : MissionUnlockType::Branch;
}

// Null when the tables have no such mission.
const MissionBaseOriData* PendingRow() {
  // The ID has a meaning only within the list that IsReplayMissionMain selects, so it is looked up
  // there before the row is fetched.
  const int ID = GameDataSave::ReplayMissionID;
  const auto lists = [ID](const std::vector<int>& IDs) { return std::ranges::count(IDs, ID) > 0; };
  if (GameDataSave::IsReplayMissionMain) {
    if (!lists(MissionMainLoader::GetMissionKindIDs())) return nullptr;
    return &MissionMainLoader::GetMissionOriData(ID);
  }
  if (!lists(MissionBranchLoader::GetMissionBranchKindIDs())) return nullptr;
  return &MissionBranchLoader::GetMissionBranchOriData(ID);
}

// Asks for both the player's and the camera's node, because JumpToPost follows the two pointers
// without a test.
bool HasPost(const MissionBaseOriData& row) {
  const MissionPosCtrl* posts = MissionPosCtrl::GetInstance();
  return posts && posts->GetMissionPlayerPos(row.missionRecPosType) &&
         posts->GetMissionCamPos(row.missionRecPosType);
}

void Abandon(GameCtrl& game, std::string_view why) {
  LogError("{} mission {} cannot be replayed: {}", PendingKind(), GameDataSave::ReplayMissionID,
           why);
  // Without this the next GameStart would choose the replay again and fail in the same way.
  GameDataSave::ShouldReplayMission = false;
  game.TellFlow(FSMMessageType::GameNormalMission);
}

// In another scene the request stays pending, and the lead-in begins again there.
void HeadForGiver(GameCtrlEntity& flow) {
  GameCtrl& game = flow.gameCtrl;
  Step& step = flow.m_dGCEdata.m_sCurReplayState;
  if (!GameDataSave::ShouldReplayMission) return game.TellFlow(FSMMessageType::GameNormalMission);

  const MissionBaseOriData* row = PendingRow();
  if (!row) return Abandon(game, "it has no row");
  // Its giver would stand in a post that the running mission keeps from the player.
  if (MissionCtrl::IsInMission()) return Abandon(game, "another mission runs");
  // Compared before the post is looked up, so a giver in another scene leads to a change of scene
  // and not to Abandon.
  if (row->missionReceiveScene != SceneStatus::currentScene) {
    // Keeps a further update from calling Quit a second time while the scene is still up.
    step = Step::Finished;
    return game.Quit(row->missionReceiveScene, SceneState::ForFighting);
  }
  if (!HasPost(*row)) return Abandon(game, "it has no post");
  BeginBlackout(flow);
  step = Step::PlayingBlackEffect;
}

// Relies on the checks in HeadForGiver for the row and both nodes. It runs once the screen is
// black, which hides the jump.
void JumpToPost(GameCtrl& game) {
  game.missions.OfferAgain(PendingKind(), GameDataSave::ReplayMissionID);
  const ScenePosType post = PendingRow()->missionRecPosType;
  const Node& stand = *MissionPosCtrl::GetInstance()->GetMissionPlayerPos(post);
  const Node& view = *MissionPosCtrl::GetInstance()->GetMissionCamPos(post);
  game.m_pCtrlPlayer->SetPosition(stand.Position());
  game.m_pCtrlPlayer->SetRotation(stand.Rotation());
  game.cameraCtrl->SetPosition(view.Position());
  game.cameraCtrl->SetRotation(view.Rotation());
}

void OpenAcceptPage() {
  UI_Manage::Send(UI_Manage_Message::UMM_MissionRelate_Show,
                  UIMissionRelatePara{MissionRelateWindows::MissionAccept, UIWindows::PlayingUI,
                                      PendingKind(), GameDataSave::ReplayMissionID});
}

}  // namespace

void ReplayMissionState::Enter(GameCtrlEntity& flow) const {
  flow.m_dGCEdata.m_sCurReplayState = Step::Init;
}

void ReplayMissionState::Execute(GameCtrlEntity& flow) const {
  constexpr float kSecondsToLookAround = 0.7f;
  Step& step = flow.m_dGCEdata.m_sCurReplayState;
  FlexibleTimeRegulator& timer = flow.m_dGCEdata.m_tTimeRegulator;
  GameCtrl& game = flow.gameCtrl;
  // Init must not wait, since the timer may still hold time that another state set. Each later
  // step waits for it: first for the blackout, then for 0.7 seconds at the post.
  if (step != Step::Init && !timer.IsTimeEnd()) return;

  switch (step) {
    case Step::Init:
      HeadForGiver(flow);
      break;
    case Step::PlayingBlackEffect:
      JumpToPost(game);
      // The request counts as met from here on, even if the player then turns the mission down.
      GameDataSave::ShouldReplayMission = false;
      timer.ResetPeriodTime(kSecondsToLookAround);
      step = Step::Waitting2ShowMissionDis;
      break;
    case Step::Waitting2ShowMissionDis:
      OpenAcceptPage();
      step = Step::Finished;
      break;
    // The timer is still run out after the page opens, so the next update comes here and gives the
    // flow back to free play.
    case Step::Finished:
      game.TellFlow(FSMMessageType::GameNormalMission);
      game.missions.GuideToNextMission();
      break;
  }
}

// Accepting cuts the lead-in short. If it happens with 0.3 seconds of the look around left, the
// page is not opened, and free play follows when those 0.3 seconds are over.
bool ReplayMissionState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::GameAcceptedMission) return false;
  flow.m_dGCEdata.m_sCurReplayState = Step::Finished;
  GameDataSave::ShouldReplayMission = false;
  return true;
}

}  // namespace dw::GameCtrlStates
