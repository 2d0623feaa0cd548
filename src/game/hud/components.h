#pragma once

namespace dw {

void RegisterHudComponents();

}  // namespace dw
