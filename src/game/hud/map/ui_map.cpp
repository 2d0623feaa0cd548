/*
 * Runs the map window and its two ways out, to play and to the shop. Show puts up the top bar, the
 * map picture and the backpack, and Hide takes them down in the opposite order. Taps on the top
 * bar come back through the window's creator to CommonButtonClicked, which either returns to play
 * or opens the store. The minimap and the HUD's ad wait for AnimationOutFinished.
 */
#include "game/hud/map/ui_map.h"

#include "engine/ui/panel.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/hud/host_ad.h"
#include "game/hud/playing/errands.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

constexpr UICommonType kTopBar[] = {UICommonType::Coin_Gem, UICommonType::Blood,
                                    UICommonType::Back};
constexpr int kOverTutorialBackdrop = 22;

// Replaces the panel and never edits it: the old one goes first, so lifting twice does not stack
// panels, and a call with false is the undo.
void SetLifted(Node& control, bool lifted) {
  Destroy(control.Get<Panel>());
  if (lifted) control.Add<Panel>().SetDepth(kOverTutorialBackdrop);
}

}  // namespace

void UI_Map::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiMapCtrl", uiMapCtrl)("uiBackPackCtrl", uiBackPackCtrl)("buttonStore", buttonStore);
  fields("screenAdaptorRoot", screenAdaptorRoot);
}

void UI_Map::BindButtons() {
  const auto visitShop = [this] {
    // Asked before the sound, so a refused tap gives only the message. LeaveForShop asks again for
    // its other callers.
    if (RefusesShop()) return;
    PlayUiSound(AudioName::ui_button_normal);
    LeaveForShop(ShopWindow::Clothes);
  };
  OnClick(*buttonStore, visitShop, std::nullopt);
}

void UI_Map::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  if (const UIWindows* opener = FindParameter<UIWindows>(parameter)) whichCallMe = *opener;
  ShowUICommon();
  uiMapCtrl->Show();
  uiBackPackCtrl->Show(PackWindow::Blood, *this);
  ShowHostAdSoon(*this);
}

// In the reverse order of the show, since each gives the back key up only while it is on top.
void UI_Map::Hide(const std::any& parameter) {
  uiBackPackCtrl->Hide();
  uiMapCtrl->Hide();
  for (const UICommonType part : kTopBar) Overlay().Hide(part);
  UI_Window::Hide(parameter);
}

void UI_Map::AnimationOutFinished() {
  // The minimap returns only now, so that it does not lie under the fading map. The ad comes last,
  // because RecoverAdAfterMapHidden does nothing while the map still counts as active.
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->Show(MiniMapState::MiniMapWithHints);
  UI_Window::AnimationOutFinished();
  services::Hud().RecoverAdAfterMapHidden();
}

void UI_Map::EnableButtons() {
  UI_Window::EnableButtons();
  Overlay().EnableButtons();
  uiBackPackCtrl->EnableButtons();
}

void UI_Map::DisableButtons() {
  UI_Window::DisableButtons();
  uiBackPackCtrl->DisableButtons();
}

void UI_Map::ShowUICommon() {
  // However often it is asked for, Back holds the back key once.
  Overlay().Hide(UICommonType::Back);
  // Captures nothing and finds the window through its creator, so the top bar holds no pointer to
  // this window.
  const TopBarListener listener = [](UICommonButtons button) {
    UI_Map_Creator::Forward(&UI_Map::CommonButtonClicked, button);
  };
  for (const UICommonType part : kTopBar) Overlay().Show(part, listener);
}

void UI_Map::CommonButtonClicked(UICommonButtons button) {
  if (button == UICommonButtons::Back) {
    ReturnToPlay();
  } else if (button == UICommonButtons::GoldAdd) {
    // The store opens over the map, which is not hidden here as it is for the shop.
    UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gold, UIWindows::UIMap});
  } else if (button == UICommonButtons::GemAdd) {
    UI_Manage::Send(UMM_Store_Show, StoreParam{PriceType::Gem, UIWindows::UIMap});
  }
}

void UI_Map::ReturnToPlay() {
  // Goes first: Hide takes down the coins and the blood bar, which the HUD then puts up again for
  // itself.
  UI_Manage::Send(UMM_Map_Hide);
  services::Hud().ShowUICommon();
  services::Hud().EnableButtons();
  AudioController::GetInstance()->ClearMusic(AudioName::music_main);
  AudioController::GetInstance()->PlaySound(AudioName::env, 1);
  if (!GameDataSave::TutorialMapFinshed) {
    TellTutorial(FSMMessageType::ClickedMapBack);
  } else if (IsInTutorial()) {
    Overlay().uiTutorial->RecoverWordsList();
  }
}

void UI_Map::LeaveForShop(ShopWindow page) {
  // Has to precede the hide, or a refusal would leave the player with neither map nor shop.
  if (RefusesShop()) return;
  UI_Manage::Send(UMM_Map_Hide);
  UI_Manage::Send(UMM_Shop_Show, ShopParam{page, UIWindows::UIMap});
}

void UI_Map::SetTutorialStep(UIMapTutorialStep step) {
  if (step == UIMapTutorialStep::Step_ClickUseBlood) screenAdaptorRoot->Adjust();
  // Step_Recoiver leaves the use button alone and only lowers Back. Any other step needs at least
  // one entry in uiMapList. Step_ClickBack, for example, shows the use button unlifted and lifts
  // Back.
  if (step != UIMapTutorialStep::Step_Recoiver) {
    Node& use = *uiBackPackCtrl->uiMapList.front()->objectButtonUse;
    use.SetActiveWithChildren(true);
    SetLifted(use, step == UIMapTutorialStep::Step_ClickUseBlood);
  }
  SetLifted(Overlay().uiBackMoneyBlood->buttonBack->GetNode(),
            step == UIMapTutorialStep::Step_ClickBack);
}

}  // namespace dw
