/*
 * Pans and zooms the full map's camera. Drags move TargetPos or feed a pinch, and OnUpdate then
 * eases the camera towards TargetPos at a speed that depends on mapMoveState. A pinch is pieced
 * together from the separate drags of one frame, so OnLateUpdate must clear the count and the
 * positions before the next. Limits are loose under the fingers and strict once the state is back
 * to Null.
 */
#include "game/overlay/minimap/full_screen_ctrl.h"

#include "engine/base/clock.h"
#include "engine/ui/ui.h"
#include "game/core/mathf_vec.h"
#include "game/overlay/minimap/minimap_ctrl.h"

namespace dw {
namespace {

constexpr float kSettlingShare = 1.f / 3;  // of the speed with which it follows a finger
constexpr float kSizePerNotch = 0.87f;
// Below these, a finger's position and the distance between two count as not yet known.
constexpr float kLeastSquaredPosition = 0.01f, kLeastDistance = 0.001f;

}  // namespace

void MiniMapFullScreenCtrl::Describe(Fields& fields) {
  fields("miniMapCtrl", miniMapCtrl)("mapCamera", mapCamera);
  fields("normalMinSize", normalMinSize)("normalMaxSize", normalMaxSize);
  fields("scaleMinSize", scaleMinSize)("scaleMaxSize", scaleMaxSize);
  fields("xOffset", xOffset)("zOffset", zOffset)("camMoveSpeed", camMoveSpeed);
  fields("SlerpSpeed", SlerpSpeed)("ScaleSpeed", ScaleSpeed);
  fields("ScaleRecoverSpeed", ScaleRecoverSpeed);
}

void MiniMapFullScreenCtrl::Show() {
  GetNode().SetActiveWithChildren(true);
  const Rect extent = miniMapCtrl->MapExtent();
  minX = extent.low.x;
  maxX = extent.high.x;
  minZ = extent.low.y;
  maxZ = extent.high.y;
  // The camera keeps its own height. The target is set with the position, so that OnUpdate has
  // nothing to ease towards at first.
  TargetPos = {extent.Centre().x, mapCamera->GetNode().Position().y, extent.Centre().y};
  mapCamera->GetNode().SetPosition(TargetPos);
  SetCameraSize((normalMinSize + normalMaxSize) / 2);
  ForgetPinch();
}

void MiniMapFullScreenCtrl::OnPress(bool isDown) {
  const int fingers = Input::Now().TouchCount();
  if (isDown) {
    mapMoveState = fingers <= 1 ? MapMoveState::Moving : MapMoveState::Scaling;
  } else if (fingers <= 2) {
    // Forgetting the last distance keeps the next pinch from zooming by the gap between two
    // separate gestures.
    ForgetPinch();
  }
}

void MiniMapFullScreenCtrl::OnDrag(Vec2 delta) {
  ++savedTouchCount;
  if (Input::Now().TouchCount() <= 1 && mapMoveState == MapMoveState::Moving) {
    const Vec2 step = MathfVec::ScreenPosCM(delta) * camMoveSpeed * Time::RealDelta();
    TargetPos -= Vec3(step.x, 0, step.y);
    LimitTarget({xOffset, zOffset});
  } else if (const Touch* touch = Ui::CurrentTouch()) {
    Pinch(MathfVec::ScreenPosCM(touch->position));
  }
}

// The first drag of a frame fills slot 0 and a later one slot 1. The first full pair only sets
// previousDis; from then on the change in distance zooms. Clearing the slots makes a third drag in
// the same frame find slot 0 empty and stop.
void MiniMapFullScreenCtrl::Pinch(Vec2 finger) {
  const bool isFirst = savedTouchCount == 1;
  TouchPoss[isFirst ? 0 : 1] = finger;
  if (isFirst || SquaredLength(TouchPoss[0]) < kLeastSquaredPosition ||
      SquaredLength(TouchPoss[1]) < kLeastSquaredPosition) {
    return;
  }
  const float distance = glm::distance(TouchPoss[0], TouchPoss[1]);
  if (previousDis >= kLeastDistance) ZoomMap(distance - previousDis);
  previousDis = distance;
  TouchPoss = {};
}

void MiniMapFullScreenCtrl::ForgetPinch() {
  previousDis = 0;
  TouchPoss = {};
  mapMoveState = MapMoveState::Null;
}

void MiniMapFullScreenCtrl::ZoomMap(float delta) {
  // Spreading the fingers shrinks the view: 0.5 cm in a frame of 0.02 s at a ScaleSpeed of 100
  // takes 1 off the size.
  const float size = mapCamera->orthographicSize - ScaleSpeed * delta * Time::RealDelta();
  SetCameraSize(Clamp(size, scaleMinSize, scaleMaxSize));
}

void MiniMapFullScreenCtrl::TurnWheel(float notches) {
  // One notch takes a size of 200 to 174, and a notch back restores it.
  const float size = mapCamera->orthographicSize * std::pow(kSizePerNotch, notches);
  SetCameraSize(Clamp(size, normalMinSize, normalMaxSize));
}

void MiniMapFullScreenCtrl::SetLocalPosAndField(Vec3 localPos, float field) {
  SetCameraSize(field);
  mapCamera->GetNode().SetLocalPosition(localPos);
  // Read back in world space; with the old target, OnUpdate would pull the camera away again.
  TargetPos = mapCamera->GetNode().Position();
}

void MiniMapFullScreenCtrl::LimitTarget(Vec2 slack) {
  // At a size of 100 with a slack of 30, the centre may come within 70 of an edge, so 30 units
  // beyond the map can show.
  const Vec2 inset = mapCamera->orthographicSize - slack;
  TargetPos.x = Clamp(TargetPos.x, minX + inset.x, maxX - inset.x);
  TargetPos.z = Clamp(TargetPos.z, minZ + inset.y, maxZ - inset.y);
}

void MiniMapFullScreenCtrl::OnUpdate() {
  const float size = mapCamera->orthographicSize;
  float speed = SlerpSpeed * kSettlingShare;
  switch (mapMoveState) {
    case MapMoveState::Moving:
      speed = SlerpSpeed;
      break;
    case MapMoveState::Scaling:
      if (size < normalMinSize) LimitTarget();
      break;
    case MapMoveState::Null:
      // A size already in range is its own goal and stays put. The size is set before LimitTarget,
      // which reads it.
      SetCameraSize(Lerp(size, Clamp(size, normalMinSize, normalMaxSize),
                         ScaleRecoverSpeed * Time::RealDelta()));
      LimitTarget();
      break;
  }
  Node& eye = mapCamera->GetNode();
  eye.SetPosition(Slerp(eye.Position(), TargetPos, speed * Time::RealDelta()));
}

void MiniMapFullScreenCtrl::OnLateUpdate() {
  savedTouchCount = 0;
  TouchPoss = {};
}

}  // namespace dw
