#pragma once

namespace dw {

// Provides the Windows, BloodBars and MapIcons services. Without a window manager they do nothing.
void ProvideOverlayServices();

}  // namespace dw
