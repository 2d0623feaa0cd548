/*
 * Swaps the practice targets and the village's idle target, so that one is hidden while the other
 * shows.
 */
#include "game/minigames/practice/shoot_practice_pos_ctrl.h"

#include "game/world/scene_references.h"

namespace dw {

void ShootPracticePosCtrl::Describe(Fields& fields) {
  MiniGamePosCtrl::Describe(fields);
  fields("ShootPracticePos", ShootPracticePos)("SpCamPos", SpCamPos);
  fields("SpCamLookPoint", SpCamLookPoint)("ShootTargets", ShootTargets);
}

void ShootPracticePosCtrl::ShowField(bool show) const {
  if (ShootTargets) ShootTargets->SetActive(show);
  const NoviceVillageSceneReference* village = NoviceVillageSceneReference::GetInstance();
  // The village reference or its target may be absent; the range then works without it.
  if (village && village->objectShootTarget) village->objectShootTarget->SetActive(!show);
}

}  // namespace dw
