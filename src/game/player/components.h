#pragma once

namespace dw {

void RegisterPlayerComponents();
// Lets bodies reach the controller of whichever fighting scene is running.
void ProvidePlayerControl();

}  // namespace dw
