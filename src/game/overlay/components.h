#pragma once

namespace dw {

void RegisterOverlayComponents();

}  // namespace dw
