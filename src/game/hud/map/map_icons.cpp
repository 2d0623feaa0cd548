/*
 * Copies the minimap's icons onto the full map. Show takes one pooled icon for each original and
 * stores its world position, and OnLateUpdate places the icons anew from those positions as the
 * map's camera moves. The player's icon joins the same list of used icons but does not come from
 * the pool.
 */
#include "game/hud/map/map_icons.h"

#include "game/core/scene_status.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"

namespace dw {

void UI_Map_Icon::Describe(Fields& fields) {
  fields("hintsType", hintsType)("uiMapWidthRadius", uiMapWidthRadius);
}

void UI_Map_Icon::UpdatePos(Vec3 position) {
  targetPosition = position;
  const MiniMapCtrl* map = MiniMapCtrl::GetInstance();
  if (!map) return;
  // The offset runs from -1 to 1 across the map, edges included. With a radius of 200, an x of 0.5
  // lands at 100, while 1.2 hides the icon.
  const Vec2 offset = OnMap(map->GetFullMapRelativePos(position));
  const bool isInView = std::abs(offset.x) <= 1 && std::abs(offset.y) <= 1;
  GetNode().SetActiveWithChildren(isInView);
  if (isInView) GetNode().SetLocalPosition({offset * uiMapWidthRadius, 0});
}

void UI_Map_IconCtrl::Describe(Fields& fields) {
  fields("PrefabParents", pool_.PrefabParents)("PlayerIcon", PlayerIcon);
}

void UI_Map_IconCtrl::Show() {
  // Returns the icons of an earlier Show first, so that calling it twice does not double them.
  DestroyAllHints();
  pool_.HideSpares();
  PlayerIcon->GetNode().SetActiveWithChildren(false);
  // The Mine has no place on this map.
  if (SceneStatus::GetCurrentScene() == GameScenes::Mine) return;

  ShowPlayer();
  for (const UI_MiniMap_Icon* original : MiniMapIcons().GetIconList()) {
    if (UI_Map_Icon* icon = pool_.Take(original->hintsType, GetNode()))
      icon->UpdatePos(original->WorldPosition());
  }
}

void UI_Map_IconCtrl::ShowPlayer() {
  const UI_MiniMap_MapCtrl& minimap = *Overlay().uiMiniMapCtrl->uiMapCtrl;
  const Node* player = minimap.GetPlayerTrans();
  if (!player) return;
  pool_.usedHints.push_back(PlayerIcon);
  PlayerIcon->UpdatePos(player->Position());
  PlayerIcon->GetNode().SetLocalEuler(
      {0, 0, MapRollOf(player->Rotation(), minimap.GetPlayerCorrectQuaternion())});
}

void UI_Map_IconCtrl::Hide() { pool_.SetUsedActive(false); }

void UI_Map_IconCtrl::DestroyAllHints() {
  Hide();
  // The player's icon is taken out before ReturnAll, which would otherwise hand it to the pool as
  // a spare.
  std::erase_if(pool_.usedHints, [&](UI_Map_Icon* icon) { return icon == PlayerIcon.Get(); });
  pool_.ReturnAll();
}

void UI_Map_IconCtrl::OnLateUpdate() {
  for (UI_Map_Icon* icon : pool_.usedHints) icon->UpdatePos(icon->targetPosition);
}

}  // namespace dw
