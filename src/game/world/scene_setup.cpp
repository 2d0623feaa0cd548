/*
 * Fits a scene to the device as its objects are created: hides listed nodes, resizes cards, adds
 * scenery, drops fog and merges meshes. The device checks come from DeviceTier and, for the
 * cemetery, from the host's memory figures.
 */
#include "game/world/scene_setup.h"

#include <map>

#include "engine/render/batching.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/core/device_tier.h"
#include "game/core/scene_status.h"
#include "platform/host/host.h"

namespace dw {

void HideCtrl::OnCreate() {
  for (const Ref<Node>& object : hideObjects) object->SetActiveWithChildren(false);
}

void CardForBadPhone::OnCreate() {
  if (!DeviceTier::IsVeryBadPhone()) return;
  for (const Ref<Node>& card : CardsForBadPhone) {
    card->SetLocalScale(Vec3(1));
    card->SetLocalPosition({-0.015f, 0.01f, 0});
  }
}

void SetStaticBatch::Describe(Fields& fields) {
  fields("SceneModel_NV", SceneModel_NV)("SceneModel_CY", SceneModel_CY);
  fields("SceneModel_Cemetery", SceneModel_Cemetery)("SceneModel_Cell", SceneModel_Cell);
  fields("SceneModel_Forest", SceneModel_Forest);
}

// Batching comes last, so that the scenery just loaded beneath this node is batched too.
void SetStaticBatch::OnCreate() {
  LoadSceneResource();
  CheckFogEnable();
  CombineStatic(GetNode());
}

void SetStaticBatch::LoadSceneResource() {
  constexpr int kMegabytesForCemetery = 1300;
  if (!DeviceTier::ShouldLoadSceneModel()) return;
  std::map<GameScenes, std::string> models{{GameScenes::NoviceVillage, SceneModel_NV},
                                           {GameScenes::Cell, SceneModel_Cell},
                                           {GameScenes::Canyon, SceneModel_CY},
                                           {GameScenes::Forest, SceneModel_Forest}};
  Host* host = Host::Current();
  // Graphics and system memory count together and must exceed the limit: 300 + 1000 is not enough,
  // 301 + 1000 is. Without a host the cemetery gets no entry, and so no extra model.
  if (host && host->GraphicsMegabytes() + host->SystemMegabytes() > kMegabytesForCemetery) {
    models[GameScenes::Cemetery] = SceneModel_Cemetery;
  }
  // Also ends the work for places that have no extra model, such as the bar.
  if (!models.contains(SceneStatus::currentScene)) return;
  Node& model = Template::Load(models[SceneStatus::currentScene]).Instantiate(&GetNode());
  // Centres the model on this node but keeps the scale its template gave it.
  model.SetLocalPose(Vec3(0), kNoRotation, model.LocalScale());
}

// Fog is only ever switched off here, so a scene authored without it stays without it on strong
// devices.
void SetStaticBatch::CheckFogEnable() {
  Environment* environment = Scene::FindComponent<Environment>();
  if (environment && !DeviceTier::ShouldEnableFog()) environment->fog = false;
}

void CombineTexture::CombineMesh() {
  constexpr int kAtlasSize = 1024;
  constexpr int kGap = 10;
  CombineWithAtlas(GetNode(), kAtlasSize, kGap);
}

}  // namespace dw
