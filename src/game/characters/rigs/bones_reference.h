#pragma once

#include "engine/scene/node.h"
#include "game/core/character_kinds.h"

namespace dw {

// The bones of a model by their role, for a figure that has no body to find them.
class BonesReference final : public Component {
 public:
  // By the words in a model's name.
  static ModelBonesType GetModelBonesType(std::string_view name);
  // Knows cowboys, townsmen, zombies, horses and cheetahs. Slots that a model has no bone for, and
  // all those of other families, are left as they are.
  void InitBones(Node& root, std::string_view name);

  Ref<Node> Root, Body, DownHalfBody, UpHalfBody, UpperArm, Neck, Head;
  Ref<Node> RUpper, RUpperArm, RHand, RHandBride, RLeg;
  Ref<Node> LUpper, LUpperArm, LHand, LHandBride, LLeg;

  // Where weapons hang, and the weapons themselves.
  Ref<Node> gunLeftHand, gunLeftFoot, gunRightHand, gunRightFoot, gunMiddleBack, gunMiddleFront;
  Ref<Node> knifeMiddleBack, knifeHand;
  Ref<Node> gunR, gunL, gunM, knife;

  // A horse's.
  Ref<Node> HorseHeadTransform, LBrideTransform, RBrideTransform, HumanHangParent;
  Ref<Node> TakeOnLeftHorse, TakeOffLeftHorse, TakeOnRightHorse, TakeOffRightHorse, TakeOnBackHorse;
  Ref<Node> DieFallOff, Groom_show;

 private:
  void FindTrunk(std::string_view prefix);
  void FindLimbs();
  void FindWeaponPoints(std::string_view left, std::string_view right);
  void FindHorsePoints();
};

}  // namespace dw
