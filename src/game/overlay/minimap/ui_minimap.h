// The round minimap of the overlay, and the register of its icons, which the full map copies.
//
//   MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::EnemyPos, body.Root});
//   MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::ArrivePos, position, -1});
//   MiniMapIcons().DestroyHint(MiniMapHintsType::ArrivePos, nullptr, true);
#pragma once

#include "game/overlay/common/top_bar.h"
#include "game/overlay/minimap/hint_pool.h"
#include "game/overlay/minimap/map_camera.h"

namespace dw {

// Asks for an icon that follows a node, or for one that stands still and goes by an id.
struct MiniMapHintsParam {
  MiniMapHintsParam(MiniMapHintsType type, Node* followed) : hintsType(type), target(followed) {}
  MiniMapHintsParam(MiniMapHintsType type, Vec3 fixed, int id)
      : hintsType(type), ID(id), position(fixed) {}

  MiniMapHintsType hintsType;
  Ref<Node> target;
  int ID = 0;
  Vec3 position{0};
};

struct MiniMapUIParam {
  Ref<MapCamera> camera;
  bool ShowIcons = true;
};

class UI_MiniMap_IconCtrl;

class UI_MiniMap_Icon final : public Component {
 public:
  void Describe(Fields& fields) override { fields("hintsType", hintsType)("MoveSpeed", MoveSpeed); }

  void Show(UI_MiniMap_IconCtrl& ctrl, const MiniMapHintsParam& param);
  Vec3 WorldPosition() const { return followTarget ? followTarget->Position() : targetPosition; }

  MiniMapHintsType hintsType = MiniMapHintsType::MissionMainPos;
  Ref<Node> followTarget;
  int ID = 0;

 private:
  void OnLateUpdate() override;
  void UpdateTargetPos();

  Ref<UI_MiniMap_IconCtrl> uiIconCtrl;
  Vec3 targetPosition{0};  // in the world
  Vec3 targetPos{0};       // in the widget
  float MoveSpeed = 20;
};

class UI_MiniMap_IconCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void GenerateMiniMapHints(const MiniMapHintsParam& param);
  // A null target matches the icons that stand still. Without `isClearAll` only the first goes.
  void DestroyHint(MiniMapHintsType type, Node* target, bool isClearAll);
  void DestroyHint(MiniMapHintsType type, int ID);
  // These two are for the posts of main and side missions only.
  void DestroyMissionHint(MiniMapHintsType type, int missionID);
  bool ContainMissionHint(MiniMapHintsType type, int missionID) const;
  void SetHintsActive(MiniMapHintsType type, Node* target, bool enable);
  void DestroyAllHints() { pool_.ReturnAll(); }
  const std::vector<Ref<UI_MiniMap_Icon>>& GetIconList() const { return pool_.usedHints; }

  void Show(const MiniMapUIParam& miniParam);
  // The icons stay registered.
  void Hide() { pool_.SetUsedActive(false); }

  // Where the icons of what is out of sight lie, in units.
  float Radius() const { return localRadius->LocalPosition().x; }

 private:
  Ref<Node> localRadius;
  HintPool<UI_MiniMap_Icon> pool_;
};

// The picture, with the compass ring that turns with it, and the player's arrow.
class UI_MiniMap_MapCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(const MiniMapUIParam& miniParam) { mapView->camera = miniParam.camera; }
  void SetPlayerInfo(Node* targetTrans, Quat peopleRotation);
  // Null when no player is known.
  Node* GetPlayerTrans() const { return PlayerTrans; }
  Quat GetPlayerCorrectQuaternion() const { return PlayerRotation; }

 private:
  void OnLateUpdate() override;

  Ref<MapView> mapView;
  Ref<Node> GuidSourceTrans, PlayerIcon, PlayerTrans;
  Quat PlayerRotation = kNoRotation;
};

class UI_MiniMapCtrl final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(const MiniMapUIParam& param);
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void EnableButtons() override { buttonMiniMapPack->SetEnabled(true); }
  void DisableButtons() override { buttonMiniMapPack->SetEnabled(false); }
  // It is called with MiniMapPack when the minimap is tapped, and may be null.
  void SetMiniMapLisener(TopBarListener listener) { ButtonClickedMapRela = std::move(listener); }

  Ref<UI_MiniMap_MapCtrl> uiMapCtrl;
  Ref<UI_MiniMap_IconCtrl> uiIconCtrl;
  Ref<Button> buttonMiniMapPack;

 private:
  void OnCreate() override;

  TopBarListener ButtonClickedMapRela;
};

// The overlay's `uiMiniMapCtrl->uiIconCtrl`.
UI_MiniMap_IconCtrl& MiniMapIcons();

}  // namespace dw
