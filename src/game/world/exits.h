// The doors and paths that lead to the neighbouring scenes.
#pragma once

#include <vector>

#include "game/core/effects.h"
#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"
#include "game/core/singleton.h"

namespace dw {

// Its own node is where the player arrives, facing into the scene.
class SceneInOutPos : public Component {
 public:
  void Describe(Fields& fields) override;

  SceneInOutType type = SceneInOutType::Null;
  Ref<Node> CameraInitPos;
  Ref<Node> TransmitEffect;  // where the portal stands
};

// The marker over an exit hangs just where an arriving player's camera is, and would fill the view.
class ShrinkNearCamera final : public Component {
  void OnLateUpdate() override;
};

// Sits above the anchors. A child that is named after a SceneInOutType becomes one by itself, with
// its children "CameraInitPos" and "TransmitEffect".
class SceneInOutPosCtrl : public ComponentSingleton<SceneInOutPosCtrl> {
 public:
  // The first anchor of that kind, or null.
  SceneInOutPos* GetSceneInOutPos(SceneInOutType type) const;

  // Where the player and the camera start, by the way the player came. Either may write nothing.
  void GetSceneInOutPlayerPos(Vec3& position, Quat& rotation) const;
  void GetSceneInOutCameraPos(Vec3& position, Quat& rotation) const;

  // Shows the portals; mini-games hide them meanwhile.
  void InitSceneInOutPos();
  void DisableEffect() const;
  void EnableEffect() const;

  // Hangs a marker over the exit that leads toward a mission in another scene.
  void CreateMissionHints(GameScenes missionScene, MissionUnlockType kind);
  void DestroyMissionHints() const;

 protected:
  void OnCreate() override;

 private:
  SceneInOutPos* ExitToward(GameScenes neighbour) const;
  // The anchor of this arrival; null when the player comes back to a saved pose, or by no exit.
  SceneInOutPos* ArrivalAnchor() const;

  std::vector<Ref<SceneInOutPos>> sceneInOutList;
  std::vector<Effects> listEffects;
  Ref<Node> MissionHintsEffect;
};

}  // namespace dw
