#include "game/world/zones/trigger_zones.h"

#include "engine/base/log.h"

#include "game/core/entity.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/services/hud.h"
#include "game/services/missions.h"
#include "game/services/rewards.h"
#include "game/world/camera/camera_ctrl.h"

namespace dw {
namespace {

using enum ColliderType;

constexpr float kRepeatSeconds = 1;

bool IsPost(ColliderType type) { return type == MissionMainSender || type == MissionBranchSender; }

bool IsStandOrExit(ColliderType type) {
  return (type >= ShootingPractice && type <= TwentyOne) ||
         (type >= SceneInOut_Bar && type <= SceneInOut_NoviceVillage);
}

bool IsRunningMission(ColliderMissionParam post) {
  const bool isMain = GameDataSave::ReceivedCurMissionMain;
  return post.missionType == (isMain ? MissionUnlockType::Main : MissionUnlockType::Branch) &&
         post.missionID == (isMain ? GameDataSave::MissionMainID : GameDataSave::MissionBranchID);
}

void ShowActionButton(std::shared_ptr<const ColliderParam> zone) {
  services::Hud().SetUIFollowActive(true);
  services::Hud().SetUIFollowTarget(std::move(zone), *CameraCtrl::GetInstance()->MainCamera);
}

// A button that another zone has taken over meanwhile stays.
void HideActionButton(ColliderType zone) {
  const ColliderType shown = services::Hud().GetCurrentColliderType();
  if (shown == Null || shown == zone) services::Hud().SetUIFollowActive(false);
}

void Tell(int receiver, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, receiver, message);
}

void Arrive() {
  if (const auto audio = AudioController::GetInstance()) audio->PlaySound(AudioName::game_ride, 1);
  Tell(PlayState::GetInstance()->missionID, FSMMessageType::Mission_DestinationArrive);
}

void PickUp(const Ref<Node>& drop) {
  if (!GameDataSave::HasPlayedTutorial) {
    Tell(PlayState::GetInstance()->gameFlowID, FSMMessageType::PickItem);
  }
  if (drop) services::Rewards().PlayerNearDropItem(*drop);
}

// What the log says of a giver's post that the player has just stepped into: a post that shows no
// button says which mission keeps it from him.
void NoteArrivalAt(ColliderMissionParam post, bool buttonShown) {
  if (buttonShown) return LogInfo("at the post of {} {}", post.missionType, post.missionID);
  const bool isMain = GameDataSave::ReceivedCurMissionMain;
  LogInfo("at the post of {} {}, no button: {} {} is running", post.missionType, post.missionID,
          isMain ? MissionUnlockType::Main : MissionUnlockType::Branch,
          isMain ? GameDataSave::MissionMainID : GameDataSave::MissionBranchID);
}

}  // namespace

bool ColliderReceive::EnterCollider(std::shared_ptr<const ColliderParam> colliderParam) {
  const ColliderType type = colliderParam->collideType;
  if (IsPost(type) && colliderParam->extraCollider) {
    const ColliderMissionParam post = *colliderParam->extraCollider;
    services::Missions().PlayerEnterMissionRegion(post.missionType, post.missionID);
    if (services::Missions().IsInMission() && !IsRunningMission(post)) return false;
    ShowActionButton(colliderParam);
  } else if (IsStandOrExit(type)) {
    ShowActionButton(colliderParam);
  } else if (type == DestinationArrive) {
    Arrive();
  } else if (type == DropItem) {
    PickUp(colliderParam->followPoint);
  }
  return true;
}

void ColliderReceive::ExitCollider(std::shared_ptr<const ColliderParam> colliderParam) {
  const ColliderType type = colliderParam->collideType;
  if (IsPost(type) || IsStandOrExit(type)) HideActionButton(type);
  if (const auto& post = colliderParam->extraCollider; post && IsPost(type)) {
    services::Missions().PlayerExitMissionRegion(post->missionType, post->missionID);
  }
}

void ColliderSend::Describe(Fields& fields) {
  fields("followPoint", followPoint)("collideType", collideType);
}

void ColliderSend::Init(std::shared_ptr<ColliderParam> newParam) {
  param = std::move(newParam);
  if (!param) return;
  collideType = param->collideType;
  param->followPoint = followPoint;
}

void ColliderSend::OnCreate() {
  ContactSignals& contacts = GetNode().Require<BoxCollider>().Contacts();
  contacts.entered.Connect(*this, &ColliderSend::OnEntered);
  contacts.stayed.Connect(*this, &ColliderSend::OnStayed);
  contacts.exited.Connect(*this, &ColliderSend::OnExited);
}

void ColliderSend::OnStart() {
  EnsureParam();
  mTimeRegulator.ResetPeriodTime(kRepeatSeconds);
}

// A zone that appears between two physics steps of one frame is entered before it starts.
void ColliderSend::EnsureParam() {
  if (!param) Init(std::make_shared<ColliderParam>(ColliderParam{.collideType = collideType}));
}

// The repeats are the player's: they go on for as long as his chest stays inside, whatever other
// bodies do. A horse led off the post, or townsfolk crossing it, must not end them, or a button
// hidden meanwhile (by a window closing over play, or a prompt elsewhere) would never come back.
void ColliderSend::OnEntered(BoxCollider& body) {
  const std::optional<bool> answered = Report(body);
  if (answered && param->extraCollider && IsPost(collideType)) {
    NoteArrivalAt(*param->extraCollider, *answered);
  }
}

void ColliderSend::OnStayed(BoxCollider& body) {
  if (mTimeRegulator.IsTimeEnd()) Report(body);
}

std::optional<bool> ColliderSend::Report(BoxCollider& body) {
  auto* receiver = body.GetNode().Get<ColliderReceive>();
  if (!receiver) return std::nullopt;
  EnsureParam();
  mTimeRegulator.ResetPeriodTime(kRepeatSeconds);
  return receiver->EnterCollider(param);
}

void ColliderSend::OnExited(BoxCollider& body) {
  auto* receiver = body.GetNode().Get<ColliderReceive>();
  if (!receiver) return;
  mTimeRegulator.DisableRegulator();
  receiver->ExitCollider(param);
}

}  // namespace dw
