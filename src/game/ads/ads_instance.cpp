/*
 * Decides when the full-screen interstitial and the screen ad slots may show, and puts the game
 * back once an interstitial closes. The functions are mostly static and work on shared static
 * state, while the one registered controller supplies the panel, the slot manager and the
 * routines. ShowFullInterstitial opens the panel, silences the game, remembers the current slot
 * and stops time; FullInterstitialFallback, handed to the panel as its close action, undoes this
 * in turn. A slot that fails to show leaves its name for OnUpdate to try again. OnAppPause feeds
 * the same path when the player comes back from the background.
 */
#include "game/ads/ads_instance.h"

#include "adlib/ad_analytics.h"
#include "adlib/ad_inventory.h"
#include "adlib/pellarkit_ads.h"
#include "adlib/screen_overlay.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_play_mgr.h"
#include "game/ads/interstitial_panel.h"
#include "game/ads/scene_ads.h"
#include "game/core/scene_status.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/common/loading_screen.h"
#include "game/overlay/ui_manage.h"
#include "game/overlay/ui_window.h"

namespace dw {
namespace {

// Set by the first controller to be created and cleared by that same one, so the static functions
// test it before use.
Ref<AdsInstance> instance;
// Stands outside the state that StartRun clears: the callback is a static function that needs no
// controller, so one registration serves later controllers too, and a second would report each
// click twice.
Listeners<>::Id clickListener = 0;

bool AdFree() { return AndroidInteract::GetAdFree(); }

// Wakes a tree that was authored asleep, but leaves the inventory's parks as they are.
void WakeTree(Node& node) {
  // The node goes on before its children, and a child that is a park is skipped with its whole
  // subtree, because the walk does not enter it.
  node.SetActive(true);
  for (Node* child : node.Children()) {
    bool park = false;
    // The inventory that owns a park may sit on any ancestor, not just on the direct parent, so
    // each holder up to the root is asked.
    for (Node* holder = &node; holder && !park; holder = holder->Parent()) {
      if (const ImmersiveAdInventory* inventory = holder->Get<ImmersiveAdInventory>()) {
        park = inventory->IsPark(*child);
      }
    }
    if (!park) WakeTree(*child);
  }
}

// A window is up when its node is live and something on its first level shows.
bool IsActiveUI(UI_Manage_Message window) {
  UI_Manage* manager = UI_Manage::GetInstance().Get();
  UI_Window* shown = manager ? manager->ActiveWindow(window) : nullptr;
  if (!shown || !shown->GetNode().IsLive()) return false;
  for (const Node* child : shown->GetNode().Children()) {
    if (child->IsActive()) return true;
  }
  return false;
}

}  // namespace

AdsInstance* AdsInstance::Instance() { return instance.Get(); }

void AdsInstance::Describe(Fields& fields) {
  fields("interstitialPanelCanvas", interstitialPanelCanvas);
}

void AdsInstance::OnCreate() {
  if (AdFree()) PellarkitAds::SetAdsEnabled(false);
  // A second controller removes its own node and leaves before StartRun, so the state of the first
  // stays as it is. Its registered_ also stays false, which keeps its OnDestroy from clearing the
  // instance.
  if (instance) {
    Destroy(&GetNode());
    return;
  }
  instance = this;
  registered_ = true;
  StartRun();
  Scene::KeepAcrossLoads(GetNode());
  if (!clickListener) {
    clickListener = ImmersiveAdAnalyticsCustom::OnImmersiveAdClicked().Add(&OnImmersiveAdClicked);
  }
  // A bootstrap already placed under the controller is taken as it is; the template is
  // instantiated just when there is none.
  for (Node* child : GetNode().Children()) {
    if (child->Name() == "AdsBootstrap") {
      AdoptBootstrap(*child);
      return;
    }
  }
  const Template bootstrap = Template::Find("Prefabs/AdsBootstrap");
  // Without the template adsPlayMgr stays empty, and TryShowUIAds then answers false.
  if (!bootstrap) return;
  // Made inactive so that it has its name before WakeTree turns it on.
  Node& made = bootstrap.InstantiateInactive(&GetNode());
  made.SetName("AdsBootstrap");
  AdoptBootstrap(made);
}

// The run's state belongs to the controller of this run: nothing that held back or paused the
// ads of an earlier one, such as a window left open when it ended, carries over.
void AdsInstance::StartRun() {
  allPaused = false;
  timescaleBeforePause = 1;
  uiAdsBeforePause.clear();
  uiAdsConfigName.clear();
  retryUIAdsConfigName.clear();
  retryUIAdsTimer = 0;
  s_wasBackground = false;
  s_immersiveClicked = false;
  s_immersiveClickTime = 0;
  s_backgroundByImmersiveClick = false;
  blockInterstitial = false;
  blockResumeInterstitialUntil = 0;
  uiBlockers.clear();
  logGameTimeDur = 0;
  logGameTimeType = LogGameTimeType::None;
  interstitialOpen = false;
}

void AdsInstance::AdoptBootstrap(Node& bootstrap) {
  WakeTree(bootstrap);
  objAds = &bootstrap;
  adsPlayMgr = bootstrap.Get<AdsPlayMgr>();
  // IsFullInterstitialShowing goes by the active flag of this node, so it has to be off, and after
  // WakeTree, which may have turned it on. Left on, ShowFullInterstitial would answer true without
  // opening anything.
  if (interstitialPanelCanvas) interstitialPanelCanvas->GetNode().SetActive(false);
}

void AdsInstance::OnDestroy() {
  if (registered_ && instance.Get() == this) instance = nullptr;
}

void AdsInstance::OnUpdate() {
  const float delta = Time::RealDelta();
  // Counts in every frame, whatever the type; LogLogGameTimeType drops the figure while the type
  // is None.
  logGameTimeDur += delta;
  if (retryUIAdsConfigName.empty()) return;
  retryUIAdsTimer += delta;
  // With frames of 0.4 s the timer reads 0.4, 0.8 and 1.2, so the try comes on the third frame. It
  // then restarts from 0 and the extra 0.2 is dropped.
  if (retryUIAdsTimer < kUIAdsRetryInterval) return;
  retryUIAdsTimer = 0;
  if (AdFree()) {
    retryUIAdsConfigName.clear();
    return;
  }
  // The name is kept, and the next look comes one interval later.
  if (IsFullInterstitialShowing()) return;
  const std::string name = retryUIAdsConfigName;
  const bool shown = TryShowUIAds(name);
  LogError("Retry ShowUIAds:{} is_success:{}", name, shown);
  // The name is compared again because a show may lead to another name being queued meanwhile, and
  // that one must stay.
  if (shown && retryUIAdsConfigName == name) retryUIAdsConfigName.clear();
}

bool AdsInstance::TryShowUIAds(const std::string& configName) {
  if (!instance || !instance->adsPlayMgr) return false;
  // Noted before the result is known, so a slot that was refused still counts in IsPlayingUIAds
  // and is still the one an interstitial remembers.
  uiAdsConfigName = configName;
  const bool shown = instance->adsPlayMgr->Show(configName);
  LogError("ShowUIAds:{} is_success:{}", configName, shown);
  return shown;
}

bool AdsInstance::ShowUIAds(const std::string& configName) {
  if (AdFree() || IsFullInterstitialShowing()) return false;
  const bool shown = TryShowUIAds(configName);
  // The loading slot gets a single try. Even when it fails it drops the name that was waiting, so
  // no earlier slot pops up during loading.
  if (shown || configName == kLoadingUIAdsConfigName) {
    retryUIAdsConfigName.clear();
    return shown;
  }
  // There is room for one waiting name: a newer failure replaces the older, and its first retry
  // comes a full interval later.
  retryUIAdsConfigName = configName;
  retryUIAdsTimer = 0;
  return false;
}

void AdsInstance::HideAllUIAds(bool clearRecoverAds) {
  // Both names go before the checks below, so the retries stop even when there is no manager to
  // close anything.
  uiAdsConfigName.clear();
  retryUIAdsConfigName.clear();
  if (!instance) return LogError("HideAllUIAds  instance == null");
  if (!instance->adsPlayMgr) return LogError("HideAllUIAds  instance.adsPlayMgr == null");
  if (!instance->adsPlayMgr->immersiveOverlayMgr) {
    return LogError("HideAllUIAds  instance.adsPlayMgr.immersiveOverlayMgr == null");
  }
  LogError("HideAllUIAds");
  if (ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance()) {
    // Overlays close by ad name, and several configurations may share one ad, hence the distinct
    // names.
    for (const std::string& name : instance->adsPlayMgr->GetDistinctAdNames()) {
      overlays->Close(name);
    }
  }
  if (clearRecoverAds) uiAdsBeforePause.clear();
}

void AdsInstance::ClearRecoverAds() { uiAdsBeforePause.clear(); }

bool AdsInstance::IsFullInterstitialShowing() {
  return instance && instance->interstitialPanelCanvas &&
         instance->interstitialPanelCanvas->GetNode().IsActive();
}

bool AdsInstance::ShowFullInterstitial(std::function<void()> closeFallback, bool isFromPause) {
  LogError("ShowFullInterstitial  closeFallback:{}", closeFallback ? "set" : "null");
  if (AdFree() || !instance) return false;
  ImmersiveInterstitialPanelCanvas* panel = instance->interstitialPanelCanvas.Get();
  if (!panel) {
    LogError("ShowFullInterstitial  s_interstitial_mgr == null");
    return false;
  }
  if (panel->GetNode().IsActive()) {
    LogError("ShowFullInterstitial  already showing");
    // The open interstitial keeps the close action it was given; the one passed here is dropped
    // without being called.
    return true;
  }
  const bool shown = panel->Show(std::move(closeFallback));
  LogError("ShowFullInterstitial is_success:{}", shown);
  // Nothing of the game has been touched up to here, so a refused show needs no undoing.
  if (!shown) return false;
  PauseAll();
  // Read before the scale is set to 0 below; the other way round, closing would restore 0 and
  // leave the game frozen.
  timescaleBeforePause = Time::Scale();
  // Must come before HideAllUIAds, which clears uiAdsConfigName. On a return from the background
  // the saved name survives the call, so "ad_ui_playing" comes back on closing; otherwise the call
  // clears it as well and no slot is reopened.
  uiAdsBeforePause = uiAdsConfigName;
  HideAllUIAds(!isFromPause);
  Time::SetScale(0);
  interstitialOpen = true;
  return true;
}

void AdsInstance::FullInterstitialFallback() {
  // A refused show calls this too; with nothing opened there is nothing to give back, and the
  // scale and the slot it would restore belong to an interstitial that closed long ago.
  if (!interstitialOpen) return;
  // Cleared first, so a second call for the same interstitial returns above.
  interstitialOpen = false;
  ResumeAll();
  Time::SetScale(timescaleBeforePause);
  if (UI_Common_Loading::IsLoadingActive) uiAdsBeforePause.clear();
  // ShowUIAds refuses, without queueing the name, while the panel's node is active, so this has to
  // run once the panel is off.
  if (!uiAdsBeforePause.empty()) ShowUIAds(uiAdsBeforePause);
  // With no running controller there is nothing to carry the routine, and the input would stay
  // off, so it is given back at once.
  if (!instance || !instance->IsRunning()) {
    Ui::SetInputEnabled(true);
    return;
  }
  instance->StartRoutine(instance->RecoverInputAfterClose(), "RecoverInput");
}

Routine AdsInstance::RecoverInputAfterClose() {
  co_await NextFrame();
  co_await NextFrame();
  const double deadline = Time::Real() + 1;
  const auto held = [] {
    const InputState& input = Input::Unfiltered();
    return input.TouchCount() > 0 || input.IsHeld(Key::MouseLeft);
  };
  while (held() && Time::Real() < deadline) co_await NextFrame();
  co_await EndOfFrame();
  LogError("AfterCloseInterstitial timescaleBeforePause:{},uiAdsBeforePause:{}",
           timescaleBeforePause, uiAdsBeforePause);
  // A new interstitial that opened meanwhile keeps the windows deaf until it closes.
  if (!IsFullInterstitialShowing()) Ui::SetInputEnabled(true);
}

void AdsInstance::PauseAll() {
  allPaused = true;
  AudioSource::SetAllPaused(true);
}

void AdsInstance::ResumeAll() {
  // Without an earlier PauseAll this leaves the audio alone, so a repeated call does no harm.
  if (!allPaused) return;
  allPaused = false;
  AudioSource::SetAllPaused(false);
}

void AdsInstance::OnImmersiveAdClicked() {
  LogError("OnImmersiveAdClicked");
  s_immersiveClicked = true;
  s_immersiveClickTime = Time::Real();
}

void AdsInstance::RewardedVideoOpen(bool open) {
  LogError("RewardedVideoOpen:{}", open);
  blockInterstitial = open;
}

void AdsInstance::OnRewardedVideoFlowEnded() {
  LogError("OnRewardedVideoFlowEnded");
  blockInterstitial = false;
  // A flow that ends at 100 s holds back the resume interstitial until 103 s; at exactly 103 the
  // hold is over.
  blockResumeInterstitialUntil = Time::Real() + kAfterRewardedVideoHold;
}

void AdsInstance::SetUIInterstitialBlocked(const std::string& key, bool blocked) {
  if (blocked) {
    // Each key counts once: blocking twice under one key needs a single unblock, while two
    // different keys both have to be lifted.
    if (!uiBlockers.insert(key).second) return;
  } else {
    uiBlockers.erase(key);
  }
  LogError("SetUIInterstitialBlocked:{} {} count:{}", key, blocked, uiBlockers.size());
}

// Asked on the return from the background alone; a direct ShowFullInterstitial goes ahead in spite
// of these blocks.
bool AdsInstance::IsResumeInterstitialBlocked() {
  return blockInterstitial || !uiBlockers.empty() || Time::Real() < blockResumeInterstitialUntil;
}

bool AdsInstance::IsPlayingUIAds() {
  return uiAdsConfigName == kPlayingUIAdsConfigName ||
         retryUIAdsConfigName == kPlayingUIAdsConfigName;
}

bool AdsInstance::IsMiniGameUIShowing() {
  using enum UI_Manage_Message;
  for (UI_Manage_Message window : {UMM_ShootPractice_Show, UMM_QuickDraw_Show, UMM_HorseRide_Show,
                                   UMM_Dart_Show, UMM_TwentyOne_Show}) {
    if (IsActiveUI(window)) return true;
  }
  return false;
}

void AdsInstance::SetLogGameTimeTypeStart(LogGameTimeType type) {
  LogError("SetGameTimeType:{}", EnumName(type));
  logGameTimeDur = 0;
  logGameTimeType = type;
}

void AdsInstance::LogLogGameTimeType() {
  LogError("logGameTimeType:{} logGameTimeDur:{}", EnumName(logGameTimeType), logGameTimeDur);
  if (logGameTimeType != LogGameTimeType::None && logGameTimeDur > 0) {
    // The type is sent as its number, so reordering the enumerators would change the meaning of
    // what is reported. The duration is not reset here; SetLogGameTimeTypeStart does that.
    ImmersiveAdAnalyticsCustom::LogGameDuration(logGameTimeDur, static_cast<int>(logGameTimeType));
  }
}

// Leaving notes whether an ad click caused it; coming back runs through the reasons to stay quiet
// and shows the interstitial if none holds. A return that is turned down is not made up for later,
// because s_wasBackground is already cleared.
void AdsInstance::OnAppPause(bool pause) {
  if (SceneStatus::GetCurrentSceneState() == SceneState::ForFighting) {
    if (pause) {
      LogLogGameTimeType();
    } else {
      SetLogGameTimeTypeStart(LogGameTimeType::FocusGame);
    }
  }
  if (pause) {
    s_wasBackground = true;
    // A click at 10 s explains a pause at 14 s but not one at 16 s. The click is used up either
    // way, so it cannot explain a later pause.
    s_backgroundByImmersiveClick =
        s_immersiveClicked && Time::Real() - s_immersiveClickTime <= kImmersiveClickToPauseWindow;
    s_immersiveClicked = false;
    return;
  }
  // A resume with no pause before it is ignored.
  if (!s_wasBackground) return;
  s_wasBackground = false;
  if (s_backgroundByImmersiveClick) {
    s_backgroundByImmersiveClick = false;
    return LogError("OnAppPause 点击沉浸式广告后返回, 不展示大插屏");
  }
  if (IsResumeInterstitialBlocked()) return LogError("IsResumeInterstitialBlocked:true");
  if (UI_Common_Loading::IsLoadingActive) {
    return LogError("OnAppPause loading界面中从后台返回, 不展示大插屏");
  }
  if (IsPlayingUIAds()) return LogError("OnAppPause 游戏中从后台返回, 不展示大插屏");
  if (IsMiniGameUIShowing()) return LogError("OnAppPause 小游戏中从后台返回, 不展示大插屏");
  ShowFullInterstitial(&FullInterstitialFallback, true);
}

namespace {

// Hands each service call to the controller's static functions, and copies the string views into
// strings, which those functions take.
class GameAds final : public services::AdService {
  bool ShowFullInterstitial(bool isFromPause) override {
    return AdsInstance::ShowFullInterstitial(&AdsInstance::FullInterstitialFallback, isFromPause);
  }
  bool IsFullInterstitialShowing() override { return AdsInstance::IsFullInterstitialShowing(); }
  void RewardedVideoOpen(bool open) override { AdsInstance::RewardedVideoOpen(open); }
  void OnRewardedVideoFlowEnded() override { AdsInstance::OnRewardedVideoFlowEnded(); }
  void SetUIInterstitialBlocked(std::string_view window, bool blocked) override {
    AdsInstance::SetUIInterstitialBlocked(std::string(window), blocked);
  }
  bool ShowUIAds(std::string_view configName) override {
    return AdsInstance::ShowUIAds(std::string(configName));
  }
  void HideAllUIAds(bool clearRecoverAds) override { AdsInstance::HideAllUIAds(clearRecoverAds); }
  void ClearRecoverAds() override { AdsInstance::ClearRecoverAds(); }
  void BindSceneAds(Node& boards, Node& gameController) override {
    AdsSetCamera* placer = boards.Get<AdsSetCamera>();
    const std::vector<GameCtrl*> games = gameController.GetAllInSubtree<GameCtrl>();
    // Nothing is bound unless there is a placer and the first game controller found has its camera
    // control.
    if (!placer || games.empty() || !games.front()->cameraCtrl) return;
    placer->SetCamera(games.front()->cameraCtrl->MainCamera.Get());
    if (const Ref<UI_Manage> windows = UI_Manage::GetInstance()) {
      placer->AddIgnoreUi(windows->googleAdsIgnoreUIs);
    }
    // Comes last, when the camera and the windows to ignore are already set.
    placer->Refresh();
  }
  void SetPauseBlocked(bool blocked) override { AdsSetCamera::SetPauseBlocked(blocked); }
  void SetLogGameTimeTypeStart(LogGameTimeType type) override {
    AdsInstance::SetLogGameTimeTypeStart(type);
  }
  void LogLogGameTimeType() override { AdsInstance::LogLogGameTimeType(); }
};

}  // namespace

void ProvideGameAds() {
  // Static, so the service object outlives this call.
  static GameAds ads;
  ads.Provide();
}

}  // namespace dw
