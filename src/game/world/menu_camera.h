// The camera behind the menus: a still view that sways a little.
#pragma once

#include "engine/render/camera.h"

namespace dw {

// Turns its node slowly to and fro about its starting angles, on real time.
class CameraMoveRandom final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Sways around the present angles, by `range` degrees of pitch and yaw to either side.
  void SetCameraMoveRandom(Vec3 range);
  void StopCameraMoveRandom() { enable = false; }

  float rotateSpeed = 0.6f;  // degrees per second
  Vec3 rotateRange{0, 4, 0};

 private:
  void OnStart() override { SetCameraMoveRandom(rotateRange); }
  void OnLateUpdate() override;

  void Change();
  void BounceOffLimits();

  bool enable = false;
  Vec3 rotateVelocity{0};
  Vec2 centre_{0};
  Vec2 range_{0};
  float moveTime = 0;
  float stopTime = 0;
  float timeCounter1 = 0;  // of the movement
  float timeCounter2 = 0;  // of the rest after it
};

// Gives the camera the pose of the scene that serves as the backdrop. The poses count from the
// scene's node "MenuCameraParent", if it has one.
class UISceneCameraCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Place(Vec3 position, Vec3 euler, float nearClip);

  Ref<CameraMoveRandom> camerRandom;
  Ref<Camera> camera;
  Vec3 NV_pos{296.9822f, 4.007292f, 359.97f};
  Vec3 NV_rot{0, -180, 0};
  float NV_Cam_Near = 4;
  Vec3 Bar_pos{-3.162063f, 2.756389f, 2.76862f};
  Vec3 Bar_rot{359.2479f, 104.4187f, 3.253386f};
  float Bar_Cam_Near = 1;
};

}  // namespace dw
