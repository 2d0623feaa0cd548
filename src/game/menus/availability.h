// Whether a button's errand can be run at all.
#pragma once

namespace dw {

bool IsNetworkReachable();

// A window that makes way for the shop asks first, since only the shop's Back brings it back. When
// there is no shop, this tells the player so.
bool CheckShopExists();
void ApologiseForShop();

}  // namespace dw
