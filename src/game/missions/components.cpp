/*
 * Registers MissionCtrl, the one component type that is registered here.
 */
#include "game/missions/components.h"

#include "engine/scene/template.h"
#include "game/missions/mission_ctrl.h"

namespace dw {

void RegisterMissionComponents() { RegisterComponents<MissionCtrl>(); }

}  // namespace dw
