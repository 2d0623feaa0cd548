#pragma once

#include "game/core/body_bones.h"

namespace dw {

constexpr bool IsLongGun(GunType type) {
  return type == GunType::LongGunShotgun || type == GunType::LongGunRilfe;
}
constexpr bool IsGun(GunType type) {
  return type == GunType::RightGun || type == GunType::DoubleGun || IsLongGun(type);
}

// The weapons that a body carries, which of them it means to use, and where they hang.
class WeaponMounts {
 public:
  enum class GunMountPart { Null, Foot, Hand };  // Foot is holstered
  enum class GunMountPos {
    Null,
    RightFoot,
    RightHand,
    DoubleFoots,
    DoubleHands,
    MiddleBack,
    MiddleFront
  };

  // While the knife is out this only chooses the gun that EnableGun will bring back.
  void SetCurrentGunType(GunType type);
  GunType GetCurrentGunType() const { return currentGunType; }
  bool IsEnableKnife() const { return currentGunType == GunType::Knife; }
  bool IsHoldingGun() const { return currentGunMountPart == GunMountPart::Hand; }
  bool PlayerHasGun() const { return gunR || gunL || gunM; }

  // Holster and draw the gun that was last chosen.
  void MountGunToFoot();
  void MountGunToHands();
  // Moves the guns of that place, without changing what IsHoldingGun says.
  void SetGunMount(GunMountPos place);
  void HideAllGun() { ShowGuns(false); }
  void ShowAllGun() { ShowGuns(true); }

  void MountKnifeToRightHand();
  void EnableKnife();
  void DisableKnife();
  void EnableGun();

  Ref<Node> gunR;  // a single pistol, or the right one of two
  Ref<Node> gunL;
  Ref<Node> gunM;  // the long gun
  Ref<Node> knife;

  GunType currentGunType = GunType::Null;
  GunType lastGunType = GunType::Null;  // never the knife
  GunMountPart currentGunMountPart = GunMountPart::Null;

 protected:
  explicit WeaponMounts(const BodyBones& bones) : bones_(bones) {}
  void ResetGunState();

 private:
  void MountLastGun(GunMountPos pistol, GunMountPos pistols, GunMountPos longGun);
  void ShowGuns(bool show);

  const BodyBones& bones_;
};

}  // namespace dw
