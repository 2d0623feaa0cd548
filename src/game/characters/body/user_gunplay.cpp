/*
 * Starts a clip and its sound for each gun action, then answers how far that clip has run. Each
 * call wraps the body in a short-lived BodyClips, whose Gun() or Strike() gives the clip data, or
 * null if the weapon has none. On foot the started clip is kept in takingGun or pullingGunAni,
 * since the later questions must be asked about that same clip. In the saddle each action has a
 * single clip, so nothing is stored. The Play call has to come before the questions about its
 * action.
 */
#include "game/characters/body/user_gunplay.h"

#include "game/characters/body/body_clips.h"
#include "game/data/loadout.h"
#include "game/data/weapons.h"
#include "game/device/audio_controller.h"

namespace dw {
namespace {

void Perform(const BodyClips& clips, const GunMotion& motion, AudioName sound, float weight = 0) {
  clips.Play(motion.clip, {.speed = motion.speed, .weight = weight});
  // The delay is handed over as the clip starts, so no later frame has to trigger the sound.
  AudioController::GetInstance()->PlaySoundDelay(sound, motion.soundDelay, 1);
}

// Running or standing is settled once, at the start. Callers store the returned clip, so a user
// who stops running halfway is still measured against the running clip.
AnimationType PerformOnFoot(const BodyClips& clips, const GunHandling& handling, float weight = 0) {
  const GunMotion& motion = clips.IsRunning() ? handling.running : handling.standing;
  Perform(clips, motion, handling.sound, weight);
  return motion.clip;
}

// Turns a duration into a playback speed: a reload_time of 2 gives 0.5, and 0.5 gives 2. A gun
// without level data, or with a time of 0 or less, plays at 1, which also avoids dividing by zero.
float ReloadSpeed() {
  const int kind = MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID;
  const GunOriData* gun = GunLoader::GetOwnedGunLevelData(kind);
  return gun && gun->reload_time > 0 ? 1 / gun->reload_time : 1;
}

}  // namespace

float UserGunplay::StartingWeight() const { return IsLongGun(body_.GetCurrentGunType()) ? 1 : 0; }

void UserGunplay::PlayTakingGun_Player() {
  const BodyClips clips(body_);
  if (clips.Gun()) takingGun = PerformOnFoot(clips, clips.Gun()->draw);
}

bool UserGunplay::CanMountGunsOut_Player() const {
  const GunClips* gun = BodyClips(body_).Gun();
  return gun && IsTakingGunFinished_Player(gun->draw.footMoment);
}

bool UserGunplay::IsTakingGunFinished_Player(float time) const {
  const BodyClips clips(body_);
  return clips.Gun() && clips.IsPast(takingGun, time);
}

void UserGunplay::PlayPullInGunsFromIdle() {
  const BodyClips clips(body_);
  if (clips.Gun()) pullingGunAni = PerformOnFoot(clips, clips.Gun()->holster, StartingWeight());
}

bool UserGunplay::CanMountGunsIn() const {
  const GunClips* gun = BodyClips(body_).Gun();
  return gun && IsPullInGunFinishedFromIdle(gun->holster.footMoment);
}

bool UserGunplay::IsPullInGunFinishedFromIdle(float time) const {
  const BodyClips clips(body_);
  return clips.Gun() && clips.IsBackPast(pullingGunAni, time);
}

void UserGunplay::PlayTakingGunOnHorse() {
  const BodyClips clips(body_);
  if (const GunClips* gun = clips.Gun()) Perform(clips, gun->draw.riding, gun->draw.sound);
}

bool UserGunplay::CanMountGunsOutOnHorse() const {
  const GunClips* gun = BodyClips(body_).Gun();
  return gun && IsTakingGunFinishedOnHorse(gun->draw.ridingMoment);
}

bool UserGunplay::IsTakingGunFinishedOnHorse(float time) const {
  const BodyClips clips(body_);
  return clips.Gun() && clips.IsPast(clips.Gun()->draw.riding.clip, time);
}

void UserGunplay::PlayPullInGunsOnHorse() {
  const BodyClips clips(body_);
  if (const GunClips* gun = clips.Gun()) Perform(clips, gun->holster.riding, gun->holster.sound);
}

bool UserGunplay::CanMountGunsInOnHorse() const {
  const GunClips* gun = BodyClips(body_).Gun();
  return gun && IsPullInGunFinshedOnHorse(gun->holster.ridingMoment);
}

bool UserGunplay::IsPullInGunFinshedOnHorse(float time) const {
  const BodyClips clips(body_);
  // With no gun this is true, yet CanMountGunsInOnHorse stays false, because it stops at its own
  // null check first.
  return !clips.Gun() || clips.IsBackPast(clips.Gun()->holster.riding.clip, time);
}

void UserGunplay::PlayReloadBullet_Player() {
  const BodyClips clips(body_);
  const GunClips* gun = clips.Gun();
  if (!gun) return;
  // Built here and not read whole from the clip data, because the speed depends on the gun the
  // user owns.
  const GunMotion motion{gun->reload, ReloadSpeed(), gun->reloadSoundDelay};
  Perform(clips, motion, gun->reloadSound, StartingWeight());
}

bool UserGunplay::IsReloadBulletFinish_Player(float time) const {
  const BodyClips clips(body_);
  return clips.Gun() && clips.IsPast(clips.Gun()->reload, time);
}

void UserGunplay::PlayGunHoldingIdle_Player() { BodyClips(body_).PlayHold(StartingWeight()); }
void UserGunplay::PlayGunHoldingAim_Player() { BodyClips(body_).PlayAim(); }
void UserGunplay::PlayShootingAni_Player() { BodyClips(body_).PlayStrike(); }

bool UserGunplay::IsShootAniFinish_Player(float time) const {
  const BodyClips clips(body_);
  return clips.Strike() && clips.IsPast(clips.Strike()->clip, time);
}

bool UserGunplay::IsAniReachShoot1_Player() const {
  const StrikeClip* strike = BodyClips(body_).Strike();
  return strike && IsShootAniFinish_Player(strike->first);
}

bool UserGunplay::IsAniReachShoot2_Player() const {
  const StrikeClip* strike = BodyClips(body_).Strike();
  // A weapon with a single strike has no second moment and answers false for good, so a state must
  // not wait for it there.
  return strike && strike->second && IsShootAniFinish_Player(*strike->second);
}

}  // namespace dw
