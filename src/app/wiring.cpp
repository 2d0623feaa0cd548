/*
 * Joins the parts of the game at start. WireGame registers the component types of each part, then
 * provides the services, then passes on the address for scene downloads. Two services are adapters
 * defined here, which forward calls to static functions of the device, menu and HUD code.
 */
#include "app/wiring.h"

#include "adlib/pellarkit_ads.h"
#include "game/ads/ads_instance.h"
#include "game/ads/components.h"
#include "game/characters/components.h"
#include "game/device/android_interact.h"
#include "game/device/components.h"
#include "game/device/scene_download.h"
#include "game/flow/components.h"
#include "game/flow/outfit/outfit_service.h"
#include "game/hud/components.h"
#include "game/hud/playing/hud_service.h"
#include "game/hud/playing/playing_ad.h"
#include "game/menus/components.h"
#include "game/menus/main_menu.h"
#include "game/minigames/components.h"
#include "game/missions/components.h"
#include "game/missions/mission_services.h"
#include "game/npc/components.h"
#include "game/overlay/components.h"
#include "game/overlay/overlay_services.h"
#include "game/player/components.h"
#include "game/services/analytics.h"
#include "game/services/banners.h"
#include "game/shop/components.h"
#include "game/shop/shop_service.h"
#include "game/world/components.h"
#include "platform/host/host_sheets.h"

namespace dw {
namespace {

class HostAnalytics final : public services::AnalyticsService {
  void FlurryTouched(FlurryType id, int value) override {
    AndroidInteract::FlurryTouched(id, value);
  }
};

// An overlay's showing and hiding concern the main menu and the playing screen alike, so both are
// told, the menu first. DelayRecoverAdOnce goes to PlayingAd alone.
class ScreenBanners final : public services::BannerService {
  void OnOverlayShow() override {
    UI_MainMenu::OnOverlayShow();
    PlayingAd::OnOverlayShow();
  }
  void OnOverlayHide() override {
    UI_MainMenu::OnOverlayHide();
    PlayingAd::OnOverlayHide();
  }
  void DelayRecoverAdOnce() override { PlayingAd::DelayRecoverAdOnce(); }
  void OnLoadingHidden() override {
    // For the main menu the end of loading is handled as the hiding of an overlay; PlayingAd has a
    // handler of its own for it.
    UI_MainMenu::OnOverlayHide();
    PlayingAd::OnLoadingHidden();
  }
};

}  // namespace

void WireGame(const Settings& settings) {
  // All types are registered before the first service is provided, so a service that needs one of
  // them while being provided finds it there.
  RegisterHostComponents();
  RegisterAdComponents();
  RegisterDeviceComponents();
  RegisterOverlayComponents();
  RegisterWorldComponents();
  RegisterCharacterComponents();
  RegisterPlayerComponents();
  RegisterNpcComponents();
  RegisterMissionComponents();
  RegisterFlowComponents();
  RegisterGameAdComponents();
  RegisterHudComponents();
  RegisterMenuComponents();
  RegisterShopComponents();
  RegisterMiniGameComponents();

  // Static, so that the object lives on after WireGame returns. A second call would provide the
  // same object again.
  static HostAnalytics analytics;
  analytics.Provide();
  static ScreenBanners banners;
  banners.Provide();
  ProvideOverlayServices();
  ProvidePlayerControl();
  ProvideMissionServices();
  ProvideOutfitService();
  ProvideHudService();
  ProvideMiniGames();
  ProvideShopService();
  ProvideGameAds();

  // The only setting that this function reads.
  GameSceneDownload::ServerURL = settings.sceneBundleUrl;
}

}  // namespace dw
