/*
 * Switches, moves and animates the duel's cameras and the opponent's rig, and does the geometry of
 * the duel circle. Clips go through one helper that rewinds them and holds their last frame.
 * Angles are taken about the centre node, with the draw anchors as the zero direction for the step
 * limits. The hit test leaves its answer in canShootAI, where the flow and the player's shot pick
 * it up later.
 */
#include "game/minigames/duel/quick_draw_pos_ctrl.h"

#include "engine/anim/animator.h"
#include "game/characters/body/player.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/param_data.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/ui_common.h"

namespace dw {
namespace {

// A direction shorter than this counts as none, so GetCircleMovePos never divides by a length near
// zero.
constexpr float kShortest = 1e-5f;

// Plays a clip from its start, and holds its last frame.
void PlayHeld(Node* node, const std::string& clip, bool stopOthers) {
  Animator* animator = node ? node->Get<Animator>() : nullptr;
  if (!animator) return;
  if (stopOthers) animator->StopAll();
  ClipState& state = animator->State(clip);
  // The same clips are played again in later rounds, so each play starts from 0 and not from where
  // the last one was held.
  state.SetNormalisedTime(0);
  state.speed = 1;
  state.wrap = Wrap::Hold;
  animator->Play(clip);
}

void ShowTutorial(TutorialStep step) {
  if (UI_Common_Tutorial* tutorial = Overlay().uiTutorial) tutorial->SetTutorialShow(step);
}

}  // namespace

void QuickDrawPosCtrl::Describe(Fields& fields) {
  MiniGamePosCtrl::Describe(fields);
  fields("CamEnterParent", CamEnterParent)("CamEnter", CamEnter);
  fields("CamDrawParent", CamDrawParent)("CamDraw", CamDraw)("CamDrawPos", CamDrawPos);
  fields("DrawCenterPos", DrawCenterPos)("PlayerStartPos", PlayerStartPos);
  fields("PlayerDrawPos", PlayerDrawPos)("EnemyStartPos", EnemyStartPos);
  fields("EnemyDrawPos", EnemyDrawPos)("ObjectMove", ObjectMove);
  fields("ObjectMoveParent", ObjectMoveParent);
  fields.Optional("canShootMinAngle", canShootMinAngle);
  fields.Optional("canShootMaxAngle", canShootMaxAngle);
}

void QuickDrawPosCtrl::Init() const {
  SetEnterCamEnable(false);
  SetDrawCamEnable(false);
}

void QuickDrawPosCtrl::SetEnterCamEnable(bool enable) const {
  if (CamEnterParent) CamEnterParent->SetActiveWithChildren(enable);
}

void QuickDrawPosCtrl::SetDrawCamEnable(bool enable) const {
  // While the camera follows the player its rig hangs from him and not from CamDrawPos, so both
  // nodes have to be switched.
  if (CamDrawPos) CamDrawPos->SetActiveWithChildren(enable);
  if (CamDrawParent) CamDrawParent->SetActiveWithChildren(enable);
}

void QuickDrawPosCtrl::SetDrawCamFollow(Node* parent) const {
  if (!CamDrawParent || !CamDrawPos) return;
  if (parent) {
    // Detached first, the rig takes CamDrawPos's world pose and keeps it when hung on the new
    // parent. Each follow thus starts from the same view, however far the rig was carried before.
    CamDrawParent->SetParent(nullptr);
    CamDrawParent->SetPosition(CamDrawPos->Position());
    CamDrawParent->SetRotation(CamDrawPos->Rotation());
    CamDrawParent->SetParent(parent, Keep::WorldPose);
    return;
  }
  CamDrawParent->SetParent(CamDrawPos, Keep::LocalPose);
  CamDrawParent->SetLocalPose(Vec3(0), kNoRotation, CamDrawParent->LocalScale());
}

void QuickDrawPosCtrl::FinishGame() const {
  SetDrawCamFollow(nullptr);
  Init();
}

void QuickDrawPosCtrl::PlayEnterAni() const {
  PlayHeld(CamEnter ? &CamEnter->GetNode() : nullptr, Fly2DrawPos, false);
}

void QuickDrawPosCtrl::PlayDrawCamClip(const std::string& clip) const {
  PlayHeld(CamDraw ? &CamDraw->GetNode() : nullptr, clip, true);
}

void QuickDrawPosCtrl::PlayMoveClip(const std::string& clip) const {
  PlayHeld(ObjectMove, clip, true);
}

Vec3 QuickDrawPosCtrl::GetCircleMovePos(Vec3 current, float angle) const {
  const Vec3 centre = DrawCenterPos->Position();
  // Only the direction comes from `current`; the radius comes from PlayerDrawPos. With a radius of
  // 5, a body that has drifted to 6 from the centre lands at 5 again after its step.
  Vec3 direction = Flattened(current - centre);
  const float length = glm::length(direction);
  direction = length < kShortest ? Vec3(0) : direction / length;
  direction = MathfVec::TurnVec3WithAngle(direction, angle, RotatePlane::Y);
  return centre + direction * glm::length(PlayerDrawPos->Position() - centre);
}

bool QuickDrawPosCtrl::CanMove(Vec3 position, MoveType type) const {
  using enum MoveType;
  const bool ai = type == AIMoveLeft || type == AIMoveRight;
  const Vec3 centre = DrawCenterPos->Position();
  const Vec3 anchor = (ai ? EnemyDrawPos : PlayerDrawPos)->Position();
  // Left counts as positive and right as negative. The present angle is tested, not the step's
  // end: with a limit of 30, left is open at 29 and closed at 30, right open at -29 and closed at
  // -30.
  const float angle = MathfVec::GetAngleBetweenVec3(anchor - centre, position - centre);
  const float limit = ai ? ParamData::QuickDrawAiMoveMaxAngle : ParamData::QuickDrawMyMoveMaxAngle;
  switch (type) {
    case AIMoveLeft:
    case MyMoveLeft:
      return angle < limit;
    case AIMoveRight:
    case MyMoveRight:
      return angle > -limit;
  }
  return true;
}

void QuickDrawPosCtrl::UpdateCanShootAi(const Player& ai, Vec3 me, bool canShowTutorial) {
  constexpr float kSteppingSlack = 4, kStandingSlack = 7;
  using enum TutorialStep;
  const Vec3 centre = DrawCenterPos->Position();
  // Zero means that the centre lies straight between the two: from (0,0,-5) through (0,0,0) to
  // (0,0,5) both vectors are (0,0,5).
  const float angle = MathfVec::GetAngleBetweenVec3(centre - me, ai.GetPosition() - centre);
  canShootAI = canShootMinAngle <= angle && angle <= canShootMaxAngle;
  if (!canShowTutorial || GameDataSave::HasPlayedQuickDrawTutorial) return;
  const PlayerBaseData& data = ai.m_player->m_dPlayerBaseData;
  // A moving opponent gets the tighter slack: at 5 degrees the hint is to step left if he moves,
  // and none if he stands. Inside the slack the hint follows his own direction.
  const float slack = data.isMoving ? kSteppingSlack : kStandingSlack;
  if (angle < -slack) return ShowTutorial(QuickDraw_MoveRight);
  if (angle > slack) return ShowTutorial(QuickDraw_MoveLeft);
  if (data.isMoving) ShowTutorial(data.isMoveLeft ? QuickDraw_MoveLeft : QuickDraw_MoveRight);
}

}  // namespace dw
