/*
 * Ties the world to the map: it converts world positions to map positions, runs the small and full
 * map cameras, and draws routes. MiniMapPosCtrl supplies the world corners through Init, which
 * pairs them with the map's own; each conversion depends on those pairs, so Init must come first.
 * SetPlayerInfo then derives the map's turn and stores whom to follow, and Show picks the camera
 * and sheet for the asked state. MiniMapMiniCtrl follows the player each frame, while touches are
 * passed on to the full map alone.
 */
#include "game/overlay/minimap/minimap_ctrl.h"

#include "engine/base/clock.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/overlay/ui_common.h"

namespace dw {
namespace {

// How much room the route wants on either side, beyond the 0.3 m by which the ground stops short
// of walls and rock: a horse and its rider pass in the middle of the main street, not between two
// houses.
constexpr float kRouteBerth = 1.5f;

bool IsUnderground() { return SceneStatus::GetCurrentScene() == GameScenes::Mine; }

// How many lengths of the axis the offset reaches along it.
float ShareAlong(Vec3 offset, Vec3 axis) {
  // An offset of 5 along an axis of length 20 gives 100 / 400 = 0.25. An axis of no length, as
  // when two corners coincide, gives 0 instead of dividing by zero.
  const float squaredLength = SquaredLength(axis);
  return squaredLength > 0 ? glm::dot(offset, axis) / squaredLength : 0;
}

}  // namespace

// The map turns against the view: a combined yaw of 30 gives a roll of -30.
float MapRollOf(Quat rotation, Quat peopleRotation) {
  return -ToEuler(rotation * peopleRotation).y;
}

void MiniMapPosCtrl::Describe(Fields& fields) {
  fields("LeftTopTrans", LeftTopTrans)("LeftDownTrans", LeftDownTrans);
  fields("RightTopTrans", RightTopTrans)("RightDownTrans", RightDownTrans);
}

void MiniMapPosCtrl::InitMiniMap() {
  // Without a map instance there is nothing to set up, and the call does nothing.
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) {
    map->Init(LeftTopTrans->Position(), RightTopTrans->Position(), LeftDownTrans->Position(),
              RightDownTrans->Position());
  }
}

void MiniMapMiniCtrl::Describe(Fields& fields) {
  fields("miniMapCtrl", miniMapCtrl)("miniCamera", miniCamera)("MapPaths", MapPaths);
  fields("CameraMoveSpeed", CameraMoveSpeed);
}

void MiniMapMiniCtrl::Show(Node* player, Node* camera) {
  tragetTrans = player;
  targetCamera = camera;
  GetNode().SetActiveWithChildren(true);
  // Jumps straight to the player; otherwise OnUpdate would glide there from wherever the camera
  // was last.
  if (tragetTrans) miniCamera->GetNode().SetPosition(PlaceOverPlayer());
}

void MiniMapMiniCtrl::DrawPath(std::span<const Vec3> path) {
  std::vector<Vec3> points;
  // The height can be 0 because PathLine keeps only x and z.
  for (const Vec3& corner : path) points.push_back(miniMapCtrl->WorldPos2MapPos(corner, 0));
  MapPaths->CreateEdge(points);
}

void MiniMapMiniCtrl::OnUpdate() {
  if (!tragetTrans) return;
  Node& eye = miniCamera->GetNode();
  // Runs on scaled time, unlike the full map's camera, so it stands still when play is frozen.
  eye.SetPosition(Slerp(eye.Position(), PlaceOverPlayer(), CameraMoveSpeed * Time::Delta()));
  if (!targetCamera) return;
  eye.SetLocalEuler({0, 0, MapRollOf(targetCamera->Rotation(), miniMapCtrl->peopleRotation)});
}

Vec3 MiniMapMiniCtrl::PlaceOverPlayer() const {
  // Passing the camera's own height back in moves it only across the map.
  return miniMapCtrl->WorldPos2MapPos(tragetTrans->Position(), miniCamera->GetNode().Position().y);
}

void MiniMapCtrl::Describe(Fields& fields) {
  fields("miniCtrl", miniCtrl)("fullScreenCtrl", fullScreenCtrl)("CircleCenter", CircleCenter);
  fields("MapObj", MapObj)("MapObjTunnel", MapObjTunnel)("MapPathObject", MapPathObject);
  fields("leftTopMapTrans", leftTopMapTrans)("leftTopMapTrans_Tunnel", leftTopMapTrans_Tunnel);
  fields("LeftDownMapTrans", LeftDownMapTrans)("LeftDownMapTrans_Tunnel", LeftDownMapTrans_Tunnel);
  fields("RightDownMapTrans", RightDownMapTrans);
  fields("RightDownMapTrans_Tunnel", RightDownMapTrans_Tunnel);
}

// Three corners fix the mapping, so the fourth goes unused. The scene must already be the current
// one, since it decides between the normal and tunnel corners.
void MiniMapCtrl::Init(Vec3 LeftTop_S, Vec3 /*RightTop_S*/, Vec3 LeftDown_S, Vec3 RightDown_S) {
  const auto corner = [](Ref<Node> normal, Ref<Node> tunnel) {
    return Flattened((IsUnderground() ? tunnel : normal)->Position());
  };
  leftTopMapVec = corner(leftTopMapTrans, leftTopMapTrans_Tunnel);
  leftDownMapVec = corner(LeftDownMapTrans, LeftDownMapTrans_Tunnel);
  rightDownMapVec = corner(RightDownMapTrans, RightDownMapTrans_Tunnel);
  leftTopTer = Flattened(LeftTop_S);
  leftDownTer = Flattened(LeftDown_S);
  rightDownTer = Flattened(RightDown_S);
}

void MiniMapCtrl::SetPlayerInfo(Node* targetTrans, Node* targetCam) {
  tragetTrans = targetTrans;
  targetCamera = targetCam;
  // Worked out from the corners that Init stored, and before the call below, which passes it on.
  peopleRotation = GetPeopleRotate();
  Overlay().uiMiniMapCtrl->uiMapCtrl->SetPlayerInfo(targetTrans, peopleRotation);
}

// Finds how far the point lies along the world's left and lower sides, then goes the same shares
// along the map's. If those sides are 200 and 100 long in the world and 40 and 20 on the map, a
// point 50 up and 25 across has shares of 0.25 and lands 10 up and 5 across. Each share is taken
// alone, so the sides must meet at right angles. Points outside the corners are not clamped.
Vec3 MiniMapCtrl::WorldPos2MapPos(Vec3 targetPosition, float targetY) const {
  const Vec3 offset = Flattened(targetPosition) - leftDownTer;
  const float u = ShareAlong(offset, leftTopTer - leftDownTer);
  const float v = ShareAlong(offset, rightDownTer - leftDownTer);
  return leftDownMapVec + u * (leftTopMapVec - leftDownMapVec) +
         v * (rightDownMapVec - leftDownMapVec) + kUp * targetY;
}

Vec3 MiniMapCtrl::GetMiniMapCircleRelativePos(Vec3 targetPosition) const {
  const MapCamera& camera = *miniCtrl->miniCamera;
  const Vec3 offset = Flattened(WorldPos2MapPos(targetPosition, 0) - CircleCenter->Position());
  // In units of the disc's radius. A target 150 away at a size of 50 would be at 3, and is pulled
  // back to the rim at 1 with its direction kept.
  const Vec3 inDisc = ClampLength(offset / camera.orthographicSize, 1);
  // Turned by the camera's roll, so that the place agrees with the turned map.
  return AngleAxis(camera.GetNode().LocalEuler().z, kUp) * inDisc;
}

Vec3 MiniMapCtrl::GetFullMapRelativePos(Vec3 targetPosition) const {
  // Not clamped: a coordinate beyond 1 or -1 lies outside the view.
  const MapCamera& camera = *fullScreenCtrl->mapCamera;
  return Flattened(WorldPos2MapPos(targetPosition, 0) - camera.GetNode().Position()) /
         camera.orthographicSize;
}

Quat MiniMapCtrl::GetPeopleRotate() const {
  const Vec3 north = leftTopTer - leftDownTer;
  const float angle = Angle(north, kForward);
  // The sign comes from the side to which north leans: 30 degrees towards +x gives -30.
  return AngleAxis(north.x > 0 ? -angle : angle, kUp);
}

Rect MiniMapCtrl::MapExtent() const {
  // Read from the normal corners even underground, matching Show, which uses the normal sheet for
  // the full map in either case.
  const Vec3 leftTop = leftTopMapTrans->Position(), rightDown = RightDownMapTrans->Position();
  return {{leftTop.x, rightDown.z}, {rightDown.x, leftTop.z}};
}

void MiniMapCtrl::Show(MiniMapState state) {
  // Everything goes off before the node alone comes back on, so no part of the previous state
  // stays visible. With Null it ends there.
  GetNode().SetActiveWithChildren(false);
  GetNode().SetActive(true);
  miniMapState = state;
  if (state == MiniMapState::Null) return;

  MapPathObject->SetActiveWithChildren(true);
  (IsUnderground() && !IsFullScreen() ? MapObjTunnel : MapObj)->SetActiveWithChildren(true);
  if (IsFullScreen()) {
    // Drops the small map's route, and returns before the small map's interface is shown. A route
    // wanted on the full map has to be drawn after Show.
    ClearPath();
    return fullScreenCtrl->Show();
  }
  miniCtrl->Show(tragetTrans, targetCamera);
  Overlay().Show(UICommonType::UIMiniMap,
                 MiniMapUIParam{miniCtrl->miniCamera, state == MiniMapState::MiniMapWithHints});
}

void MiniMapCtrl::Hide() {
  // miniMapState is left as it was, so GetMapCamera still returns a camera afterwards.
  GetNode().SetActiveWithChildren(false);
  Overlay().Hide(UICommonType::UIMiniMap);
}

NavPath MiniMapCtrl::Route(Vec3 from, Vec3 to) {
  return NavSurface::Current().FindPathKeptTo(from, to, PlayState::NavMeshAllMask,
                                              PlayState::NavMeshDefaultMask, kRouteBerth);
}

void MiniMapCtrl::DrawRoute(Vec3 from, Vec3 to) {
  const NavPath route = Route(from, to);
  // No corners means no route was found; clearing keeps the previous one from staying on the map.
  route.corners.empty() ? ClearPath() : DrawPath(route.corners);
}

MapCamera* MiniMapCtrl::GetMapCamera() const {
  // Callers must be ready for null until a state other than Null has been shown.
  if (miniMapState == MiniMapState::Null) return nullptr;
  return IsFullScreen() ? fullScreenCtrl->mapCamera : miniCtrl->miniCamera;
}

void MiniMapCtrl::OnPress(bool isDown) {
  if (IsFullScreen()) fullScreenCtrl->OnPress(isDown);
}

void MiniMapCtrl::OnDrag(Vec2 delta) {
  if (IsFullScreen()) fullScreenCtrl->OnDrag(delta);
}

void MiniMapCtrl::SetCameraPosAndField(MiniMapState state, Vec3 localPos, float field) {
  // Ignored unless the full map is the current state and the one the caller names.
  if (IsFullScreen() && state == miniMapState) fullScreenCtrl->SetLocalPosAndField(localPos, field);
}

}  // namespace dw
