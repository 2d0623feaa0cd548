#pragma once

namespace dw {

void RegisterDeviceComponents();

}  // namespace dw
