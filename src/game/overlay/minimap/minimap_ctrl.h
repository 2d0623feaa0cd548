// The map rig of a fighting scene ("Prefabs/MiniMap"): the projection from the ground to the map
// plane, the two cameras that look at that plane, and the route.
//
//   if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->DrawRoute(from, to);
//   if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->DrawPath(checkpoints);
//
// Icons outlive the scene, and are asked for at MiniMapIcons() (ui_minimap.h).
#pragma once

#include <span>

#include "engine/nav/nav_mesh.h"
#include "game/core/singleton.h"
#include "game/overlay/minimap/full_screen_ctrl.h"

namespace dw {

enum class MiniMapState { Null, MiniMapWithHints, MiniMapWithoutHints, FullScreenMap };

// Where the corners of the whole map fall in this scene's world.
class MiniMapPosCtrl final : public ComponentSingleton<MiniMapPosCtrl> {
 public:
  void Describe(Fields& fields) override;
  // Does nothing in a scene without the rig.
  void InitMiniMap();

 private:
  Ref<Node> LeftTopTrans, LeftDownTrans, RightTopTrans, RightDownTrans;
};

// The minimap's camera, which follows the player and turns with the game's camera.
class MiniMapMiniCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(Node* player, Node* camera);
  void DrawPath(std::span<const Vec3> path);
  void ClearPath() { MapPaths->ClearEdge(); }

  Ref<MapCamera> miniCamera;
  Ref<PathLine> MapPaths;

 private:
  void OnUpdate() override;
  Vec3 PlaceOverPlayer() const;

  Ref<MiniMapCtrl> miniMapCtrl;
  float CameraMoveSpeed = 4;
  Ref<Node> tragetTrans, targetCamera;
};

class MiniMapCtrl final : public ComponentSingleton<MiniMapCtrl> {
 public:
  void Describe(Fields& fields) override;

  // Fixes the projection, from the map's corners in the world.
  void Init(Vec3 LeftTop_S, Vec3 RightTop_S, Vec3 LeftDown_S, Vec3 RightDown_S);
  // The player's root, and the camera rig's node.
  void SetPlayerInfo(Node* targetTrans, Node* targetCam);

  Vec3 WorldPos2MapPos(Vec3 targetPosition, float targetY) const;
  // In x and z, within the unit disc: what is out of sight lies on the rim.
  Vec3 GetMiniMapCircleRelativePos(Vec3 targetPosition) const;
  // In x and z, which reach -1 and 1 at the edges of the view.
  Vec3 GetFullMapRelativePos(Vec3 targetPosition) const;
  // Follows a rotation in the world to give that on the map.
  Quat GetPeopleRotate() const;
  // That of the normal map, also in the Mine.
  Rect MapExtent() const;

  void Show(MiniMapState state);
  void Hide();
  MiniMapState GetState() const { return miniMapState; }
  // That of the present state; null before the first show.
  MapCamera* GetMapCamera() const;

  void DrawPath(std::span<const Vec3> path) { miniCtrl->DrawPath(path); }
  void ClearPath() { miniCtrl->ClearPath(); }
  // The way that the route shows: a rider's. It keeps to the ground that the horse goes on, and
  // to open ground there: the alleys between houses and the foot of a cliff are taken only where
  // there is no other way. For a goal on a porch or indoors it ends at the foot of the porch, where
  // he gets down, and the goal's marker shows the last steps; from a porch it first walks him down
  // to the street. Where he cannot ride at all, as in the saloon, it is the walk.
  static NavPath Route(Vec3 from, Vec3 to);
  // Draws that way, or clears the route when there is none.
  void DrawRoute(Vec3 from, Vec3 to);

  // These act only on the full-screen map.
  void OnPress(bool isDown);
  void OnDrag(Vec2 delta);
  void SetCameraPosAndField(MiniMapState state, Vec3 localPos, float field);

  Ref<MiniMapMiniCtrl> miniCtrl;
  Ref<MiniMapFullScreenCtrl> fullScreenCtrl;
  Quat peopleRotation = kNoRotation;

 private:
  bool IsFullScreen() const { return miniMapState == MiniMapState::FullScreenMap; }

  Ref<Node> MapObj, MapObjTunnel, MapPathObject, CircleCenter;
  Ref<Node> leftTopMapTrans, LeftDownMapTrans, RightDownMapTrans;
  Ref<Node> leftTopMapTrans_Tunnel, LeftDownMapTrans_Tunnel, RightDownMapTrans_Tunnel;

  // Three corners fix a parallelogram: on the map, and on the ground.
  Vec3 leftTopMapVec{0}, leftDownMapVec{0}, rightDownMapVec{0};
  Vec3 leftTopTer{0}, leftDownTer{0}, rightDownTer{0};

  Ref<Node> tragetTrans, targetCamera;
  MiniMapState miniMapState = MiniMapState::Null;
};

// The roll, anticlockwise, that points an arrow on the map along a rotation in the world.
float MapRollOf(Quat rotation, Quat peopleRotation);

}  // namespace dw
