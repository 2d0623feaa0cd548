/*
 * Turns a body's ground speed into a gait and a clip. PlayRunAnimationWithVel picks a way of doing
 * so by the rig; each way stores its result in currentRunType, which the next call reads to tell
 * what has changed, and hands the clip to PlayRun, which fades to it or only adjusts its rate. A
 * man with a drawn gun gets a second clip laid over the gait, and a horse passes its pace on to
 * its rider.
 */
#include "game/characters/movement/gait.h"

#include "game/characters/body/lady_clips.h"
#include "game/characters/body/player.h"
#include "game/device/audio_controller.h"

namespace dw {
namespace {

using Clip = AnimationType;

// The ground speeds at which the clips play at their own rate.
constexpr float walkAniSpeed_human = 1.7f;
constexpr float runAniSpeed_human = 3.75f;
constexpr float walkAniSpeed_horse = 3;
constexpr float runAniSpeed_horse = 6;
constexpr float rushAniSpeed_horse = 10;

// A man breaks into a run at the second, and drops back to a walk below the first.
constexpr float walkSpeed_human = 2.5f;
constexpr float runspeed_human = 3;
// A horse walks below the first, and rushes from the second.
constexpr float walkSpeed_horse = 4;
constexpr float runspeed_horse = 13;

constexpr float idle2RunSpeed_zombies = 1.2f;
constexpr float idle2RunSpeed_ogre = 1.2f;
constexpr float idle2RunSpeed_Cheetah = 2;  // and every other animal
constexpr float idle2RunSpeed_Lady = 1.2f;

// Clips are held within these rates even where the feet then slide: a man walking at 1 metre a
// second would need 0.59, and gets 0.8.
constexpr float kSlowestRate = 0.8f;
constexpr float kFastestRate = 1.1f;
constexpr float kFastestCarryRate = 1.4f;
constexpr float kGaitFade = 0.2f;
constexpr float kCarryFade = 0.3f;

// To the millimetre a second. A top speed may lie exactly on a threshold, and the last digit of a
// length changes with the direction, which would make the gait flicker.
float SpeedOf(Vec3 velocity) {
  constexpr float kMillimetres = 1000;
  // A length of 2.9999998 becomes 3, and so counts as having reached a threshold of 3.
  return std::round(glm::length(velocity) * kMillimetres) / kMillimetres;
}

float ClampRate(float rate, float fastest = kFastestRate) {
  // The sign is kept, so a clip played backwards stays so: -2 becomes -1.1. Zero becomes 0.8.
  return rate < 0 ? Clamp(rate, -fastest, -kSlowestRate) : Clamp(rate, kSlowestRate, fastest);
}

bool IsBacking(RunType gait) { return gait == RunType::WalkBack || gait == RunType::RunBack; }

struct HorsePace {
  RunType gait;
  // The pace holds for speeds under this one, which itself belongs to the next pace.
  float below;
  Clip horse;
  Clip rider;
  float clipSpeed;  // 0 for a clip that does not follow the ground
  std::optional<AudioName> hooves;
};

// Must stay in order of rising `below`, with RushFront last, since PaceAt takes the first that
// fits and ends its search there.
constexpr HorsePace kHorsePaces[] = {
    {RunType::Idle, Player::idleSpeed, Clip::horseRideIdle01_horse, Clip::horseRideIdle01, 0, {}},
    {RunType::WalkFront, walkSpeed_horse, Clip::horseWalk_horse, Clip::horseWalk,
     walkAniSpeed_horse, AudioName::horse_go},
    {RunType::RunFront, runspeed_horse, Clip::horseRun_horse, Clip::horseRun, runAniSpeed_horse,
     AudioName::horse_run},
    {RunType::RushFront, kInfinity, Clip::horseRush_horse, Clip::horseRush, rushAniSpeed_horse,
     AudioName::horse_rush},
};

// At 3.9 metres a second a horse walks, at 4 it runs and at 13 it rushes. There is no band between
// paces as there is for a man.
const HorsePace& PaceAt(float speed) {
  const HorsePace* pace = kHorsePaces;
  while (pace->gait != RunType::RushFront && speed >= pace->below) ++pace;
  return *pace;
}

// The sounds are single cycles, which this starts again whenever one has ended.
void PlayHooves(RunType before, const HorsePace& now) {
  AudioController& audio = *AudioController::GetInstance();
  // The old cycle is stopped only when the gait changes. From a run to standing, the run's sound
  // stops and nothing follows it, as the idle pace has no hooves.
  for (const HorsePace& pace : kHorsePaces) {
    if (pace.gait == before && before != now.gait && pace.hooves) audio.StopSound(*pace.hooves);
  }
  if (now.hooves) audio.PlaySound(*now.hooves, 1);
}

}  // namespace

// Three clips at their own rate.
struct Gait::PlainGait {
  // From this speed on the body runs; below it, down to idleSpeed, it walks.
  float runsFrom;
  Clip idle = Clip::idle01;
  Clip walk = Clip::walk;
  Clip run = Clip::run;
};

void Gait::PlayRunAnimationWithVel(Vec3 velocity, Player* rider) {
  const float speed = SpeedOf(velocity);
  switch (body_.Rig()) {
    using enum ModelBonesType;
    case Cowboy:
    case NPC:
      return PlayHumanGait(speed);
    case Horse:
      return PlayHorseGait(speed, rider);
    case Lady: {
      const LadyClips& clips = LadyClips::Of(body_.Kind());
      return PlayPlainGait(speed, {idle2RunSpeed_Lady, clips.idle, clips.walk, clips.run});
    }
    case Zombies:
      if (!body_.IsCrawling()) return PlayPlainGait(speed, {idle2RunSpeed_zombies});
      // A crawler has a single moving clip, which serves as both walk and run.
      return PlayPlainGait(speed,
                           {idle2RunSpeed_zombies, Clip::crawlIdle, Clip::crawl, Clip::crawl});
    case Ogre:
    case OgreBoss:
      return PlayPlainGait(speed, {idle2RunSpeed_ogre});
    case Cheetah:
    case Bear:
    case Wolf:
    case Deer:
    case Fox:
      return PlayPlainGait(speed, {idle2RunSpeed_Cheetah});
    case Null:
    case Eagle:
      return;
  }
}

void Gait::PlayRun(float speed, AnimationType clip) {
  AnimationCtrl* driver = body_.animationCtrl;
  if (!driver || clip == Clip::Null) return;
  speed = ClampRate(speed);
  const Clip before = driver->GetCurrentAnimationType();
  // A clip already playing on either layer must not be started again, or each frame would throw it
  // back to its beginning.
  if (clip == before || clip == driver->GetCurrentAnimationTypeLayer1()) {
    return driver->SetCurrentAnimationSpeed(clip, speed);
  }
  // Taken from the old clip before the fade and given to the new one, so a walk half way through
  // its stride becomes a run half way through its own.
  const float phase = driver->GetCurrentAnimationNormalizedTime(before);
  driver->PlayAnimation(speed, kGaitFade, clip, true);
  driver->SetCurrentAnimationNormalizedTime(clip, phase);
}

void Gait::PlayHumanGait(float speed) {
  RunType& gait = body_.Move().currentRunType;
  // RushFront is never set in this function, and while it lasts the clip is left alone.
  if (gait == RunType::RushFront) return;
  const RunType before = gait;
  // Selects the threshold below. At 2.7 metres a second a runner goes on running, because he drops
  // out only below 2.5, while a walker goes on walking until he reaches 3.
  const bool wasRunning = before == RunType::RunFront || before == RunType::RunBack;
  const bool back = body_.tagRunBack;

  if (speed < Player::idleSpeed) {
    gait = RunType::Idle;
    PlayRun(1, Clip::Idle_01);
  } else if (speed < (wasRunning ? walkSpeed_human : runspeed_human)) {
    const float rate = speed / walkAniSpeed_human;
    gait = back ? RunType::WalkBack : RunType::WalkFront;
    PlayRun(rate, back ? Clip::walk_back : Clip::walk);
    // Only the step from a forward run to a forward walk replaces the clip with which the gun was
    // carried.
    if (before == RunType::RunFront && !back) RecoverHoldingLongGunWalk(rate);
  } else {
    const float rate = speed / runAniSpeed_human;
    gait = back ? RunType::RunBack : RunType::RunFront;
    PlayRun(rate, back ? Clip::run_b : Clip::run);
    if (!back) PlayHoldingLongGunRun(rate);
  }
}

void Gait::PlayHorseGait(float speed, Player* rider) {
  RunType& gait = body_.Move().currentRunType;
  const HorsePace& pace = PaceAt(speed);
  // A backing horse keeps its gait, and one that already stands is not given its idle clip again,
  // so another clip can play on.
  if (IsBacking(gait) || (gait == RunType::Idle && pace.gait == RunType::Idle)) return;

  // The idle pace has a clip speed of 0, so it gets the plain rate instead of a division by zero.
  // A horse at 8 metres a second gives 1.33, which PlayRun then limits to 1.1.
  const float rate = pace.clipSpeed > 0 ? speed / pace.clipSpeed : 1;
  PlayRun(rate, pace.horse);
  if (rider) rider->PlayRun(rate, pace.rider);
  if (rider && rider->IsUser()) PlayHooves(gait, pace);
  // Stored last, because PlayHooves still needs the gait before this one.
  gait = pace.gait;
}

// The speed only selects the clip here, with no band around the thresholds.
void Gait::PlayPlainGait(float speed, const PlainGait& clips) {
  RunType& gait = body_.Move().currentRunType;
  if (IsBacking(gait) || gait == RunType::RushFront) return;

  if (speed >= clips.runsFrom) {
    gait = RunType::RunFront;
    PlayRun(1, clips.run);
  } else if (speed >= Player::idleSpeed) {
    gait = RunType::WalkFront;
    PlayRun(1, clips.walk);
  } else if (gait != RunType::Idle) {
    // Only once, for it would cut short whatever a standing body goes on to play.
    gait = RunType::Idle;
    PlayRun(1, clips.idle);
  }
}

// Serves short guns as well as long ones, each with its own clip, and is called on every frame of
// a forward run.
void Gait::PlayHoldingLongGunRun(float speed) {
  if (!isHoldingGunIdle || !IsGun(body_.GetCurrentGunType())) return;
  const Clip clip = IsLongGun(body_.GetCurrentGunType()) ? Clip::run_r : Clip::run_h;
  // False also means that there is no driver, so the lines below can rely on one. They run only
  // when the clip has just started, to bring the arms into step with the legs.
  if (!PlayOverGait(ClampRate(speed), clip)) return;
  AnimationCtrl& driver = *body_.animationCtrl;
  const float phase = driver.GetCurrentAnimationNormalizedTime(driver.GetCurrentAnimationType());
  driver.SetCurrentAnimationNormalizedTime(clip, phase);
}

// Allows a faster rate than the gait itself: at 2.4 metres a second the walk is held to 1.1, and
// this clip to 1.4.
void Gait::RecoverHoldingLongGunWalk(float speed) {
  if (!isHoldingGunIdle || !IsGun(body_.GetCurrentGunType())) return;
  PlayOverGait(ClampRate(speed, kFastestCarryRate), IsLongGun(body_.GetCurrentGunType())
                                                        ? Clip::rifeIdle_01
                                                        : Clip::bothHandsIdle_01_ForTransition);
}

bool Gait::PlayOverGait(float speed, AnimationType clip) {
  AnimationCtrl* driver = body_.animationCtrl;
  if (!driver) return false;
  if (driver->GetCurrentAnimationTypeLayer1() == clip) {
    driver->SetCurrentAnimationSpeed(clip, speed);
    return false;
  }
  driver->PlayAnimation(speed, kCarryFade, clip, 0.f, true);
  return true;
}

}  // namespace dw
