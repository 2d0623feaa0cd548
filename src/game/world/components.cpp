/*
 * Names the game world's component types to the engine, in one RegisterComponents call for each
 * group. A single function does it all; it has no branches and reports nothing back, so every call
 * goes through the same list.
 */
#include "game/world/components.h"

#include "engine/scene/template.h"
#include "game/world/activity_points.h"
#include "game/world/camera/camera_ctrl.h"
#include "game/world/camera/camera_layer.h"
#include "game/world/effects/bullet_shells.h"
#include "game/world/effects/bullet_tails.h"
#include "game/world/effects/effect_pool.h"
#include "game/world/exits.h"
#include "game/world/menu_camera.h"
#include "game/world/posts.h"
#include "game/world/scene_references.h"
#include "game/world/scene_setup.h"
#include "game/world/spawn_points.h"
#include "game/world/zones/pickups.h"
#include "game/world/zones/trigger_zones.h"

namespace dw {

void RegisterWorldComponents() {
  RegisterComponents<SceneInOutPos, SceneInOutPosCtrl, MissionPosition, MissionPosCtrl,
                     ScenePosCtrl, ModelInitPos>();
  RegisterComponents<EnemyPos, EnemyPosCtrl>();
  RegisterComponents<NonPermanentNpcPos, NonPermanentNpcAreaCtrl, NonPermanentWanderLines>();
  RegisterComponents<PermanentNpcPos, PermanentNpcPosCtrl, PermanentNpcLineCtrl>();
  RegisterComponents<NoviceVillageSceneReference, BarSceneReference, CanyonSceneReference,
                     CellSceneReference, CemeterySceneReference, ForestSceneReference,
                     MineSceneReference>();
  RegisterComponents<CameraMoveRandom, UISceneCameraCtrl, HideCtrl, CardForBadPhone>();
  RegisterComponents<SetStaticBatch, CombineTexture, ShrinkNearCamera>();
  // CameraTBOrbit keeps a reference to CameraCtrl, which in turn calls its Apply once a frame, so
  // the two work as a pair.
  RegisterComponents<CameraCtrl, CameraTBOrbit, CameraLayer>();
  RegisterComponents<ColliderSend, ColliderReceive, ColliderCollectable, DropItemCtrl>();
  RegisterComponents<GunParticalEffectsCtrl, ParticalEffectCtrl, MissionEffect, MiniGameEmblem>();
  // Each factory holds prefab references to the Ctrl type named after it and launches from them,
  // so shells and tails need both types of their pair.
  RegisterComponents<BulletShellFactory, BulletShellCtrl, BulletTailFactory, BulletTailCtrl>();
}

}  // namespace dw
