#include "game/hud/playing/errands.h"

#include "game/core/device_tier.h"
#include "game/core/entity.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"

namespace dw {

bool RefusesShop() {
  const UICreator& shop = UI_Manage::GetInstance()->CreatorOf(UI_Manage_Message::UMM_Shop_Show);
  if (shop.CanCreate() && !DeviceTier::IsVeryBadPhone()) return false;
  Overlay().uiWordHints->PlayDisappearAni(MyString::NotSupport);
  return true;
}

void OpenShop(ShopWindow page) {
  // The shop and the map share the top bar: the shop over the map would take the map's Back away
  // when it closes, as when the store button is tapped in the frame that opens the map.
  if (UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Map_Show)) return;
  UI_Manage::Send(UI_Manage_Message::UMM_Shop_Show, ShopParam{page, UIWindows::PlayingUI, {}});
}

bool IsInTutorial() { return !GameDataSave::HasPlayedTutorial && PlayState::GetInstance(); }

void TellTutorial(FSMMessageType message) {
  if (IsInTutorial())
    MessageDispatcher::DispatchMsg(-1, PlayState::GetInstance()->gameFlowID, message);
}

void TellTutorialOfWindow(bool lessonIsOver, FSMMessageType message) {
  if (!lessonIsOver) return TellTutorial(message);
  if (IsInTutorial()) Overlay().uiTutorial->HideAllWordsTemp();
}

void TellTutorialOfShop() {
  TellTutorialOfWindow(GameDataSave::TutorialStoreFinshed, FSMMessageType::ClickedButtonStore);
}

}  // namespace dw
