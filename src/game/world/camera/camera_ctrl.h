// The third-person camera of a fighting scene, built by "Prefabs/CameraRig". A look point trails
// the cowboy or his horse, and CameraTBOrbit turns the rig around it:
//
//   rig.SetRotation(rotation);
//   rig.Init(playerNode, position);
//   rig.SetTarget(CameraTBOrbitPos::RunWithoutHorse);
//
// It finds the two bodies through PlayState, and moves in the late pass on scaled time.
#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/render/accumulation_blur.h"
#include "engine/render/camera.h"
#include "game/core/body_bones.h"
#include "game/core/singleton.h"
#include "game/world/camera/camera_orbit.h"

namespace dw {

// "2On" is mounting, "2Off" dismounting and "2Die" death.
NAMED_ENUM(CameraTBOrbitPos, Null, MiniGame_ShootPractice, MiniGame_QuickDraw, MiniGame_HorseRide,
           MiniGame_Dart, MiniGame_TwentyOne, RunWithoutHorse, RunWithoutHorse2On,
           RunWithoutHorse2Die, RunWithHorse, RunWithHorse2Off, RunWithHorse2Die, PlayWakeUpAni,
           PlayWalkToTownAni, PlayWalkOutTownAni);

NAMED_ENUM(CameraFieldViewState, Sprint, SprintToNormal, Normal, NormalToSprint);

using MotionBlur = AccumulationBlur;

class CameraCtrl final : public ComponentSingleton<CameraCtrl> {
 public:
  void Describe(Fields& fields) override;

  void Init(Node& follow, Vec3 initPos);
  // Changes the situation. `speed` is the rate at which a scripted clip plays.
  void SetTarget(CameraTBOrbitPos posType, float speed = 1);
  // Begins the change to Sprint or to Normal. Asking again, frame after frame, is harmless.
  void SetCameraFieldOfView(CameraFieldViewState state);

  // A cut: the look point jumps to whom it follows, and the orbit to its full distance.
  void SetPosition(Vec3 pos);
  void SetRotation(Quat rot);
  Vec3 GetPosition() const { return GetNode().Position(); }
  Quat GetRotation() const { return GetNode().Rotation(); }
  bool IsDragingCamera() const { return cameraTBOrbit->IsPressing(); }
  // Where the player's aim begins: on the line through the middle of the view, where the crosshair
  // is, abreast of the point that the orbit turns around. That is the point itself, even when the
  // orbit has turned lower than the look point under a roof or close before rock, unless the camera
  // has risen out of a cramp to look down at an aim target.
  Vec3 AimOrigin() const;

  // Hands the player to a camera of his own while the rig is very close, so that nothing cuts
  // through him. `toTarget` is the squared distance to the look point.
  void JudgeWhitchCamera(float toTarget);

  Ref<Camera> MainCamera;
  Ref<Camera> PlayerCamera;
  Ref<Node> FollowPeople;
  Ref<Node> LookTarget;
  Ref<CameraTBOrbit> cameraTBOrbit;
  CameraFieldViewState currentFieldViewState = CameraFieldViewState::Normal;

 private:
  void OnLateUpdate() override;

  void Reset();
  void Follow(Node* body, Ref<Node> BodyBones::*bone, Vec3 offset, float rate);
  void CutTo(const Node* anchor);
  void EnterShootPractice();
  void PlayClip(std::string_view name, float speed);
  void UpdateFieldOfView();
  void JudgeCloseUp() { JudgeWhitchCamera(SquaredLength(GetPosition() - LookTarget->Position())); }

  Ref<Node> NonAnimationParent;
  Ref<Animator> AnimationParent;
  Ref<MotionBlur> motionBlur;
  LayerMask layerPlayer;
  Ref<Node> followedBody_;  // stands in for a bone that it lacks, or loses with its model

  float TargetFollowSpeed = 20;  // these three a second
  float quickFollowSpeed = 20;
  float slowFollowSpeed = 10;

  float NorMinDis = 1, NorMaxDis = 3;
  float NorCamAngelYmin = -45, NorCamAngelYmax = 40;
  float DieMinDis = 1, DieMaxDis = 3;
  float DieCamAngelYmin = 30, DieCamAngelYmax = 40;
  float SpMinDis = 0.1f, SpMaxDis = 0.1f;  // "Sp" is the shooting practice
  float SpAngleXmin = 230, SpAngleXmax = 320;
  float ShootPracticeCamAngelYmin = -20, ShootPracticeCamAngelYmax = 20;

  // Of the look point from the node that it follows.
  Vec3 Offset{0};
  Vec3 RunWithoutHorsePos{0, 2.05f, 0};
  Vec3 RunWithHorsePos{0, 3.089966f, 0};
  Vec3 GettingOnHorsePos{0, 1.105802f, 0};
  Vec3 DiePos{0, 0.2f, 0};

  float normalView = 60;
  float sprintView = 80;
  float fieldViewSpeed = 7;
};

}  // namespace dw
