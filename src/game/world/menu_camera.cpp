#include "game/world/menu_camera.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/core/scene_status.h"

namespace dw {

void CameraMoveRandom::Describe(Fields& fields) {
  fields("rotateSpeed", rotateSpeed)("rotateRange", rotateRange);
}

void CameraMoveRandom::SetCameraMoveRandom(Vec3 range) {
  enable = true;
  centre_ = GetNode().LocalEuler();
  range_ = range;
  Change();
}

void CameraMoveRandom::Change() {
  Random& random = Random::Shared();
  stopTime = random.Range(0.1f, 0.2f);
  moveTime = random.Range(6, 10);
  rotateVelocity = Normalised(Vec3{random.Range(0.1f, 1), random.Range(0.1f, 1), 0});
  for (int axis = 0; axis < 2; ++axis) {
    if (range_[axis] == 0) rotateVelocity[axis] = 0;
  }
}

void CameraMoveRandom::OnLateUpdate() {
  constexpr float kStallSeconds = 1;
  if (!enable) return;
  const float seconds = Time::RealDelta() > kStallSeconds ? 0 : Time::RealDelta();
  if ((timeCounter1 += seconds) < moveTime) {
    Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * FromEuler(rotateVelocity * rotateSpeed * seconds));
  } else if ((timeCounter2 += seconds) > stopTime) {
    Change();
    timeCounter1 = timeCounter2 = 0;
  }
  BounceOffLimits();
}

void CameraMoveRandom::BounceOffLimits() {
  Vec3 euler = GetNode().LocalEuler();
  for (int axis = 0; axis < 2; ++axis) {
    const float offset = DeltaAngle(centre_[axis], euler[axis]);
    if (std::abs(offset) < range_[axis]) continue;
    euler[axis] = centre_[axis] + std::copysign(range_[axis], offset);
    rotateVelocity[axis] = std::copysign(rotateVelocity[axis], -offset);
  }
  GetNode().SetLocalEuler(euler);
}

void UISceneCameraCtrl::Describe(Fields& fields) {
  fields("camerRandom", camerRandom)("camera", camera);
  fields("NV_pos", NV_pos)("NV_rot", NV_rot)("NV_Cam_Near", NV_Cam_Near);
  fields("Bar_pos", Bar_pos)("Bar_rot", Bar_rot)("Bar_Cam_Near", Bar_Cam_Near);
}

void UISceneCameraCtrl::OnStart() {
  if (const Node* origin = Scene::Find("MenuCameraParent")) {
    GetNode().SetPosition(origin->Position());
    GetNode().SetRotation(origin->Rotation());
  }
  if (SceneStatus::currentScene == GameScenes::Bar) Place(Bar_pos, Bar_rot, Bar_Cam_Near);
  if (SceneStatus::currentScene == GameScenes::NoviceVillage) Place(NV_pos, NV_rot, NV_Cam_Near);
}

void UISceneCameraCtrl::Place(Vec3 position, Vec3 euler, float nearClip) {
  camerRandom->GetNode().SetLocalPosition(position);
  camerRandom->GetNode().SetLocalEuler(euler);
  camerRandom->SetCameraMoveRandom(camerRandom->rotateRange);  // whichever of the two started first
  camera->nearClip = nearClip;
}

}  // namespace dw
