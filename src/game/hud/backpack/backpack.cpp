/*
 * Fills a fixed set of rows with the goods of one of four tabs and keeps the tab buttons in step.
 * Show and the tab buttons go through SetEquipmentType, which restyles the tabs, has UpdateState
 * fill the rows and then records the tab. After a deal the rows and dialogs call UpdateState
 * directly, since SetEquipmentType ignores a tab that is already showing. The tutorial's finger is
 * aimed at a row here too, and goes away at the next press or when the window closes.
 */
#include "game/hud/backpack/backpack.h"

#include <algorithm>

#include "game/hud/backpack/supplies.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/tutorial_hints.h"
#include "game/overlay/ui_common.h"

namespace dw {
namespace {

// The order here is the order of the rows, and PointAtExpansion derives its tutorial step from it.
// The longest lists have five entries, so uiMapList needs at least five rows.
std::vector<DropGoodsType> GoodsOf(PackWindow tab) {
  using enum DropGoodsType;
  switch (tab) {
    case PackWindow::Blood:
      return {BloodVial, BigBloodVial};
    case PackWindow::Bullet:
      return {PistolAmmo, ShotgunAmmo, RifleAmmo};
    case PackWindow::GunPart:
      return {GunPart1, GunPart2, GunPart3, GunPart4, WHISKY};
    case PackWindow::AniSkin:
      return {FoxSkin, DeerSkin, WolfSkin, BearSkin, CheetahSkin};
    case PackWindow::Null:
      break;
  }
  return {};
}

// Leaves the tutorial alone at any other step, so it can run on every press. The test needs the
// Expand steps to stand side by side in TutorialStep.
void StopPointingAtExpansion() {
  UI_Common_Tutorial& tutorial = *Overlay().uiTutorial;
  const TutorialStep step = tutorial.GetCurStep();
  if (step >= TutorialStep::MapItem0_Expand && step <= TutorialStep::MapItem4_Expand)
    tutorial.SetTutorialShow(TutorialStep::FinishedAll);
}

}  // namespace

void UI_Map_BackPackCtrl::Describe(Fields& fields) {
  fields("uiPackExpand", uiPackExpand)("uiPackSell", uiPackSell)("uiMapList", uiMapList);
  fields("buttonBlood", blood_.button)("BloodFront", blood_.front);
  fields("buttonBullet", bullet_.button)("BulletFront", bullet_.front);
  fields("buttonGunPart", gunPart_.button)("GunPartFront", gunPart_.front);
  fields("buttonAniSkin", aniSkin_.button)("AniSkinFront", aniSkin_.front);
  fields("NormalXpos", NormalXpos)("FocusXpos", FocusXpos);
  fields("NormalColor", NormalColor)("FocusColor", FocusColor);
}

void UI_Map_BackPackCtrl::OnCreate() {
  for (const Tab* tab : tabs_) {
    tab->button->clicked.Connect(*this, [this, window = tab->window] {
      uiMap->uiMapCtrl->HideAnimalSkinHints();
      PlayUiSound(AudioName::ui_button_normal);
      SetEquipmentType(window);
    });
  }
}

void UI_Map_BackPackCtrl::Show(PackWindow tab, UI_Map& map) {
  uiMap = &map;
  GetNode().SetActiveWithChildren(true);
  // That woke every row and button, so the tab is filled even if it was showing.
  curPackWindow = PackWindow::Null;
  SetEquipmentType(tab);
  CloseDialogs();
}

void UI_Map_BackPackCtrl::Hide() {
  CloseDialogs();
  // The back key may close the window before this has seen it.
  StopPointingAtExpansion();
  curPackWindow = PackWindow::Null;
  GetNode().SetActiveWithChildren(false);
}

void UI_Map_BackPackCtrl::CloseDialogs() {
  uiPackSell->Hide(true);
  uiPackExpand->Hide(true);
}

void UI_Map_BackPackCtrl::SetTabsEnabled(bool enabled) {
  for (const Tab* tab : tabs_) tab->button->SetEnabled(enabled);
}

void UI_Map_BackPackCtrl::SetEquipmentType(PackWindow window) {
  if (window == curPackWindow) return;
  for (const Tab* tab : tabs_) {
    const bool isChosen = tab->window == window;
    tab->front->SetColour(isChosen ? FocusColor : NormalColor);
    Node& button = tab->button->GetNode();
    const Vec3 place = button.LocalPosition();
    button.SetLocalPosition({isChosen ? FocusXpos : NormalXpos, place.y, place.z});
  }
  UpdateState(window);
  curPackWindow = window;
}

// The rows are switched on first, because that also wakes their buttons; each row's Show then
// hides the ones that do not apply. In the other order the hidden buttons would come back.
void UI_Map_BackPackCtrl::UpdateState(PackWindow tab) {
  const std::vector<DropGoodsType> goods = GoodsOf(tab);
  SetItemNumber(goods.size());
  for (size_t row = 0; row < goods.size(); ++row) uiMapList.at(row)->Show(*this, goods[row]);
}

void UI_Map_BackPackCtrl::SetItemNumber(size_t number) {
  for (size_t row = 0; row < uiMapList.size(); ++row)
    uiMapList[row]->GetNode().SetActiveWithChildren(row < number);
}

// The kind has to be one that Supply::Of knows. RifleAmmo, for example, is third in the Bullet
// list, so its row is 2 and the step is MapItem0_Expand plus 2.
void UI_Map_BackPackCtrl::PointAtExpansion(DropGoodsType kind) {
  const Supply& supply = *Supply::Of(kind);
  SetEquipmentType(supply.IsVial() ? PackWindow::Blood : PackWindow::Bullet);
  // The tab has turned by now even if the goods cannot expand; only the finger is withheld.
  if (!supply.CanExpand()) return;
  const std::vector<DropGoodsType> goods = GoodsOf(curPackWindow);
  const auto row = std::ranges::find(goods, kind) - goods.begin();
  Overlay().uiTutorial->SetTutorialShow(
      static_cast<TutorialStep>(static_cast<int>(TutorialStep::MapItem0_Expand) + row));
}

void UI_Map_BackPackCtrl::OnUpdate() {
  if (WasAnythingPressed()) StopPointingAtExpansion();
}

}  // namespace dw
