// The steps that are won by shooting.
#include <algorithm>

#include "engine/base/random.h"
#include "game/data/goods.h"
#include "game/device/audio_controller.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/missions/steps/states.h"
#include "game/missions/steps/step_kit.h"
#include "game/npc/common/death.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/services/hud.h"
#include "game/world/zones/pickups.h"

namespace dw::MissionStates {
namespace {

constexpr float kFirstGrowlSeconds = 1;
constexpr float kLeastGrowlPause = 4, kLongestGrowlPause = 6;
constexpr float kGrowlVolume = 0.7f;

// The first growl is due after one second, and each growl then draws the pause to the next, 4 to 6
// seconds. If zombies and an ogre are both present, only the zombies are heard.
void GrowlNowAndThen(MissionEntity& entity) {
  FlexibleTimeRegulator& timer = entity.Data().m_tTimeRegulator;
  if (!timer.IsTimeEnd()) return;
  timer.ResetPeriodTime(Random::Shared().Range(kLeastGrowlPause, kLongestGrowlPause));
  if (entity.ContainZombies()) {
    AudioController::GetInstance()->PlaySound(AudioName::zombie_bg, kGrowlVolume);
  } else if (entity.ContainOgre()) {
    AudioController::GetInstance()->PlaySound(AudioName::monster_bg, kGrowlVolume);
  }
}

// Puts loot that must be picked up on the list that keeps the fight open, and marks the place of
// death on the minimap. Optional loot returns at once and never delays the end.
void AwaitLootOf(MissionEntity& entity, PlayerBase& victim) {
  if (!victim.AI().mustPickDropItem) return;
  const std::optional<Loot> loot = LootOf(victim);
  // Whisky is picked up without a word to the mission, which would wait for ever.
  if (!loot || GoodsLoader::GetGoodsOriData(loot->goodsID).dropGoodsType == DropGoodsType::WHISKY) {
    return;
  }
  entity.Data().m_dDropThingsList.push_back(loot->goodsID);
  MiniMapIcons().GenerateMiniMapHints(
      {MiniMapHintsType::DropItem, victim.m_dPlayer.GetPosition(), victim.ID()});
}

// Takes out one entry for one pickup, so two victims who drop the same goods need two pickups.
// Goods that nobody waits for leave the list as it is.
void CrossOff(MissionEntity& entity, const DropItemCtrl& picked) {
  std::vector<int>& awaited = entity.Data().m_dDropThingsList;
  const auto entry = std::ranges::find(awaited, picked.GoodIDs);
  if (entry != awaited.end()) awaited.erase(entry);
  MiniMapIcons().DestroyHint(MiniMapHintsType::DropItem, picked.ID);
}

// Enemies may fall and loot may be picked up in either order, so this is asked after both kinds of
// event and in each frame of the fight. It can end the state, so callers touch nothing of the step
// after it.
void FinishIfWon(MissionEntity& entity) {
  if (entity.IsFightOver() && entity.Data().m_dDropThingsList.empty()) {
    entity.missionCtrl.FinishedSmallStage();
  }
}

// Skips empty references and bodies that are no people, so a horse that is left does not hold up
// the step.
bool IsAnyoneLeft(const std::vector<Ref<Player>>& bodies) {
  return std::ranges::any_of(bodies, [](const Player* body) { return body && IsPerson(*body); });
}

}  // namespace

void KillEnemyState::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurKillEnemyState = KillEnemyStates::Init;
}

void KillEnemyState::Execute(MissionEntity& entity) const {
  using enum KillEnemyStates;
  auto& step = entity.Data().m_sCurKillEnemyState;
  switch (step) {
    case Init:
      // A limit of 0 or less means that the fight has no clock.
      if (const int limit = step_row::Fight().mission_limited_time; limit > 0) {
        services::Hud().SetMissionTimeRegulator(static_cast<float>(limit));
      }
      entity.Data().m_tTimeRegulator.ResetPeriodTime(kFirstGrowlSeconds);
      step = Killing;
      return;
    case Killing:
      GrowlNowAndThen(entity);
      // The last enemy may have died before the routine that built him had ended.
      return FinishIfWon(entity);
  }
}

bool KillEnemyState::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  switch (telegram.msg) {
    case FSMMessageType::Mission_KilledOneEnemy:
      // A victim who is not on the mission's list gives null here and changes nothing. His loot
      // has to be noted before the check for the win: the last enemy's death empties the list, and
      // the step would end with his loot still on the ground.
      if (PlayerBase* victim = TakeKill(entity, telegram)) {
        AwaitLootOf(entity, *victim);
        FinishIfWon(entity);
      }
      return true;
    case FSMMessageType::Mission_PickedSkin:
      CrossOff(entity, *telegram.Extra<Ref<DropItemCtrl>>());
      FinishIfWon(entity);
      return true;
    case FSMMessageType::Mission_TimeFinished:
      OpenMissionPage(MissionRelateWindows::MissionFailed_Retry);
      return true;
    default:
      return false;
  }
}

void KillAllPeopleState::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurKillAllPeopleState = KillAllPeopleStates::Init;
}

// Each death is reported twice: by the victim, who is still listed then, and by the controller.
bool KillAllPeopleState::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::Mission_KilledOneEnemy) return false;
  MissionCtrl& ctrl = entity.missionCtrl;
  // Reads the controller's lists and not the telegram. The report that comes while the last victim
  // is still listed therefore changes nothing, and the one that comes after he is gone ends the
  // step.
  if (!IsAnyoneLeft(ctrl.nonTaskNonPerNpcPlayers) && !IsAnyoneLeft(ctrl.nonTaskPerNpcPlayers)) {
    ctrl.FinishedSmallStage();
  }
  return true;
}

void FindGoods::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurFindGoodsStates = FindGoodsStates::Init;
}

void FindGoods::Execute(MissionEntity& entity) const {
  using enum FindGoodsStates;
  auto& step = entity.Data().m_sCurFindGoodsStates;
  switch (step) {
    case Init:
      step = step_row::Find().hasEnemy ? KillingEnemy : FindngGoods;
      return;
    case KillingEnemy:
      if (entity.IsFightOver()) step = FindngGoods;
      return;
    case FindngGoods:
      return;
    // The icon goes first, while the target is still known; then the target is dropped, and the
    // stage ends last.
    case Finish:
      RemoveArrivalIcon(entity.GetTargetObject());
      entity.SetTargetObject(nullptr);
      return entity.missionCtrl.FinishedSmallStage();
  }
}

bool FindGoods::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  switch (telegram.msg) {
    case FSMMessageType::Mission_HitCollectableBottle:
      // A hit on some other bottle is taken without effect. The right one only sets the step, and
      // the next Execute tidies up and finishes.
      if (telegram.Extra<int>() == entity.GetTargetID()) {
        entity.Data().m_sCurFindGoodsStates = FindGoodsStates::Finish;
      }
      return true;
    case FSMMessageType::Mission_KilledOneEnemy:
      // Only strikes the victim off the list; Execute asks IsFightOver by itself, so the result is
      // not needed.
      TakeKill(entity, telegram);
      return true;
    default:
      return false;
  }
}

}  // namespace dw::MissionStates
