/*
 * Switches the save data between a finished tutorial and one about to start. Both directions go
 * through one routine, so the flags change together, and the way back also resets the weapons,
 * health and ammunition that the lesson counts on.
 */
#include "game/flow/tutorial_flags.h"

#include "game/data/achievements.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/weapons.h"

namespace dw {
namespace {

void SetTutorialFlags(bool finished) {
  GameDataSave::PlayerHasBurn = finished;
  GameDataSave::HasPlayedTutorial = finished;
  GameDataSave::TutorialHasRideHorse = finished;
  GameDataSave::TutorialMapFinshed = finished;
  GameDataSave::TutorialStoreFinshed = finished;
  AchievementLoader::GetAchievementRealtimeData().finish_guide = finished;
}

}  // namespace

void FinishedTutorial() { SetTutorialFlags(true); }

void RecoverTutorial() {
  constexpr int kFirstPistol = 0;
  constexpr int kRoundsLoaded = 2;  // so that he soon has to reload
  SetTutorialFlags(false);
  GameDataSave::PlayerIsOnHorse = false;

  MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  loadout.long_gun_ID = MyPlayerRealtimeData::kNone;
  // The long gun was just taken away, so the gun in use is set to the pistol he still has.
  loadout.gun_kind_ID = loadout.pistol_ID;
  loadout.current_blood = loadout.max_blood;
  loadout.isUsingGun = true;

  // The lesson has him equip this gun in the shop, so he must not own it beforehand.
  GunLoader::GetGunRealtimeData(kTutorialShotgun).own = false;
  GunLoader::GetGunRealtimeData(kFirstPistol).bulletsNum = kRoundsLoaded;
  // Back to the starting amounts from the tables. The tutorial waits for the pistol's reserve to
  // fall to zero.
  GameDataSave::PistolBullet = BulletLoader::GetBulletOriData(BulletType::Pistol).origin_own;
  GameDataSave::ShotgunBullet = BulletLoader::GetBulletOriData(BulletType::Shotgun).origin_own;
}

}  // namespace dw
