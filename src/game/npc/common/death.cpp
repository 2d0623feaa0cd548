#include "game/npc/common/death.h"

#include "engine/scene/template.h"
#include "game/characters/body/player.h"
#include "game/data/texts/my_string.h"
#include "game/services/rewards.h"
#include "game/world/zones/pickups.h"

namespace dw {

void ReleaseHorse(const PlayerBase& rider) {
  const Player* horse = rider.m_dMyHorseOrPlayer;
  if (!horse || horse->Rig() != ModelBonesType::Horse) return;
  // The horse may have found another rider since.
  if (horse->m_player->m_dMyHorseOrPlayer != &rider.m_dPlayer) return;
  MessageDispatcher::DispatchMsg(rider.ID(), horse->m_player->ID(), FSMMessageType::RiderDie);
}

Node* DropLoot(const PlayerBase& logic) {
  int goodsID = 0;
  int number = 0;
  if (!logic.AI().hasDropItem) return nullptr;
  if (!services::Rewards().GetDropGoods(logic.AI().dropItemID, goodsID, number)) return nullptr;

  Node& drop = Template::Load(MyString::DropItemPrefab).Instantiate();
  drop.SetPosition(logic.m_dPlayer.GetPosition());
  DropItemCtrl& goods = drop.Require<DropItemCtrl>();
  goods.GoodIDs = goodsID;
  goods.GoodNum = number;
  goods.ID = logic.ID();
  services::Rewards().AddDropItems(drop);
  return &drop;
}

}  // namespace dw
