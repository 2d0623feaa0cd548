/*
 * Takes a dart from the finger to the board and turns a landing point into points. A press starts
 * a dart, each frame then moves it with the touch, and the release either refuses the throw or
 * fixes a landing point and an arc to it, with a telegram to the player state in both cases.
 * Scoring uses x and y alone, against squared ring limits measured once from marker nodes. The
 * hint marks and the sector lookup share one angle convention, so they have to change together.
 */
#include "game/minigames/darts/dart_pos_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "game/core/input_pool.h"
#include "game/core/mathf_vec.h"
#include "game/flow/game_ctrl.h"

namespace dw {
namespace {

constexpr int kDartsPerPlayer = DartCtrl::kDartsPerTurn;

float DistanceSqrXY(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

void Show(Node* node, bool show) {
  if (node) node->SetActive(show);
}

bool IsIndexInRange(int index) {
  if (index >= 0 && index < kDartsPerPlayer) return true;
  LogError("SetDartBegin index out of range!");
  return false;
}

}  // namespace

// --- The spinning part

void DartRotate::Describe(Fields& fields) { fields.Optional("enableRotate", enableRotate); }

void DartRotate::Init() {
  GetNode().SetLocalPose(Vec3(0), kNoRotation, GetNode().LocalScale());
  enableRotate = false;
}

void DartRotate::StartRotate() {
  constexpr float kSlowest = -15, kFastest = -8;
  // The spin is only seen, so it draws from a source of its own and leaves play's alone.
  static Random spins;
  rotationSpeed = AngleAxis(spins.Range(kSlowest, kFastest), kUp);
  enableRotate = true;
}

void DartRotate::OnFixedUpdate() {
  // Multiplying on the right turns the part about its own up axis, however the dart is pitched.
  if (enableRotate) GetNode().SetLocalRotation(GetNode().LocalRotation() * rotationSpeed);
}

// --- A dart

void DartFollowing::Describe(Fields& fields) {
  fields.Optional("dartRotate", dartRotate);
  fields.Optional("StartXAngle", StartXAngle).Optional("ReachXAngle", ReachXAngle);
  fields.Optional("zStartPos", zStartPos).Optional("zEndPos", zEndPos);
  fields.Optional("yCorrect", yCorrect).Optional("xCorrect", xCorrect);
  fields.Optional("MoveXZSpeed", MoveXZSpeed).Optional("RoatateSpeed", RoatateSpeed);
  fields.Optional("sampleBetweenTime", sampleBetweenTime).Optional("g", g);
}

// Can restart a dart that was thrown before. The camera depths must be set before GetTouchPosStart
// reads zStart2Cam, and the sample list is emptied so that an earlier swipe can't count towards
// this one.
void DartFollowing::InitDart(float x, float y, Camera& camera) {
  cam = camera;
  const float cameraZ = camera.GetNode().Position().z;
  zStart2Cam = std::abs(cameraZ - zStartPos.z);
  zEnd2Cam = std::abs(cameraZ - zEndPos.z);
  GetNode().SetEuler(Vec3(StartXAngle, 0, 0));
  GetNode().SetPosition(GetTouchPosStart(x, y));
  if (dartRotate) dartRotate->Init();
  listTouchPos.clear();
  listTouchPos.push_back(MathfVec::ScreenPosCM(Vec2(x, y)));
  timeRegulator.ResetPeriodTime(sampleBetweenTime);
  currentState = DartState::FollowingTouch;
}

Vec3 DartFollowing::GetTouchPosStart(float x, float y) const {
  Vec3 point = cam->ScreenToWorld(Vec3(x, y, zStart2Cam));
  point.z = zStartPos.z;
  return point;
}

Vec3 DartFollowing::GetTouchPosEnd(float x, float y) const {
  Vec3 point = cam->ScreenToWorld(Vec3(x, y, zEnd2Cam));
  point.z = zEndPos.z;
  return point;
}

void DartFollowing::OnUpdate() {
  switch (currentState) {
    case DartState::Idle:
      return;
    case DartState::FollowingTouch:
      return Follow();
    case DartState::FlyingToTarget:
      return Fly();
  }
}

void DartFollowing::Follow() {
  const Vec2 touch = InputPool::TouchScreenPos;
  // The release is handled before the dart is moved, so the flight starts where the previous frame
  // left it, not under the release point.
  if (InputPool::IsTouchEnd) return EndDart(touch.x, touch.y);
  GetNode().SetPosition(GetTouchPosStart(touch.x, touch.y));
  if (!timeRegulator.IsTimeEnd()) return;
  timeRegulator.ReEnableRegulator();
  listTouchPos.push_back(MathfVec::ScreenPosCM(touch));
}

void DartFollowing::EndDart(float x, float y) {
  listTouchPos.push_back(MathfVec::ScreenPosCM(Vec2(x, y)));
  Vec3 landing{0};
  const GameCtrl* game = GameCtrl::GetInstance();
  if (!GetLastShootPos(x, y, landing)) {
    currentState = DartState::Idle;
    if (game) game->TellPlayer(FSMMessageType::MyCtrl_DartShootFailed);
    return;
  }
  CalculateVelocity(GetNode().Position(), landing);
  ReachRotation = FromEuler(Vec3(ReachXAngle, 0, 0));
  if (dartRotate) dartRotate->StartRotate();
  currentState = DartState::FlyingToTarget;
  DartCtrl::SetCurrentTarget(landing);
  if (game) game->TellPlayer(FSMMessageType::MyCtrl_DartFlying);
}

bool DartFollowing::GetLastShootPos(float x, float y, Vec3& landing) const {
  const size_t count = listTouchPos.size();
  if (count < 2) return false;
  landing = GetTouchPosEnd(x, y) + Vec3(0, yCorrect, 0);
  // Any fall at all counts, however small.
  const auto lower = [this](size_t later, size_t earlier) {
    return listTouchPos[earlier].y - listTouchPos[later].y >
           std::numeric_limits<float>::denorm_min();
  };
  // Press and release alone show no trend, so one comparison decides: level or rising is a throw,
  // even for a motionless tap. No sideways correction is made here.
  if (count == 2) return listTouchPos[1].y >= listTouchPos[0].y;
  // Two falls in a row at the end refuse the throw. Heights 5, 4, 3 are refused; 2, 5, 4 pass, as
  // just the last step fell.
  if (lower(count - 1, count - 2) && lower(count - 2, count - 3)) return false;
  // Mean sideways speed, counting each gap as a full period though the release may come sooner.
  // Four samples spanning 6 units give 6 / (0.1 * 3) = 20, and the default xCorrect moves the
  // landing 0.06 against the swipe.
  const float swipeSpeed = (listTouchPos.back().x - listTouchPos.front().x) /
                           (sampleBetweenTime * static_cast<float>(count - 1));
  landing.x -= xCorrect * swipeSpeed;
  return true;
}

// Works back from the landing: horizontal speed is fixed, so distance gives the flight time T, and
// Yvel is the upward speed that meets the target height after T under g. With the defaults and no
// sideways travel, 1.464 units take about 0.244 s, and a level throw starts upwards at about 1.2.
void DartFollowing::CalculateVelocity(Vec3 from, Vec3 to) {
  constexpr float kStill = 1e-5f;
  currentTime = 0;
  XZstart = from;
  Ystart = from.y;
  targetPos = to;
  const Vec3 across(to.x - from.x, 0, to.z - from.z);
  const float distance = glm::length(across);
  T = distance / MoveXZSpeed;
  // Avoids dividing by zero when both points share x and z; T is then close to zero and Fly lands
  // the dart on its first frame.
  XZvel = distance <= kStill ? Vec3(0) : across / distance * MoveXZSpeed;
  Yvel = T > 0 ? (to.y - from.y + g * T * T / 2) / T : 0;
}

void DartFollowing::Fly() {
  const float dt = Time::Delta();
  Node& node = GetNode();
  // Covers a share of the remaining turn: about 0.83 at 60 frames a second. From 0.02 s a frame
  // the clamp makes it the whole turn, so it can't overshoot.
  node.SetRotation(Slerp(node.Rotation(), ReachRotation, std::clamp(RoatateSpeed * dt, 0.f, 1.f)));
  currentTime += dt;
  if (currentTime < T) {
    const Vec3 across = XZstart + XZvel * currentTime;
    node.SetPosition(
        Vec3(across.x, Ystart + Yvel * currentTime - g * currentTime * currentTime / 2, across.z));
    return;
  }
  node.SetRotation(ReachRotation);
  node.SetPosition(targetPos);
  currentState = DartState::Idle;
  if (dartRotate) dartRotate->EndRoate();
  // The index is read at landing, while the player state scores on a timer started at release. A
  // flight that outlasts that wait would read it after scoring.
  if (const DartPosCtrl* board = DartPosCtrl::GetInstance())
    board->SetShadowEnable(DartCtrl::currentScoreIndex + 1, targetPos);
}

// --- The board

void DartPosCtrl::Describe(Fields& fields) {
  MiniGamePosCtrl::Describe(fields);
  fields("CamDart", CamDart)("objectCam", objectCam);
  fields("redDartTemplate", redDartTemplate)("blueDartTemplate", blueDartTemplate);
  fields("dartShadow", dartShadow);
  fields("TagetPlane50", TagetPlane50)("TagetPlane25", TagetPlane25);
  fields("TagetPlaneOneIn", TagetPlaneOneIn)("TagetPlaneTriple", TagetPlaneTriple);
  fields("TagetPlaneOneOut", TagetPlaneOneOut)("TagetPlaneDouble", TagetPlaneDouble);
  fields("DartCenterPos", DartCenterPos)("Dart50Pos", Dart50Pos)("Dart25Pos", Dart25Pos);
  fields("DartOneInPos", DartOneInPos)("DartTriplePos", DartTriplePos);
  fields("DartOneOutPos", DartOneOutPos)("DartDoublePos", DartDoublePos);
  fields.Optional("AnimationName", AnimationName);
}

void DartPosCtrl::Init() {
  ResetDartModels();
  InitPos();
  InitCamera();
}

// Each marker's x-y distance from the centre is the outer limit of its ring, kept squared to spare
// the roots. Markers moved after the first call aren't measured again. GetScore calls this too, so
// scoring doesn't depend on Init.
void DartPosCtrl::InitPos() {
  if (hasInit) return;
  const Vec3 centre = DartCenterPos->Position();
  Target50Sqr = DistanceSqrXY(Dart50Pos->Position(), centre);
  Target25Sqr = DistanceSqrXY(Dart25Pos->Position(), centre);
  TargetOneInSqr = DistanceSqrXY(DartOneInPos->Position(), centre);
  TargetTripleSqr = DistanceSqrXY(DartTriplePos->Position(), centre);
  TargetOneOutSqr = DistanceSqrXY(DartOneOutPos->Position(), centre);
  TargetDoubleSqr = DistanceSqrXY(DartDoublePos->Position(), centre);
  hasInit = true;
}

void DartPosCtrl::InitCamera() {
  // A narrower screen than 16:9 sees as far to the sides, and more above and below, so that both
  // players' slates beside the board stay whole.
  constexpr float kWidestAspect = 16.f / 9;
  // Remembered once, because fieldOfView is overwritten below and stretching it again on each Init
  // would keep widening the view.
  if (!wideFieldOfView_) wideFieldOfView_ = CamDart->fieldOfView;
  const float stretch = std::max(kWidestAspect / Screen::Aspect(), 1.f);
  // The tangent of the half angle scales with the view's size, not the angle itself. On 4:3 the
  // stretch is 1.333, and 60 degrees becomes about 75.
  CamDart->fieldOfView =
      glm::degrees(2 * std::atan(std::tan(glm::radians(*wideFieldOfView_) / 2) * stretch));
  Node& camera = CamDart->GetNode();
  if (Animator* clips = camera.Get<Animator>()) clips->Stop(AnimationName);
  camera.SetLocalPose(Vec3(0), kNoRotation, camera.LocalScale());
}

void DartPosCtrl::SetCameraActive(bool active) const { Show(objectCam, active); }

void DartPosCtrl::ResetDartModels() const {
  for (const auto* darts : {&redDartTemplate, &blueDartTemplate}) {
    for (DartFollowing* dart : *darts) {
      if (!dart) continue;
      dart->SetCurrentState(DartState::Idle);
      dart->GetNode().SetActive(false);
    }
  }
  for (Node* shadow : dartShadow) Show(shadow, false);
  ClearTargetHintPlane();
}

void DartPosCtrl::ClearTargetHintPlane() const {
  for (Node* mark : {TagetPlane50.Get(), TagetPlane25.Get(), TagetPlaneOneIn.Get(),
                     TagetPlaneTriple.Get(), TagetPlaneOneOut.Get(), TagetPlaneDouble.Get()})
    Show(mark, false);
}

DartFollowing* DartPosCtrl::DartOf(TeamColor color, int index) const {
  const auto& darts = color == TeamColor::Red ? redDartTemplate : blueDartTemplate;
  return index >= 0 && index < static_cast<int>(darts.size()) ? darts[index].Get() : nullptr;
}

void DartPosCtrl::SetDartBegin(float x, float y, TeamColor color, int index) const {
  if (!IsIndexInRange(index)) return;
  DartFollowing* dart = DartOf(color, index);
  if (!dart) return;
  dart->GetNode().SetActive(true);
  dart->InitDart(x, y, *CamDart);
}

void DartPosCtrl::ResetCurrentDart(TeamColor color, int index) const {
  if (!IsIndexInRange(index)) return;
  if (DartFollowing* dart = DartOf(color, index)) dart->GetNode().SetActive(false);
}

// The sign comes from the z part of the cross product. Measured against straight up, (1, 0) gives
// -90 and (-1, 0) gives 90; a vector without x-y length gives 0.
float DartPosCtrl::GetAngleBetweenVec3(Vec3 from, Vec3 to) {
  constexpr double kTiny = 1e-15;
  const double fx = from.x, fy = from.y, tx = to.x, ty = to.y;
  const double lengths = std::sqrt(fx * fx + fy * fy) * std::sqrt(tx * tx + ty * ty);
  if (lengths < kTiny) return 0;
  const double cosine = std::clamp((fx * tx + fy * ty) / lengths, -1.0, 1.0);
  const float angle = static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
  return fx * ty - fy * tx > 0 ? -angle : angle;
}

// Sectors are 18 degrees wide, with 20 centred on zero. For 90, (90 - 9) / 18 = 4.5 is cut to 4
// and raised by 1, and entry 5 is 6. For -90 the same 4.5 is rounded up to 5, which is 11. Within
// 180 degrees either way the step stays at 10 or below.
int DartPosCtrl::SectorAt(float angle) {
  // Clockwise as seen from the thrower, from the sector straight up.
  static constexpr std::array kWestward{20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3};
  static constexpr std::array kEastward{20, 5, 12, 9, 14, 11, 8, 16, 7, 19, 3};
  constexpr float kHalfSector = 9, kSector = 18;
  if (angle >= -kHalfSector && angle < kHalfSector) return 20;
  if (angle >= kHalfSector) {
    const int step = static_cast<int>((angle - kHalfSector) / kSector) + 1;
    return kWestward[std::min(step, 10)];
  }
  // Lower bounds count, so an angle of exactly -27 is still 5.
  const int step = static_cast<int>(std::ceil((-kHalfSector - angle) / kSector));
  return kEastward[std::min(step, 10)];
}

// Holds SectorAt's angles negated and brought into 0..360: sector 5 is centred on -18 there and
// stands at 18 here, sector 1 on 18 there and at 342 here.
float DartPosCtrl::GetScoreToAngle(int score) {
  static constexpr std::array<float, 21> kAngles{0,   342, 216, 180, 306, 18,  270,
                                                 144, 108, 54,  252, 90,  36,  288,
                                                 72,  234, 126, 198, 324, 162, 360};
  return score >= 1 && score <= 20 ? kAngles[score] : 0;
}

// Tests the rings from the inside out, so the first limit that holds decides, and a point exactly
// on an edge belongs to the inner ring. The outer bull and the triples return false like the
// singles; beyond the double ring the score is 0.
bool DartPosCtrl::GetScore(Vec3 target, int& score) {
  const Vec3 centre = DartCenterPos->Position();
  const int sector = SectorAt(GetAngleBetweenVec3(target - centre, kUp));
  InitPos();
  const float d = DistanceSqrXY(target, centre);
  constexpr int kInnerBull = 50, kOuterBull = 25;
  if (d <= Target50Sqr) {
    score = kInnerBull;
    return true;
  }
  if (d <= Target25Sqr) {
    score = kOuterBull;
  } else if (d <= TargetOneInSqr) {
    score = sector;
  } else if (d <= TargetTripleSqr) {
    score = 3 * sector;
  } else if (d <= TargetOneOutSqr) {
    score = sector;
  } else if (d <= TargetDoubleSqr) {
    score = 2 * sector;
    return true;
  } else {
    score = 0;
  }
  return false;
}

void DartPosCtrl::ShowMark(Node* mark, int sector) const {
  if (!mark) return;
  mark->SetLocalEuler(Vec3(0, GetScoreToAngle(sector), 0));
  mark->SetActive(true);
}

// Chooses the aim by what it leaves. 32 can end on double 16; 19 aims at single 17 to leave 2, and
// 48 at single 20 to leave 28. 65, 90 and 97 aim at the outer bull, the inner bull and triple 19,
// each leaving 40. The order of the tests matters, since each one relies on the smaller numbers
// having returned already. At 1 or less no mark is shown.
void DartPosCtrl::SetCurrentHint() const {
  ClearTargetHintPlane();
  const int n = DartCtrl::GetCurrentTeamScoreLeft();
  const bool even = n % 2 == 0;
  const auto singles = [this](int sector) {
    ShowMark(TagetPlaneOneIn, sector);
    ShowMark(TagetPlaneOneOut, sector);
  };
  if (n <= 1) return;
  if (even && n <= 40) return ShowMark(TagetPlaneDouble, n / 2);
  if (!even && n <= 19) return singles(n - 2);
  if (!even && n <= 25) return singles(19);
  if (even && n <= 48) return singles(20);
  if (!even && n <= 65) return Show(TagetPlane25, true);
  if (even && n <= 90) return Show(TagetPlane50, true);
  if (!even && n <= 97) return ShowMark(TagetPlaneTriple, 19);
  ShowMark(TagetPlaneTriple, 20);
}

void DartPosCtrl::PlayCamFly2Target() const {
  Animator* clips = CamDart->GetNode().Get<Animator>();
  if (!clips) return;
  ClipState& clip = clips->State(AnimationName);
  clips->Stop(AnimationName);
  clip.wrap = Wrap::Hold;
  clip.speed = 1;
  clip.SetSeconds(0);
  clips->Play(AnimationName);
}

// The same clip run backwards, so it has to start from its full length. Both methods share one
// clip state and therefore set speed and time anew.
void DartPosCtrl::PlayCamBack2Normal() const {
  Animator* clips = CamDart->GetNode().Get<Animator>();
  if (!clips) return;
  ClipState& clip = clips->State(AnimationName);
  clips->Stop(AnimationName);
  clip.wrap = Wrap::Hold;
  clip.speed = -1;
  clip.SetSeconds(clip.Length());
  clips->Play(AnimationName);
}

void DartPosCtrl::SetShadowEnable(int index, Vec3 position) const {
  if (index < 0 || index >= static_cast<int>(dartShadow.size()) || !dartShadow[index]) return;
  Node& shadow = *dartShadow[index];
  shadow.SetPosition(Vec3(position.x, position.y, shadow.Position().z));
  shadow.SetActive(true);
}

}  // namespace dw
