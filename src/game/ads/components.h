#pragma once

namespace dw {

void RegisterGameAdComponents();

}  // namespace dw
