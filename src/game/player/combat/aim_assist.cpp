/*
 * Runs the aim target as a small state machine, stepped by UpdateAimTarget. Each step first
 * forgets targets that are gone, then casts a ray from the camera and lets the current state
 * decide what the hit means. Changes go through SetAimState, which keeps the two target references
 * and the marker on the HUD in line with the state. A timer in the player's data, shared by the
 * steps, decides when an unfocused target is dropped.
 */
#include "game/player/combat/aim_assist.h"

#include "game/characters/body/game_region.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/param_data.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum AimAssist::AimTargetState;

constexpr float kAssistReach = 35;

Node* ChestUnderAim() {
  const auto hit = Gunfire::GetCameraRaycast(kAssistReach, PlayState::GunHitLayer);
  const ColliderBody* box = hit ? Gunfire::HitBoxOf(*hit) : nullptr;
  // Whichever body part is hit, the target is the same node, so moving the aim across one body
  // does not change targets.
  return box ? box->player->UpperArm : nullptr;
}

bool IsPresent(const Node* target) { return target && target->IsLive(); }

}  // namespace

void AimAssist::UpdateAimTarget() {
  ForgetVanishedTargets();
  Node* candidate = ChestUnderAim();
  switch (aimTargetState) {
    case Nobody:
      if (!candidate) return;
      ctrl_.Data().m_tTimeAimLoseTime.ResetPeriodTime(ParamData::AimTargetCanNotShootLoseTime);
      return SetAimState(Aiming_Focus, candidate, false);
    case Aiming_Focus:
      return StepFocused(candidate);
    case Aiming_NotFocus:
      return StepUnfocused(candidate);
  }
}

void AimAssist::ForgetVanishedTargets() {
  if (aimTargetState == Nobody) return;
  if (!IsPresent(AimTargetPlayer)) DropAimTarget();
  // The camera's goal may be an earlier target.
  if (!IsPresent(AimTargetForCamera)) AimTargetForCamera = nullptr;
}

void AimAssist::StepFocused(Node* candidate) {
  FlexibleTimeRegulator& loss = ctrl_.Data().m_tTimeAimLoseTime;
  // A new body under the aim comes before the drag, so dragging from one target to another keeps
  // the focus. The camera's goal is not changed here.
  if (candidate && candidate != AimTargetPlayer) {
    SetAimState(Aiming_Focus, candidate, false);
  } else if (PlayCamera().IsDragingCamera()) {
    SetAimState(Aiming_NotFocus, AimTargetPlayer, false);
    loss.ResetPeriodTime(ParamData::AimTargetUnfocesLoseTime);
  } else if (candidate) {
    loss.DisableRegulator();
  } else {
    // The aim has slipped off without a drag, so the camera is given the target as its goal.
    SetAimState(Aiming_Focus, AimTargetPlayer, true);
  }
}

void AimAssist::StepUnfocused(Node* candidate) {
  FlexibleTimeRegulator& loss = ctrl_.Data().m_tTimeAimLoseTime;
  if (candidate) {
    loss.DisableRegulator();
    // The same target stays unfocused while the aim is on it; only another one takes the focus at
    // once.
    if (candidate != AimTargetPlayer) SetAimState(Aiming_Focus, candidate, true);
    return;
  }
  // Started only when it is not yet running, as a reset on every frame would put off its end for
  // ever.
  if (!loss.IsTimeEnable()) loss.ResetPeriodTime(ParamData::AimTargetUnfocesLoseTime);
  // Tested before the drag, so a target whose time is up is dropped even if the drag has just
  // ended.
  if (loss.IsTimeEnd()) {
    DropAimTarget();
  } else if (!PlayCamera().IsDragingCamera()) {
    loss.ResetPeriodTime(ParamData::AimTargetCanNotShootLoseTime);
    SetAimState(Aiming_Focus, AimTargetPlayer, true);
  }
}

void AimAssist::SetAimState(AimTargetState state, Node* target, bool forceTarget) {
  if (!GameDataSave::HasPlayedTutorial) return;
  aimTargetState = state;
  if (state != Aiming_Focus) AimTargetForCamera = nullptr;
  if (state == Nobody) {
    AimTargetPlayer = nullptr;
    return services::Hud().HideAimFollowTagetUI();
  }
  AimTargetPlayer = target;
  if (state == Aiming_Focus && forceTarget) AimTargetForCamera = target;
  services::Hud().ShowAimFollowTagetUI();
  services::Hud().SetAimFollowTarget(target);
}

}  // namespace dw
