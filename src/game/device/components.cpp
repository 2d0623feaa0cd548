/*
 * Names the device component types in a single RegisterComponents call, so a component type added
 * to this folder needs a place in its list.
 */
#include "game/device/components.h"

#include "engine/scene/template.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/device/cutout_fix.h"
#include "game/device/scene_ctrl.h"
#include "game/device/scene_download.h"

namespace dw {

void RegisterDeviceComponents() {
  RegisterComponents<AndroidInteract, AudioController, AudioSceneCtrl, CutoutFix, GameSceneCtrl,
                     GameSceneDownload, LoadNextScene>();
}

}  // namespace dw
