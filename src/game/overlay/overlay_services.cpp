/*
 * Connects the service interfaces that the rest of the game calls to the overlay's widgets. Calls
 * on the loading screen, the health bars, the damage numbers and the icons first look for a
 * UI_Manage instance and fall through without one, so callers need not know whether the overlay
 * exists. Window messages go straight to UI_Manage::Send.
 */
#include "game/overlay/overlay_services.h"

#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/pools/damage_numbers.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/blood_bars.h"
#include "game/services/windows.h"

namespace dw {
namespace {

class ManagedWindows final : public services::WindowService {
  void HandleMessage(UI_Manage_Message message, const std::any& parameter) override {
    UI_Manage::Send(message, parameter);
  }
  void SetCurrentProgress(LoadingVecolity velocity, float targetProgress) override {
    if (UI_Manage::GetInstance()) Overlay().uiLoading->SetCurrentProgress(velocity, targetProgress);
  }
  bool GetLoadingFinished() override {
    // Without a manager there is no loading screen to wait for, so the answer is true; false would
    // hold up a caller that polls until loading ends.
    return !UI_Manage::GetInstance() || Overlay().uiLoading->GetLoadingFinished();
  }
  void HideLoading() override {
    if (UI_Manage::GetInstance()) Overlay().Hide(UICommonType::Loading);
  }
};

class PooledBloodBars final : public services::BloodBarService {
  void SetCurrentBlood(Node* target, int blood, int maxBlood) override {
    if (const UI_Manage* manager = UI_Manage::GetInstance())
      manager->uiPlayingUIBloods->SetCurrentBlood(target, blood, maxBlood);
  }
  void SetCurrentBloodEnable(Node* target, bool active) override {
    if (const UI_Manage* manager = UI_Manage::GetInstance())
      manager->uiPlayingUIBloods->SetCurrentBloodEnable(target, active);
  }
  void GenerateEnemySubBlood(int subBlood, Node* target) override {
    if (const UI_Manage* manager = UI_Manage::GetInstance())
      manager->uiPlayingUISubBloods->GenerateEnemySubBlood(subBlood, target);
  }
};

class MiniMapHints final : public services::MapIconService {
  void SetHintsActive(MiniMapHintsType type, Node* target, bool enable) override {
    // The check must come first, as MiniMapIcons() reaches through the overlay without one of its
    // own.
    if (UI_Manage::GetInstance()) MiniMapIcons().SetHintsActive(type, target, enable);
  }
};

}  // namespace

void ProvideOverlayServices() {
  // Static, so that the services last after this call returns; a second call provides the same
  // objects again.
  static ManagedWindows windows;
  static PooledBloodBars bloodBars;
  static MiniMapHints mapIcons;
  mapIcons.Provide();
  windows.Provide();
  bloodBars.Provide();
}

}  // namespace dw
