#pragma once

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "engine/base/ref.h"
#include "game/core/regulators.h"

namespace dw {

class GunLookController;
class HeadLookController;
class Player;

NAMED_ENUM(LookType, Null, head_look, gun_look, head_and_gun_look);

// Where the user's cowboy looks and aims: fits his rigs to his bones, fades them, and leads his
// head. Nobody else carries rigs.
class Gaze {
 public:
  // Once the bones are known, and while the model is at rest.
  void SetHeadLookParam();
  void InitGunLookParam();

  // Over that many seconds. Enabling takes the rig of the gun in hand; disabling takes all three.
  void EnableLook(LookType type, float time);
  void DisableLook(LookType type, float time);

  // Standing, he looks where the camera does; on the move, at somebody ahead.
  void SetPlayerHeadDirWithRock(Vec3 velocity);

  Ref<HeadLookController> headLookCtrl;
  Ref<GunLookController> gunLookCtrlR;  // one pistol
  Ref<GunLookController> gunLookCtrlD;  // two
  Ref<GunLookController> gunLookCtrlM;  // a long gun
  Ref<Player> LookTarget;

 protected:
  explicit Gaze(Player& body) : body_(body) {}
  void FindLookRigs();

 private:
  GunLookController* RigOfGunInHand() const;
  void FollowCamera();
  Vec3 GlanceAhead();

  Player& body_;
  FlexibleTimeRegulatorFirstTime m_dRunLookTimeRegulator;
};

}  // namespace dw
