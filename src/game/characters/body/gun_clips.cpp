/*
 * Holds the clip, speed, sound and timing tables for each class of weapon, and finds a row by
 * using the GunType value as an index. The order of the rows is therefore part of the contract
 * with that enum. Drawing, aiming and reloading have four rows; striking has a fifth, for the
 * knife.
 */
#include "game/characters/body/gun_clips.h"

#include "game/characters/animation/clip_timing.h"

namespace dw {
namespace {

using enum AnimationType;
using Timing = ClipTiming;

constexpr GunClips kPistol{
    .draw = {.sound = AudioName::player_draw_pistol,
             .standing = {rightHandsPullOut_02, 1, 0.2f},
             .running = {rightHandsPullOut_02_r, 1.2f, 0.15f},
             .footMoment = Timing::PullOutPistol_02_time,
             .riding = {rightHandsPullOut_01, 1, 0.2f},
             .ridingMoment = Timing::PullOutPistol_01_time},
    .holster = {.sound = AudioName::player_hold_pistol,
                .standing = {rightHandsPullIn_02, 1.2f, 0.5f},
                .running = {rightHandsPullIn_02_r, 1.5f, 0.5f},
                .footMoment = Timing::PullInPistol_02_time,
                .riding = {rightHandsPullIn_01, 1, 0.5f},
                .ridingMoment = Timing::PullInPistol_01_time},
    .aim = rightHandIdle_02,
    .hold = bothHandsIdle_01_ForTransition,
    .reload = rightHandReload,
    .reloadSound = AudioName::reload_pistol,
    .reloadSoundDelay = 0.5f,
};

constexpr GunClips kTwoPistols{
    .draw = {.sound = AudioName::player_draw_pistol,
             .standing = {bothHandsPullOut_02, 1.2f, 0.2f},
             .running = {bothHandsPullOut_02_r, 1.2f, 0.2f},
             .footMoment = Timing::bothHandsPullOut_02_time,
             .riding = {bothHandsPullOut_01, 1, 0.2f},
             .ridingMoment = Timing::bothHandsPullOut_01_time},
    .holster = {.sound = AudioName::player_hold_pistol,
                .standing = {bothHandsPullIn_02, 1.2f, 0.3f},
                .running = {bothHandsPullIn_02_r, 1.5f, 0.2f},
                .footMoment = Timing::bothHandsPullIn_02_time,
                .riding = {bothHandsPullIn_01, 1, 0.5f},
                .ridingMoment = Timing::bothHandsPullIn_01_time},
    .aim = bothHandsIdle_02,
    .hold = bothHandsIdle_01_ForTransition,
    .reload = bothHandsReload,
    .reloadSound = AudioName::reload_pistol,
    .reloadSoundDelay = 0.6f,
};

// The two long guns differ only in the sound of reloading, so a change here reaches both.
constexpr GunClips LongGun(AudioName reloadSound) {
  return {
      .draw = {.sound = AudioName::player_draw_shotgun,
               .standing = {rifePullgun_02, 1.5f, 0.2f},
               .running = {rifePullgun_02_r, 1.5f, 0.2f},
               .footMoment = Timing::rifePullgun_02_time,
               .riding = {rifePullgun_01, 1, 0.3f},
               .ridingMoment = Timing::rifePullgun_01_time},
      .holster = {.sound = AudioName::player_hold_shotgun,
                  .standing = {rifePullIngun_02, 1.2f, 0.6f},
                  .running = {rifePullIngun_02_r, 2, 0.28f},
                  .footMoment = Timing::rifePullIngun_02_time,
                  .riding = {rifePullIngun_01, 1, 0.8f},
                  .ridingMoment = Timing::rifePullIngun_01_time},
      .aim = rifeIdle_02,
      .hold = rifeIdle_01,
      .reload = rifeReload_R,
      .reloadSound = reloadSound,
      .reloadSoundDelay = 0.3f,
  };
}

// Both in the order of GunType.
constexpr GunClips kGuns[] = {kPistol, kTwoPistols, LongGun(AudioName::reload_shotgun),
                              LongGun(AudioName::reload_rifle)};
// Empty braces mean that the weapon strikes once, and Gunman::ReachShootTime2_AI then gives 0. Two
// pistols and the knife have two moments within a single clip.
constexpr StrikeClip kStrikes[] = {
    {rightHandShoot, Timing::rShootTime, {}},
    {bothHandsShootFront, Timing::dShootTime1, Timing::dShootTime2},
    {rifeShootFront_R, Timing::mShootTimeR, {}},
    {rifeShootFront_S, Timing::mShootTimeS, {}},
    {knifeAttack, Timing::KnifeHitTime1, Timing::KnifeHitTime2},
};

// The array's own length is the bound, so adding a row extends the lookup. Index 4 is past the end
// of kGuns and gives null, but finds the knife in kStrikes. A negative value would turn into a
// huge index and give null too.
template <class Row, size_t kCount>
const Row* RowOf(const Row (&rows)[kCount], GunType type) {
  const auto index = static_cast<size_t>(type);
  return index < kCount ? &rows[index] : nullptr;
}

}  // namespace

// The rows are constants with static storage, so callers may keep the pointer.
const GunClips* GunClips::Of(GunType type) { return RowOf(kGuns, type); }
const StrikeClip* StrikeClip::Of(GunType type) { return RowOf(kStrikes, type); }

}  // namespace dw
