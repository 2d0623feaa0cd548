#pragma once

namespace dw {

void RegisterFlowComponents();

}  // namespace dw
