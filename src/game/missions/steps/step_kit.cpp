/*
 * Holds what the steps share: sending messages, guiding the player, showing the prompt over a
 * target and booking kills. The helpers keep their state in the entity's data, so a step that uses
 * m_bTag or m_tFirstTimeRegulator for itself must not mix that with the prompt or the route.
 * GuideTo sets the goal and starts the timer by which RefreshRoute then redraws the path in each
 * frame that is due.
 */
#include "game/missions/steps/step_kit.h"

#include <limits>

#include "game/data/daily_quests.h"
#include "game/missions/running_mission.h"
#include "game/missions/signposts.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/hud.h"

namespace dw {
namespace {

constexpr float kRouteRefreshSeconds = 0.5f;

Vec3 PlayerPosition() { return MyCtrlPlayer::GetInstance()->GetPosition(); }

}  // namespace

void Tell(const MissionEntity& entity, const Player* body, FSMMessageType message,
          std::any extraInfo) {
  // Lets callers pass a person who is not built yet; the message is then dropped and not kept for
  // later.
  if (!body) return;
  MessageDispatcher::DispatchMsg(entity.ID(), body->m_player->ID(), message, std::move(extraInfo));
}

void TellPlayer(const MissionEntity& entity, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(entity.ID(), Play().playerControllerID, message);
}

void OpenMissionPage(MissionRelateWindows page) {
  UI_Manage::Send(UI_Manage_Message::UMM_MissionRelate_Show,
                  UIMissionRelatePara{page, UIWindows::PlayingUI});
}

std::optional<Vec3> WayTo(const MissionPlaceOriData& step) {
  return step_row::IsHere(step) ? FindPost(step.scenePosType) : FindExitToward(step.gameScene);
}

// Old icons go even when there is no goal, so an empty goal leaves no stale marker behind.
void GuideTo(MissionEntity& entity, std::optional<Vec3> goal) {
  entity.SetTargetPos(goal);
  RemoveArrivalIcons();
  if (goal) ShowArrivalIcon(*goal);
  BeginRoute(entity);
}

void BeginRoute(MissionEntity& entity) {
  entity.Data().m_tFirstTimeRegulator.ResetPeriodTime(kRouteRefreshSeconds);
}

void RefreshRoute(MissionEntity& entity) {
  MissionEntityData& data = entity.Data();
  MiniMapCtrl* map = MiniMapCtrl::GetInstance();
  // The timer is restarted only once all three conditions hold, so a redraw that was held back
  // happens as soon as it is allowed.
  if (!data.m_tFirstTimeRegulator.IsTimeEnd() || !Play().missionCanDrawPath || !map) return;
  data.m_tFirstTimeRegulator.ReEnableRegulator();

  if (!data.m_dTargetPos) return map->ClearPath();
  map->DrawRoute(PlayerPosition(), *data.m_dTargetPos);
}

Vec3 OffsetToPlayer(const Player& body) { return Flattened(PlayerPosition() - body.GetPosition()); }

float SquaredDistanceToPlayer(const Player* body) {
  // Nobody is infinitely far away, so tests for nearness fail for null without a check of their
  // own.
  return body ? SquaredLength(OffsetToPlayer(*body)) : std::numeric_limits<float>::infinity();
}

// Acts only on a change, and returns true only in the call that makes the prompt appear: near,
// near, far gives true, false, false. The target is used only on appearing, so hiding works
// without one.
bool UpdatePrompt(MissionEntity& entity, bool isNear, ColliderType face) {
  bool& isShown = entity.Data().m_bTag;
  if (isNear == isShown) return false;
  isShown = isNear;
  services::Hud().SetUIFollowActive(isNear);
  if (!isNear) return false;

  const ColliderParam prompt{.collideType = face,
                             .followPoint = entity.GetTargetPlayer()->UpperArm};
  services::Hud().SetUIFollowTarget(std::make_shared<ColliderParam>(prompt),
                                    *PlayCamera().MainCamera);
  return true;
}

void HidePrompt(MissionEntity& entity) { UpdatePrompt(entity, false, ColliderType::Null); }

PlayerBase* TakeKill(MissionEntity& entity, const Telegram& telegram) {
  const Ref<PlayerBase>* reported = telegram.FindExtra<Ref<PlayerBase>>();
  PlayerBase* victim = reported ? reported->Get() : nullptr;
  // Null covers a telegram without a victim and one whose victim is not listed. As he is deleted
  // from the list below, a second report of his death ends here, and the daily quests count him
  // once.
  if (!victim || !entity.ContainEnemy(*victim)) return nullptr;

  entity.DeleteEnemy(*victim);
  DailyMissionLoader::GetDailyMissionRealtimeData().CalculateEnemy(victim->Property().modelType);
  services::Hud().CheckButtonMissionScale();
  return victim;
}

bool IsPerson(const Player& body) {
  using enum ModelBonesType;
  const ModelBonesType rig = body.Rig();
  return rig == Cowboy || rig == NPC || rig == Lady || rig == Zombies || rig == Ogre ||
         rig == OgreBoss;
}

}  // namespace dw
