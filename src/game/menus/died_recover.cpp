/*
 * Runs the choices after a death: pay, watch a video, rest in the Bar or visit the shop. Show
 * settles the price for this opening, which PayAndContinue later charges; a successful payment and
 * the video both end in ContinueGame. Once the window has come in, WaitingShowAds may bring up an
 * interstitial or a special offer.
 */
#include "game/menus/died_recover.h"

#include "engine/base/random.h"
#include "game/data/limited_offers.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/menus/availability.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/missions.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

void VisitShop() {
  // Asked before anything is closed, so without a shop this window stays open and the music is
  // untouched.
  if (!CheckShopExists()) return;
  AudioController::GetInstance()->ClearMusic(AudioName::env);
  PlayUiSound(AudioName::music_main);
  UI_Manage::Send(UMM_DiedRecover_Hide);
  UI_Manage::Send(UMM_Shop_Show, ShopParam{ShopWindow::Weapon, UIWindows::UIDieRecover, {}});
}

void RestInBar() {
  constexpr int kBloodOnWaking = 10;
  UI_Manage::Send(UMM_DiedRecover_Hide);
  // The window freezes play, so the time scale goes back to 1 before the scene changes.
  GameCtrl::SetTimeScale(1);
  MyPlayerLoader::GetMyPlayerRealtimeData().current_blood = kBloodOnWaking;
  GameCtrl::GetInstance()->missions.Abandon();
  GameDataSave::ShouldRevival = true;
  GameCtrl::GetInstance()->Quit(GameScenes::Bar, SceneState::ForFighting);
}

}  // namespace

void UI_DiedRecover::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonRest", buttonRest)("buttonContinue", buttonContinue)("buttonStore", buttonStore);
  fields("LabelDescribe1", LabelDescribe1)("LabelDescribe2", LabelDescribe2);
  fields("objectMoneyCost", objectMoneyCost)("objectFree", objectFree)("lFreeTime", lFreeTime);
  fields("priceType", priceType);
  videoAds.Describe(fields);
}

void UI_DiedRecover::BindButtons() {
  OnClick(*buttonRest, RestInBar);
  OnClick(*buttonContinue, [this] { PayAndContinue(); });
  OnClick(*buttonStore, VisitShop);
  // The video leads straight to ContinueGame, so it costs nothing and uses up no free continue.
  OnClick(videoAds.GetButton(), [this] { videoAds.Play(*this, ContinueGame); });
}

void UI_DiedRecover::Show(const std::any& parameter) {
  whichCallMe = RequireParameter<UIWindows>(parameter);
  UI_Window::Show(parameter);
  UpdateSate();
  videoAds.Reset();
}

void UI_DiedRecover::UpdateSate() {
  const int freeLeft = FreeContinuesLeftToday();
  // With two free continues left the price is 0 and the label reads x2; with none left the price
  // is kContinuePrice.
  price = freeLeft > 0 ? 0 : kContinuePrice;
  objectMoneyCost->SetActiveWithChildren(freeLeft == 0);
  objectFree->SetActiveWithChildren(freeLeft > 0);
  lFreeTime->SetText(fmt::format("x{}", freeLeft));

  // One index serves both arrays, so the two lines belong together and PlayerDieDescribe2 must be
  // at least as long as PlayerDieDescribe1.
  const int line = Random::Shared().Below(std::ssize(MyString::PlayerDieDescribe1));
  LabelDescribe1->SetText(MyString::PlayerDieDescribe1[line]);
  LabelDescribe2->SetText(MyString::PlayerDieDescribe2[line]);
}

void UI_DiedRecover::WaitingShowAds() {
  constexpr int kAdsBetweenOffers = 2;
  if (whichCallMe == UIWindows::Shop || services::Missions().IsInMission()) return;
  if (!AndroidInteract::CanShowFullScreen()) return;
  // The first two calls that get here show an interstitial. The third, with the count at 3, brings
  // the offer and starts again from 0; if no offer can be shown it falls back to an interstitial,
  // and the count keeps growing until one can.
  if (++HasShowFullScreenTimes <= kAdsBetweenOffers || !LimitedOfferLoader::CanShowSaleOffer()) {
    AndroidInteract::showFullScreenSmall();
    return;
  }
  UI_Manage::Send(UMM_SaleOffer_Show, UIWindows::UIDieRecover);
  HasShowFullScreenTimes = 0;
}

void UI_DiedRecover::PayAndContinue() {
  // On failure nothing is closed here, so the player can try again after the store.
  if (!PayForContinue(priceType, price)) {
    return UI_Manage::Send(UMM_Store_Show, StoreParam{priceType, UIWindows::UIDieRecover});
  }
  if (price <= 0) ++GameDataSave::FreeRevivalTimesToday;
  ContinueGame();
}

void UI_DiedRecover::ContinueGame() {
  MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  player.current_blood = player.max_blood;
  Overlay().uiBackMoneyBlood->UpdateBlood();
  Overlay().uiBackMoneyBlood->UpdateMoney();
  UI_Manage::Send(UMM_DiedRecover_Hide);
  GameCtrl::GetInstance()->TellPlayer(FSMMessageType::MyCtrl_RecoverSuccess);
}

}  // namespace dw
