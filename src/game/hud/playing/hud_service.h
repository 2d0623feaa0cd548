#pragma once

namespace dw {

void ProvideHudService();

}  // namespace dw
