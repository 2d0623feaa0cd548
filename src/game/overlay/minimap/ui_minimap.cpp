/*
 * Keeps the minimap's icons, picture and button in step with the scene. GenerateMiniMapHints takes
 * an icon from the pool, and from then on the icon places itself: in late update it asks
 * MiniMapCtrl for its spot in the unit disc and glides there. Icons are later found again by type
 * together with a node or a number.
 */
#include "game/overlay/minimap/ui_minimap.h"

#include "engine/base/clock.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"

namespace dw {
namespace {

auto Following(MiniMapHintsType type, const Node* target) {
  return [=](const UI_MiniMap_Icon& icon) {
    return icon.hintsType == type && icon.followTarget.Get() == target;
  };
}

// An icon made for a node carries ID 0, the default, so number 0 finds those of the type as well.
auto Numbered(MiniMapHintsType type, int id) {
  return [=](const UI_MiniMap_Icon& icon) { return icon.hintsType == type && icon.ID == id; };
}

bool IsMissionPost(MiniMapHintsType type) {
  return type == MiniMapHintsType::MissionMainPos || type == MiniMapHintsType::MissionBranchPos;
}

}  // namespace

UI_MiniMap_IconCtrl& MiniMapIcons() { return *Overlay().uiMiniMapCtrl->uiIconCtrl; }

void UI_MiniMap_Icon::Show(UI_MiniMap_IconCtrl& ctrl, const MiniMapHintsParam& param) {
  uiIconCtrl = &ctrl;
  if (ctrl.GetNode().IsActive()) GetNode().SetActiveWithChildren(true);
  followTarget = param.target;
  targetPosition = param.position;
  ID = param.ID;
  UpdateTargetPos();
  // Set directly, since an icon that has been used before would otherwise glide in from its old
  // place.
  GetNode().SetLocalPosition(targetPos);
}

void UI_MiniMap_Icon::OnLateUpdate() {
  UpdateTargetPos();
  // At the default speed of 20, a frame of 1/60 s covers about a third of the remaining way.
  GetNode().SetLocalPosition(
      Slerp(GetNode().LocalPosition(), targetPos, MoveSpeed * Time::Delta()));
}

void UI_MiniMap_Icon::UpdateTargetPos() {
  const MiniMapCtrl* map = MiniMapCtrl::GetInstance();
  // Without a map in the scene the icon keeps its last target.
  if (!map || !uiIconCtrl) return;
  // The relative position is at most 1 long: with a radius of 80, an icon on the rim lies 80 units
  // from the centre.
  targetPos = {OnMap(map->GetMiniMapCircleRelativePos(WorldPosition())) * uiIconCtrl->Radius(), 0};
}

void UI_MiniMap_IconCtrl::Describe(Fields& fields) {
  fields("localRadius", localRadius)("PrefabParents", pool_.PrefabParents);
}

void UI_MiniMap_IconCtrl::GenerateMiniMapHints(const MiniMapHintsParam& param) {
  if (UI_MiniMap_Icon* icon = pool_.Take(param.hintsType, GetNode())) icon->Show(*this, param);
}

void UI_MiniMap_IconCtrl::DestroyHint(MiniMapHintsType type, Node* target, bool isClearAll) {
  if (isClearAll) return pool_.ReturnEvery(Following(type, target));
  pool_.Return(pool_.Find(Following(type, target)));
}

void UI_MiniMap_IconCtrl::DestroyHint(MiniMapHintsType type, int ID) {
  pool_.Return(pool_.Find(Numbered(type, ID)));
}

void UI_MiniMap_IconCtrl::DestroyMissionHint(MiniMapHintsType type, int missionID) {
  if (IsMissionPost(type)) pool_.ReturnEvery(Numbered(type, missionID));
}

bool UI_MiniMap_IconCtrl::ContainMissionHint(MiniMapHintsType type, int missionID) const {
  return IsMissionPost(type) && pool_.Find(Numbered(type, missionID));
}

void UI_MiniMap_IconCtrl::SetHintsActive(MiniMapHintsType type, Node* target, bool enable) {
  if (UI_MiniMap_Icon* icon = pool_.Find(Following(type, target))) {
    icon->GetNode().SetActiveWithChildren(enable);
  }
}

void UI_MiniMap_IconCtrl::Show(const MiniMapUIParam& miniParam) {
  // UI_MiniMapCtrl::Show has just switched on the whole subtree, and with it any spare icons that
  // hang there.
  pool_.HideSpares();
  if (miniParam.ShowIcons) {
    pool_.SetUsedActive(true);
  } else {
    GetNode().SetActiveWithChildren(false);
  }
  // Comes after SetUsedActive, which would switch the icon on again. Until the tutorial has been
  // played, the first main mission post that follows no node is hidden.
  if (!GameDataSave::HasPlayedTutorial)
    SetHintsActive(MiniMapHintsType::MissionMainPos, nullptr, false);
}

void UI_MiniMap_MapCtrl::Describe(Fields& fields) {
  fields("mapView", mapView)("GuidSourceTrans", GuidSourceTrans)("PlayerIcon", PlayerIcon);
}

void UI_MiniMap_MapCtrl::SetPlayerInfo(Node* targetTrans, Quat peopleRotation) {
  PlayerTrans = targetTrans;
  PlayerRotation = peopleRotation;
}

void UI_MiniMap_MapCtrl::OnLateUpdate() {
  // Negated, so that the ring turns against the map camera.
  if (mapView->camera) GuidSourceTrans->SetEuler(-mapView->camera->GetNode().LocalEuler());
  if (PlayerTrans) {
    PlayerIcon->SetLocalEuler({0, 0, MapRollOf(PlayerTrans->Rotation(), PlayerRotation)});
  }
}

void UI_MiniMapCtrl::Describe(Fields& fields) {
  fields("uiMapCtrl", uiMapCtrl)("uiIconCtrl", uiIconCtrl)("buttonMiniMapPack", buttonMiniMapPack);
}

void UI_MiniMapCtrl::OnCreate() {
  buttonMiniMapPack->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    // A copy, since the listener may replace itself.
    if (const TopBarListener listener = ButtonClickedMapRela)
      listener(UICommonButtons::MiniMapPack);
  });
}

void UI_MiniMapCtrl::Show(const MiniMapUIParam& param) {
  // Comes first, since uiIconCtrl->Show may switch its own node off, which this would undo.
  GetNode().SetActiveWithChildren(true);
  uiMapCtrl->Show(param);
  uiIconCtrl->Show(param);
}

}  // namespace dw
