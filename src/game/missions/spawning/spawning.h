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
// frame before it has any effect. All that a body needs is awaited first, and it is then built and
// registered in one frame, so a routine that is stopped leaves nothing half built.
class Spawning {
 public:
  // A mission's enemies join the mission entity's list one by one.
  Routine GenerateEnemyModel(std::vector<ModelBonesType> modelTypes, std::vector<int> modelIDs,
                             ScenePosType posType, bool isMission);
  Routine GenerateNonPermanentNpc(std::vector<int> modelIDs);
  // He comes from near the player.
  Routine GeneratePoliceModel(int modelID);
  Routine GenerateTutorialEnemyModel();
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

  Ref<Player> TutorialEnemyPlayer;

 protected:
  explicit Spawning(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  Routine AddEnemyComponent(ModelBonesType rig, int ID, ScenePosType post, bool isMission);
  void TakeUpRole(Player& body, MissionNpcType role, int missionID);

  MissionCtrl& ctrl_;
};

}  // namespace dw
