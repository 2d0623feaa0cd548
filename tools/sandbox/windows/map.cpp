/*
 * Opens the map's backpack at a chosen tab and, for some pictures, puts a hint, a lesson or a
 * dialog over it. The set-ups share one opener and work through the backpack it returns, with no
 * need to enter play first.
 */
#include "engine/scene/template.h"
#include "game/data/goods.h"
#include "game/hud/map/ui_map.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum DropGoodsType;

UI_Map_BackPackCtrl& OpenBackpack(PackWindow tab) {
  // Gives the skins tab something to show, and the sale a wolf skin to offer.
  for (const DropGoodsType skin : {FoxSkin, DeerSkin, WolfSkin})
    GoodsLoader::SetDropGoodNumber(skin, 5);
  // Normally there is none outside play, so one is made before the map opens. One that already
  // exists is kept.
  if (!MiniMapCtrl::GetInstance()) Template::Load("Prefabs/MiniMap").Instantiate();
  UI_Manage::Send(UI_Manage_Message::UMM_Map_Show);
  UI_Map_BackPackCtrl& backpack = *UI_Map::GetInstance()->uiBackPackCtrl;
  backpack.SetEquipmentType(tab);
  return backpack;
}

void ShowHint() {
  OpenBackpack(PackWindow::AniSkin).uiMap->uiMapCtrl->ShowAnimalSkinPos(AnimalSkinMapType::FoxSkin);
}

// The lesson's step that sends him to his vials, as it stands over the backpack.
void ShowUseLesson() {
  OpenBackpack(PackWindow::Blood);
  Overlay().uiTutorial->SetTutorialShow(TutorialStep::MapClickUse);
}

const WindowSetups setups({
    {"map", {[] { OpenBackpack(PackWindow::Bullet); }}},
    {"map-hint", {ShowHint}},
    {"map-lesson", {ShowUseLesson}},
    {"map-sell", {[] { OpenBackpack(PackWindow::AniSkin).uiPackSell->Show(WolfSkin); }}},
    {"map-expand", {[] { OpenBackpack(PackWindow::Blood).uiPackExpand->Show(BigBloodVial); }}},
});

}  // namespace
}  // namespace dw::sandbox
