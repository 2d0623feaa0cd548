/*
 * Runs the page shown after a failed mission and carries out the ways on from it. Show picks the
 * mission, the price and one of two button groups; once the opening animation has ended, two
 * counters decide whether an ad, the sale offer or a tutorial hint follows. Retry, continue and
 * give up change the mission or the player's blood first, and only then send the player
 * MyCtrl_RecoverSuccess. The give-up button just opens the give-up page, whose answer comes back
 * through the container to RetryMission or GiveUpMission here.
 */
#include "game/menus/mission_relate/mission_failed.h"

#include "game/data/limited_offers.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/data/weapons.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/menus/availability.h"
#include "game/menus/free_continues.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/banners.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

// A side mission failed so often in a row is offered the way out.
constexpr int kFailuresBeforeGiveUpHint = 4;
// Who has this much and no good gun is shown one.
constexpr int kGoodWeaponGold = 10000;
// Only gold is compared with what the player owns; the gem figure is just passed on to
// HasBuyedGoodWeapon.
constexpr int kGoodWeaponGem = 100;
constexpr int kBloodAfterGivingUp = 10;

// Names the two steps this page starts itself. CloseTutorial jumps to FinishedAll, so without this
// test a tap here would also end an unrelated tutorial step.
bool ShowsFailureHint() {
  const TutorialStep step = Overlay().uiTutorial->GetCurStep();
  return step == TutorialStep::MissionFailedCloseGiveUp ||
         step == TutorialStep::MissionFailedBuyWeapon;
}

void RefreshTopBar() {
  Overlay().uiBackMoneyBlood->UpdateBlood();
  Overlay().uiBackMoneyBlood->UpdateMoney();
}

}  // namespace

void UI_MissionFailed::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiMissionRelate", uiMissionRelate)("buttonRetry", buttonRetry);
  fields("buttonRetry2", buttonRetry2)("buttonContinue", buttonContinue);
  fields("buttonGiveUp", buttonGiveUp)("buttonStore", buttonStore);
  fields("lMissionName", lMissionName);
  videoAds.Describe(fields);
  fields("objectRetry", objectRetry)("objectRetryContinue", objectRetryContinue);
  rows.Describe(fields);
  fields("objectCost", objectCost)("objectFreeContinue", objectFreeContinue);
  fields("lFreeTimes", lFreeTimes)("priceType", priceType);
}

void UI_MissionFailed::BindButtons() {
  // A hint that points at the page goes with the first tap on it.
  const auto closingHint = [](std::function<void()> action) {
    // The action is moved into the returned closure because that closure outlives this call.
    return [action = std::move(action)] {
      CloseFailureHint();
      action();
    };
  };
  OnClick(*buttonStore, closingHint([this] { VisitShop(); }));
  OnClick(*buttonRetry, closingHint([this] { RetryMission(); }));
  OnClick(*buttonRetry2, closingHint([this] { RetryMission(); }));
  OnClick(*buttonContinue, closingHint([this] {
    // A price of 0 marks a free continue, set by OfferContinues, and uses up one of today's. The
    // video button does not pass through here, so a continue earned by a video leaves that count
    // alone.
    if (price <= 0) ++GameDataSave::FreeRevivalTimesToday;
    ContinueMission(false);
  }));
  OnClick(*buttonGiveUp, closingHint([this] {
    // The give-up page calls OnOverlayHide when it hides, and this is the matching call. Passing
    // MissionRelateUI as the caller is what makes that page hand its answer back to this one.
    services::Banners().OnOverlayShow();
    uiMissionRelate->SetCurrentWindow(MissionRelateWindows::MissionGiveUp,
                                      UIWindows::MissionRelateUI);
  }),
          AudioName::ui_button_close);
  OnClick(videoAds.GetButton(),
          closingHint([this] { videoAds.Play(*this, [this] { ContinueMission(true); }); }));
}

void UI_MissionFailed::Show(UI_MissionRelate& container, MissionRelateWindows window,
                            const UIMissionRelatePara& para) {
  uiMissionRelate = container;
  uiMissionRelPara = para;
  UI_Window::Show({});
  // Reset on each showing, since OfferContinues may have left the price at 0 the last time. It
  // must come before OfferContinues, which sets the price only when a free continue is left.
  price = kContinuePrice;
  FillMission();
  if (window == MissionRelateWindows::MissionFailed_RetryContinue) {
    objectRetry->SetActiveWithChildren(false);
    OfferContinues();
  } else {
    objectRetryContinue->SetActiveWithChildren(false);
  }
  videoAds.Reset();
}

void UI_MissionFailed::FillMission() {
  // Coming back from the shop shows the same failure again, so the sound is not repeated.
  if (!uiMissionRelPara.IsShopCallMe) PlayUiSound(AudioName::lose);
  const MissionBaseOriData& mission = MissionOfThePage();
  missionType = MissionCtrl::KindOf(mission);
  missionID = mission.ID;
  const bool isMain = missionType == MissionUnlockType::Main;
  lMissionName->SetText(isMain ? MissionString::MissionMainTitle.at(missionID)
                               : MissionString::MissionBranchTitle.at(missionID));
  AndroidInteract::FlurryTouched(isMain ? FlurryType::main_quest_lose : FlurryType::side_quest_lose,
                                 missionID);

  // The rows stay, met or not, as a reminder of what is still to be had.
  const MissionRealData& record = MissionCtrl::RecordOf(mission);
  // An objective finished in an earlier run stays met without asking MissionCtrl again. A Null
  // objective is never met here.
  const auto met = [](MissionSpecialType kind, int para, bool finished) {
    return kind != MissionSpecialType::Null &&
           (finished || MissionCtrl::GetInstance()->CheckSpecialFinished(kind, para, true));
  };
  rows.SetWords(mission);
  rows.SetMet(1,
              met(mission.specialMission01, mission.special_01_para, record.hasFinishedSpecial1));
  rows.SetMet(2,
              met(mission.specialMission02, mission.special_02_para, record.hasFinishedSpecial2));
}

void UI_MissionFailed::OfferContinues() {
  // With 2 left, the free node shows "x2" and the price becomes 0. With none left, the cost node
  // shows and the price stays at kContinuePrice.
  const int freeLeft = FreeContinuesLeftToday();
  objectFreeContinue->SetActiveWithChildren(freeLeft > 0);
  objectCost->SetActiveWithChildren(freeLeft <= 0);
  if (freeLeft <= 0) return;
  lFreeTimes->SetText(fmt::format("x{}", freeLeft));
  price = 0;
}

// --- Ads and hints after a failure

void UI_MissionFailed::AnimationInFinished() {
  // A failure counts towards ads and hints only if a full-screen ad could be shown, and a return
  // from the shop is not a new failure.
  if (!AndroidInteract::CanShowFullScreen() || uiMissionRelPara.IsShopCallMe) return;
  ++MissionFailedTimesForAds;
  if (CountSameMissionFailure()) ShowAdOrHint();
}

bool UI_MissionFailed::CountSameMissionFailure() {
  // Main missions never match, so each of their failures starts the count again at 1, as does a
  // different side mission.
  const bool sameSideMission = missionType == MissionUnlockType::Branch &&
                               lastMissionType == MissionUnlockType::Branch &&
                               lastMissionID == missionID;
  if (!sameSideMission) {
    lastMissionType = missionType;
    lastMissionID = missionID;
    sameMissionFailedNum = 1;
    return true;
  }
  // The increment comes first so that it happens whatever the other tests say. Failures 1 to 4 of
  // the same side mission return true; the 5th shows the hint, provided the tutorial is done and
  // the hint was never given. If the tutorial is not done yet, the count keeps growing and the
  // hint can come at a later failure.
  if (++sameMissionFailedNum <= kFailuresBeforeGiveUpHint || !GameDataSave::HasPlayedTutorial ||
      GameDataSave::HasPlayedCloseGiveUp) {
    return true;
  }
  sameMissionFailedNum = 0;
  GameDataSave::HasPlayedCloseGiveUp = true;
  Overlay().uiTutorial->SetTutorialShow(TutorialStep::MissionFailedCloseGiveUp);
  return false;
}

void UI_MissionFailed::ShowAdOrHint() {
  // The counter was raised just before, so it is at least 1. The first failure of a round brings
  // an ad, the second the sale offer if there is one, the third the weapon hint if it is due; a
  // case that returns shows no ad.
  switch (MissionFailedTimesForAds) {
    case 1:
      break;
    case 2:
      if (LimitedOfferLoader::CanShowSaleOffer()) {
        return UI_Manage::Send(UMM_SaleOffer_Show, UIWindows::MissionRelateUI);
      }
      break;
    case 3:
      MissionFailedTimesForAds = 0;
      if (GameDataSave::HasPlayedTutorial && !GameDataSave::HasPlayedBuyWeapon &&
          GameDataSave::Gold >= kGoodWeaponGold &&
          !GunLoader::HasBuyedGoodWeapon(kGoodWeaponGold, kGoodWeaponGem)) {
        GameDataSave::HasPlayedBuyWeapon = true;
        return Overlay().uiTutorial->SetTutorialShow(TutorialStep::MissionFailedBuyWeapon);
      }
      break;
    default:  // only when the hint for giving up took the place of the third
      MissionFailedTimesForAds = 0;
      break;
  }
  AndroidInteract::showFullScreenSmall();
}

void UI_MissionFailed::CloseTutorial() {
  Overlay().uiTutorial->SetTutorialShow(TutorialStep::FinishedAll);
}

// Safe to repeat: a button closes the hint and Hide then calls this again, finding the step
// already moved on.
void UI_MissionFailed::CloseFailureHint() {
  if (ShowsFailureHint()) CloseTutorial();
}

// --- The ways on

void UI_MissionFailed::VisitShop() {
  // Checked before anything is hidden or silenced, so without a shop the page stays as it was.
  if (!CheckShopExists()) return;
  AudioController::GetInstance()->ClearMusic(AudioName::env);
  PlayUiSound(AudioName::music_main);
  Hide({});
  UI_Manage::Send(
      UMM_Shop_Show,
      ShopParam{ShopWindow::Weapon, UIWindows::MissionRelateUI_MissionFailed, uiMissionRelPara});
}

void UI_MissionFailed::RetryMission() {
  MissionCtrl::GetInstance()->RetryMission();
  Hide({});
  GameCtrl::GetInstance()->TellPlayer(FSMMessageType::MyCtrl_RecoverSuccess);
}

void UI_MissionFailed::ContinueMission(bool isFree) {
  // A free continue skips the payment altogether. If the payment fails, the store opens for that
  // currency and the page stays open, with no blood restored.
  if (!isFree && !PayForContinue(priceType, price)) {
    return UI_Manage::Send(UMM_Store_Show, StoreParam{priceType, UIWindows::MissionRelateUI});
  }
  MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  player.current_blood = player.max_blood;
  RefreshTopBar();
  GameCtrl::GetInstance()->TellPlayer(FSMMessageType::MyCtrl_RecoverSuccess);
  Hide({});
}

void UI_MissionFailed::GiveUpMission() {
  MissionCtrl::GetInstance()->MissionFailedClear();
  MissionCtrl::GetInstance()->InitNextMission();
  MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  // A floor, not a heal: 0 becomes 10, while 35 stays 35.
  player.current_blood = std::max(player.current_blood, kBloodAfterGivingUp);
  RefreshTopBar();
  // The heal shortcut last looked at an empty bar.
  services::Hud().CheckBloodHints();
  GameCtrl::GetInstance()->TellPlayer(FSMMessageType::MyCtrl_RecoverSuccess);
  Hide({});
}

void UI_MissionFailed::Hide(const std::any& parameter) {
  CloseFailureHint();
  UI_Window::Hide(parameter);
  services::Banners().OnOverlayHide();
}

// The back key closes only an ad or a hint. The page itself stays until one of its buttons is
// used.
void UI_MissionFailed::KeyEscapeClicked() {
  ClosedHostAd();
  CloseFailureHint();
}

}  // namespace dw
