#pragma once

namespace dw {

void RegisterCharacterComponents();

}  // namespace dw
