/*
 * Brings the game to a moment when a given ad is on the screen, so that it can be photographed.
 * Each set-up starts from the menu, goes on into play if it must, and then lets the game run until
 * the ad it wants has loaded or is showing. These waits matter because ads arrive in their own
 * time. One that takes more than a minute ends the set-up with RunUntil's Error.
 */
#include <string>

#include "adlib/ad_debug_overlay.h"
#include "adlib/ad_inventory.h"
#include "adlib/in_game_ad_mgr.h"
#include "adlib/screen_overlay.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/ads/ads_instance.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "game/menus/main_menu.h"
#include "game/overlay/common/loading_screen.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum UI_Manage_Message;

// The inventory may not exist yet, which counts as not ready. It is fetched anew at each check, so
// one created during the wait is found.
void WaitReady(const std::string& adName) {
  RunUntil([&] {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    return inventory && inventory->IsReady(adName);
  });
}

// Stricter than WaitReady: the ad must be up on an overlay and not merely loaded.
void WaitShowing(const std::string& adName) {
  RunUntil([&] {
    ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance();
    return overlays && overlays->IsShowing(adName);
  });
}

// The bonus and the VIP window are stamped with today before the menu is shown, so that neither
// counts as still due.
void AtMenu() {
  FinishedTutorial();
  GameDataSave::DailuBonusRewardDay = MathfVec::GetServeDayTime();
  GameDataSave::LastShowVipDayTime = MathfVec::GetNativeDayTime();
  UI_Manage::Send(UMM_MainMenu_Show);
}

void Interstitial(float after) {
  AtMenu();
  WaitReady("overlay_interstitial");
  // The ad is loaded by now, so the seconds in after are time spent with it and not time spent
  // waiting for it.
  AdsInstance::ShowFullInterstitial(&AdsInstance::FullInterstitialFallback, false);
  RunFor(after);
}

void MainMenuSlot() {
  AtMenu();
  WaitShowing("screen_ad");
}

void Play() {
  AtMenu();
  UI_MainMenu::GetInstance()->ButtonStartClicked();
  // Loading is also inactive before it has begun, so that flag alone would end the wait too soon.
  // GameCtrl has to exist as well.
  RunUntil([] { return GameCtrl::GetInstance() && !UI_Common_Loading::IsLoadingActive; });
}

void Loading() {
  AtMenu();
  // The ad must be in hand before the start is clicked, or the loading could be over before it
  // came.
  WaitReady("loading_ad");
  UI_MainMenu::GetInstance()->ButtonStartClicked();
  RunUntil([] { return UI_Common_Loading::IsLoadingActive; });
  WaitShowing("loading_ad");
}

void PlayingSlot() {
  Play();
  WaitShowing("screen_ad");
}

// A slot of a window that is not up, laid over play: where it lies against the HUD.
void SlotOverPlay(const char* configName) {
  Play();
  WaitReady("screen_ad");
  // Play's own slot shows an ad of the same name. It is hidden first, so that the wait below is
  // for the slot asked for here.
  AdsInstance::HideAllUIAds(true);
  AdsInstance::ShowUIAds(configName);
  WaitShowing("screen_ad");
}

// The developers' panel beside a board hung 4 m in front of the player's camera.
void DebugPanel() {
  Play();
  WaitReady("scene_board");
  Camera* camera = Camera::Main();
  ImmersiveInGameAdMgr::Instance()->SetMeasureCamera(camera);
  const Node& eye = camera->GetNode();
  Node& board = Node::Create("DebugBoard");
  board.SetPosition(eye.Position() + eye.Forward() * 4.f + eye.Right() * 0.8f);
  board.SetRotation(eye.Rotation());
  board.SetLocalScale(Vec3(1.6f));
  // The picture is taken before the game ends; the ad lives as long as the program.
  static auto* const kept = new std::shared_ptr<ads::DisplayAd>;
  *kept = ImmersiveAdInventory::Instance()->Take("scene_board", nullptr);
  (*kept)->SetParent(board);
  (*kept)->Show();
  board.Add<ImmersiveInGameDisplayAdDebugOverlay>().forceShowInRelease = true;
}

// The panel on a node with no ad below it.
void DebugPanelWithoutAd() {
  Play();
  Node& empty = Node::Create("EmptyBoard");
  empty.Add<ImmersiveInGameDisplayAdDebugOverlay>().forceShowInRelease = true;
}

// The second value is how long the game runs on after the set-up has done its own waiting. The two
// with true do not have the main menu put away beforehand.
const WindowSetups setups({
    {"ad-interstitial", {[] { Interstitial(2); }, 0.1f}},
    {"ad-interstitial-closable", {[] { Interstitial(5.5f); }, 0.1f}},
    {"ad-main", {MainMenuSlot, 0.5f, true}},
    {"ad-loading", {Loading, 0.1f, true}},
    {"ad-playing", {PlayingSlot, 0.5f}},
    {"ad-smallgame-over", {[] { SlotOverPlay("ad_ui_smallgame_over"); }, 0.5f}},
    {"ad-quickdraw", {[] { SlotOverPlay("ad_mini_quickdraw"); }, 0.5f}},
    {"ad-shoot", {[] { SlotOverPlay("ad_mini_shoot"); }, 0.5f}},
    {"ad-dart", {[] { SlotOverPlay("ad_mini_dart"); }, 0.5f}},
    {"ad-21", {[] { SlotOverPlay("ad_mini_21"); }, 0.5f}},
    {"ad-horse", {[] { SlotOverPlay("ad_mini_horse"); }, 0.5f}},
    {"ad-debug-panel", {DebugPanel, 2.5f}},
    {"ad-debug-panel-no-ad", {DebugPanelWithoutAd, 0.5f}},
});

}  // namespace
}  // namespace dw::sandbox
