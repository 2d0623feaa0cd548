/*
 * Runs a loading screen whose bar fills with real time and which closes only after a least time.
 * Show starts the clock and picks that least time, OnUpdate turns the elapsed share into a fill,
 * and Hide either closes at once or starts a routine that waits out the rest. Each way out of an
 * active show passes through EndLoading, which clears the shared flag and lifts the pause block.
 */
#include "game/overlay/common/loading_screen.h"

#include "engine/base/random.h"
#include "game/data/texts/mission_string.h"
#include "game/services/ads.h"
#include "game/services/banners.h"

namespace dw {
namespace {

constexpr float kLeastSeconds = 2;
constexpr float kLeastSecondsWithAd = 4;
constexpr float kFillWhileLoading = 0.9f;
constexpr float kFinishedFill = 0.99f;

void EndLoading() {
  UI_Common_Loading::IsLoadingActive = false;
  services::Ads().SetPauseBlocked(false);
  services::Ads().HideAllUIAds(true);
}

}  // namespace

void UI_Common_Loading::Describe(Fields& fields) {
  fields("LoadingAnimation", LoadingAnimation)("spriteProgress", spriteProgress)("lTips", lTips);
}

void UI_Common_Loading::Show() {
  // Drops a hide still waiting from an earlier show, which would close this one early. The stopped
  // routine can no longer clear hidePending, so that is done here.
  StopAllRoutines();
  hidePending = false;
  sceneLoaded = false;
  IsLoadingActive = true;
  showStartTime = Time::Real();

  services::AdService& ads = services::Ads();
  ads.SetPauseBlocked(true);
  ads.HideAllUIAds(true);
  ads.ClearRecoverAds();
  minShowSeconds = ads.ShowUIAds("ad_ui_loading") ? kLeastSecondsWithAd : kLeastSeconds;

  LoadingAnimation->SetActive(true);
  LoadingAnimation->Show(UIAnimationType::Alpha);
  spriteProgress->SetFillAmount(0);
  const auto& tips = MissionString::LoadingTips;
  lTips->SetText(fmt::format("Tips: {}", tips.at(Random::Shared().Below(std::ssize(tips)))));
}

void UI_Common_Loading::OnUpdate() {
  if (!IsLoadingActive) return;
  // With a least time of 4 s, 3 s give 0.75. At 5 s the quotient is 1.25, cut to 0.9 until the
  // scene is ready and to 1 after that.
  const float fill = std::min(SecondsShown() / minShowSeconds, sceneLoaded ? 1 : kFillWhileLoading);
  spriteProgress->SetFillAmount(std::max(fill, spriteProgress->FillAmount()));
}

void UI_Common_Loading::SetCurrentProgress(LoadingVecolity, float target) {
  if (target >= 1) sceneLoaded = true;
}

bool UI_Common_Loading::GetLoadingFinished() const {
  // A pending scene holds the fill at 0.9, below this mark, so in a running show this needs both
  // the scene and 99% of the least time.
  return spriteProgress->FillAmount() >= kFinishedFill;
}

void UI_Common_Loading::Hide() {
  if (hidePending) return;
  sceneLoaded = true;
  const float rest = minShowSeconds - SecondsShown();
  if (rest <= 0 || !IsLoadingActive || !GetNode().IsLive()) return HideAtOnce();
  hidePending = true;
  StartRoutine(HideAfter(rest));
}

Routine UI_Common_Loading::HideAfter(float seconds) {
  co_await RealSeconds(seconds);
  hidePending = false;
  HideAtOnce();
}

void UI_Common_Loading::HideAtOnce() {
  EndLoading();
  LoadingAnimation->Hide(true);
  services::Banners().OnLoadingHidden();
}

void UI_Common_Loading::OnDestroy() {
  if (IsLoadingActive) EndLoading();
}

float UI_Common_Loading::SecondsShown() const {
  return static_cast<float>(Time::Real() - showStartTime);
}

void UI_BarRider::OnLateUpdate() {
  const Rect bar = bar_->WorldRect();
  Vec3 position = GetNode().Position();
  position.x = glm::mix(bar.low.x, bar.high.x, bar_->FillAmount());
  GetNode().SetPosition(position);
}

}  // namespace dw
