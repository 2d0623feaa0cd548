/*
 * Registers the ad component types in one call; a new type in this folder has to be added to the
 * list here.
 */
#include "game/ads/components.h"

#include "engine/scene/template.h"
#include "game/ads/ads_instance.h"
#include "game/ads/ads_play_mgr.h"
#include "game/ads/interstitial_panel.h"
#include "game/ads/scene_ads.h"

namespace dw {

void RegisterGameAdComponents() {
  RegisterComponents<AdsInstance, AdsPlayMgr, ImmersiveInterstitialPanelCanvas, AdsBootstrap,
                     TopAdPanel, FullScreenAdaptor, ReAdapterScreen, AdsSetCamera>();
}

}  // namespace dw
