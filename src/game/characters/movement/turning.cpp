/*
 * Turns the body's node about the vertical, either at once or by a limited step each frame. The
 * SetRotation methods write the destination yaw as well as turning the node, so that a later
 * RotateDeltaTime does not turn the body back. RotateDeltaTime also records the yaw from which it
 * started, and the horse's turning animation is judged by what was left from there.
 */
#include "game/characters/movement/turning.h"

#include "game/characters/body/player.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/texts/param_data.h"

namespace dw {
namespace {

Vec3 CameraForward() { return PlayState::GetInstance()->cameraNode->Forward(); }

}  // namespace

Quat Turning::GetRotation() const { return body_.GetNode().Rotation(); }
float Turning::Yaw() const { return body_.GetNode().Euler().y; }
Vec3 Turning::Heading() const { return Flattened(body_.GetNode().Forward()); }

bool Turning::IsInFront(Vec3 offset) const {
  return glm::dot(Normalised(Flattened(offset)), Heading()) > 0;
}

bool Turning::IsStandingOnYourRight(Vec3 position) const {
  const Vec3 heading = Heading();
  const Vec3 offset = position - body_.GetPosition();
  // The vertical part of heading cross offset: for a body facing +z, a position one unit toward +x
  // gives 1, which is on the right.
  return heading.z * offset.x - heading.x * offset.z > 0;
}

void Turning::Rotate(float angle) { body_.GetNode().SetRotation(AngleAxis(Yaw() + angle, kUp)); }

void Turning::SetRotation(Vec3 heading) {
  RotateToDir(heading);
  SetRotation(body_.Move().destAngle);
}

void Turning::SetRotation(float yaw) {
  RotateToDes(yaw);
  Rotate(yaw - Yaw());
}

void Turning::SetRotationCameraDir() { SetRotation(CameraForward()); }

void Turning::RotateToDir(Vec3 direction) { body_.Move().SetDestRotation(direction, body_); }
void Turning::RotateToCameraDir() { RotateToDir(CameraForward()); }
void Turning::RotateToDes(float yaw) { body_.Move().SetDestRotation(yaw); }

void Turning::SetCurrentRotation(Vec3 velocity) {
  if (SquaredLength(velocity) <= Player::idleSpeed * Player::idleSpeed) return;
  RotateToDir(body_.tagRunBack ? -velocity : velocity);
}

void Turning::RotateDeltaTime(float seconds) {
  MoveParam& move = body_.Move();
  const bool onTheSpot = EnableIdleTurnRate && !body_.IsMoving();
  const float step = (onTheSpot ? m_dMaxIdleTurnRate : m_dMaxTurnRate) * seconds;
  move.lastAngle = Yaw();
  // At 360 degrees a second, a frame of 1/60 second may turn 6. From 350 to 10 the wrapped
  // difference is 20 and not -340, so the body goes the short way.
  Rotate(Clamp(MathfVec::ChangeAngleIn180(move.destAngle - move.lastAngle), -step, step));
}

float Turning::GetHorseAniRotateAngle() const {
  // The short way round: a destination of -10 and a yaw of 350 are the same heading.
  return MathfVec::ChangeAngleIn180(body_.Move().destAngle - body_.Move().lastAngle);
}

bool Turning::HorseNeedPlayRotateAni() const {
  const float least =
      body_.IsMoving() ? ParamData::ShouldRotateAngleRunning : ParamData::ShouldRotateAngleNotRun;
  return std::abs(GetHorseAniRotateAngle()) >= least;
}

}  // namespace dw
