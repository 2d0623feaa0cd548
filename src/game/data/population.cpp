/*
 * Ties the tables of animal groups and of two kinds of npc to their structs, whose common columns
 * are described once in the base. For the animal groups, loading also compares the list of ids
 * with the largest group size.
 */
#include "game/data/population.h"

#include "game/data/texts/my_string.h"

#include "engine/base/log.h"

namespace dw {

void PopulationOriData::Describe(Fields& fields) {
  fields("ID", ID).Required("appear_scene", appearScene);
  fields.Required("appear_when_tasking", appearWhenTasking);
}

int NonTaskAnimalOriData::AnimalID(int member) const {
  // Members count from 0, so a group with three ids has members 0 to 2, and 3 throws.
  if (member < 0 || member >= std::ssize(animal_IDs)) {
    throw Error("animal group {} has no member {}", ID, member);
  }
  return animal_IDs[member];
}

void NonTaskAnimalOriData::Describe(Fields& fields) {
  PopulationOriData::Describe(fields);
  fields.Required("appear_pos_type", appearPosType);
  fields("earliest_time_hour", earliest_time_hour)("latest_time_hour", latest_time_hour);
  fields("min_num", min_num)("max_num", max_num)("animal_IDs", animal_IDs);
}

void NonTaskPermanentNpcOriData::Describe(Fields& fields) {
  PopulationOriData::Describe(fields);
  fields.Required("appear_pos_type", appearPosType);
  fields.Required("animal_type", animalType)("animal_ID", animal_ID);
}

void NonTaskNonPermanentNpcOriData::Describe(Fields& fields) {
  PopulationOriData::Describe(fields);
  fields("npc_must_IDs", npc_must_IDs)("npc_optional_IDs", npc_optional_IDs);
  fields("min_num", min_num)("max_num", max_num);
}

void NonTaskAnimalLoader::LoadData() {
  ReadRows(MyString::NonTaskAnimalsDir);
  for (const NonTaskAnimalOriData& group : rows_) {
    // A group at its full size needs an id for each member. A mismatch is only logged: with
    // max_num 4 and three ids, the group is kept and AnimalID throws for member 3.
    if (std::ssize(group.animal_IDs) != group.max_num) {
      LogError("data.animal_IDs.Count != data.max_num.");
    }
  }
}

}  // namespace dw
