/*
 * Shows and hides the HUD's screen ad as windows open and close over the HUD. Overlays raise and
 * lower a counter, which also blocks the pause ad while it is above zero. Whatever may bring the
 * ad back ends in ShowPlayingAd, which makes the final checks.
 */
#include "game/hud/playing/playing_ad.h"

#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/common/loading_screen.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

bool IsUp(UI_Manage_Message window) { return UI_Manage::GetInstance()->ActiveWindow(window); }

}  // namespace

void PlayingAd::ShowPlayingAd() {
  using Save = GameDataSave;
  const bool loading = UI_Common_Loading::IsLoadingActive;
  const bool bonusWaits = Save::DailuBonusRewardDay != MathfVec::GetServeDayTime();
  LogError(
      "ShowPlayingAd !GameDataSave.HasPlayedTutorial:{} :{}, UI_Common_Loading.IsLoadingActive:{}",
      !Save::HasPlayedTutorial, overlayCount > 0, loading);
  LogError("!GameDataSave.HasPlayedSevenDailyTutorial:{}", !Save::HasPlayedSevenDailyTutorial);
  LogError("GameDataSave.DailuBonusRewardDay != MathfVec.GetServeDayTime():{}", bonusWaits);

  if (!Save::HasPlayedTutorial || overlayCount > 0 || loading) return;
  // Until the seven-day tutorial has been played, a waiting daily bonus holds the ad back.
  // Afterwards the bonus no longer matters.
  if (!Save::HasPlayedSevenDailyTutorial && bonusWaits) return;
  if (!IsUp(UMM_Map_Show) && !IsUp(UMM_Shop_Show)) services::Ads().ShowUIAds(AdUIPlaying);
}

void PlayingAd::OnOverlayShow() {
  ++overlayCount;
  services::Ads().SetPauseBlocked(true);
  if (isPlayingShowing) services::Ads().HideAllUIAds(true);
}

void PlayingAd::OnOverlayHide() {
  // An unmatched hide must not go below zero: from -1 the next overlay would count as 0 and block
  // nothing.
  overlayCount = std::max(overlayCount - 1, 0);
  services::Ads().SetPauseBlocked(overlayCount > 0);
  // The skip is used up only by a hide that comes while the HUD is showing.
  if (isPlayingShowing && !std::exchange(skipRecoverOnNextOverlayHide, false)) ShowPlayingAd();
}

void PlayingAd::RecoverAdAfterMapHidden() {
  if (isPlayingShowing && !IsUp(UMM_Map_Show) && !IsUp(UMM_Shop_Show) && !IsUp(UMM_Store_Show))
    ShowPlayingAd();
}

void PlayingAd::OnLoadingHidden() {
  if (isPlayingShowing) ShowPlayingAd();
}

void PlayingAd::OnPlayingShow() {
  isPlayingShowing = true;
  // The count starts afresh, but a VIP window that is already up must be in it, so that its hide
  // takes 1 to 0.
  overlayCount = IsUp(UMM_VipWindow_Show) ? 1 : 0;
  services::Ads().SetPauseBlocked(overlayCount > 0);
  ShowPlayingAd();
}

void PlayingAd::OnPlayingHide() {
  isPlayingShowing = skipRecoverOnNextOverlayHide = false;
  services::Ads().SetPauseBlocked(false);
  services::Ads().HideAllUIAds(true);
}

}  // namespace dw
