/*
 * Runs the pop-up targets of the shooting range. ShootTarget ties its moving part and hit zones to
 * itself and picks where a slide ends; ShootTargetRotate then carries out rise, slide and fall
 * frame by frame. InitTarget has to come first, because the fall reads the link set there to bring
 * the root home. SetMovePara comes before a rise, which looks at its choice once the rise time is
 * over.
 */
#include "game/minigames/practice/shoot_targets.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace dw {
namespace {

// The rise takes this long before a slide may begin.
constexpr float kRiseSeconds = 1;
constexpr float kSettledDegrees = 1;
constexpr float kArrivedSquared = .1f;

}  // namespace

float AngleBetween(Quat a, Quat b) {
  // The dot product is the cosine of half the angle. Its absolute value is taken because q and -q
  // are the same rotation, and the cap at 1 keeps rounding from pushing acos into NaN.
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.f);
  return dot > .999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

// --- The motion of one target

void ShootTargetRotate::Describe(Fields& fields) {
  fields("rootTrans", rootTrans)("upperTrans", upperTrans).Optional("shootTarget", shootTarget);
  fields.Optional("DownAngle", DownAngle).Optional("UpAngle", UpAngle);
  fields.Optional("DownSpeed", DownSpeed).Optional("UpSpeed", UpSpeed);
}

void ShootTargetRotate::Init(Vec3 position, Quat rotation) {
  rootTrans->SetPosition(position);
  rootTrans->SetRotation(rotation);
  SetDown();
  currentState = ShootTargetRotateState::DoNothing;
}

void ShootTargetRotate::SetMovingRange(Vec3 Des, float moveTime) {
  dest = Des;
  // Measured from where the root stands now, so call this before the slide begins; `moveTime` must
  // not be zero.
  velocity = (Des - rootTrans->Position()) / moveTime;
}

void ShootTargetRotate::RotateToUp() {
  currentState = ShootTargetRotateState::IsUping;
  upStartTime = GameCtrlData::Now();
  m_tTimeRegulator.ResetPeriodTime(kRiseSeconds);
}

bool ShootTargetRotate::IsArriveMove() const {
  const Vec3 left = dest - rootTrans->Position();
  return glm::dot(left, left) < kArrivedSquared;
}

void ShootTargetRotate::SetDown() { GetNode().SetLocalRotation(DownAngle); }
void ShootTargetRotate::SetUp() { GetNode().SetLocalRotation(UpAngle); }

void ShootTargetRotate::TurnTowards(Quat goal, float rate, float dt) {
  // Covers a share of the angle still left, so the turn slows towards its goal: rate 5 in a frame
  // of .02 s covers a tenth. The clamp keeps a long frame from overshooting.
  upperTrans->SetLocalRotation(Slerp(upperTrans->LocalRotation(), goal, Clamp01(rate * dt)));
}

void ShootTargetRotate::OnUpdate() {
  using enum ShootTargetRotateState;
  const float dt = Time::Delta();
  switch (currentState) {
    case IsUping:
      TurnTowards(UpAngle, UpSpeed, dt);
      if (!m_tTimeRegulator.IsTimeEnd()) return;
      if (shouldMove) {
        currentState = isMoving;
      } else if (AngleBetween(upperTrans->LocalRotation(), UpAngle) < kSettledDegrees) {
        currentState = DoNothing;
      }
      return;
    case isMoving:
      TurnTowards(UpAngle, UpSpeed, dt);
      rootTrans->SetPosition(rootTrans->Position() + velocity * dt);
      // Only the velocity is cleared: the state stays isMoving, and the target stands there until
      // it is told to go down.
      if (IsArriveMove()) velocity = Vec3(0);
      return;
    case IsDowing:
      TurnTowards(DownAngle, DownSpeed, dt);
      if (AngleBetween(upperTrans->LocalRotation(), DownAngle) >= kSettledDegrees) return;
      // The root jumps home only now that the target lies flat, within a degree.
      rootTrans->SetPosition(shootTarget->GetNode().Position());
      currentState = DoNothing;
      return;
    case DoNothing:
      return;
  }
}

// --- A target

void ShootTarget::Describe(Fields& fields) {
  fields.Optional("shootTargetType", shootTargetType);
  fields.Optional("posA", posA).Optional("posB", posB);
  fields("shootTargetRotate", shootTargetRotate);
}

// The parts learn whose they are here, since the field may not have been shown yet.
void ShootTarget::Init() {
  shootTargetRotate->shootTarget = *this;
  for (ShootTargetCollider* zone : GetNode().GetAllInSubtree<ShootTargetCollider>())
    zone->shootTarget = *this;
  shootTargetRotate->Init(GetNode().Position(), GetNode().Rotation());
}

void ShootTarget::SetMovePara(bool canMove, float MoveTime) {
  constexpr float kEitherWay = .5f;
  shootTargetRotate->shouldMove = canMove;
  if (!canMove) return;
  // A name containing "_M" lets a random draw choose the end; any other target heads for posB. If
  // the chosen end is unset the other one serves, and with neither the target stays put.
  const bool eitherEnd = GetNode().Name().find("_M") != std::string::npos;
  const bool toB = !eitherEnd || Random::Shared().Range(0, 1) > kEitherWay;
  const Node* end = toB ? posB.Get() : posA.Get();
  if (!end) end = posB ? posB.Get() : posA.Get();
  if (end) {
    shootTargetRotate->SetMovingRange(end->Position(), MoveTime);
  } else {
    shootTargetRotate->shouldMove = false;
  }
}

void ShootTargetCollider::Describe(Fields& fields) {
  fields.Optional("shootTarget", shootTarget).Optional("part", part);
}

// --- The field

void ShootTargetCtrl::Describe(Fields& fields) { fields("listPosition", listPosition); }

void ShootTargetCtrl::InitTarget() {
  for (ShootTarget* target : listPosition) {
    if (target) target->Init();
  }
}

ShootTarget* ShootTargetCtrl::GetRandomShootTarget() const {
  if (listPosition.empty()) return nullptr;
  return listPosition[Random::Shared().Below(static_cast<int>(listPosition.size()))];
}

}  // namespace dw
