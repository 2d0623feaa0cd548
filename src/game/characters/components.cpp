/*
 * Hands the character component types to RegisterComponents in a single call, grouped roughly by
 * job: bodies, shooting positions, animation and models, look controllers, shadows and aiming
 * rigs.
 */
#include "game/characters/components.h"

#include "engine/scene/template.h"
#include "game/characters/animation/animation_ctrl.h"
#include "game/characters/body/game_region.h"
#include "game/characters/body/player.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/logic/shoot_positions.h"
#include "game/characters/models/character_element.h"
#include "game/characters/models/character_generate.h"
#include "game/characters/rigs/aim_controller.h"
#include "game/characters/rigs/arm_solver.h"
#include "game/characters/rigs/bones_reference.h"
#include "game/characters/rigs/character_shadow.h"
#include "game/characters/rigs/in_camera_visible.h"
#include "game/characters/rigs/look_controllers.h"

namespace dw {

// Nothing here finds types by itself, so a new component has to be added to one of these lists by
// hand, together with the header that declares it. The lists are template arguments, so a misspelt
// name fails to compile.
void RegisterCharacterComponents() {
  RegisterComponents<Player, ColliderBody, StopColliderMove, EnemyFactory>();
  RegisterComponents<ShootPos, Shelter, ShootPosCtrl>();
  RegisterComponents<AnimationCtrl, BonesHolder, CharacterGenerate>();
  RegisterComponents<HeadLookController, GunLookController, GunLookControllerL, GunLookControllerM,
                     GunLookControllerR, DoubleGunLookController>();
  RegisterComponents<BonesReference, CharacterShadowTest, InCameraVisable>();
  RegisterComponents<TPSA_AimController, TPSA_IKArmSolver>();
}

}  // namespace dw
