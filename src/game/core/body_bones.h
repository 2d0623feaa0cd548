#pragma once

#include "engine/scene/node.h"
#include "game/core/character_kinds.h"

namespace dw {

// The bones and points of a model that the game has a use for. What a rig lacks is null.
struct BodyBones {
  // Forgets those of any earlier model. ModelBonesType::Null changes nothing.
  void SetPlayerBones(Node& root, ModelBonesType family);

  Ref<Node> Root;
  Ref<Node> Body;          // the topmost bone; for a horse, the whole model
  Ref<Node> DownHalfBody;  // the pelvis
  Ref<Node> UpHalfBody;    // the foot of the spine
  Ref<Node> UpperArm;      // the chest, despite its name
  Ref<Node> Neck, Head;
  Ref<Node> RUpper, RUpperArm, RHand;  // "Upper" is the collarbone
  Ref<Node> LUpper, LUpperArm, LHand;
  Ref<Node> LLeg, RLeg;
  Ref<Node> DrinkHands;
  Ref<Node> LHandBride, RHandBride;  // the fingers that hold the reins

  // Where weapons hang; "Foot" is the holster on the thigh.
  Ref<Node> gunLeftHand, gunLeftFoot;
  Ref<Node> gunRightHand, gunRightFoot;
  Ref<Node> gunMiddleBack, gunMiddleFront;
  Ref<Node> knifeHand;

  // A horse's.
  Ref<Node> HorseHeadTransform;
  Ref<Node> LBrideTransform, RBrideTransform;  // the ends of the bit
  Ref<Node> HumanHangParent;                   // the seat
  Ref<Node> TakeOnLeftHorse, TakeOffLeftHorse;
  Ref<Node> TakeOnRightHorse, TakeOffRightHorse;
  Ref<Node> TakeOnBackHorse;
  Ref<Node> DieFallOff;       // where a dying rider lands
  Ref<Node> HorseDieFallOff;  // where the rider of a dying horse lands
  Ref<Node> Groom_show;
};

}  // namespace dw
