#include "game/overlay/ui_manage.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/device_tier.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/pools/damage_numbers.h"
#include "game/overlay/pools/drop_notices.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_window.h"
#include "game/services/ads.h"
#include "game/services/banners.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

constexpr UI_Manage_Message kCreationOrder[] = {
    UMM_Character_Show,     UMM_PlayingUI_Show,   UMM_Shop_Show,          UMM_Store_Show,
    UMM_VipWindow_Show,     UMM_MainMenu_Show,    UMM_Setting_Show,       UMM_Rate_Show,
    UMM_Credits_Show,       UMM_Downloading_Show, UMM_FreeReward_Show,    UMM_Exit_Show,
    UMM_Achievement_Show,   UMM_Pause_Show,       UMM_ReplayMission_Show, UMM_MissionRelate_Show,
    UMM_ShootPractice_Show, UMM_QuickDraw_Show,   UMM_HorseRide_Show,     UMM_Dart_Show,
    UMM_TwentyOne_Show,     UMM_Map_Show,         UMM_SaleOffer_Show,     UMM_SevenDaily_Show,
    UMM_DiedRecover_Show,   UMM_Warnning_Show,
};

// The windows that do not push the ads of the main menu and the HUD aside.
constexpr UI_Manage_Message kNoOverlays[] = {UMM_Character_Show, UMM_PlayingUI_Show,
                                             UMM_MainMenu_Show, UMM_Credits_Show};

bool IsShow(UI_Manage_Message message) { return static_cast<int>(message) % 2 == 1; }

UI_Manage_Message ShowOf(UI_Manage_Message message) {
  return IsShow(message) ? message : static_cast<UI_Manage_Message>(static_cast<int>(message) - 1);
}

bool IsMiniGame(UI_Manage_Message show) {
  return show >= UMM_ShootPractice_Show && show <= UMM_TwentyOne_Show;
}

// "UMM_Pause_Show" gives "UI_Pause".
std::string PrefabNameOf(UI_Manage_Message show) {
  const std::string_view name = EnumName(show);
  const size_t first = name.find('_');
  return fmt::format("UI{}", name.substr(first, name.rfind('_') - first));
}

void PrepareToOpen(Node& window) {
  PreparePages(window);
  PrepareInk(window);
}

void PrepareToOpen(UI_Window& window) {
  window.PrepareFirstShow();
  PrepareToOpen(window.GetNode());
}

void NotifyBanners(UI_Manage_Message message) {
  if (std::ranges::count(kNoOverlays, ShowOf(message)) > 0) return;
  if (IsShow(message)) return services::Banners().OnOverlayShow();
  // The rate dialog is about to follow.
  if (message == UMM_SevenDaily_Hide && !GameDataSave::ShowedRate)
    services::Banners().DelayRecoverAdOnce();
  services::Banners().OnOverlayHide();
}

}  // namespace

Ref<UI_Manage> UI_Manage::GetInstance() {
  const Ref<UI_Manage> manager = PersistentSingleton::GetInstance();
  if (!manager) LogError("UI_Manage.instance==null");
  return manager;
}

void UI_Manage::Send(UI_Manage_Message message, std::any parameter) {
  if (UI_Manage* manager = GetInstance()) manager->HandleMessage(message, std::move(parameter));
}

void UI_Manage::Describe(Fields& fields) {
  fields("googleAdsIgnoreUIs", googleAdsIgnoreUIs)("uiCommon", uiCommon);
  fields("uiPlayingUIBloods", uiPlayingUIBloods)("uiPlayingUISubBloods", uiPlayingUISubBloods);
  fields("ui_PlayingUIDropList", ui_PlayingUIDropList);
}

void UI_Manage::InitAllUI() {
  for (const UI_Manage_Message show : kCreationOrder) {
    UICreator& creator = creators_.try_emplace(show, GetNode(), PrefabNameOf(show)).first->second;
    creator.willDestroy = DeviceTier::ShouldDestroyUIWhenLoad() && !IsMiniGame(show);
    // The mission window only holds pages, which end by themselves.
    creator.finishesBeforeDestroying = show != UMM_MissionRelate_Show;
  }
  if (DeviceTier::ShouldDynamicLoadUI()) return;
  for (const UI_Manage_Message show : kCreationOrder) {
    Guarded(EnumName(show), [&] { CreatorOf(show).Init(); });
  }
  // The gun shop and the map open from play at a tap, with the top bar over them: their pictures
  // go up and their words are set while the loading screen shows, so that neither has a slow first
  // frame.
  if (UI_Window* shop = CreatorOf(UMM_Shop_Show).Window()) PrepareToOpen(*shop);
  if (UI_Window* map = CreatorOf(UMM_Map_Show).Window()) PrepareInk(map->GetNode());
  if (!uiCommon) return;
  PrepareToOpen(uiCommon->uiBackMoneyBlood->GetNode());
  // The finger that points the way, as it does at the shop's upgrade on a first visit.
  PreparePages(uiCommon->uiTutorial->GetNode());
}

UICreator& UI_Manage::CreatorOf(UI_Manage_Message message) { return creators_.at(ShowOf(message)); }

UI_Window* UI_Manage::ActiveWindow(UI_Manage_Message message) {
  UI_Window* window = CreatorOf(message).Window();
  return window && window->GetNode().IsActive() ? window : nullptr;
}

void UI_Manage::HandleMessage(UI_Manage_Message message, std::any parameter) {
  if (!creators_.contains(ShowOf(message))) return;
  // A window that cannot open will never send the hide that takes the notice back.
  if (CreatorOf(message).CanCreate()) NotifyBanners(message);
  if (IsShow(message)) {
    CreatorOf(message).Show(parameter);
  } else {
    CreatorOf(message).Hide(parameter);
  }
}

void UI_Manage::PushInputEscapeLisener(InputEscapeLisener lisener) {
  inputEscapeLiseners.push_back(lisener);
}

void UI_Manage::PushInputEscapeLisenerOnce(InputEscapeLisener lisener, const UI_Window* keepsKey) {
  auto place = inputEscapeLiseners.end();
  if (keepsKey)
    place = std::ranges::find(inputEscapeLiseners, keepsKey, &InputEscapeLisener::Target);
  if (place == inputEscapeLiseners.begin() || *std::prev(place) != lisener)
    inputEscapeLiseners.insert(place, lisener);
}

void UI_Manage::PopInputEscapeLisener(const InputEscapeLisener& lisener) {
  if (!inputEscapeLiseners.empty() && inputEscapeLiseners.back() == lisener)
    inputEscapeLiseners.pop_back();
}

bool UI_Manage::CanTakeBackKey() const {
  if (inputEscapeLiseners.empty() || services::Ads().IsFullInterstitialShowing()) return false;
  // A window opened while a scene is being left or loaded would outlive the scene, and the play
  // that it froze would stay frozen in the next.
  const Ref<PlayState> play = PlayState::GetInstance();
  return !(play && play->isExitingGame) && !UI_Common_Loading::IsLoadingActive;
}

// Focus that comes back before the next frame leaves nothing to hold.
void UI_Manage::OnFocus(bool hasFocus) { holdPlay_ = !hasFocus; }

void UI_Manage::OnUpdate() {
  // Only running play is held: what is frozen already has a window of its own up.
  const bool hold =
      std::exchange(holdPlay_, false) && PlayState::GetInstance() && !PlayState::IsPaused();
  const bool back = hold || Input::BackPressed();
  const bool enter = Input::Now().WasPressed(Key::Enter);
  if (!(back || enter) || !CanTakeBackKey()) return;
  const InputEscapeLisener top = inputEscapeLiseners.back();  // a copy: it is likely to pop itself
  if (back) return top();
  // Enter serves the window that holds the back key, which is the uppermost.
  if (auto* window = dynamic_cast<UI_Window*>(top.Target())) window->KeyEnterClicked();
}

}  // namespace dw
