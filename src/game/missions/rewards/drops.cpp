/*
 * Rolls what a body leaves behind, and moves a drop from the ground into the player's stock. Drops
 * in the scene are listed in dropItems until they are picked up or cleared together.
 */
#include "game/missions/rewards/drops.h"

#include "engine/base/random.h"
#include "game/data/goods.h"
#include "game/data/loot.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/pools/drop_notices.h"
#include "game/overlay/ui_manage.h"
#include "game/world/zones/pickups.h"

namespace dw {

bool Drops::GetDropGoods(int lootID, int& goodsID, int& number) {
  if (lootID < 0) return false;
  const float draw = Random::Shared().Value();
  // An empty entry leaves its chance to the next.
  float chance = 0;
  // Chances add up along the row. With 0.3 and 0.5, a draw of 0.6 passes the first entry and takes
  // the second, as 0.6 is below 0.8; a draw of 0.9 passes both and gives nothing.
  for (const DropItemOriData::Entry& entry : DropItemLoader::GetDropItemOriData(lootID).items) {
    chance += entry.prob;
    if (entry.id < 0 || draw > chance) continue;
    goodsID = entry.id;
    number = Random::Shared().Between(entry.min, entry.max);
    return true;
  }
  return false;
}

void Drops::PlayerNearDropItem(Node& drop) {
  // Taken off the list before it is destroyed, so DestroyAllDrops does not meet it again.
  std::erase_if(dropItems, [&](const Node* each) { return each == &drop; });
  DropItemCtrl& goods = drop.Require<DropItemCtrl>();
  if (goods.GoodIDs >= 0) {
    const DropGoodsType type = GoodsLoader::GetGoodsOriData(goods.GoodIDs).dropGoodsType;
    MissionCtrl::AddPlayerGoods(type, goods.GoodNum);
    UI_Manage::GetInstance()->ui_PlayingUIDropList->GenerateDropItem(type, goods.GoodNum);
    // Whisky goes into the stock like other goods, but the mission entity is not told of it.
    if (type != DropGoodsType::Null && type != DropGoodsType::WHISKY) {
      ctrl_.Entity().Command(FSMMessageType::Mission_PickedSkin, Ref<DropItemCtrl>(&goods));
    }
  }
  Destroy(drop);
}

void Drops::DestroyAllDrops() {
  for (Node* drop : std::exchange(dropItems, {})) Destroy(drop);
  MiniMapIcons().DestroyHint(MiniMapHintsType::DropItem, nullptr, true);
}

}  // namespace dw
