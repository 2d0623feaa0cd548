#pragma once

namespace dw {

void RegisterMissionComponents();

}  // namespace dw
