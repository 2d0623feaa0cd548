#pragma once

namespace dw {

// Provides the Windows and BloodBars services. Without a window manager they do nothing.
void ProvideOverlayServices();

}  // namespace dw
