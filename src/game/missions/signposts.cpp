/*
 * Turns posts and scene exits into positions, and puts up or takes down arrival icons and the
 * route on the minimap. A failed lookup becomes a warning and an empty result, which callers have
 * to test.
 */
#include "game/missions/signposts.h"

#include "engine/base/log.h"
#include "game/core/scene_status.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/world/posts.h"

namespace dw {

std::optional<Vec3> FindPost(ScenePosType post) {
  if (const Node* node = ScenePosCtrl::GetInstance()->GetScenePos(post)) return node->Position();
  LogWarning("{} has no post {}", SceneStatus::currentScene, post);
  return std::nullopt;
}

std::optional<Vec3> FindExitToward(GameScenes scene) {
  const GameScenes here = SceneStatus::currentScene;
  if (const Node* exit = ScenePosCtrl::GetInstance()->GetSceneJumpPos(here, scene)) {
    return exit->Position();
  }
  LogWarning("{} has no exit toward {}", here, scene);
  return std::nullopt;
}

void ShowArrivalIcon(Vec3 position) {
  MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::ArrivePos, position, -1});
}

void RemoveArrivalIcons() {
  MiniMapIcons().DestroyHint(MiniMapHintsType::ArrivePos, nullptr, true);
}

void RemoveArrivalIcon(Node* followed) {
  // The null test matters: a null node in this call stands for the icons at fixed positions, as in
  // RemoveArrivalIcons, and would take those down.
  if (followed) MiniMapIcons().DestroyHint(MiniMapHintsType::ArrivePos, followed, true);
}

void ClearRoute() {
  // Without a minimap there is no route to clear.
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->ClearPath();
}

void ClearGuidance() {
  ClearRoute();
  RemoveArrivalIcons();
}

}  // namespace dw
