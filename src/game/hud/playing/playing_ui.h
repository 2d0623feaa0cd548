// The play screen of a fighting scene. It turns taps and presses into InputPool flags, opens the
// other windows, and shows what the player has in hand. Lower folders reach it as services::Hud(),
// and higher ones through its creator:
//
//   UI_PlayingUI_Creator::Forward(&UI_PlayingUI::ShopWeaponChange, id, isGun);
#pragma once

#include "game/hud/playing/aim_marks.h"
#include "game/hud/playing/mission_panel.h"
#include "game/hud/playing/playing_ad.h"
#include "game/hud/playing/supply_controls.h"
#include "game/hud/playing/weapon_carousel.h"
#include "game/overlay/common/time_left.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/widgets/screen_adaptors.h"
#include "game/overlay/widgets/ui_following.h"

namespace dw {

class UI_PlayingUI final : public WindowOf<UI_PlayingUI>, public PlayingAd {
 public:
  UI_PlayingUI() : WindowOf(UIAnimationType::Alpha, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  // The joystick, the camera area and the top bar, for a window that took them over.
  void ShowUICommon();
  void ShowMiniMap();
  // Enabling takes in the overlay's controls; disabling leaves them alone.
  void EnableButtons() override;
  void DisableButtons() override;
  void KeyEscapeClicked() override;
  // Reveals the controls one by one, in place of a show.
  void SetTutorialStep(UIPlayingTutorialStep step);

  // --- Weapons and supplies

  void CheckShootAndReloadButton();
  static bool IsShootingBarred();
  void UpdateGunBullets(int loaded, int rest);
  void CheckBuyBulletHints(int gunID);
  void CheckBloodHints() { uiBloodAddCtrl->CheckBloodHints(); }
  // The carousel has come to rest on another weapon.
  void ChangedWeapon(int id, bool isGun);
  void ShopWeaponChange(int id, bool isGun);
  void ButtonWeaponClicked();
  void CommonButtonClicked(UICommonButtons button);

  // --- Aiming and riding

  void EnableAimCenterUI(bool enable);
  void ShowHeadshoot();
  void ShowAimFollowTagetUI() { uiAimedTarget->Show(); }
  void HideAimFollowTagetUI() { uiAimedTarget->Hide(); }
  void SetAimFollowTarget(Node* target) { uiAimedTarget->SetTarget(target); }
  void SetHorseSprintEnable(bool enable) { objectHorseSprint->SetActiveWithChildren(enable); }
  void SetCurrentHorseSprint(float fill) { horseSprint->SetFillAmount(fill); }

  // --- The floating action button

  void SetUIFollowTarget(std::shared_ptr<const ColliderParam> zone, Camera& worldCamera);
  void SetUIFollowActive(bool active);
  ColliderType GetCurrentColliderType() const { return collideType; }

  // --- Missions

  void SetMissionTimeRegulator(float seconds);
  void DisableMissitonTimeRegulator() { uiMissionTimeLeft->Hide(); }
  void UpdateMissionDescribeState();
  void CheckButtonMissionScale();
  void OpenButtonMissionScale();

 private:
  void BindButtons() override;
  void OnUpdate() override;

  bool IsActive() const { return GetNode().IsActive(); }
  void SetScaleOnce();
  void TakeBackKey();
  void ShowJoystick();
  void ShowTopBarPart(UICommonType part);
  void ListenToMiniMap();
  void CheckPhonePermance();
  void CloseButtonMissionScale();

  // All clicks share one short dead time, on real time.
  bool AcceptsClick();
  void ButtonOnClicked(const Button& button);
  void ButtonOnPressing(const Button& button, bool pressed);

  void RevealCarousel();
  void RevealMiniMap(bool enabled);
  void RevealShootButton();
  void RevealStoreButton(bool enabled);

  Ref<Button> buttonPause, buttonShoot, buttonHorse, buttonHorseSprint, buttonBulletsReload,
      buttonFollow, buttonStore, buttonMission;
  Ref<Sprite> spriteShoot, horseSprint;
  Ref<TweenScale> buttonMissionScale;
  Ref<UI_PlayingUI_Headshoot> uiHeadshoot;
  Ref<UI_PlayingUI_AimedTarget> uiAimedTarget;
  Ref<UI_PlayingUI_WeaponCtrl> uiWeaponCtrl;
  Ref<UI_PlayingUI_BulletCtrl> uiBulletCtrl;
  Ref<UI_PlayingUI_BloodAdd> uiBloodAddCtrl;
  Ref<UI_PlayingUI_MissionDescribe> uiMissionDescribe;
  Ref<UIFollowing> uiFollow;
  Ref<UI_TimeLeft> uiMissionTimeLeft;
  Ref<Node> objectHorseSprint, ObjectShootAndReload, AimCenterUI;
  Ref<Node> ScaleObjectForTutorial, objectButtonsForTutorial;
  Ref<ScreenAdaptorRoot> screenAdaptorRoot;

  bool buttonEnable = true;
  bool hasSetScale = false;
  double LastButtonClickedTime = -1;
  ColliderType collideType = ColliderType::Null;
  bool countdownStartedSinceHide_ = false;
};

using UI_PlayingUI_Creator = WindowCreator<UI_PlayingUI>;

}  // namespace dw
