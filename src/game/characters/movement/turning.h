#pragma once

#include "engine/base/maths.h"

namespace dw {

class Player;

// Which way a body faces. It has a destination yaw, toward which it turns a little every frame.
class Turning {
 public:
  Quat GetRotation() const;
  float Yaw() const;  // in [0, 360)
  // Forward without its vertical part, and not normalised again.
  Vec3 Heading() const;
  // Whether that offset from the body points ahead of it, in the ground plane.
  bool IsInFront(Vec3 offset) const;
  bool IsStandingOnYourRight(Vec3 position) const;

  // --- At once. The body ends upright.

  // By that angle, leaving the destination as it is.
  void Rotate(float angle);
  void SetRotation(Vec3 heading);
  void SetRotation(float yaw);
  void SetRotationCameraDir();
  void StopRotate() { SetRotation(Yaw()); }

  // --- Over time

  void RotateToDir(Vec3 direction);
  void RotateToCameraDir();
  void RotateToDes(float yaw);
  // Along a velocity, or against it while backing. A standing body keeps its destination.
  void SetCurrentRotation(Vec3 velocity);
  // One step, which never overshoots.
  void RotateDeltaTime(float seconds);

  bool EnableTimeRotate() const { return enableTimeRotate; }
  void EnableTimeRotate(bool enable) { enableTimeRotate = enable; }

  // What was left to turn before the latest step; positive is to the right.
  float GetHorseAniRotateAngle() const;
  bool HorseNeedPlayRotateAni() const;

  bool enableTimeRotate = true;
  float m_dMaxTurnRate = 360;  // degrees a second
  // A rate of its own for turning on the spot.
  bool EnableIdleTurnRate = false;
  float m_dMaxIdleTurnRate = 360;

 protected:
  explicit Turning(Player& body) : body_(body) {}

 private:
  Player& body_;
};

}  // namespace dw
