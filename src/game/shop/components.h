#pragma once

namespace dw {

void RegisterShopComponents();

}  // namespace dw
