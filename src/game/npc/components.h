#pragma once

namespace dw {

// Also makes each kind of logic known to the bodies.
void RegisterNpcComponents();

}  // namespace dw
