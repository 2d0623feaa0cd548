#pragma once

#include <memory>

#include "game/core/windows.h"
#include "game/core/zones.h"
#include "game/services/service.h"

namespace dw {
class Camera;
}  // namespace dw

namespace dw::services {

// The in-game HUD. Every call does nothing while it does not exist.
class HudService : public Service<HudService> {
 public:
  virtual void EnableButtons() = 0;
  virtual void DisableButtons() = 0;
  virtual void ShowUICommon() = 0;
  virtual void RecoverAdAfterMapHidden() = 0;
  virtual void SetTutorialStep(UIPlayingTutorialStep step) = 0;
  // Of the full map, while it is open.
  virtual void SetMapTutorialStep(UIMapTutorialStep step) = 0;

  virtual void EnableAimCenterUI(bool enable) = 0;
  virtual void ShowAimFollowTagetUI() = 0;
  virtual void HideAimFollowTagetUI() = 0;
  virtual void SetAimFollowTarget(Node* target) = 0;
  virtual void ShowHeadshoot() = 0;

  virtual void UpdateGunBullets(int loaded, int spare) = 0;
  virtual void CheckBuyBulletHints(int gunKindID) = 0;
  virtual void CheckShootAndReloadButton() = 0;
  virtual void CheckBloodHints() = 0;

  virtual void SetHorseSprintEnable(bool enable) = 0;
  // Fills the sprint gauge, from 0 to 1.
  virtual void SetCurrentHorseSprint(float fill) = 0;

  // The floating action button.
  virtual void SetUIFollowActive(bool active) = 0;
  virtual void SetUIFollowTarget(std::shared_ptr<const ColliderParam> target,
                                 Camera& worldCamera) = 0;
  virtual ColliderType GetCurrentColliderType() = 0;

  virtual void SetMissionTimeRegulator(float seconds) = 0;
  virtual void DisableMissitonTimeRegulator() = 0;
  virtual void UpdateMissionDescribeState() = 0;
  // Pulses the quest button while a daily reward can be claimed.
  virtual void CheckButtonMissionScale() = 0;
};

inline HudService& Hud() { return HudService::Get(); }

}  // namespace dw::services
