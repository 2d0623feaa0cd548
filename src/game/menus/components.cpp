/*
 * Registers the component classes of the menus in one call, from whole windows down to single
 * rows.
 */
#include "game/menus/components.h"

#include "engine/scene/template.h"
#include "game/menus/achievements/achievements.h"
#include "game/menus/credits.h"
#include "game/menus/died_recover.h"
#include "game/menus/downloading.h"
#include "game/menus/exit.h"
#include "game/menus/gallery/card_scale.h"
#include "game/menus/gallery/gallery.h"
#include "game/menus/main_menu.h"
#include "game/menus/mission_relate/mission_accept.h"
#include "game/menus/mission_relate/mission_failed.h"
#include "game/menus/mission_relate/mission_give_up.h"
#include "game/menus/mission_relate/mission_success.h"
#include "game/menus/notices.h"
#include "game/menus/pause.h"
#include "game/menus/quest_log/quest_log.h"
#include "game/menus/setting.h"
#include "game/menus/seven_day/seven_day.h"
#include "game/menus/vip/vip_window.h"

namespace dw {

// The classes are named as template arguments, so each has to be declared by one of the headers
// above. Parts are listed as well as windows: UI_Achievement, for example, goes with
// UI_Achievement_Item, which its CreateItems requires on every row it makes.
void RegisterMenuComponents() {
  RegisterComponents<UI_MainMenu, UI_Setting, UI_Exit, UI_Credits, UI_Rate, UI_Warnning>();
  RegisterComponents<UI_Pause, UI_DiedRecover, UI_Downloading>();
  RegisterComponents<UI_ReplayMission, UI_ReplayMission_Item>();
  RegisterComponents<UI_Achievement, UI_Achievement_Item>();
  RegisterComponents<UI_SevenDaily, UI_SevenDaily_Item, UI_SevenDaily_Trade, UI_FreeReward>();
  RegisterComponents<UI_VipWindow>();
  RegisterComponents<UI_Character, UI_Character_AnimalItem, UIScale>();
  RegisterComponents<UI_MissionRelate, UI_MissionAccept, UI_MissionSuccess, UI_MissionFailed,
                     UI_MissionGiveUp, UI_MissionRewardItem>();
}

}  // namespace dw
