#pragma once

namespace dw {

// Provides a do-nothing implementation of every service that has no real one.
void ProvideIdleServices();

}  // namespace dw
