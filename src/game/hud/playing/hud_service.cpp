/*
 * Lets code that knows only services::HudService reach the HUD, the map and the HUD's ad. Nearly
 * every call is passed through a window creator's Forward to the window's method of the same name,
 * so the rules for a hidden HUD are kept in UI_PlayingUI and not here. ProvideHudService puts the
 * one object in place.
 */
#include "game/hud/playing/hud_service.h"

#include "game/hud/map/ui_map.h"
#include "game/hud/playing/playing_ui.h"
#include "game/services/hud.h"

namespace dw {
namespace {

// Has no fields and keeps no pointer to a window, so the same object serves however often the HUD
// is destroyed and made again.
class PlayingHud final : public services::HudService {
  using Creator = UI_PlayingUI_Creator;

  void EnableButtons() override { Creator::Forward(&UI_PlayingUI::EnableButtons); }
  void DisableButtons() override { Creator::Forward(&UI_PlayingUI::DisableButtons); }
  void ShowUICommon() override { Creator::Forward(&UI_PlayingUI::ShowUICommon); }
  // Does not go through a creator: the ad's state is static and needs no window.
  void RecoverAdAfterMapHidden() override { PlayingAd::RecoverAdAfterMapHidden(); }
  void SetTutorialStep(UIPlayingTutorialStep step) override {
    Creator::Forward(&UI_PlayingUI::SetTutorialStep, step);
  }
  void SetMapTutorialStep(UIMapTutorialStep step) override {
    // The only call here that goes to the map's window.
    UI_Map_Creator::Forward(&UI_Map::SetTutorialStep, step);
  }
  void EnableAimCenterUI(bool enable) override {
    Creator::Forward(&UI_PlayingUI::EnableAimCenterUI, enable);
  }
  void ShowAimFollowTagetUI() override { Creator::Forward(&UI_PlayingUI::ShowAimFollowTagetUI); }
  void HideAimFollowTagetUI() override { Creator::Forward(&UI_PlayingUI::HideAimFollowTagetUI); }
  void SetAimFollowTarget(Node* target) override {
    Creator::Forward(&UI_PlayingUI::SetAimFollowTarget, target);
  }
  void ShowHeadshoot() override { Creator::Forward(&UI_PlayingUI::ShowHeadshoot); }
  void UpdateGunBullets(int loaded, int spare) override {
    Creator::Forward(&UI_PlayingUI::UpdateGunBullets, loaded, spare);
  }
  void CheckBuyBulletHints(int gunKindID) override {
    Creator::Forward(&UI_PlayingUI::CheckBuyBulletHints, gunKindID);
  }
  void CheckShootAndReloadButton() override {
    Creator::Forward(&UI_PlayingUI::CheckShootAndReloadButton);
  }
  void CheckBloodHints() override { Creator::Forward(&UI_PlayingUI::CheckBloodHints); }
  void SetHorseSprintEnable(bool enable) override {
    Creator::Forward(&UI_PlayingUI::SetHorseSprintEnable, enable);
  }
  void SetCurrentHorseSprint(float fill) override {
    Creator::Forward(&UI_PlayingUI::SetCurrentHorseSprint, fill);
  }
  void SetUIFollowActive(bool active) override {
    Creator::Forward(&UI_PlayingUI::SetUIFollowActive, active);
  }
  void SetUIFollowTarget(std::shared_ptr<const ColliderParam> target,
                         Camera& worldCamera) override {
    // A null target is allowed, and the HUD then records ColliderType::Null. The camera's address
    // is handed on to the follow button.
    Creator::Forward(&UI_PlayingUI::SetUIFollowTarget, target, worldCamera);
  }
  ColliderType GetCurrentColliderType() override {
    return Creator::Forward(&UI_PlayingUI::GetCurrentColliderType);
  }
  void SetMissionTimeRegulator(float seconds) override {
    // UI_PlayingUI takes this even while it is inactive, since a mission step may start its
    // countdown before the HUD is shown.
    Creator::Forward(&UI_PlayingUI::SetMissionTimeRegulator, seconds);
  }
  void DisableMissitonTimeRegulator() override {
    Creator::Forward(&UI_PlayingUI::DisableMissitonTimeRegulator);
  }
  void UpdateMissionDescribeState() override {
    Creator::Forward(&UI_PlayingUI::UpdateMissionDescribeState);
  }
  void CheckButtonMissionScale() override {
    Creator::Forward(&UI_PlayingUI::CheckButtonMissionScale);
  }
};

}  // namespace

void ProvideHudService() {
  // Static because the object must outlive this call. It is made on the first call, and a later
  // call provides the same one again.
  static PlayingHud hud;
  hud.Provide();
}

}  // namespace dw
