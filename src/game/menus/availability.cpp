/*
 * Answers whether the network or the shop can be reached, and shows the hint that there is no
 * shop.
 */
#include "game/menus/availability.h"

#include "game/data/texts/my_string.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "platform/host/host.h"

namespace dw {

bool IsNetworkReachable() {
  Host* host = Host::Current();
  // Without a host the answer is no.
  return host && host->IsNetworkReachable();
}

bool CheckShopExists() {
  if (UI_Manage::GetInstance()->CreatorOf(UI_Manage_Message::UMM_Shop_Show).CanCreate())
    return true;
  ApologiseForShop();
  return false;
}

void ApologiseForShop() { Overlay().uiWordHints->PlayDisappearAni(MyString::NotSupport); }

}  // namespace dw
