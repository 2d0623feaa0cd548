#include "game/missions/spawning/spawning.h"

namespace dw {

Routine Spawning::GenerateEnemyModel(std::vector<ModelBonesType>, std::vector<int>, ScenePosType,
                                     bool) {
  co_await NextFrame();
}

Routine Spawning::GenerateMissionPerson(int, ScenePosType, bool, int, MissionNpcType, AnimalType) {
  co_await NextFrame();
}

Routine Spawning::GenerateMissionFindAnimals(MissionFindGoodsOriData, ScenePosType) {
  co_await NextFrame();
}

Routine Spawning::GenerateMissionBringBackAnimals(MissionFindGoodsOriData, ScenePosType) {
  co_await NextFrame();
}

Routine Spawning::ChangeHorseClothes(AnimalType) { co_await NextFrame(); }

Player& Spawning::AddAnimalComponent(Node& root, Node&, const AnimalOriData&, ScenePosType) {
  return root.Require<Player>();
}

}  // namespace dw
