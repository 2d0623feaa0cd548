/*
 * Leans the spine by the camera's pitch and the mouse, then points the right upper arm at the
 * target. The arm comes after the spine, since leaning can move the shoulder from which the aim is
 * taken. The camera's pitch is kept up to date even while the controller is inactive.
 */
#include "game/characters/rigs/aim_controller.h"

#include "engine/input/input.h"

namespace dw {
namespace {

constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kTwistPerAxisUnit = -0.01f;
constexpr float kTwistShare = 1.f / 3;
constexpr float kLeanBlend = 0.5f;

}  // namespace

float TPSA_AimController::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Clamp(angle, min, max);
}

bool TPSA_AimController::isNaN(Quat rotation) { return glm::any(glm::isnan(rotation)); }

void TPSA_AimController::Describe(Fields& fields) {
  fields("Active", Active)("RotateTorso", RotateTorso).Optional("PCamera", PCamera);
  fields("MiddleSpine", MiddleSpine)("RightUpperArm", RightUpperArm)("AimTarget", AimTarget);
  fields("SpineRotationAdjust", SpineRotationAdjust)("Spine1RotationAxis", Spine1RotationAxis);
  fields("RightHandRotationAdjust", RightHandRotationAdjust);
  fields("xSpeed", xSpeed)("xMinLimit", xMinLimit)("xMaxLimit", xMaxLimit);
}

void TPSA_AimController::OnLateUpdate() {
  if (!PCamera) return;
  // Brings a pitch of 350 to -10, so that the lean changes sign at the level.
  AimY = DeltaAngle(0, PCamera->Euler().x);
  if (!Active) return;
  // At the default 8.5, a pitch of 17 gives 2, which doubles the chosen component. An adjustment
  // of 0 gives no finite number, and the frame is left there.
  Spine1Rotation = std::nearbyint(AimY / SpineRotationAdjust * 100) / 100;
  if (!std::isfinite(Spine1Rotation)) return;

  const float mouseX = Input::Now().MouseDelta().x * kMouseAxisPerPixel;
  x = ClampAngle(x + mouseX * xSpeed * kTwistPerAxisUnit, xMinLimit, xMaxLimit);
  LeanSpine();
  const Vec3 toTarget = AimTarget->Position() - RightUpperArm->Position();
  RightUpperArm->SetRotation(LookRotation(toTarget) * RightHandRotationAdjust);
}

void TPSA_AimController::LeanSpine() {
  const Quat present = MiddleSpine->LocalRotation();
  Vec3 axes(present.x, present.y, present.z);
  if (RotateTorso) axes.x = x * kTwistShare;
  // Scaling single components leaves a quaternion that is not of unit length, hence the
  // normalising below.
  axes[static_cast<int>(RotateTorso ? RotationAxis::Z : Spine1RotationAxis)] *= Spine1Rotation;

  Quat wanted(present.w, axes);
  if (isNaN(wanted)) return;
  // A quaternion and its negative are the same rotation; the flip makes the blend take the short
  // way.
  if (glm::dot(present, wanted) < 0) wanted = -wanted;
  MiddleSpine->SetLocalRotation(glm::normalize(glm::lerp(present, wanted, kLeanBlend)));
}

}  // namespace dw
