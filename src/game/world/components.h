#pragma once

namespace dw {

void RegisterWorldComponents();

}  // namespace dw
