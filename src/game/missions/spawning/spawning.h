#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "game/characters/body/player.h"
#include "game/data/creatures.h"
#include "game/data/mission_steps.h"

namespace dw {

class MissionCtrl;

// The role of someone who stands at a post.
enum class MissionNpcType { Null, MainMissionNPC, BranchMissionNPC, PermanentNPC, NonPermanentNPC };

// The routines that build bodies, which the caller starts on the controller. Each waits at least a
// frame before it has any effect. A step's routines are stopped when its mission is abandoned; one
// that is stopped takes its half-built body with it.
class Spawning {
 public:
  // A mission's enemies join the mission entity's list one by one.
  Routine GenerateEnemyModel(std::vector<ModelBonesType> modelTypes, std::vector<int> modelIDs,
                             ScenePosType posType, bool isMission);
  // With `setMissionTarget` he becomes the receiver of the step's delivery.
  Routine GenerateMissionPerson(int npcID, ScenePosType scenePosType, bool setMissionTarget,
                                int missionID, MissionNpcType missionNpcType,
                                AnimalType animalType);
  // The horse or person to find, at the post; and the person to escort, beside the player.
  Routine GenerateMissionFindAnimals(MissionFindGoodsOriData row, ScenePosType scenePosType);
  Routine GenerateMissionBringBackAnimals(MissionFindGoodsOriData row, ScenePosType scenePosType);
  // Seats the player on his horse, in the coat of the one that he found.
  Routine ChangeHorseClothes(AnimalType animalType);

  // Makes a body of a cowboy's or a horse's model, which hangs under `root`.
  Player& AddAnimalComponent(Node& root, Node& model, const AnimalOriData& row, ScenePosType post);

 protected:
  explicit Spawning(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  [[maybe_unused]] MissionCtrl& ctrl_;
};

}  // namespace dw
