/*
 * A character's rig is found by looking for the run of enum numbers that its kind falls in, so the
 * result depends on the order in which AnimalType is declared.
 */
#include "game/core/model_type_convert.h"

namespace dw::ModelTypeConvert {
namespace {

// The kinds that share a rig are numbered in one run.
struct Family {
  AnimalType first;
  AnimalType last;
  ModelBonesType rig;
};

// Both ends belong to the run, and a kind with a rig to itself is written as first and last. A
// kind added inside a run takes that run's rig; one added outside them all gets Null until it has
// a row here.
constexpr Family kFamilies[] = {
    {AnimalType::Cowboy, AnimalType::Cowboy8, ModelBonesType::Cowboy},
    {AnimalType::Horse1, AnimalType::Horse6, ModelBonesType::Horse},
    {AnimalType::Groom, AnimalType::Farmer03, ModelBonesType::NPC},
    {AnimalType::Pro01, AnimalType::Bid02, ModelBonesType::Lady},
    {AnimalType::Zombies01, AnimalType::Zombies07, ModelBonesType::Zombies},
    {AnimalType::Ogre, AnimalType::Ogre, ModelBonesType::Ogre},
    {AnimalType::OgreBoss, AnimalType::OgreBoss, ModelBonesType::OgreBoss},
    {AnimalType::Cheetah, AnimalType::Cheetah, ModelBonesType::Cheetah},
    {AnimalType::Bear, AnimalType::Bear, ModelBonesType::Bear},
    {AnimalType::Wolf01, AnimalType::Wolf03, ModelBonesType::Wolf},
    {AnimalType::Deer, AnimalType::Deer, ModelBonesType::Deer},
    {AnimalType::Eagle, AnimalType::Eagle, ModelBonesType::Eagle},
    {AnimalType::Fox, AnimalType::Fox, ModelBonesType::Fox},
};

}  // namespace

ModelBonesType ConvertAnimal2ModelBoneType(AnimalType animalType) {
  for (const auto& [first, last, rig] : kFamilies) {
    if (animalType >= first && animalType <= last) return rig;
  }
  return ModelBonesType::Null;
}

}  // namespace dw::ModelTypeConvert
