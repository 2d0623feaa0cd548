#pragma once

#include <array>

#include "game/overlay/minimap/map_camera.h"

namespace dw {

class MiniMapCtrl;

enum class MapMoveState { Null, Scaling, Moving };

// The camera of the full map. One finger pans it and two zoom it, both a little past their limits,
// to which it eases back when let go. It runs on real time, since play is frozen meanwhile.
class MiniMapFullScreenCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Over the middle of the map, half zoomed in.
  void Show();
  void OnPress(bool isDown);
  // In pixels.
  void OnDrag(Vec2 delta);
  // By how many centimetres the fingers have spread.
  void ZoomMap(float delta);
  // What a mouse has in place of a pinch. With no fingers to let go, it keeps to the normal range.
  void TurnWheel(float notches);
  void SetLocalPosAndField(Vec3 localPos, float field);
  void SetCameraSize(float size) { mapCamera->orthographicSize = size; }

  Ref<MapCamera> mapCamera;

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Pinch(Vec2 finger);
  void ForgetPinch();
  // Keeps the view on the map, but for that much slack.
  void LimitTarget(Vec2 slack = {});

  Ref<MiniMapCtrl> miniMapCtrl;
  // Half sizes: the range at rest, and that under the fingers.
  float normalMinSize = 100, normalMaxSize = 274;
  float scaleMinSize = 80, scaleMaxSize = 310;
  float xOffset = 30, zOffset = 30;
  float camMoveSpeed = 50;
  float SlerpSpeed = 50;
  float ScaleSpeed = 100;
  float ScaleRecoverSpeed = 1;

  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  MapMoveState mapMoveState = MapMoveState::Null;
  Vec3 TargetPos{0};
  int savedTouchCount = 0;          // drags in this frame
  std::array<Vec2, 2> TouchPoss{};  // in centimetres
  float previousDis = 0;
};

}  // namespace dw
