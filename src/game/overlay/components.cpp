#include "game/overlay/components.h"

#include "engine/scene/template.h"
#include "game/overlay/ui_animation_ctrl.h"
#include "game/overlay/ui_manage.h"

namespace dw {

void RegisterOverlayComponents() { RegisterComponents<UI_AnimationCtrl, UI_Manage>(); }

}  // namespace dw
