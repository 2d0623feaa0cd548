/*
 * Runs the shop page: Show wires the parts to the window, hides what the last visit left and opens
 * the list on the requested tab. The opener is kept in whichCallMe and extraParam, from which Back
 * decides what to show again. Closing has two stages: Hide takes away input and the top bar, and
 * AnimationOutFinished lets go of the preview once the page has faded. While the page is up,
 * OnUpdate polls for a free video, whose callback may arrive after the window is gone.
 */
#include "game/shop/shop_window.h"

#include "game/core/mathf_vec.h"
#include "game/data/limited_offers.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/hud/playing/errands.h"
#include "game/hud/playing/playing_ui.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/chests.h"
#include "game/shop/equipment_list.h"
#include "game/shop/gifts.h"
#include "game/shop/info_panels.h"
#include "game/shop/pentagon.h"
#include "game/shop/preview.h"
#include "game/shop/upgrade.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using Playing = WindowCreator<UI_PlayingUI>;

constexpr float kVideoPollSeconds = 0.2f;
// Over the tutorial's backdrop, which lies just below.
constexpr int kOverTutorialBackdrop = 22;
constexpr int kOverRaisedList = 23;

// The old panel goes in both cases, so a repeated lift does not put a second one beside it, and
// lowering is no more than the removal.
void SetLifted(Node& control, bool lifted) {
  Destroy(control.Get<Panel>());
  if (lifted) control.Add<Panel>().SetDepth(kOverTutorialBackdrop);
}

// Out of the shop, back into play.
void ResumeMusicOfPlay() {
  AudioController::GetInstance()->ClearMusic(AudioName::music_main);
  AudioController::GetInstance()->PlaySound(AudioName::env, 1);
}

}  // namespace

void UI_Shop::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("btVideoAds", btVideoAds)("btVip", btVip)("sVideoAds", sVideoAds);
  fields("uiEquipmentList", uiEquipmentList)("uiPentagon", uiPentagon)("uiModelUI", uiModelUI);
  fields("uiUpgrade", uiUpgrade)("uiClothesInfo", uiClothesInfo)("uiBoxInfo", uiBoxInfo);
  fields("uiBoxGet", uiBoxGet)("uiBoxOpen", uiBoxOpen);
  fields("uiWeaponLevelUp", uiWeaponLevelUp)("uiSupply", uiSupply)("uiHorseInfo", uiHorseInfo);
  fields("uiKnifeInfo", uiKnifeInfo)("uiVideoAdsGet", uiVideoAdsGet);
}

void UI_Shop::BindButtons() {
  OnClick(*btVideoAds, [this] { PlayVideo(); });
  OnClick(*btVip, [] { UI_Manage::Send(UMM_VipWindow_Show); });
}

void UI_Shop::Show(const std::any& parameter) {
  const ShopParam& param = RequireParameter<ShopParam>(parameter);
  UI_Window::Show(parameter);
  // The parts reach each other through the window: the upgrade panel, for one, uses uiShop to play
  // the sparks and redraw the pentagon.
  uiPentagon->uiShop = Ref(*this);
  uiUpgrade->uiShop = Ref(*this);
  uiBoxInfo->uiShop = uiBoxGet->uiShop = Ref(*this);
  uiBoxGet->uiBoxInfo = uiBoxInfo;
  // Done before the list is shown, so that this sweep cannot switch off anything the list turns
  // on.
  for (Node* part : {&uiPentagon->GetNode(), &uiModelUI->GetNode(), &uiKnifeInfo->GetNode(),
                     &uiSupply->GetNode(), &uiBoxInfo->GetNode(), &uiWeaponLevelUp->GetNode(),
                     &uiHorseInfo->GetNode()})
    part->SetActiveWithChildren(false);
  uiBoxOpen->Hide();
  // For the upgrade panel, true skips the closing animation and switches its node off at once.
  uiUpgrade->Hide(true);
  uiBoxGet->Hide(true);
  uiBoxInfo->uiHelp->Hide(true);
  uiVideoAdsGet->Hide(true);
  ShowTopBar();

  // Set before the list is shown, as the list is handed this window and can read them.
  whichCallMe = param.whichCall;
  extraParam = param.extraParam;
  // All three must hold: the weapons tab opened from the main menu, or from the map before the
  // tutorial is done, leaves this false.
  ShouldShowUprageWeapon = param.window == ShopWindow::Weapon && whichCallMe == UIWindows::UIMap &&
                           GameDataSave::HasPlayedTutorial;
  uiEquipmentList->Show(param.window, *this);
  // Has to follow the list's Show, because it picks the preview model from the list's current tab.
  EnableButtons();

  m_tTimeRegular.ResetPeriodTime(kVideoPollSeconds);
  // Starts grey, with flag and sprite agreeing. If a video is ready, the first poll lights the
  // button.
  SetVideoAdsButtonState(false);
}

void UI_Shop::ShowTopBar() {
  // However often it is asked for, Back holds the back key once.
  Overlay().Hide(UICommonType::Back);
  // Captures nothing, so the top bar holds no pointer to a window that may be destroyed.
  const TopBarListener listener = [](UICommonButtons button) {
    WindowCreator<UI_Shop>::Forward(&UI_Shop::CommonButtonClicked, button);
  };
  Overlay().Show(UICommonType::Coin_Gem, listener);
  Overlay().Show(UICommonType::Back, listener);
  Overlay().Hide(UICommonType::Blood);
}

void UI_Shop::Hide(const std::any& parameter) {
  DisableButtons();
  Overlay().Hide(UICommonType::Coin_Gem);
  Overlay().Hide(UICommonType::Back);
  UI_Window::Hide(parameter);
}

// The preview texture is kept until the fade is over, so the model does not vanish from a page
// still on screen. The stage may already be gone, hence the test.
void UI_Shop::AnimationOutFinished() {
  if (UI_Shop_Model* stage = UI_Shop_Model::GetInstance().Get()) {
    stage->SetModelType(ShopModelType::Null);
    stage->DestroyTexture();
  }
  uiPentagon->uiPentagon->DestroyPentagon();
  uiEquipmentList->Hide();
  UI_Window::AnimationOutFinished();
  PlayingAd::RecoverAdAfterMapHidden();
}

void UI_Shop::PrepareFirstShow() {
  // The clothes' words stay drawn when their cards go to the weapons.
  for (const ShopWindow tab : {ShopWindow::Clothes, ShopWindow::Weapon})
    uiEquipmentList->PrepareTab(tab);
}

void UI_Shop::EnableButtons() {
  UI_Window::EnableButtons();
  uiEquipmentList->SetModelType(uiEquipmentList->CurrentTab());
  Overlay().EnableButtons();
  uiEquipmentList->EnableButtons();
  uiPentagon->EnableButtons();
}

void UI_Shop::DisableButtons() {
  UI_Window::DisableButtons();
  uiEquipmentList->DisableButtons();
  uiPentagon->DisableButtons();
}

// Offers the sale at most once a day. On day 120 the first opening sends it and stores 120, and a
// second opening finds 120 and stops; on day 121 the numbers differ and it is sent again. The day
// is stored only after the offer is sent, so a visit turned away by an earlier test does not use
// it up.
void UI_Shop::AnimationInFinished() {
  if (!GameDataSave::HasPlayedSevenDailyTutorial || !GameDataSave::HasPlayedTutorial) return;
  if (!LimitedOfferLoader::CanShowSaleOffer()) return;
  const int today = MathfVec::GetNativeDayTime();
  if (GameDataSave::LTO_ShowDay_InStore == today) return;
  UI_Manage::Send(UMM_SaleOffer_Show, UIWindows::Shop);
  GameDataSave::LTO_ShowDay_InStore = today;
}

void UI_Shop::ShowUpgradeWindow() {
  uiUpgrade->Show(uiEquipmentList->GetCurItemID(), uiEquipmentList->GetCurItemUIindex());
}

void UI_Shop::UpdateVipDefence() { uiClothesInfo->UpdateVipDefenceNum(); }

// --- The top bar and Back

void UI_Shop::CommonButtonClicked(UICommonButtons button) {
  switch (button) {
    case UICommonButtons::GemAdd:
      UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::Shop});
      break;
    case UICommonButtons::GoldAdd:
      UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::Shop});
      break;
    case UICommonButtons::BloodAdd:
      // Blood is not sold in the currency store, so its "+" turns the list to the supplies and the
      // shop stays open.
      uiEquipmentList->SetEquipmentType(ShopWindow::Supplies, false);
      break;
    case UICommonButtons::Back:
      Back();
      break;
    default:
      break;
  }
}

void UI_Shop::Back() {
  // The window may be gone once it is hidden, on the weakest tier: keep what Back needs.
  const UIWindows caller = whichCallMe;
  // A copy, for the same reason as the caller: it is changed and sent on after the window has been
  // hidden.
  std::optional<UIMissionRelatePara> failedPage = extraParam;
  UI_Manage::Send(UMM_Shop_Hide);
  switch (caller) {
    case UIWindows::MissionRelateUI_MissionFailed:
      ResumeMusicOfPlay();
      // The failed page and the recovery window can be reached without play on show, so both cases
      // ask first; a shop opened from play does not.
      if (Playing::IsShowing()) Playing::Forward(&UI_PlayingUI::ShowUICommon);
      if (failedPage) {
        // Tells the page that it is being reopened from the shop. Without a stored page nothing is
        // sent.
        failedPage->IsShopCallMe = true;
        UI_Manage::Send(UMM_MissionRelate_Show, *failedPage);
      }
      break;
    case UIWindows::PlayingUI:
      ResumeMusicOfPlay();
      Playing::Forward(&UI_PlayingUI::ShowUICommon);
      if (!IsInTutorial()) break;
      // Once the saved flag says the store lesson is over, the tutorial only gets its words back.
      // Until then this click is the step it waits for, so it is told.
      if (GameDataSave::TutorialStoreFinshed) {
        Overlay().uiTutorial->RecoverWordsList();
      } else {
        TellTutorial(FSMMessageType::ClickedShopBack);
      }
      break;
    case UIWindows::MainMenu:
      UI_Manage::Send(UMM_MainMenu_Show);
      break;
    case UIWindows::UIMap:
      UI_Manage::Send(UMM_Map_Show);
      break;
    case UIWindows::UIDieRecover:
      ResumeMusicOfPlay();
      if (Playing::IsShowing()) Playing::Forward(&UI_PlayingUI::ShowUICommon);
      UI_Manage::Send(UMM_DiedRecover_Show, UIWindows::Shop);
      break;
    default:
      break;
  }
}

// --- The first-launch lesson

void UI_Shop::SetTutorialStep(UIShopTutorialStep step) {
  Node& weaponTab = *uiEquipmentList->objectButtonWeapon;
  Node& list = uiEquipmentList->GetNode();
  Panel& scroll = *uiEquipmentList->scrollViewPanel;
  Node& back = Overlay().uiBackMoneyBlood->buttonBack->GetNode();
  switch (step) {
    case UIShopTutorialStep::Step_WaitingClickWeapon:
      SetLifted(weaponTab, true);
      break;
    case UIShopTutorialStep::Step_ScrollWeapon:
      SetLifted(weaponTab, false);
      SetLifted(list, true);
      // The scroll view has a panel of its own, which the list's new depth of 22 does not move, so
      // it is set to 23 to stay above it. InheritDepth in the next step undoes this.
      scroll.SetDepth(kOverRaisedList);
      uiEquipmentList->HideBuyForTutorial();
      uiEquipmentList->SetCentring(false);
      break;
    case UIShopTutorialStep::Step_WaitingClickBack:
      SetLifted(list, false);
      scroll.InheritDepth();
      SetLifted(back, true);
      // Off and on again once the new panel is in place; the button ends up active whatever it was
      // before.
      back.SetActive(false);
      back.SetActive(true);
      uiEquipmentList->SetCentring(true);
      break;
    case UIShopTutorialStep::Step_Recover:
      SetLifted(back, false);
      break;
  }
}

// --- The free gold for a video

void UI_Shop::OnUpdate() {
  if (!m_tTimeRegular.IsTimeEnd()) return;
  m_tTimeRegular.ReEnableRegulator();
  UpdateVideoAdsButton();
}

void UI_Shop::UpdateVideoAdsButton() {
  const bool ready = AndroidInteract::IsVideoAdsReady();
  // Only a change reaches the sprites, so a steady answer costs no redraw at each poll.
  if (ready != isVideoAdsReady) SetVideoAdsButtonState(ready);
}

// Flag and both sprites change together, because the poll takes isVideoAdsReady to be what is
// drawn.
void UI_Shop::SetVideoAdsButtonState(bool ready) {
  const std::string_view sprite = ready ? "UI_FREE" : "UI_FREE_grey";
  isVideoAdsReady = ready;
  btVideoAds->SetNormalSprite(sprite);
  sVideoAds->SetSprite(sprite);
}

void UI_Shop::PlayVideo() {
  // Asks the device again, as the flag can be a whole poll old. A click on the grey button ends
  // here.
  if (!AndroidInteract::IsVideoAdsReady()) return;
  // Captures no window: the video can end after the shop is destroyed, so the instance is looked
  // up when the callback runs.
  AndroidInteract::ShowVideoAds([] {
    UI_Shop* shop = UI_Shop::GetInstance().Get();
    if (shop && shop->IsOpen()) {
      shop->VideoAdsPlayedSuccessed();
    } else {
      // The shop has closed, or is gone as on the weakest tier: the gold is still owed.
      UI_Shop_VideoAdsGet::PayVideoGold();
    }
  });
}

void UI_Shop::VideoAdsPlayedSuccessed() {
  // Greyed at once rather than at the next poll, which lights it again if another video is ready.
  SetVideoAdsButtonState(false);
  uiVideoAdsGet->Show();
}

}  // namespace dw
