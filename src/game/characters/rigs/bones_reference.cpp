/*
 * Looks up the bones and attachment points of a character's skeleton by name and keeps references
 * to them. InitBones works out the family from the model's name, fills the trunk, and then adds
 * limbs, weapon points or a horse's own points as the family requires. The Find methods search
 * below Root, so it has to be set before they run.
 */
#include "game/characters/rigs/bones_reference.h"

#include <algorithm>

namespace dw {
namespace {

using Slot = std::pair<Ref<Node>&, std::string>;

// A skeleton's names are unique.
void Fill(Node& root, std::string_view prefix, std::initializer_list<Slot> slots) {
  // Prefix and name are joined as they stand: "Bip001 R " needs its last space to give "Bip001 R
  // Hand", and an empty name finds the node that the prefix itself names.
  for (const auto& [slot, name] : slots) slot = root.FindInSubtree(std::string(prefix) + name);
}

}  // namespace

ModelBonesType BonesReference::GetModelBonesType(std::string_view name) {
  using enum ModelBonesType;
  // The first that matches counts, so the boss comes before the ogre.
  constexpr std::pair<std::string_view, ModelBonesType> kWords[] = {
      {"cowboy", Cowboy},     {"horse", Horse}, {"npc", NPC},         {"lady", Lady},
      {"ogreboss", OgreBoss}, {"ogre", Ogre},   {"zombies", Zombies}, {"cheetah", Cheetah}};
  for (const auto& [word, family] : kWords) {
    // The word may stand anywhere in the name, but its case must match: "npc_lady" is an NPC, and
    // "Horse" is not found.
    if (name.find(word) != std::string_view::npos) return family;
  }
  return Null;
}

void BonesReference::InitBones(Node& root, std::string_view name) {
  using enum ModelBonesType;
  const ModelBonesType family = GetModelBonesType(name);
  // Ladies, ogres, ogre bosses and unknown names stop here, with their references left as they
  // were.
  if (std::ranges::count(std::array{Cowboy, NPC, Zombies, Horse, Cheetah}, family) == 0) return;

  Root = root;
  FindTrunk(family == Horse ? "horse:Bip001" : "Bip001");
  if (family == Horse) return FindHorsePoints();
  // A cheetah gets its trunk alone.
  if (family != Cheetah) FindLimbs();
  if (family == Cowboy) FindWeaponPoints("Bip001_L_ Prop", "Bip001_R_ Prop");
  if (family == NPC) FindWeaponPoints("Bip001_L_ Prop001", "Bip001_R_ Prop002");
}

void BonesReference::FindTrunk(std::string_view prefix) {
  Fill(*Root, prefix,
       {{Body, ""},
        {DownHalfBody, " Pelvis"},
        {UpHalfBody, " Spine"},
        {UpperArm, " Spine1"},
        {Neck, " Neck"},
        {Head, " Head"}});
}

void BonesReference::FindLimbs() {
  Fill(*Root, "Bip001 R ",
       {{RUpper, "Clavicle"},
        {RUpperArm, "UpperArm"},
        {RHand, "Hand"},
        {RHandBride, "Finger31"},
        {RLeg, "Thigh"}});
  Fill(*Root, "Bip001 L ",
       {{LUpper, "Clavicle"},
        {LUpperArm, "UpperArm"},
        {LHand, "Hand"},
        {LHandBride, "Finger31"},
        {LLeg, "Thigh"}});
}

void BonesReference::FindWeaponPoints(std::string_view left, std::string_view right) {
  // Each prop has a second node, which carries the same name with "_point" added.
  Fill(*Root, left, {{gunLeftHand, ""}, {gunLeftFoot, "_point"}});
  Fill(*Root, right, {{gunRightHand, ""}, {gunRightFoot, "_point"}});
  Fill(*Root, "Bip001_M_ Prop", {{gunMiddleFront, ""}, {gunMiddleBack, "_point"}});
  knifeHand = Root->FindInSubtree("Bip001_R_ Prop_kinfe");
}

void BonesReference::FindHorsePoints() {
  // Copies what FindTrunk has found, so the trunk must be filled first.
  HorseHeadTransform = Neck;
  Fill(*Root, "",
       {{LBrideTransform, "bridle_L"},
        {RBrideTransform, "bridle_R"},
        {HumanHangParent, "cowboy"},
        {TakeOnLeftHorse, "TakeOn_Left"},
        {TakeOffLeftHorse, "TakeOff_Left"},
        {TakeOnRightHorse, "TakeOn_Right"},
        {TakeOffRightHorse, "TakeOff_Right"},
        {TakeOnBackHorse, "TakeOn_black"},
        {DieFallOff, "horseFallDie"},
        {Groom_show, "Groom_show"}});
}

}  // namespace dw
