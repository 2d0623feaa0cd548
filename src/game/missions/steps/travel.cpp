// The steps that only ask the player to be somewhere.
#include "game/core/scene_status.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/missions/steps/states.h"
#include "game/missions/steps/step_kit.h"
#include "game/services/mini_games.h"

namespace dw::MissionStates {
namespace {

// Squared, to compare with SquaredDistanceToPlayer without a root: a reach of 3 in the ground
// plane.
constexpr float kBootyReachSquared = 9;

}  // namespace

void RunToDestinationState::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurRunToDestState = RunToDestinationStates::Init;
}

void RunToDestinationState::Execute(MissionEntity& entity) const {
  using enum RunToDestinationStates;
  auto& step = entity.Data().m_sCurRunToDestState;
  switch (step) {
    case Init:
      step = RunToDes;
      return BeginRoute(entity);
    case RunToDes:
      return RefreshRoute(entity);
    case Finished:
      return;
  }
}

// The end of this step comes as a message, not from a distance test in Execute. Any other message
// is answered false, as not handled.
bool RunToDestinationState::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::Mission_DestinationArrive) return false;
  entity.missionCtrl.FinishedSmallStage();
  return true;
}

void RunToDestinationState::Exit(MissionEntity&) const { ClearGuidance(); }

void RunToSceneState::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurRunToSceneState = RunToSceneStates::Init;
}

void RunToSceneState::Execute(MissionEntity& entity) const {
  using enum RunToSceneStates;
  auto& step = entity.Data().m_sCurRunToSceneState;
  const GameScenes scene = entity.Data().m_dTargetScene;
  switch (step) {
    case Init:
      // Already in the target scene there is no exit to point at, so it skips the guiding.
      // Finished only means that nothing is left to show; this state does not call
      // FinishedSmallStage itself.
      step = scene == SceneStatus::currentScene ? Finished : RunToScene;
      if (step == RunToScene) GuideTo(entity, FindExitToward(scene));
      return;
    case RunToScene:
      return RefreshRoute(entity);
    case Finished:
      return;
  }
}

void RunToSceneState::Exit(MissionEntity&) const { ClearGuidance(); }

void BringBootyBack::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurBringBootyBack = BringBootyBackStates::Init;
}

void BringBootyBack::Execute(MissionEntity& entity) const {
  using enum BringBootyBackStates;
  auto& step = entity.Data().m_sCurBringBootyBack;
  switch (step) {
    case Init:
      step = RunToTargetDest;
      return GuideTo(entity, WayTo(step_row::Delivery()));
    case RunToTargetDest:
      // A missing body counts as infinitely far away, so no null check is needed. At 2.9 away,
      // 8.41 < 9 ends the trip; at exactly 3 it goes on.
      if (SquaredDistanceToPlayer(entity.GetMissionPlayer()) < kBootyReachSquared) {
        step = TransferBootyFinsh;
      }
      return RefreshRoute(entity);
    // Reached on the Execute after the arrival, since each call runs a single case.
    case TransferBootyFinsh:
      ClearGuidance();
      return entity.missionCtrl.FinishedSmallStage();
  }
}

void PlaySmallGameState::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurSmallGameState = SmallGameStates::Init;
}

void PlaySmallGameState::Execute(MissionEntity& entity) const {
  auto& step = entity.Data().m_sCurSmallGameState;
  // The set-up runs once per entry. After it Execute has nothing to do, and the wait for the win
  // is left to OnMessage.
  if (step != SmallGameStates::Init) return;
  step = SmallGameStates::Playing;
  const MiniGameType game = step_row::SmallGame().miniGameType;
  // Without a stand no icon is shown, and as the step is already Playing, the search is not
  // repeated.
  if (const Node* stand = services::MiniGames().MissionReceivePos(game)) {
    ShowArrivalIcon(stand->Position());
  }
}

bool PlaySmallGameState::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::Mission_SmallGameWin) return false;
  // The telegram must carry a MiniGameType. It is passed on as sent, without being compared with
  // the game that this step asked for.
  entity.missionCtrl.WinOneSmallGame(telegram.Extra<MiniGameType>());
  return true;
}

void PlaySmallGameState::Exit(MissionEntity&) const { RemoveArrivalIcons(); }

}  // namespace dw::MissionStates
