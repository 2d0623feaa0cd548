/*
 * Sees a character through its end, from the fall to the moment when the body leaves play.
 * BeginDeath sets the timer that the caller waits for, and the drop, the count and Retire follow
 * once it is due. The roll for loot is kept in the character's data, which lets an early LootOf
 * and the later DropLoot agree. Retire belongs last, because the pool may destroy the body that
 * the other steps read.
 */
#include "game/npc/common/death.h"

#include <utility>

#include "engine/scene/template.h"
#include "game/characters/body/player.h"
#include "game/core/play_state.h"
#include "game/data/achievements.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/npc/common/enemy_pool.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/ui_manage.h"
#include "game/services/rewards.h"
#include "game/world/zones/pickups.h"

namespace dw {

void ReleaseHorse(const PlayerBase& rider) {
  // The same field leads from rider to horse and from horse to rider. A horse that is retired
  // comes through here too, and the check of the rig turns it away.
  const Player* horse = rider.m_dMyHorseOrPlayer;
  if (!horse || horse->Rig() != ModelBonesType::Horse) return;
  // The horse may have found another rider since.
  if (horse->m_player->m_dMyHorseOrPlayer != &rider.m_dPlayer) return;
  MessageDispatcher::DispatchMsg(rider.ID(), horse->m_player->ID(), FSMMessageType::RiderDie);
}

void BeginDeath(PlayerBase& logic, AnimationType fall, float shareOfFall) {
  Player& body = logic.m_dPlayer;
  MiniMapIcons().DestroyHint(MiniMapHintsType::EnemyPos, body.Root, false);
  body.DisableAllCollider();
  // Or passers-by would shove the corpse about.
  body.SetNavMesEnable(false);
  Destroy(body.Shadow);
  logic.AudioDie();
  // With a share of 0.9, a clip of 2 seconds makes the timer due after 1.8.
  const float seconds = shareOfFall * body.animationCtrl->GetAnimationTime(fall);
  logic.m_dPlayerBaseData.m_tTimeRegulator.ResetPeriodTime(seconds);
}

std::optional<Loot> LootOf(PlayerBase& logic) {
  PlayerBaseData& data = logic.m_dPlayerBaseData;
  // The flag is set before the roll, so a roll that yields nothing is final too, and later calls
  // return the same empty result.
  if (!logic.AI().hasDropItem || std::exchange(data.hasRolledLoot, true)) return data.loot;
  Loot loot;
  if (services::Rewards().GetDropGoods(logic.AI().dropItemID, loot.goodsID, loot.number)) {
    data.loot = loot;
  }
  return data.loot;
}

// Each call with loot lays another drop, so a death must get here only once.
Node* DropLoot(PlayerBase& logic) {
  const std::optional<Loot> loot = LootOf(logic);
  if (!loot) return nullptr;

  Node& drop = Template::Load(MyString::DropItemPrefab).Instantiate();
  drop.SetPosition(logic.m_dPlayer.GetPosition());
  DropItemCtrl& goods = drop.Require<DropItemCtrl>();
  goods.GoodIDs = loot->goodsID;
  goods.GoodNum = loot->number;
  goods.ID = logic.ID();
  services::Rewards().AddDropItems(drop);
  return &drop;
}

void CountKill(const PlayerBase& logic) {
  AchievementLoader::GetAchievementRealtimeData().CalculateKillEnemy(logic.Property().modelType);
}

void Retire(PlayerBase& logic) {
  // The bar is looked up by the body's neck, so it goes while the body is still whole.
  UI_Manage::GetInstance()->uiPlayingUIBloods->DestroyBloodPrefab(logic.m_dPlayer.Neck);
  EnermyGC::GetInstance()->EnemyGC(logic.m_dPlayer);
}

void TellTutorial(const PlayerBase& logic, FSMMessageType message, std::any extraInfo) {
  if (GameDataSave::HasPlayedTutorial) return;
  MessageDispatcher::DispatchMsg(logic.ID(), PlayState::GetInstance()->gameFlowID, message,
                                 std::move(extraInfo));
}

}  // namespace dw
