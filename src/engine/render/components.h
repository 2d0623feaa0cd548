#pragma once

namespace dw {

void RegisterRenderComponents();

}  // namespace dw
