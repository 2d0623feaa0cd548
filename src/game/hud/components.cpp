/*
 * Registers the component classes of the map window, the backpack and the playing screen, in one
 * call for each. The lists name concrete classes only: PackDialog, the base of the two dialogs, is
 * not among them.
 */
#include "game/hud/components.h"

#include "engine/scene/template.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/playing/playing_ui.h"

namespace dw {

void RegisterHudComponents() {
  RegisterComponents<UI_Map, UI_Map_MapCtrl, UI_Map_MapMove, UI_Map_MissionDescribe,
                     UI_Map_IconCtrl, UI_Map_Icon>();
  RegisterComponents<UI_Map_BackPackCtrl, UI_Map_BackPackItem, UI_Map_PackSell,
                     UI_Map_PackExpand>();
  RegisterComponents<UI_PlayingUI, UI_PlayingUI_AimedTarget, UI_PlayingUI_Headshoot,
                     UI_PlayingUI_MissionDescribe, UI_PlayingUI_WeaponCtrl, UI_PlayingUI_WeaponList,
                     UI_PlayingUI_WeaponItem, UI_PlayingUI_BulletCtrl, UI_PlayingUI_BloodAdd>();
}

}  // namespace dw
