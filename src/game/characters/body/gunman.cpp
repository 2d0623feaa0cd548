/*
 * Plays the weapon clips of everybody but the user, works out how many seconds pass before the
 * moments in them, and decides whether a shot at the user lands. It keeps no state of its own:
 * clips are looked up through a BodyClips made in each call, and a time is a clip's length
 * multiplied by a fraction from the clip tables.
 */
#include "game/characters/body/gunman.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/characters/body/body_clips.h"
#include "game/core/play_state.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/services/missions.h"
#include "game/world/effects/bullet_tails.h"

namespace dw {
namespace {

constexpr float kShotReach = 300;

// The tutorial goes on to teach healing, so it needs a wound.
bool IsTutorialWoundDue() {
  // Holds only while his blood is full, so the first wound brings back the ordinary odds.
  const MyPlayerRealtimeData& user = MyPlayerLoader::GetMyPlayerRealtimeData();
  return !GameDataSave::HasPlayedTutorial && user.current_blood >= user.max_blood;
}

// The chest is tried only when the shot at the neck met nothing at all.
bool HasClearShot(Vec3 from, const Player& user) {
  for (const Node* bone : {user.Neck, user.UpperArm}) {
    // A body with neither bone cannot be hit, short of the tutorial's wound.
    if (!bone) continue;
    const Ray ray{from, Normalised(bone->Position() - from)};
    if (const auto hit = Physics::Raycast(ray, kShotReach, PlayState::EnemyGunMask)) {
      return hit->collider->GetNode().Layer() == PlayState::PlayerLayer;
    }
  }
  return false;
}

}  // namespace

bool Gunman::HasGunClips() const {
  return body_.Rig() == ModelBonesType::Cowboy || body_.Rig() == ModelBonesType::NPC;
}

AnimationType Gunman::PlayTakingGun_AI() {
  const BodyClips clips(body_);
  if (!HasGunClips() || !clips.Gun()) return AnimationType::rightHandsPullOut_01;
  clips.Play(clips.Gun()->draw.riding.clip);
  return clips.Gun()->draw.riding.clip;
}

AnimationType Gunman::PlayReloadBullet_AI() {
  const BodyClips clips(body_);
  if (!HasGunClips() || !clips.Gun()) return AnimationType::rightHandReload;
  clips.Play(clips.Gun()->reload);
  return clips.Gun()->reload;
}

float Gunman::MountGunsOutTime_AI() const {
  const BodyClips clips(body_);
  if (!HasGunClips() || !clips.Gun()) return 0;
  const GunHandling& draw = clips.Gun()->draw;
  // The same riding clip that PlayTakingGun_AI plays, so the wait fits the motion. A clip of 2
  // seconds with its moment at 0.4 gives 0.8. The table's speed is left out, which holds while
  // each riding draw has speed 1.
  return clips.Length(draw.riding.clip) * draw.ridingMoment;
}

void Gunman::PlayGunHoldingIdle_AI() {
  if (HasGunClips()) BodyClips(body_).PlayHold(0);
}

void Gunman::PlayGunHoldingAim_AI() {
  if (HasGunClips()) BodyClips(body_).PlayAim();
}

void Gunman::PlayShootingAni_AI() {
  if (HasGunClips()) BodyClips(body_).PlayStrike();
}

float Gunman::GetShootAniTime() const {
  const BodyClips clips(body_);
  return HasGunClips() && clips.Strike() ? clips.Length(clips.Strike()->clip) : 0;
}

float Gunman::ReachShootTime1_AI() const {
  const BodyClips clips(body_);
  const StrikeClip* strike = clips.Strike();
  return strike ? clips.Length(strike->clip) * strike->first : 0;
}

float Gunman::ReachShootTime2_AI() const {
  const BodyClips clips(body_);
  const StrikeClip* strike = clips.Strike();
  return strike ? clips.Length(strike->clip) * strike->second.value_or(0) : 0;
}

void Gunman::PlayAvoidAni() {
  if (body_.Rig() == ModelBonesType::NPC) BodyClips(body_).Play(AnimationType::avoid);
}

// The flag matters only for two pistols: the first shot is the left hand's, the second the
// right's. The node may be null.
Node* Gunman::FiringHand(bool isFirstShoot) const {
  const GunType gun = body_.GetCurrentGunType();
  if (IsLongGun(gun)) return body_.gunMiddleFront;
  return gun == GunType::DoubleGun && isFirstShoot ? body_.gunLeftHand : body_.gunRightHand;
}

// The alarm is raised before the early return, so shooting alarms people even when the user cannot
// be hit. That return also skips the tracer.
bool Gunman::EnemyGunShootHit(float hitRate, Vec3 startPos, bool isFirstShoot) const {
  const PlayState& play = *PlayState::GetInstance();
  services::Missions().PlayerAttackedNpc(play.ControlledNode().Position());
  Player* user = Player::User();
  if (!user || !play.GetCanHitPlayer()) return false;

  // The order matters: a due wound ignores both odds and obstacles, and rays are cast only after
  // the roll succeeds. At a hit rate of 0.3, a roll of 0.25 still needs a clear line, while 0.5
  // misses at once.
  const bool hit = IsTutorialWoundDue() ||
                   (Random::Shared().Value() <= hitRate && HasClearShot(startPos, *user));
  const Node* hand = FiringHand(isFirstShoot);
  if (const auto tracers = BulletTailFactory::GetInstance()) {
    tracers->GenerateEnemyBulletTail(hand ? hand->Position() : startPos, *user, hit);
  }
  return hit;
}

}  // namespace dw
