#pragma once

#include <optional>
#include <variant>

#include "game/characters/movement/common_move_states.h"
#include "game/characters/movement/move_param.h"

namespace dw {

// How a body gets from place to place: its movement state, its velocity and its agent.
class Locomotion {
 public:
  using MoveType = CommonMoveStates::MoveType;
  // NavAgentMove takes the agent's speed, and the arrivals take an ArriveParam.
  using MoveOrder = std::variant<std::monostate, float, ArriveParam>;

  static constexpr float idleSpeed = 0.1f;  // a slower body counts as standing
  static constexpr float kArrivalDistance = 0.15f;

  // Asking for the state in force renews its order without entering it again.
  void SetCurrentMoveStates(MoveType type, const MoveOrder& param = {});
  MoveType GetMoveType() const { return currentMoveType; }

  Vec3 GetPosition() const;
  void SetPosition(Vec3 position);

  // The agent's own travel is not recorded here.
  Vec3 GetCurrentVelocity() const;
  void SetCurrentVelocity(Vec3 velocity);
  bool IsMoving() const { return SquaredLength(GetCurrentVelocity()) > idleSpeed * idleSpeed; }
  // One frame's way at that velocity. The second ends on walkable ground, and records nothing.
  void Translate(Vec3 velocity);
  void TranslateWithSamplePos(Vec3 velocity);

  // Without an agent these do nothing.
  void SetNavMesSpeed(float speed);
  bool GetNavMeshEnable() const;
  void SetNavMesEnable(bool enable);
  void SetNavMesDestination(Vec3 destination);

  // Whether the destination is that near, whatever the height.
  bool IsArriveXZ(float length = kArrivalDistance) const;

  // Tags the body as backing when it moves toward the camera. The tag lasts one frame.
  void JudgeRunBackFront();
  void SetRunBackTag(bool on) { tagRunBack = tagRunBackNotClear = on; }
  void ClearUpdateTags() { tagRunBack = false; }

  std::optional<ArriveParam> arrivePara;  // the last such order
  bool tagRunBack = false;

 protected:
  explicit Locomotion(Player& body) : body_(body) {}
  void ResetLocomotion();

 private:
  void ApplyArrival(const ArriveParam& order);

  Player& body_;
  MoveType currentMoveType = MoveType::Null;
  bool tagRunBackNotClear = false;
};

}  // namespace dw
