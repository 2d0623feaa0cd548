// What the HUD shows. Its answers to the player are in playing_ui_input.cpp.
#include "game/hud/playing/playing_ui.h"

#include "game/characters/body/ammunition.h"
#include "game/core/device_tier.h"
#include "game/core/input_pool.h"
#include "game/core/scene_status.h"
#include "game/data/daily_quests.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/hud/playing/zone_actions.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/missions.h"

namespace dw {
namespace {

constexpr std::string_view kGunFace = "BT_gongJi";
constexpr std::string_view kMeleeFace = "BT_gongJiGongJi";

bool IsInBar() { return SceneStatus::GetCurrentScene() == GameScenes::Bar; }

// Reads one flag of PlayState, and gives false when there is no PlayState.
bool IsSo(bool PlayState::*flag) {
  const PlayState* play = PlayState::GetInstance();
  return play && play->*flag;
}

}  // namespace

void UI_PlayingUI::Describe(Fields& fields) {
  WindowOf::Describe(fields);
  fields("buttonPause", buttonPause)("buttonShoot", buttonShoot)("spriteShoot", spriteShoot);
  fields("buttonHorse", buttonHorse)("buttonHorseSprint", buttonHorseSprint);
  fields("buttonBulletsReload", buttonBulletsReload)("buttonFollow", buttonFollow);
  fields("buttonStore", buttonStore)("buttonMission", buttonMission);
  fields("buttonMissionScale", buttonMissionScale)("uiHeadshoot", uiHeadshoot);
  fields("uiAimedTarget", uiAimedTarget)("uiWeaponCtrl", uiWeaponCtrl);
  fields("uiBulletCtrl", uiBulletCtrl)("uiBloodAddCtrl", uiBloodAddCtrl);
  fields("uiMissionDescribe", uiMissionDescribe)("uiFollow", uiFollow);
  fields("uiMissionTimeLeft", uiMissionTimeLeft)("objectHorseSprint", objectHorseSprint);
  fields("ObjectShootAndReload", ObjectShootAndReload)("horseSprint", horseSprint);
  fields("AimCenterUI", AimCenterUI)("screenAdaptorRoot", screenAdaptorRoot);
  fields("ScaleObjectForTutorial", ScaleObjectForTutorial);
  fields("objectButtonsForTutorial", objectButtonsForTutorial);
}

void UI_PlayingUI::Show(const std::any&) {
  SetScaleOnce();
  // Wakes every child, including those that should stay hidden. The steps that put single parts
  // out again, such as the horse button, the headshot sign and CheckPhonePermance, therefore have
  // to come after it.
  GetNode().SetActiveWithChildren(true);
  HideAimFollowTagetUI();
  if (IsInBar() || DeviceTier::IsVeryBadPhone())
    buttonHorse->GetNode().SetActiveWithChildren(false);
  // The player may already be riding or holding a gun, so these are set from PlayState and not to
  // a fixed start.
  SetHorseSprintEnable(IsSo(&PlayState::isOnHorse));
  CheckShootAndReloadButton();
  EnableAimCenterUI(IsSo(&PlayState::isHoldingGun));

  uiWeaponCtrl->Show(*this);
  SetUIFollowActive(false);
  uiBulletCtrl->Show();
  CheckBloodHints();
  TakeBackKey();

  // A timed step that begins with its scene has started the countdown before this show.
  if (!countdownStartedSinceHide_ || !uiMissionTimeLeft->IsCounting()) uiMissionTimeLeft->Hide();
  CheckButtonMissionScale();
  UpdateMissionDescribeState();

  ShowMiniMap();
  ShowUICommon();
  ListenToMiniMap();
  uiHeadshoot->Hide();
  EnableButtons();
  CheckPhonePermance();
  uiAnimationCtrl->Show(UIAnimationType::Alpha, {}, [this] { AnimationOutFinished(); });
  // Last, because it may bring up the ad at once.
  OnPlayingShow();
}

// It goes at once. A fade-out would not run on the inactive node, and would lie in wait for the
// tutorial, which wakes the HUD without a show.
void UI_PlayingUI::Hide(const std::any&) {
  OnPlayingHide();
  // From here on, only a countdown that is started later survives the next Show.
  countdownStartedSinceHide_ = false;
  // On the weakest tier the buttons are gone before their fingers can be released.
  for (const Button* button : {buttonShoot, buttonHorseSprint}) {
    // Plays the release that a held button can no longer send, so that its action does not go on
    // after the HUD has gone.
    if (button->IsPressed()) ButtonOnPressing(*button, false);
  }
  GetNode().SetActive(false);
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->Hide();
  using enum UICommonType;
  for (const UICommonType part : {UICamerRotate, Coin_Gem, Blood, MyJoystick}) Overlay().Hide(part);
  // Has to name the same object and method that TakeBackKey pushed.
  UI_Manage::GetInstance()->PopInputEscapeLisener({*this, &UI_Window::KeyEscapeClicked});
}

void UI_PlayingUI::SetScaleOnce() {
  // The exchange gives false only the first time, so later shows leave the scale alone.
  if (!std::exchange(hasSetScale, true)) GetNode().SetLocalScale(Vec3(1));
}

// At the start of a scene the daily VIP window is up first, and must keep the key.
void UI_PlayingUI::TakeBackKey() {
  UI_Manage& manager = *UI_Manage::GetInstance();
  manager.PushInputEscapeLisenerOnce({*this, &UI_Window::KeyEscapeClicked},
                                     manager.ActiveWindow(UI_Manage_Message::UMM_VipWindow_Show));
}

void UI_PlayingUI::ShowMiniMap() {
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->Show(MiniMapState::MiniMapWithHints);
}

void UI_PlayingUI::ShowUICommon() {
  ShowJoystick();
  ShowTopBarPart(UICommonType::Coin_Gem);
  ShowTopBarPart(UICommonType::Blood);
}

void UI_PlayingUI::CheckPhonePermance() {
  if (DeviceTier::IsVeryBadPhone()) buttonMission->GetNode().SetActiveWithChildren(false);
}

void UI_PlayingUI::EnableButtons() {
  WindowOf::EnableButtons();
  buttonEnable = true;
  for (UIBase* part : std::initializer_list<UIBase*>{uiMissionDescribe, &Overlay(), uiBulletCtrl,
                                                     uiBloodAddCtrl, uiWeaponCtrl}) {
    part->EnableButtons();
  }
}

void UI_PlayingUI::DisableButtons() {
  WindowOf::DisableButtons();
  buttonEnable = false;
  // Unlike the list in EnableButtons, this one leaves out the overlay, whose buttons stay as they
  // are when the HUD's are switched off.
  for (UIBase* part : std::initializer_list<UIBase*>{uiMissionDescribe, uiBulletCtrl,
                                                     uiBloodAddCtrl, uiWeaponCtrl}) {
    part->DisableButtons();
  }
}

// The group is not hidden and shown again on the way, or a held shoot button would lose its finger.
void UI_PlayingUI::CheckShootAndReloadButton() {
  // Until the store lesson is finished nothing is touched here, and the group stays as it was last
  // set. A hidden HUD needs no update, since Show calls this again.
  if (!IsActive() || !GameDataSave::TutorialStoreFinshed) return;
  ScaleObjectForTutorial->SetActive(true);
  const bool armed =
      MyPlayerLoader::GetMyPlayerRealtimeData().isUsingGun && Ammunition::HasBulletsGunType();
  // In the saddle, a player without a usable gun can't attack, so the whole group goes. With armed
  // true the same rider keeps it. On foot and unarmed, the group stays with the melee face and
  // without the reload button.
  const bool holstered = IsShootingBarred() || (IsSo(&PlayState::isOnHorse) && !armed);

  // This wakes the reload button along with the rest, so the check that may put it out has to
  // follow.
  ObjectShootAndReload->SetActiveWithChildren(!holstered);
  spriteShoot->SetSprite(armed || holstered ? kGunFace : kMeleeFace);
  if (holstered) {
    // The hidden button may never report its release, so the press is cleared by hand, or it would
    // still count as held.
    InputPool::buttonShootPressing = false;
  } else if (!armed || !Ammunition::CanReloadBullets()) {
    buttonBulletsReload->GetNode().SetActiveWithChildren(false);
  }
}

// Inside the Bar guns stay holstered, except on the weakest tier, which keeps the normal rule.
bool UI_PlayingUI::IsShootingBarred() { return IsInBar() && !DeviceTier::IsVeryBadPhone(); }

void UI_PlayingUI::UpdateGunBullets(int loaded, int rest) {
  if (IsActive()) uiBulletCtrl->UpdateGunBullets(loaded, rest);
}

void UI_PlayingUI::CheckBuyBulletHints(int gunID) {
  if (IsActive()) uiBulletCtrl->CheckBuyBulletHints(gunID);
}

void UI_PlayingUI::ChangedWeapon(int id, bool isGun) {
  if (GameCtrl* game = GameCtrl::GetInstance()) game->ChangedWeapon(id, isGun);
  uiBulletCtrl->SetBulletsActive(id, isGun);
  // Comes after the game has been told, since it looks at the weapon in use and its bullets.
  CheckShootAndReloadButton();
}

void UI_PlayingUI::ShopWeaponChange(int id, bool isGun) {
  if (IsActive()) uiWeaponCtrl->Show(*this);
  // Not tied to the HUD being active: a weapon changed in the shop must reach the game even while
  // the HUD is hidden. Only the HUD's own parts are skipped then.
  if (GameCtrl* game = GameCtrl::GetInstance()) game->GenerateWeapon(id, isGun);
  if (IsActive()) uiBulletCtrl->SetBulletsActive(id, isGun);
}

void UI_PlayingUI::EnableAimCenterUI(bool enable) {
  // In the Bar the mark stays off whatever is asked. A call to a hidden HUD is dropped, and the
  // next Show decides again from isHoldingGun.
  if (IsActive()) AimCenterUI->SetActiveWithChildren(enable && !IsInBar());
}

void UI_PlayingUI::ShowHeadshoot() {
  if (IsActive()) uiHeadshoot->Show();
}

void UI_PlayingUI::SetUIFollowTarget(std::shared_ptr<const ColliderParam> zone,
                                     Camera& worldCamera) {
  // The type has to be read before the zone is moved away in the next step. Without a zone it
  // becomes Null, and the button's face is chosen from that.
  collideType = zone ? zone->collideType : ColliderType::Null;
  uiFollow->SetTarget(std::move(zone), &worldCamera);
  uiFollow->spriteButton->SetSprite(FaceOf(FollowButtonTypeOf(collideType)));
  // Fits the button to the size of its new face, which may differ from the last one's.
  uiFollow->spriteButton->MakeNativeSize();
}

void UI_PlayingUI::SetUIFollowActive(bool active) {
  if (!IsActive()) return;
  uiFollow->SetUIFollowActive(active);
  // The bullet hint gives way while the follow button is up, and is told when it goes.
  uiBulletCtrl->SetHintStandsAside(active);
}

void UI_PlayingUI::SetMissionTimeRegulator(float seconds) {
  // Has no check for an active HUD, on purpose of the flag: started before a show, the countdown
  // finds it true and stays visible if still counting. After a Hide the flag is false, and the
  // next Show hides the countdown.
  countdownStartedSinceHide_ = true;
  uiMissionTimeLeft->SetTimeLeft(seconds);
}

void UI_PlayingUI::UpdateMissionDescribeState() {
  if (!IsActive()) return;
  // Goes through the panel's whole Show, not just its texts, so a call that follows a new goal
  // also slides the panel out.
  services::Missions().IsInMission() ? uiMissionDescribe->Show() : uiMissionDescribe->Hide();
}

void UI_PlayingUI::CheckButtonMissionScale() {
  // The button is hidden on the weakest tier, and there is then nothing to animate.
  if (!buttonMission->GetNode().IsActive()) return;
  DailyMissionLoader::CanRewardDailyMission() ? OpenButtonMissionScale()
                                              : CloseButtonMissionScale();
}

void UI_PlayingUI::OpenButtonMissionScale() {
  // Checks may come repeatedly. Restarting a tween that is already running would make the button
  // jump back to the start of its pulse.
  if (!buttonMissionScale->IsEnabled()) buttonMissionScale->Restart();
}

void UI_PlayingUI::CloseButtonMissionScale() {
  buttonMissionScale->SetEnabled(false);
  // Stopping the tween leaves the button at whatever size it had reached, so the scale is put back
  // to 1.
  buttonMission->GetNode().SetLocalScale(Vec3(1));
}

}  // namespace dw
