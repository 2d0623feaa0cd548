#pragma once

#include "game/core/character_kinds.h"

namespace dw::ModelTypeConvert {

// The rig family of a kind of character; Null for a number that is no kind.
ModelBonesType ConvertAnimal2ModelBoneType(AnimalType animalType);

}  // namespace dw::ModelTypeConvert
