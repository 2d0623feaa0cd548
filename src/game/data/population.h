// Who is about in each scene outside missions.
#pragma once

#include "game/core/character_kinds.h"
#include "game/core/scenes.h"
#include "game/data/table/table.h"
#include "game/data/texts/my_string.h"

namespace dw {

struct PopulationOriData {
  int ID = 0;
  GameScenes appearScene{};
  bool appearWhenTasking = false;  // also while a mission runs

  void Describe(Fields& fields);
};

// A group of wild animals.
struct NonTaskAnimalOriData : PopulationOriData {
  ScenePosType appearPosType{};
  int earliest_time_hour = 0, latest_time_hour = 0;
  int min_num = 0, max_num = 0;  // the size of the group, both included
  std::vector<int> animal_IDs;   // a group of n is the first n of these

  // Throws for a member that the list lacks.
  int AnimalID(int member) const;

  void Describe(Fields& fields);
};

// Somebody who stays at one place.
struct NonTaskPermanentNpcOriData : PopulationOriData {
  ScenePosType appearPosType{};
  AnimalType animalType{};
  int animal_ID = 0;  // a row of the townsfolk

  void Describe(Fields& fields);
};

// The passers-by of a scene, as rows of the townsfolk.
struct NonTaskNonPermanentNpcOriData : PopulationOriData {
  std::vector<int> npc_must_IDs;  // always there; none when the first entry is negative
  int min_num = 0, max_num = 0;   // how many more come, both included
  std::vector<int> npc_optional_IDs;

  void Describe(Fields& fields);
};

struct NonTaskAnimalLoader : TableLoader<NonTaskAnimalOriData, 5> {
  static void LoadData();
  static const NonTaskAnimalOriData& GetNonTaskAnimalOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetNonTaskAnimalKindIDs() { return rows_.IDs(); }
};

struct NonTaskPermanentNpcLoader : TableLoader<NonTaskPermanentNpcOriData, 8> {
  static void LoadData() { ReadRows(MyString::NonTaskPermanentNpcDir); }
  static const NonTaskPermanentNpcOriData& GetNonTaskPermanentNpcOriData(int ID) {
    return rows_.At(ID);
  }
  static const std::vector<int>& GetNonTaskPermanentNpcKindIDs() { return rows_.IDs(); }
};

struct NonTaskNonPermanentNpcLoader : TableLoader<NonTaskNonPermanentNpcOriData, 4> {
  static void LoadData() { ReadRows(MyString::NonTaskNonPermanentNpcDir); }
  static const NonTaskNonPermanentNpcOriData& GetNPCenemyOriData(int ID) { return rows_.At(ID); }
  static const std::vector<int>& GetNPCenemyKindIDs() { return rows_.IDs(); }
};

}  // namespace dw
