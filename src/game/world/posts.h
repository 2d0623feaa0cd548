// Places by name, so that code and tables need no coordinates.
#pragma once

#include <vector>

#include "game/core/scenes.h"
#include "game/core/singleton.h"

namespace dw {

// Where new bodies stand until they are placed, and where a player with no other spot starts.
class ModelInitPos : public ComponentSingleton<ModelInitPos> {};

class MissionPosition : public Component {
 public:
  void Describe(Fields& fields) override;

  ScenePosType scenePosType = ScenePosType::Null;
  // Where the player and the camera are put when a mission is replayed from this post.
  Ref<Node> PlayerTrans;
  Ref<Node> CamereTrans;
};

// Sits above the posts. A child that is named after a ScenePosType becomes one by itself, with its
// children "PlayerTrans" and "CamereTrans". The queries give null for a post that is not there.
class MissionPosCtrl : public ComponentSingleton<MissionPosCtrl> {
 public:
  Node* GetMissionPosition(ScenePosType type) const;
  Node* GetMissionPlayerPos(ScenePosType type) const;
  Node* GetMissionCamPos(ScenePosType type) const;

 protected:
  void OnCreate() override;

 private:
  const MissionPosition* Find(ScenePosType type) const;

  std::vector<Ref<MissionPosition>> listPosition;
};

// Resolves any named position, be it an exit, a mini-game's stand or a mission post.
class ScenePosCtrl : public ComponentSingleton<ScenePosCtrl> {
 public:
  // Null for a position of another scene, and for those that only name a spawn area.
  Node* GetScenePos(ScenePosType type) const;
  // The exit of `fromScene` through which the way to `toScene` leaves, or null.
  Node* GetSceneJumpPos(GameScenes fromScene, GameScenes toScene) const;
  static ScenePosType GetSceneJump(GameScenes fromScene, GameScenes toScene);
};

}  // namespace dw
