/*
 * Registers the flow component types, GameCtrl among them, in one RegisterComponents call.
 */
#include "game/flow/components.h"

#include "engine/scene/template.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/launch.h"

namespace dw {

void RegisterFlowComponents() {
  RegisterComponents<DoNotDestroy, FirstSceneLoad, GameSystemSetting, GameCtrl>();
}

}  // namespace dw
