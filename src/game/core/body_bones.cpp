/*
 * Fills a BodyBones by walking a model's node tree along the bone names of its rig family.
 * SetPlayerBones clears the old set, stores the root and picks one finder for people, horses or
 * beasts; cowboys and NPCs get a second pass for weapon points. Each finder goes from the root
 * outwards, and later lookups start from bones found earlier, so the order of the assignments
 * matters.
 */
#include "game/core/body_bones.h"

namespace dw {
namespace {

using Family = ModelBonesType;

// Passes a null on, so one missing bone leaves everything looked up below it null and the finders
// need no checks of their own.
Node* Under(const Node* bone, std::string_view path) { return bone ? bone->Find(path) : nullptr; }

void FindUpright(BodyBones& bones, Family family) {
  const bool spineOnPelvis =
      family == Family::Lady || family == Family::Ogre || family == Family::OgreBoss;
  bones.Body = Under(bones.Root, "Bip001");
  bones.DownHalfBody = Under(bones.Body, "Bip001 Pelvis");
  bones.UpHalfBody = Under(spineOnPelvis ? bones.DownHalfBody : bones.Body, "Bip001 Spine");
  bones.UpperArm = Under(bones.UpHalfBody, "Bip001 Spine1");
  bones.Neck = Under(bones.UpperArm, "Bip001 Neck");
  bones.Head = Under(bones.Neck, "Bip001 Head");

  // In these rigs the collarbones are children of the neck, not of the chest, so a model without a
  // neck gets no arms or hands either.
  bones.RUpper = Under(bones.Neck, "Bip001 R Clavicle");
  bones.RUpperArm = Under(bones.RUpper, "Bip001 R UpperArm");
  bones.RHand = Under(bones.RUpperArm, "Bip001 R Forearm/Bip001 R Hand");
  bones.LUpper = Under(bones.Neck, "Bip001 L Clavicle");
  bones.LUpperArm = Under(bones.LUpper, "Bip001 L UpperArm");
  bones.LHand = Under(bones.LUpperArm, "Bip001 L Forearm/Bip001 L Hand");

  // The thighs hang from the spine in the Lady rig and from the pelvis in the others.
  const Node* hips = family == Family::Lady ? bones.UpHalfBody : bones.DownHalfBody;
  bones.LLeg = Under(hips, "Bip001 L Thigh");
  bones.RLeg = Under(hips, "Bip001 R Thigh");
}

void FindGunmanPoints(BodyBones& bones, Family family) {
  const bool isNpc = family == Family::NPC;
  const std::string left = isNpc ? "Bip001_L_ Prop001" : "Bip001_L_ Prop";
  const std::string right = isNpc ? "Bip001_R_ Prop002" : "Bip001_R_ Prop";
  bones.gunLeftHand = Under(bones.LHand, left);
  // The thigh point has the name of the hand point plus a suffix: for an NPC "Bip001_L_ Prop001"
  // becomes "Bip001_L_ Prop001_point".
  bones.gunLeftFoot = Under(bones.LLeg, left + "_point");
  bones.gunRightHand = Under(bones.RHand, right);
  bones.gunRightFoot = Under(bones.RLeg, right + "_point");
  bones.gunMiddleBack = Under(bones.UpperArm, "Bip001_M_ Prop_point");
  bones.gunMiddleFront = Under(bones.RHand, "Bip001_M_ Prop");
  bones.knifeHand = Under(bones.RHand, "Bip001_R_ Prop_kinfe");

  bones.RHandBride = Under(bones.RHand, "Bip001 R Finger3/Bip001 R Finger31");
  bones.LHandBride = Under(bones.LHand, "Bip001 L Finger3/Bip001 L Finger31");
  if (isNpc) bones.DrinkHands = Under(bones.RHand, "NPC_Blacksmith_tool02_bone01");
}

void FindHorse(BodyBones& bones) {
  const Node* root = bones.Body = bones.Root;
  bones.UpHalfBody = Under(root, "horse:Bip001/horse:Bip001 Pelvis/horse:Bip001 Spine");
  bones.UpperArm = Under(bones.UpHalfBody, "horse:Bip001 Spine1/horse:Bip001 Spine2");
  bones.Neck = bones.HorseHeadTransform = Under(bones.UpperArm, "horse:Bip001 Neck");
  bones.Head = Under(bones.Neck, "horse:Bip001 Neck1/horse:Bip001 Neck2/horse:Bip001 Head");
  bones.LBrideTransform = Under(bones.Head, "bridle_L");
  bones.RBrideTransform = Under(bones.Head, "bridle_R");

  bones.HumanHangParent = Under(root, "horse:Bip001/cowboy");
  bones.TakeOnLeftHorse = Under(root, "TakeOn_Left");
  bones.TakeOffLeftHorse = Under(root, "TakeOff_Left");
  bones.TakeOnRightHorse = Under(root, "TakeOn_Right");
  bones.TakeOffRightHorse = Under(root, "TakeOff_Right");
  bones.TakeOnBackHorse = Under(root, "TakeOn_black");
  bones.HorseDieFallOff = Under(root, "horseFallOff");
  bones.DieFallOff = Under(root, "horseFallDie");
  bones.Groom_show = Under(root, "Groom_show");
}

void FindBeast(BodyBones& bones, Family family) {
  const bool hasShortNeck = family == Family::Wolf || family == Family::Eagle;
  const bool hasLongBack = family == Family::Cheetah || family == Family::Bear;
  // The prefix goes into every name below. A wolf's head is reached through Bip01, Pelvis, Spine,
  // Spine1, Neck and Head; a bear's starts at Bip001 and has Spine2 and Neck1 as well.
  const std::string top = hasShortNeck ? "Bip01" : "Bip001";
  const auto below = [&](const Node* bone, const char* name) { return Under(bone, top + name); };

  bones.Body = Under(bones.Root, top);
  bones.DownHalfBody = below(bones.Body, " Pelvis");
  bones.UpperArm = bones.UpHalfBody = below(bones.DownHalfBody, " Spine");
  // An eagle's neck hangs directly from its first spine bone, so that bone serves as both
  // UpHalfBody and UpperArm.
  if (family != Family::Eagle) bones.UpperArm = below(bones.UpHalfBody, " Spine1");
  const Node* shoulders = hasLongBack ? below(bones.UpperArm, " Spine2") : bones.UpperArm.Get();
  bones.Neck = below(shoulders, " Neck");
  bones.Head = below(hasShortNeck ? bones.Neck.Get() : below(bones.Neck, " Neck1"), " Head");
}

}  // namespace

void BodyBones::SetPlayerBones(Node& root, ModelBonesType family) {
  // Leaves before the reset below, so a family that is Null or has no name keeps the bones found
  // earlier.
  if (family == Family::Null || EnumName(family).empty()) return;
  *this = {};
  Root = root;
  switch (family) {
    case Family::Cowboy:
    case Family::NPC:
      FindUpright(*this, family);
      return FindGunmanPoints(*this, family);
    case Family::Lady:
    case Family::Zombies:
    case Family::Ogre:
    case Family::OgreBoss:
      return FindUpright(*this, family);
    case Family::Horse:
      return FindHorse(*this);
    default:
      return FindBeast(*this, family);
  }
}

}  // namespace dw
