#pragma once

#include <any>

#include "game/core/windows.h"
#include "game/services/service.h"

namespace dw::services {

// The window manager and its loading screen.
class WindowService : public Service<WindowService> {
 public:
  virtual void HandleMessage(UI_Manage_Message message, const std::any& parameter) = 0;

  // A target of 1 lets the loading bar run to its end.
  virtual void SetCurrentProgress(LoadingVecolity velocity, float targetProgress) = 0;
  virtual bool GetLoadingFinished() = 0;
  virtual void HideLoading() = 0;
};

inline WindowService& Windows() { return WindowService::Get(); }

}  // namespace dw::services
