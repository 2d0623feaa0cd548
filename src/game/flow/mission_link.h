#pragma once

#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"

namespace dw {

class Player;

// All that the game controller and its states have to do with the scene's mission controller and
// mission entity.
class MissionLink {
 public:
  // At the scene's start: reads the saved missions, and peoples the place.
  void Begin();
  // The townsfolk, who stay away until the tutorial is over.
  void BringTownsfolk();
  // The tutorial's gunman, once he has been built; null before and after.
  Player* TutorialEnemy() const;
  // Once the loading screen is going.
  void AfterLoad();
  void MyUpdate();
  void Save();
  // True when leaving would abandon the running step, which the player is then asked about.
  bool ObjectsToLeavingFor(GameScenes scene);

  // Whether a horse is to be found in this scene, so that the player must come on foot.
  bool SeeksHorseHere() const;
  // Whether the horse in play is a mission's, and not the player's own.
  bool IsBringingHorseBack() const;

  // Stands a finished mission's giver at his post again.
  void OfferAgain(MissionUnlockType kind, int missionID);
  void GuideToNextMission();
  // Gives up whatever mission is running.
  void Abandon();
  // No step runs after this.
  void Halt();
};

}  // namespace dw
