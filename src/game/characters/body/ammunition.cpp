/*
 * Keeps two counts in step: the rounds in the current gun's magazine, and the saved total for its
 * bullet type. Guns that take the same type share that total, so firing one can leave another's
 * magazine above it; UpdateBullets, which ends both reloading and firing, cuts the current one
 * back.
 */
#include "game/characters/body/ammunition.h"

#include "game/characters/body/player.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/weapons.h"
#include "game/services/hud.h"

namespace dw {
namespace {

int GunKind() { return MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID; }
const GunOriData* Gun() { return GunLoader::GetOwnedGunLevelData(GunKind()); }
int& Magazine() { return GunLoader::GetGunRealtimeData(GunKind()).bulletsNum; }

// The saved count of the rounds that the gun takes, or null.
int* Carried() {
  const GunOriData* gun = Gun();
  if (!gun) return nullptr;
  switch (static_cast<BulletType>(BulletLoader::GetBulletOriData(gun->bullet_ID).bullet_type)) {
    case BulletType::Pistol:
      return &GameDataSave::PistolBullet;
    case BulletType::Shotgun:
      return &GameDataSave::ShotgunBullet;
    case BulletType::Rilfe:
      return &GameDataSave::RilfeBullet;
    default:
      return nullptr;
  }
}

}  // namespace

int Ammunition::GetCurrentGunTypeBullets() {
  const int* carried = Carried();
  return carried ? *carried : 0;
}

// The order matters: a positive total proves that there is a gun before its magazine is read.
bool Ammunition::HasBulletsClip() { return HasBulletsGunType() && Magazine() > 0; }

bool Ammunition::IsBulletsClipFull() {
  return !Gun() || Magazine() >= GunLoader::GetGunOriData(GunKind()).bullet_num;
}

bool Ammunition::CanReloadBullets() {
  // The total includes the magazine, so with 4 loaded and 4 carried there is nothing left to load.
  return !IsBulletsClipFull() && Magazine() < GetCurrentGunTypeBullets();
}

void Ammunition::ReloadBullets() const {
  if (!body_.IsUser() || !Gun()) return;
  const int room = Gun()->bullet_num - Magazine();
  if (room <= 0) return;
  // This may overshoot, and UpdateBullets corrects it: with room for 6, 2 loaded and 5 carried, it
  // adds 4 to make 6, which is then cut to 5.
  Magazine() += Clamp(GetCurrentGunTypeBullets(), 0, room);
  UpdateBullets();
}

void Ammunition::SubBullets(int count) {
  if (!Gun()) return;
  const int fired = std::min(Magazine(), count);
  if (int* carried = Carried()) *carried = std::max(*carried - fired, 0);
  Magazine() -= fired;
  UpdateBullets();
}

void Ammunition::UpdateBullets() {
  if (!Gun()) return;
  const int carried = GetCurrentGunTypeBullets();
  Magazine() = std::min(Magazine(), carried);
  services::Hud().UpdateGunBullets(Magazine(), carried - Magazine());
  services::Hud().CheckBuyBulletHints(GunKind());
  services::Hud().CheckShootAndReloadButton();
}

}  // namespace dw
