/*
 * Moves the camera rig in the late pass: the look point trails whom it follows, the field of view
 * steps toward its goal, the near plane is fitted to that view, and last the orbit places the rig
 * around the look point. The order matters, since the near plane needs this frame's view and the
 * orbit this frame's look point. SetTarget first undoes the limits, cameras and parent of the last
 * situation through Reset, which keeps whom it follows, and then sets only what differs.
 */
#include "game/world/camera/camera_ctrl.h"

#include "engine/base/clock.h"
#include "game/core/play_state.h"
#include "game/services/mini_games.h"

namespace dw {
namespace {

constexpr float kMountingFollowSpeed = 2;
constexpr float kViewSnap = 0.1f;  // degrees

// Squared metres. The gap between them keeps the picture from flickering.
constexpr float kCloseUpBegins = 0.25f;
// The two limits are the squares of 0.5 m and 0.6 m; at 0.55 m whichever camera has the player
// keeps him.
constexpr float kCloseUpEnds = 0.36f;

// The share of the gap that a follower closes in this frame. At 60 frames a second it is rate times
// frame time. At other lengths it is what keeps the same lag behind a moving body, which would
// otherwise shake on the screen whenever frames come unevenly.
float FollowFraction(float rate) {
  constexpr float kUsualFrame = 1.f / 60;
  // A rate of 20 gives a lag of 0.033 s, which closes a third of the gap at 60 frames a second and
  // half of it at 30. From a rate of 60 up the lag is 0, and the check below then keeps a frame of
  // no length from dividing 0 by 0.
  const float lagSeconds = std::max(1 / rate - kUsualFrame, 0.f);
  return Time::Delta() > 0 ? Time::Delta() / (Time::Delta() + lagSeconds) : 0;
}

// The nearest near plane whose corners stay within `reach` of the eye, at this field of view and
// shape of picture. A wider view, as when the horse sprints, spreads the corners further out.
float NearClipWithin(float reach, const Camera& camera) {
  const float tangent = std::tan(glm::radians(camera.fieldOfView) / 2);
  const float aspect = camera.Aspect();
  // A corner lies at the near distance times this root. At 16:9 a view of 60 degrees puts the
  // plane at 0.65 of the reach, and one of 80 degrees at 0.50.
  return reach / std::sqrt(1 + tangent * tangent * (1 + aspect * aspect));
}

Node* Cowboy() { return PlayState::GetInstance()->playerNode; }
Node* Horse() { return PlayState::GetInstance()->horseNode; }

}  // namespace

void CameraCtrl::Describe(Fields& fields) {
  fields.Required("NonAnimationParent", NonAnimationParent);
  fields.Required("AnimationParent", AnimationParent);
  fields.Required("MainCamera", MainCamera).Required("PlayerCamera", PlayerCamera);
  fields.Required("LookTarget", LookTarget).Required("cameraTBOrbit", cameraTBOrbit);
  fields.Required("motionBlur", motionBlur)("layerPlayer", layerPlayer);
  fields("quickFollowSpeed", quickFollowSpeed)("slowFollowSpeed", slowFollowSpeed);
  fields("NorMinDis", NorMinDis)("NorMaxDis", NorMaxDis);
  fields("NorCamAngelYmin", NorCamAngelYmin)("NorCamAngelYmax", NorCamAngelYmax);
  fields("RunWithoutHorsePos", RunWithoutHorsePos)("RunWithHorsePos", RunWithHorsePos);
  fields("normalView", normalView)("sprintView", sprintView)("fieldViewSpeed", fieldViewSpeed);
}

void CameraCtrl::Init(Node& follow, Vec3 initPos) {
  // Set first, because SetPosition puts the look point on whom it follows.
  FollowPeople = follow;
  SetPosition(initPos);
  cameraTBOrbit->Init();
}

void CameraCtrl::SetPosition(Vec3 pos) {
  GetNode().SetPosition(pos);
  if (FollowPeople && LookTarget) LookTarget->SetPosition(FollowPeople->Position());
  cameraTBOrbit->EnforceDistance();
}

void CameraCtrl::SetRotation(Quat rot) {
  GetNode().SetRotation(rot);
  const Vec3 angles = ToEuler(rot);
  // The orbit calls the turn about the vertical axis X and the tilt Y, the reverse of the Euler
  // angles. Both setters clamp to the ranges in force and change the angle without a glide.
  cameraTBOrbit->SetXAngle(angles.y);
  cameraTBOrbit->SetYAngle(angles.x);
}

void CameraCtrl::SetTarget(CameraTBOrbitPos posType, float speed) {
  using enum CameraTBOrbitPos;
  Reset();
  switch (posType) {
    case Null:
      return;
    case MiniGame_ShootPractice:
      return EnterShootPractice();
    case MiniGame_QuickDraw:
    case MiniGame_Dart:
    case MiniGame_TwentyOne:  // these bring a camera of their own
      MainCamera->SetEnabled(false);
      PlayerCamera->SetEnabled(false);
      return cameraTBOrbit->SetEnabled(false);
    case MiniGame_HorseRide:
      // Follow goes before CutTo, which puts the look point on whoever is followed by then.
      Follow(Horse(), &BodyBones::Root, RunWithHorsePos, quickFollowSpeed);
      return CutTo(services::MiniGames().GetCamPos(MiniGameType::HorseRide));
    case RunWithoutHorse:
      cameraTBOrbit->SetHorseInTheWay(true);
      return Follow(Cowboy(), &BodyBones::Root, RunWithoutHorsePos, quickFollowSpeed);
    case RunWithoutHorse2On:
      return Follow(Horse(), &BodyBones::Root, RunWithHorsePos, kMountingFollowSpeed);
    case RunWithHorse:
      return Follow(Horse(), &BodyBones::Root, RunWithHorsePos, quickFollowSpeed);
    case RunWithHorse2Off:
      return Follow(Cowboy(), &BodyBones::Body, GettingOnHorsePos, slowFollowSpeed);
    case RunWithoutHorse2Die:
    case RunWithHorse2Die:
      Follow(Cowboy(), &BodyBones::UpperArm, DiePos, slowFollowSpeed);
      cameraTBOrbit->SetSeeksRoom(true);
      cameraTBOrbit->SetDis(DieMinDis, DieMaxDis);
      // Clamps the wanted pitch at once, so that 0 becomes 30 degrees, and leaves the orbit to
      // ease the shown pitch there.
      return cameraTBOrbit->SetYAngleRange(DieCamAngelYmin, DieCamAngelYmax);
    case PlayWakeUpAni:
      return PlayClip("WakeUp", 1);
    case PlayWalkToTownAni:
      return PlayClip("WalkToTown", speed);
    case PlayWalkOutTownAni:
      return PlayClip("WalkOutTown", speed);
  }
}

void CameraCtrl::Reset() {
  AnimationParent->StopAll();
  GetNode().SetParent(NonAnimationParent);
  MainCamera->SetEnabled(true);
  PlayerCamera->SetEnabled(true);
  cameraTBOrbit->SetEnabled(true);
  cameraTBOrbit->SetHorseInTheWay(false);
  cameraTBOrbit->SetSeeksRoom(false);
  cameraTBOrbit->SetDis(NorMinDis, NorMaxDis);
  cameraTBOrbit->SetXAngleRange(false, 0, 0);
  cameraTBOrbit->SetYAngleRange(NorCamAngelYmin, NorCamAngelYmax);
  SetCameraFieldOfView(CameraFieldViewState::Normal);
}

void CameraCtrl::Follow(Node* body, Ref<Node> BodyBones::*bone, Vec3 offset, float rate) {
  const BodyBones* bones = body ? body->Get<BodyBones>() : nullptr;
  // Without BodyBones, or with the bone empty, the body itself is followed; with no body at all
  // the look point stays where it is.
  FollowPeople = bones ? bones->*bone : nullptr;
  followedBody_ = body;
  if (!FollowPeople) FollowPeople = body;
  Offset = offset;
  TargetFollowSpeed = rate;
}

void CameraCtrl::CutTo(const Node* anchor) {
  if (!anchor) return;
  SetPosition(anchor->Position());
  SetRotation(anchor->Rotation());
}

void CameraCtrl::EnterShootPractice() {
  FollowPeople = services::MiniGames().GetSpCamLookPoint();
  Offset = Vec3(0);
  cameraTBOrbit->SetDis(SpMinDis, SpMaxDis);
  cameraTBOrbit->SetXAngleRange(true, SpAngleXmin, SpAngleXmax);
  cameraTBOrbit->SetYAngleRange(ShootPracticeCamAngelYmin, ShootPracticeCamAngelYmax);
  // Comes after the ranges, since they clamp its rotation: a yaw of 200 degrees would become 230.
  CutTo(services::MiniGames().GetCamPos(MiniGameType::ShootPractice));
}

void CameraCtrl::PlayClip(std::string_view name, float speed) {
  // With this camera off, the next JudgeWhitchCamera gives the player back to MainCamera.
  PlayerCamera->SetEnabled(false);
  cameraTBOrbit->SetEnabled(false);

  Node& dolly = AnimationParent->GetNode();
  dolly.SetPosition(Vec3(0));
  dolly.SetRotation(kNoRotation);
  GetNode().SetParent(&dolly);
  GetNode().SetLocalPose(Vec3(0), kNoRotation, Vec3(1));

  ClipState& clip = AnimationParent->State(name);
  clip.wrap = Wrap::Hold;
  clip.speed = speed;
  AnimationParent->Play(name);
  // Applies the clip's first pose now, or the rig could be seen at the origin for a frame.
  AnimationParent->Sample();
}

void CameraCtrl::SetCameraFieldOfView(CameraFieldViewState state) {
  using enum CameraFieldViewState;
  if (state == currentFieldViewState || (state != Sprint && state != Normal)) return;
  // A request in the middle of a change turns it round from the view reached so far.
  currentFieldViewState = state == Sprint ? NormalToSprint : SprintToNormal;
  if (state == Normal) motionBlur->SetEnabled(false);
  JudgeCloseUp();
}

Vec3 CameraCtrl::AimOrigin() const {
  const Vec3 lens = GetPosition(), ahead = GetNode().Forward();
  return lens + ahead * glm::dot(cameraTBOrbit->Centre() - lens, ahead);
}

void CameraCtrl::JudgeWhitchCamera(float toTarget) {
  Node& closeUp = PlayerCamera->GetNode();
  // During a scripted clip the second camera is off, so the first must keep the player.
  const bool isAvailable = PlayerCamera->IsEnabled();
  if (isAvailable && toTarget < kCloseUpBegins && !closeUp.IsActive()) {
    // The close-up's active flag also records that the player's layer is masked out here, so the
    // two must change together.
    MainCamera->cullingMask = MainCamera->cullingMask & ~layerPlayer;
    closeUp.SetActive(true);
  } else if ((!isAvailable || toTarget > kCloseUpEnds) && closeUp.IsActive()) {
    MainCamera->cullingMask = MainCamera->cullingMask | layerPlayer;
    closeUp.SetActive(false);
  }
}

void CameraCtrl::OnLateUpdate() {
  if (!FollowPeople) FollowPeople = followedBody_;
  if (FollowPeople) {
    LookTarget->SetPosition(Lerp(LookTarget->Position(), FollowPeople->Position() + Offset,
                                 FollowFraction(TargetFollowSpeed)));
    LookTarget->SetRotation(FollowPeople->Rotation());
  }
  UpdateFieldOfView();
  // The orbit keeps the eye that far from scenery, so the near plane never cuts into it.
  MainCamera->nearClip = NearClipWithin(CameraTBOrbit::kClearance, *MainCamera);
  cameraTBOrbit->Apply();
}

void CameraCtrl::UpdateFieldOfView() {
  using enum CameraFieldViewState;
  // At rest in Normal the close-up is judged each frame; during a change or a sprint this class
  // judges it only when SetCameraFieldOfView is called.
  if (currentFieldViewState == Normal) return JudgeCloseUp();
  if (currentFieldViewState == Sprint) return;

  const bool widens = currentFieldViewState == NormalToSprint;
  const float goal = widens ? sprintView : normalView;
  // At 60 frames a second the first step from 60 toward 80 reaches about 62.3. Each step is
  // smaller than the last, so without the snap at 79.9 the change would drag on.
  float view = Lerp(MainCamera->fieldOfView, goal, fieldViewSpeed * Time::Delta());
  if (widens ? view >= goal - kViewSnap : view <= goal + kViewSnap) {
    view = goal;
    currentFieldViewState = widens ? Sprint : Normal;
  }
  // Both get the same view, so that handing the player over does not change his size in the
  // picture.
  MainCamera->fieldOfView = PlayerCamera->fieldOfView = view;
}

}  // namespace dw
