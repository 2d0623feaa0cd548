#include "game/world/components.h"

#include "engine/scene/template.h"
#include "game/world/exits.h"
#include "game/world/menu_camera.h"
#include "game/world/posts.h"
#include "game/world/scene_references.h"
#include "game/world/scene_setup.h"

namespace dw {

void RegisterWorldComponents() {
  RegisterComponents<SceneInOutPos, SceneInOutPosCtrl, MissionPosition, MissionPosCtrl,
                     ScenePosCtrl, ModelInitPos>();
  RegisterComponents<NoviceVillageSceneReference, BarSceneReference, CanyonSceneReference,
                     CellSceneReference, CemeterySceneReference, ForestSceneReference,
                     MineSceneReference>();
  RegisterComponents<CameraMoveRandom, UISceneCameraCtrl, HideCtrl, CardForBadPhone>();
  RegisterComponents<SetStaticBatch, CombineTexture>();
}

}  // namespace dw
