/*
 * Turns position names into scene nodes. MissionPosCtrl gathers the mission posts among its direct
 * children once, when it is created, and its queries search that list. ScenePosCtrl checks a name
 * against the constant tables below, and then asks the mini-games service, SceneInOutPosCtrl or
 * MissionPosCtrl for the node. A journey between two scenes is first reduced to the name of an
 * exit, which is then resolved in the same way.
 */
#include "game/world/posts.h"

#include <map>
#include <set>

#include "game/core/scene_status.h"
#include "game/services/mini_games.h"
#include "game/world/exits.h"

namespace dw {
namespace {

using enum ScenePosType;

// Keyed by the full name because the destination alone is ambiguous: four of these names lead to
// ToCanyon, from four different scenes.
const std::map<ScenePosType, SceneInOutType> kExits{
    {NV_Burn, SceneInOutType::PlayerBurn},
    {NV_ToBar, SceneInOutType::ToBar},
    {NV_ToCanyon, SceneInOutType::ToCanyon},
    {Bar_ToNV, SceneInOutType::ToNoviceVillage},
    {Canyon_ToNoviceVillage, SceneInOutType::ToNoviceVillage},
    {Canyon_ToCell, SceneInOutType::ToCell},
    {Canyon_ToCemetery, SceneInOutType::ToCemetery},
    {Canyon_ToForest, SceneInOutType::ToForest},
    {Cell_ToCanyon, SceneInOutType::ToCanyon},
    {Cemetery_ToCanyon, SceneInOutType::ToCanyon},
    {Forest_ToCanyon, SceneInOutType::ToCanyon},
    {Forest_ToMine, SceneInOutType::ToMine},
    {Mine_ToForest1, SceneInOutType::ToForest1},
    {Mine_ToForest2, SceneInOutType::ToForest2},
};

const std::map<ScenePosType, MiniGameType> kMiniGameStands{
    {NV_RideHorse, MiniGameType::HorseRide}, {NV_ShootPractice, MiniGameType::ShootPractice},
    {NV_QuickDraw, MiniGameType::QuickDraw}, {Bar_TwentyOne, MiniGameType::TwentyOne},
    {Bar_Dart, MiniGameType::Dart},
};

// GetScenePos answers null for these before it tries any lookup.
const std::set<ScenePosType> kOnlySpawnAreas{
    NV_Square,
    NV_MainRoad,
    Forest_MissionEnemyA,
    Forest_MissionEnemyB,
    Forest_MissionEnemyC,
    Mine_MissionEnemyA,
    Mine_MissionEnemyB,
    Mine_MissionEnemyC,
};

// Expects a playable `toScene`, which GetSceneJump has checked. Whatever is not the bar lies
// beyond the canyon, so a way to the mine leaves by NV_ToCanyon.
ScenePosType GetNoviceVillageJump(GameScenes toScene) {
  if (toScene == GameScenes::NoviceVillage) return Null;
  return toScene == GameScenes::Bar ? NV_ToBar : NV_ToCanyon;
}

// Goes by the next scene on the way, not by the final one. If the next scene towards the mine is
// the forest, the answer is Canyon_ToForest.
ScenePosType GetCanyonJump(GameScenes toScene) {
  switch (SceneStatus::GetNextScene(GameScenes::Canyon, toScene)) {
    case GameScenes::NoviceVillage:
      return Canyon_ToNoviceVillage;
    case GameScenes::Cell:
      return Canyon_ToCell;
    case GameScenes::Forest:
      return Canyon_ToForest;
    case GameScenes::Cemetery:
      return Canyon_ToCemetery;
    default:
      return Null;
  }
}

}  // namespace

void MissionPosition::Describe(Fields& fields) {
  fields.Required("scenePosType", scenePosType);
  fields.Optional("PlayerTrans", PlayerTrans).Optional("CamereTrans", CamereTrans);
}

void MissionPosCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  for (Node* child : GetNode().Children()) {
    const std::optional<ScenePosType> type = ParseEnum<ScenePosType>(child->Name());
    // A child that already carries the component keeps its own type and nodes, and is listed below
    // even if its name is no ScenePosType.
    if (type && !child->Get<MissionPosition>()) {
      MissionPosition& post = child->Add<MissionPosition>();
      post.scenePosType = *type;
      post.PlayerTrans = child->Find("PlayerTrans");
      post.CamereTrans = child->Find("CamereTrans");
    }
    if (MissionPosition* post = child->Get<MissionPosition>()) listPosition.push_back(post);
  }
}

// With two posts of one type, the first in child order wins.
const MissionPosition* MissionPosCtrl::Find(ScenePosType type) const {
  for (const MissionPosition* post : listPosition) {
    if (post && post->scenePosType == type) return post;
  }
  return nullptr;
}

Node* MissionPosCtrl::GetMissionPosition(ScenePosType type) const {
  const MissionPosition* post = Find(type);
  return post ? &post->GetNode() : nullptr;
}

// Null can mean that the post is missing or that it has no such node.
Node* MissionPosCtrl::GetMissionPlayerPos(ScenePosType type) const {
  const MissionPosition* post = Find(type);
  return post ? post->PlayerTrans.Get() : nullptr;
}

Node* MissionPosCtrl::GetMissionCamPos(ScenePosType type) const {
  const MissionPosition* post = Find(type);
  return post ? post->CamereTrans.Get() : nullptr;
}

Node* ScenePosCtrl::GetScenePos(ScenePosType type) const {
  if (type == Null || kOnlySpawnAreas.contains(type)) return nullptr;
  if (kMiniGameStands.contains(type))
    return services::MiniGames().MissionReceivePos(kMiniGameStands.at(type));
  // A name in none of the tables counts as a mission post, so an exit left out of kExits would be
  // searched for among the posts.
  if (!kExits.contains(type)) return MissionPosCtrl::GetInstance()->GetMissionPosition(type);
  const SceneInOutPos* anchor = SceneInOutPosCtrl::GetInstance()->GetSceneInOutPos(kExits.at(type));
  return anchor ? &anchor->GetNode() : nullptr;
}

Node* ScenePosCtrl::GetSceneJumpPos(GameScenes fromScene, GameScenes toScene) const {
  return GetScenePos(GetSceneJump(fromScene, toScene));
}

ScenePosType ScenePosCtrl::GetSceneJump(GameScenes fromScene, GameScenes toScene) {
  // Tested before the target is, since the bar has one way out: even a target that is not playable
  // gets Bar_ToNV.
  if (fromScene == GameScenes::Bar) return Bar_ToNV;
  if (!SceneStatus::IsPlayable(toScene)) return Null;
  switch (fromScene) {
    case GameScenes::NoviceVillage:
      return GetNoviceVillageJump(toScene);
    case GameScenes::Canyon:
      return GetCanyonJump(toScene);
    case GameScenes::Forest:
      return toScene == GameScenes::Mine ? Forest_ToMine : Forest_ToCanyon;
    case GameScenes::Cell:
      return Cell_ToCanyon;
    case GameScenes::Cemetery:
      return Cemetery_ToCanyon;
    case GameScenes::Mine:
      // Two exits lead from the mine to the forest, and a journey takes the first. Mine_ToForest2
      // is reached by asking GetScenePos for it by name.
      return Mine_ToForest1;
    default:
      return Null;
  }
}

}  // namespace dw
