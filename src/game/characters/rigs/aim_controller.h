#pragma once

#include "engine/scene/node.h"

namespace dw {

NAMED_ENUM(RotationAxis, X, Y, Z);

// For test scenes: leans the spine with the camera's pitch and points the right arm at a target.
class TPSA_AimController final : public Component {
 public:
  // Takes off one whole turn at most, and then clamps.
  static float ClampAngle(float angle, float min, float max);
  static bool isNaN(Quat rotation);

  void Describe(Fields& fields) override;

  bool Active = false;
  bool RotateTorso = false;  // the mouse twists the spine too
  Ref<Node> PCamera;
  Ref<Node> MiddleSpine;
  Ref<Node> RightUpperArm;
  Ref<Node> AimTarget;
  float SpineRotationAdjust = 8.5f;  // degrees of pitch at which the spine is as its clip has it
  RotationAxis Spine1RotationAxis = RotationAxis::Z;
  Quat RightHandRotationAdjust = kNoRotation;
  float xSpeed = 13;
  float xMinLimit = -1.2f;
  float xMaxLimit = 1.2f;

  float AimY = 0;  // the camera's pitch
  float Spine1Rotation = 0;
  float x = 0;  // the twist

 private:
  void OnLateUpdate() override;
  void LeanSpine();
};

}  // namespace dw
