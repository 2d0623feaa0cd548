#pragma once

#include "engine/base/named_enum.h"
#include "game/services/service.h"

namespace dw {

NAMED_ENUM(CameraFieldViewState, Sprint, SprintToNormal, Normal, NormalToSprint);

}  // namespace dw

namespace dw::services {

// The scene's third-person camera, as steering needs it.
class CameraRigService : public Service<CameraRigService> {
 public:
  // Begins the change to Sprint or to Normal. Asking again, frame after frame, is harmless.
  virtual void SetCameraFieldOfView(CameraFieldViewState state) = 0;
};

inline CameraRigService& CameraRig() { return CameraRigService::Get(); }

}  // namespace dw::services
