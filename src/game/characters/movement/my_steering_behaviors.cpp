#include "game/characters/movement/my_steering_behaviors.h"

#include <cmath>

#include "game/core/input_pool.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/core/regulators.h"
#include "game/data/loadout.h"
#include "game/data/texts/param_data.h"
#include "game/services/player_control.h"
#include "game/world/camera/camera_ctrl.h"

namespace dw {
namespace {

constexpr float kDeadZoneSquared = 0.01f;

// How much of the wanted direction joins the present one in a frame of a sixtieth of a second. A
// horse cannot turn on the spot; a man can, but less and less as he gathers speed.
float TurningFactor(float speed, bool riding) {
  constexpr float kHorseFactor = 0.06f;
  constexpr float kHorseFullTurnSpeed = 5;
  constexpr float kLeastFootFactor = 0.05f;
  constexpr float kFootStiffSpeed = 8;
  if (riding) return std::min(speed / kHorseFullTurnSpeed, 1.f) * kHorseFactor;
  return Clamp(1 - speed / kFootStiffSpeed, kLeastFootFactor, 1.f);
}

// The same factor for a frame of any length, so that he turns as fast at thirty frames a second,
// or twenty on a busy machine, as at sixty. Adding k times the wanted direction to the present one
// moves the heading the share k / (1 + k) of the way; that share compounds over the frames.
float TurningFactorFor(float seconds, float speed, bool riding) {
  constexpr float kReferenceFrame = 1.f / 60;
  const float factor = TurningFactor(speed, riding);
  const float share = factor / (1 + factor);
  // A long stall turns him all but fully, and never by an infinite factor.
  const float compounded = std::min(1 - std::pow(1 - share, seconds / kReferenceFrame), 0.99f);
  return compounded / (1 - compounded);
}

Vec3 WantedDirection(const PlayState& gameCtrl) {
  const Vec3 ahead = Flattened(gameCtrl.cameraNode->Forward());
  const bool firingFromSaddle = gameCtrl.isOnHorse && InputPool::buttonShootPressing &&
                                MyPlayerLoader::GetMyPlayerRealtimeData().isUsingGun;
  if (firingFromSaddle) return Normalised(ahead);
  const float stickAngle = MathfVec::GetFingerAngle(InputPool::RockTouchingPos);
  return Normalised(MathfVec::TurnVec3WithAngle(ahead, stickAngle, RotatePlane::Y));
}

}  // namespace

Vec3 MySteeringBehaviors::Idle() {
  const SteeringData& data = m_dSteerData;
  const float speed = data.m_dCurSpeed - data.m_dNormalAcc * GameCtrlData::updateTime;
  return Normalised(data.m_vCurVelocity) * std::max(speed, 0.f);
}

Vec3 MySteeringBehaviors::Rocker() {
  const PlayState& gameCtrl = *PlayState::GetInstance();
  const float deflectionSquared = SquaredLength(InputPool::RockTouchingPos);
  const bool pushed = InputPool::IsTouchingRock && deflectionSquared >= kDeadZoneSquared;
  const bool sprinting =
      pushed && InputPool::buttonHorseSprint && services::PlayerControl().CanMaxRun();
  if (const auto camera = CameraCtrl::GetInstance()) {
    camera->SetCameraFieldOfView(sprinting ? CameraFieldViewState::Sprint
                                           : CameraFieldViewState::Normal);
  }
  if (!InputPool::IsTouchingRock) return Coast(gameCtrl);
  if (!pushed) return m_dSteerData.m_vCurVelocity;

  ChooseLimit(deflectionSquared, sprinting);
  const float speed = NextSpeed();
  const Vec3 turn = WantedDirection(gameCtrl) *
                    TurningFactorFor(GameCtrlData::updateTime, speed, gameCtrl.isOnHorse);
  return Normalised(Normalised(m_dSteerData.m_vCurVelocity) + turn) * speed;
}

void MySteeringBehaviors::ChooseLimit(float deflectionSquared, bool sprinting) {
  SetCurAcc(sprinting ? m_dSteerData.m_dSpritAcc : m_dSteerData.m_dNormalAcc);
  // Between the two thresholds the limit stays, so that a wavering thumb does not change the gait.
  if (sprinting) {
    SetMaxSpeed(m_dSteerData.m_dMaxSprintSpeed);
  } else if (deflectionSquared < ParamData::RockerForWalkSqr) {
    SetMaxSpeed(SpeedType::Walk);
  } else if (deflectionSquared > ParamData::RockerForRunSqr) {
    SetMaxSpeed(SpeedType::Run);
  }
}

float MySteeringBehaviors::NextSpeed() const {
  const SteeringData& data = m_dSteerData;
  const float rate = data.m_dCurSpeed < data.m_dMaxSpeed ? data.m_dCurAcc : data.m_dDec;
  return MoveTowards(data.m_dCurSpeed, data.m_dMaxSpeed, rate * GameCtrlData::updateTime);
}

Vec3 MySteeringBehaviors::Coast(const PlayState& gameCtrl) const {
  const SteeringData& data = m_dSteerData;
  if (data.m_dCurSpeed <= 0) return data.m_vCurVelocity;
  const float seconds = GameCtrlData::updateTime;
  const float speed = std::max(data.m_dCurSpeed - data.m_dDec * seconds, 0.f);
  if (!gameCtrl.isOnHorse) return Normalised(data.m_vCurVelocity) * speed;

  // A horse that is given its head drifts toward where the rider looks.
  constexpr float kDriftPerMetre = 0.5f;
  const Vec3 drift = gameCtrl.cameraNode->Forward() * (kDriftPerMetre * speed * seconds);
  return Normalised(Flattened(gameCtrl.ControlledNode().Forward() + drift)) * speed;
}

}  // namespace dw
