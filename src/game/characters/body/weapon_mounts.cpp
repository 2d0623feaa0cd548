/*
 * Hangs weapons on the body's bone points and tracks which one is in use. currentGunType may be
 * the knife, while lastGunType takes only guns, so the gun to return to survives a spell with the
 * knife. The mounting calls go by lastGunType, so SetCurrentGunType must have named a gun before
 * they can move one.
 */
#include "game/characters/body/weapon_mounts.h"

namespace dw {
namespace {

// The point alone decides how the weapon lies.
void Hang(Node* weapon, Node* point) {
  if (!weapon || !point) return;
  weapon->SetParent(point);
  // Position and turn are reset to those of the point, but the weapon keeps its own scale.
  weapon->SetLocalPose(Vec3(0), kNoRotation, weapon->LocalScale());
}

}  // namespace

void WeaponMounts::SetCurrentGunType(GunType type) {
  // The test looks at the type held before this call, so Knife itself can be set from a gun.
  if (!IsEnableKnife()) currentGunType = type;
  if (IsGun(type)) lastGunType = type;
}

void WeaponMounts::MountGunToFoot() {
  MountLastGun(GunMountPos::RightFoot, GunMountPos::DoubleFoots, GunMountPos::MiddleBack);
  currentGunMountPart = GunMountPart::Foot;
}

void WeaponMounts::MountGunToHands() {
  MountLastGun(GunMountPos::RightHand, GunMountPos::DoubleHands, GunMountPos::MiddleFront);
  currentGunMountPart = GunMountPart::Hand;
}

void WeaponMounts::MountLastGun(GunMountPos pistol, GunMountPos pistols, GunMountPos longGun) {
  // With no gun chosen yet nothing moves, though the callers still record the new mount part.
  if (lastGunType == GunType::RightGun) SetGunMount(pistol);
  if (lastGunType == GunType::DoubleGun) SetGunMount(pistols);
  if (IsLongGun(lastGunType)) SetGunMount(longGun);
}

void WeaponMounts::SetGunMount(GunMountPos place) {
  switch (place) {
    case GunMountPos::DoubleFoots:
      // A pair is the left pistol plus the single-pistol case below.
      Hang(gunL, bones_.gunLeftFoot);
      [[fallthrough]];
    case GunMountPos::RightFoot:
      return Hang(gunR, bones_.gunRightFoot);
    case GunMountPos::DoubleHands:
      Hang(gunL, bones_.gunLeftHand);
      [[fallthrough]];
    case GunMountPos::RightHand:
      return Hang(gunR, bones_.gunRightHand);
    case GunMountPos::MiddleBack:
      return Hang(gunM, bones_.gunMiddleBack);
    case GunMountPos::MiddleFront:
      return Hang(gunM, bones_.gunMiddleFront);
    case GunMountPos::Null:
      return;
  }
}

void WeaponMounts::ShowGuns(bool show) {
  for (Node* gun : {gunR, gunL, gunM}) {
    if (gun) gun->SetActive(show);
  }
}

void WeaponMounts::MountKnifeToRightHand() { Hang(knife, bones_.knifeHand); }

void WeaponMounts::EnableKnife() {
  MountGunToFoot();
  currentGunType = GunType::Knife;
  MountKnifeToRightHand();
  if (knife) knife->SetActive(true);
}

void WeaponMounts::DisableKnife() {
  if (knife) knife->SetActive(false);
}

void WeaponMounts::EnableGun() {
  // Written directly, since SetCurrentGunType would refuse while the knife is out. The gun stays
  // in its holster until MountGunToHands.
  currentGunType = lastGunType;
  DisableKnife();
}

void WeaponMounts::ResetGunState() {
  currentGunType = lastGunType = GunType::Null;
  currentGunMountPart = GunMountPart::Null;
}

}  // namespace dw
