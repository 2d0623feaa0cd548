// Freeing a captive, and seeing him home.
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/missions/steps/states.h"
#include "game/missions/steps/step_kit.h"
#include "game/player/staging.h"

namespace dw::MissionStates {
namespace {

using Message = FSMMessageType;

// Squared, like the distances they are compared with: 4.5 stands for about 2.1 units, and 25 for
// 5.
constexpr float kTalkReachSquared = 4.5f;
constexpr float kHomecomingReachSquared = 25;
constexpr float kGlanceSeconds = 0.1f;
constexpr float kGlanceSecondsAfterFight = 0.5f;
constexpr float kSettlingSeconds = 0.1f;

// The captive keeps turning to the player. True in the frames in which he does.
bool WatchPlayer(MissionEntity& entity) {
  FlexibleTimeRegulatorFirstTime& timer = entity.Data().m_tFirstTimeRegulator;
  Player* captive = entity.GetTargetPlayer();
  // A captive who is not there yet leaves the timer alone, so he is looked for again in the next
  // frame.
  if (!captive || !timer.IsTimeEnd()) return false;
  timer.ReEnableRegulator();
  captive->RotateToDir(OffsetToPlayer(*captive));
  return true;
}

// Called only after WatchPlayer has returned true, which proves that there is a captive. He speaks
// when the prompt appears, and again only if the player has gone away and come back.
void HailPlayerWhenNear(MissionEntity& entity) {
  Player& captive = *entity.GetTargetPlayer();
  const bool isNear = SquaredDistanceToPlayer(&captive) <= kTalkReachSquared;
  if (!UpdatePrompt(entity, isNear, ColliderType::NearNpc)) return;
  captive.PlayTalkAni();
  PlaySound(AudioName::npc_man_talk);
}

void UnmarkCaptive(MissionEntity& entity) {
  HidePrompt(entity);
  if (const Player* captive = entity.GetTargetPlayer()) RemoveArrivalIcon(captive->Root);
}

// Once. False while there is nobody to escort yet: a new scene builds him some frames late.
bool SetEscortOff(MissionEntity& entity) {
  MissionEntityData& data = entity.Data();
  // Leaves before the flag is touched, so the next frame tries again.
  const Player* person = data.m_dTargetPlayer;
  if (!person) return false;
  // Here m_bTag means that the orders have been given. The first call finds false, sets it to true
  // and sends them; later calls find true and return at once.
  if (std::exchange(data.m_bTag, true)) return true;
  Tell(entity, person, Message::Mission_FollowPlayer);
  // With no post or exit to run to, he gets only the order to follow.
  if (data.m_dTargetPos) Tell(entity, person, Message::Mission_RunToDes, *data.m_dTargetPos);
  return true;
}

// The short settling time must have passed. A receiver who is not there counts as infinitely far
// away, so true also proves that he exists, which WelcomeHome relies on.
bool HasReachedReceiver(MissionEntity& entity) {
  return entity.Data().m_tTimeRegulator.IsTimeEnd() &&
         SquaredDistanceToPlayer(entity.GetMissionPlayer()) < kHomecomingReachSquared;
}

// Sends the rescued person on to the receiver, whose reference travels in the message. The step
// then waits for Mission_ReachMissionNPC.
void WelcomeHome(MissionEntity& entity) {
  const Ref<Player> receiver = entity.GetMissionPlayer();
  receiver->PlayTalkAni();
  Tell(entity, entity.GetTargetPlayer(), Message::Mission_RunToMissionNPC, receiver);
}

}  // namespace

void SaveNpc::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurSaveNpcStates = SaveNpcStates::Init;
}

void SaveNpc::Execute(MissionEntity& entity) const {
  using enum SaveNpcStates;
  MissionEntityData& data = entity.Data();
  auto& step = data.m_sCurSaveNpcStates;
  switch (step) {
    case Init:
      // In this step the flag means that the prompt is on show, so it starts as false.
      data.m_bTag = false;
      data.m_tFirstTimeRegulator.ResetPeriodTime(kGlanceSeconds);
      step = step_row::Find().hasEnemy ? KillingEnemy : FindngNpc;
      return;
    case KillingEnemy:
      // During the fight he only turns to the player; the prompt to free him waits until it is
      // over.
      WatchPlayer(entity);
      if (!entity.IsFightOver()) return;
      // From here on the period is 0.5 seconds and not 0.1, which slows both his turning and the
      // check for the prompt.
      data.m_tFirstTimeRegulator.ResetPeriodTime(kGlanceSecondsAfterFight);
      step = FindngNpc;
      return;
    case FindngNpc:
      if (WatchPlayer(entity)) HailPlayerWhenNear(entity);
      return;
    case Finish:
      // Must come before the stage ends, since this state has been left when that call returns.
      UnmarkCaptive(entity);
      return entity.missionCtrl.FinishedSmallStage();
  }
}

bool SaveNpc::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  switch (telegram.msg) {
    case Message::Mission_ClickAnimalButton:
      // Only marks the step as done; the next Execute clears the prompt and the icon and ends the
      // stage.
      entity.Data().m_sCurSaveNpcStates = SaveNpcStates::Finish;
      return true;
    case Message::Mission_KilledOneEnemy:
      TakeKill(entity, telegram);
      return true;
    case Message::Mission_Giveuped:
      UnmarkCaptive(entity);
      return true;
    default:
      return false;
  }
}

void BringNpcBack::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurBringNpcBack = BringNpcBackStates::Init;
}

void BringNpcBack::Execute(MissionEntity& entity) const {
  using enum BringNpcBackStates;
  MissionEntityData& data = entity.Data();
  auto& step = data.m_sCurBringNpcBack;
  switch (step) {
    case Init:
      // Other steps use the same flag for their prompt. If it were left true, SetEscortOff would
      // believe that the orders had gone out and would never send them.
      data.m_bTag = false;
      // Set before the fight and not only in GuideTo, because SetEscortOff may already need the
      // goal while enemies are left.
      entity.SetTargetPos(WayTo(step_row::Delivery()));
      step = step_row::FightHere(step_row::Delivery()) ? KillingEnemy : JudgeRunToDesOrScene;
      return;
    case KillingEnemy:
      // He sets off during the fight, but the icon and the route are shown only after it.
      SetEscortOff(entity);
      if (entity.IsFightOver()) step = JudgeRunToDesOrScene;
      return;
    case JudgeRunToDesOrScene:
      GuideTo(entity, data.m_dTargetPos);
      data.m_tTimeRegulator.ResetPeriodTime(kSettlingSeconds);
      step = step_row::IsHere(step_row::Delivery()) ? RunToTargetDest : RunToTargetScene;
      return;
    case RunToTargetScene:
      // No route is drawn until there is somebody to escort.
      if (SetEscortOff(entity)) RefreshRoute(entity);
      return;
    case RunToTargetDest:
      if (!SetEscortOff(entity)) return;
      if (!HasReachedReceiver(entity)) return RefreshRoute(entity);
      // Moving on first makes the welcome happen once; the waiting step does nothing until the
      // reply comes.
      step = WaitingNpc2MissionPlayer;
      return WelcomeHome(entity);
    case WaitingNpc2MissionPlayer:
      return;
    case TransferNpcFinsh:
      ClearGuidance();
      return entity.missionCtrl.FinishedSmallStage();
  }
}

bool BringNpcBack::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  switch (telegram.msg) {
    case Message::Mission_ReachMissionNPC:
      entity.Data().m_sCurBringNpcBack = BringNpcBackStates::TransferNpcFinsh;
      return true;
    case Message::Mission_KilledOneEnemy:
      // Strikes the victim off the list; Execute notices in a later frame that the fight is over.
      TakeKill(entity, telegram);
      return true;
    default:
      return false;
  }
}

}  // namespace dw::MissionStates
