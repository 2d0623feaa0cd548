#pragma once

#include "engine/base/maths.h"
#include "engine/base/signal.h"
#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"

namespace dw {

class MissionCtrl;

// Shows the way while no mission runs: to the mission that the player tracks, or else to the next
// main one.
class Guidance {
 public:
  void CheckMissionMainNav();
  // Takes tracking up again in a new scene.
  void CheckShouldNavMission();
  void TrackMission(MissionUnlockType kind, int missionID);
  void TrackMissionCancel();

  // These have the mission entity draw the route.
  void NavToMissionScene(GameScenes scene);
  void NavToDesPosition(ScenePosType post);
  void NavToDesPosition(Vec3 position);

  // What is tracked. It outlasts a scene, but is not saved.
  static inline bool ShouldNavMission = false;
  static inline MissionUnlockType NavMissionType = MissionUnlockType::Main;
  static inline int NavMissionID = 0;
  // For the quest log.
  static inline Signal<> trackingChanged;

 protected:
  explicit Guidance(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  void PointToExit(GameScenes scene, MissionUnlockType kind);

  MissionCtrl& ctrl_;
};

}  // namespace dw
