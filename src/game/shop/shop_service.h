// What the rest of the game asks of the shop.
#pragma once

namespace dw {

void ProvideShopService();

}  // namespace dw
