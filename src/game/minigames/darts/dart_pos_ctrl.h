// The dartboard of a scene and what is thrown at it: the board camera, six darts (three red, three
// blue), their shadows and the aiming marks. The board faces +z in a world-fixed plane, and the
// board camera looks straight along -z at it, so a board point's x and y are all that score.
//
//   DartPosCtrl* board = DartPosCtrl::GetInstance();
//   int points = 0;
//   const bool isDouble = board->GetScore(landing, points);
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "game/core/regulators.h"
#include "game/minigames/darts/dart_ctrl.h"
#include "game/minigames/frame/mini_game_ctrl.h"

namespace dw {

// The part of a dart that spins about its length in flight.
class DartRotate final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void StartRotate();
  void EndRoate() { enableRotate = false; }

  Quat rotationSpeed = kNoRotation;  // applied once per physics step
  bool enableRotate = false;

 private:
  void OnFixedUpdate() override;
};

NAMED_ENUM(DartState, Idle, FollowingTouch, FlyingToTarget);

// One dart: held under the finger in a plane before the board, then thrown on an arc to where the
// finger left the screen.
class DartFollowing final : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitDart(float x, float y, Camera& camera);
  void EndDart(float x, float y);
  Vec3 GetTouchPosStart(float x, float y) const;
  Vec3 GetTouchPosEnd(float x, float y) const;
  // Whether the swipe is a throw, and if so where it lands.
  bool GetLastShootPos(float x, float y, Vec3& landing) const;
  void CalculateVelocity(Vec3 from, Vec3 to);
  void SetCurrentState(DartState state) { currentState = state; }
  DartState CurrentState() const { return currentState; }

  Ref<DartRotate> dartRotate;
  float StartXAngle = 306;
  float ReachXAngle = 270;
  Vec3 zStartPos{0, 0, -2.5f};
  Vec3 zEndPos{0, 0, -3.963933f};
  float yCorrect = .08f;
  float xCorrect = .003f;
  float MoveXZSpeed = 6;
  float RoatateSpeed = 50;
  float sampleBetweenTime = .1f;
  float g = 9.8f;

 private:
  void OnUpdate() override;
  void Follow();
  void Fly();

  DartState currentState = DartState::Idle;
  Quat ReachRotation = kNoRotation;
  float zStart2Cam = 0, zEnd2Cam = 0;
  std::vector<Vec2> listTouchPos;
  Ref<Camera> cam;
  FlexibleTimeRegulator timeRegulator;
  Vec3 targetPos{0};
  float T = 0, currentTime = 0;
  Vec3 XZvel{0}, XZstart{0};
  float Yvel = 0, Ystart = 0;
};

class DartPosCtrl final : public MiniGamePosCtrl {
 public:
  DartPosCtrl() : MiniGamePosCtrl(MiniGameType::Dart) {}
  void Describe(Fields& fields) override;

  static DartPosCtrl* GetInstance() { return static_cast<DartPosCtrl*>(Of(MiniGameType::Dart)); }

  void Init();
  void InitPos();
  void InitCamera();
  void SetCameraActive(bool active) const;
  void ResetDartModels() const;
  void ClearTargetHintPlane() const;
  void SetDartBegin(float x, float y, TeamColor color, int index) const;
  void ResetCurrentDart(TeamColor color, int index) const;
  // The points of a landing point, and whether it hit a double or the inner bull.
  bool GetScore(Vec3 target, int& score);
  // Shows where the current player is best advised to aim.
  void SetCurrentHint() const;
  void PlayCamFly2Target() const;
  void PlayCamBack2Normal() const;
  void SetShadowEnable(int index, Vec3 position) const;

  // Degrees between the x-y parts of two vectors, negative when `from` lies clockwise of `to`.
  static float GetAngleBetweenVec3(Vec3 from, Vec3 to);
  // The sector of a direction measured from straight up by the angle above.
  static int SectorAt(float angle);
  // The turn of the sector marks towards a sector; 0 outside 1..20.
  static float GetScoreToAngle(int score);

  Camera* BoardCamera() const { return CamDart; }
  DartFollowing* DartOf(TeamColor color, int index) const;

  std::string AnimationName = "Flay2DartTarget";

 private:
  void ShowMark(Node* mark, int sector) const;

  Ref<Camera> CamDart;
  // The board camera's field of view as made, for a 16:9 screen.
  std::optional<float> wideFieldOfView_;
  Ref<Node> objectCam;
  std::vector<Ref<DartFollowing>> redDartTemplate, blueDartTemplate;
  std::vector<Ref<Node>> dartShadow;
  Ref<Node> TagetPlane50, TagetPlane25, TagetPlaneOneIn, TagetPlaneTriple, TagetPlaneOneOut,
      TagetPlaneDouble;
  Ref<Node> DartCenterPos, Dart50Pos, Dart25Pos, DartOneInPos, DartTriplePos, DartOneOutPos,
      DartDoublePos;
  bool hasInit = false;
  float Target50Sqr = 0, Target25Sqr = 0, TargetOneInSqr = 0, TargetTripleSqr = 0,
        TargetOneOutSqr = 0, TargetDoubleSqr = 0;
};

}  // namespace dw
