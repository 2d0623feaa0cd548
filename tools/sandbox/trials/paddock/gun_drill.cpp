/*
 * Takes a player's body through fetching, drawing, firing, reloading and holstering a gun, on foot
 * or on horseback. The actions are routines that start a clip and wait, frame by frame, for the
 * body to report a point in it. Fire only queues a shot, which BeforeBodyStep starts when no
 * action is running; Shoot then draws or reloads first if it has to. The routines and
 * BeforeBodyStep share aiming_, which decides whether the body on foot is steered by the camera.
 */
#include "sandbox/trials/paddock/gun_drill.h"

#include "engine/physics/physics.h"
#include "game/characters/body/game_region.h"
#include "game/characters/models/character_generate.h"
#include "game/core/play_state.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/device/audio_controller.h"

namespace dw::sandbox {
namespace {

constexpr int kSpareRounds = 99;
constexpr int kDamage = 40;
constexpr float kLookFade = 0.2f;
// How much of each clip is waited for.
constexpr float kDrawn = 0.6f;
constexpr float kReloaded = 0.8f;
constexpr float kRecoiled = 0.9f;
constexpr float kHolstered = 0.05f;

bool IsRiding() { return PlayState::GetInstance()->isOnHorse; }

AudioName ReportOf(GunType type) {
  if (type == GunType::LongGunShotgun) return AudioName::shoot_shotgun;
  return type == GunType::LongGunRilfe ? AudioName::shoot_rifle : AudioName::shoot_pistol;
}

}  // namespace

void GunDrill::Fire() {
  // A shot asked for during an action, or while another is queued, is dropped, so quick presses do
  // not pile up.
  if (!action_.IsRunning() && !next_) next_.emplace(Shoot());
}

void GunDrill::PutAway() {
  action_.Stop();
  // A queued shot has to go too, or the next body step would start it.
  next_.reset();
  aiming_ = false;
  Body().MountGunToFoot();
  Body().DisableLook(LookType::gun_look, kLookFade);
}

void GunDrill::BeforeBodyStep() {
  if (next_ && !action_.IsRunning()) {
    action_ = StartRoutine(std::move(*next_));
    // A moved-from optional still holds a value, so without this the spent routine would be
    // started again.
    next_.reset();
  }

  Player& body = Body();
  body.IsHoldingGunIdle(body.IsHoldingGun() && !aiming_ && !action_.IsRunning());
  if (!aiming_ || IsRiding()) return;
  if (body.IsMoving()) {
    body.JudgeRunBackFront();
  } else {
    body.RotateToCameraDir();
  }
}

Routine GunDrill::Fetch(GunType type) {
  Player& body = Body();
  if (body.IsHoldingGun()) co_await Holster();
  const GunOriData& row = *GunLoader::Rows().FindIf(
      [type](const GunOriData& gun) { return gun.gun_type == static_cast<int>(type); });
  const std::string name = CharacterGenerate::GetGunResourceName(row.ID);
  co_await CharacterGenerate::GenerateGuns(name);

  const auto fit = [&](Ref<Node>& slot) {
    slot = CharacterGenerate::GetGunGO(name);
    slot->SetLayer(PlayState::PlayerLayer);
  };
  // The old guns go only after the wait for the new ones, so the body is not left without a gun
  // while they load.
  for (Node* old : {body.gunR, body.gunL, body.gunM}) Destroy(old);
  fit(IsLongGun(type) ? body.gunM : body.gunR);
  // The second gun of a pair is another copy of the same resource.
  if (type == GunType::DoubleGun) fit(body.gunL);
  body.SetCurrentGunType(type);
  body.MountGunToFoot();

  MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID = row.ID;
  GameDataSave::PistolBullet = GameDataSave::ShotgunBullet = GameDataSave::RilfeBullet =
      kSpareRounds;
  // Called last, when the data already names the new gun and holds 99 rounds of each kind.
  body.ReloadBullets();
}

Routine GunDrill::Draw() {
  Player& body = Body();
  if (IsRiding()) {
    body.PlayTakingGunOnHorse();
    while (!body.CanMountGunsOutOnHorse()) co_await NextFrame();
    body.MountGunToHands();
    while (!body.IsTakingGunFinishedOnHorse(kDrawn)) co_await NextFrame();
    Aim(true);
  } else {
    body.PlayTakingGun_Player();
    while (!body.CanMountGunsOut_Player()) co_await NextFrame();
    // The gun changes place in the middle of the clip, when the body says the hand is there, and
    // not at its start.
    body.MountGunToHands();
    while (!body.IsTakingGunFinished_Player(kDrawn)) co_await NextFrame();
    Aim(false);
  }
}

Routine GunDrill::Shoot() {
  Player& body = Body();
  if (!body.IsHoldingGun()) co_await Draw();
  if (!body.HasBulletsClip()) co_await Load();
  // Already true after drawing on horseback, which ends in an aim. On foot both Draw and Load end
  // without one, so the body turns to the camera and the look gets 0.2 seconds to blend in.
  if (!aiming_) {
    if (!IsRiding()) body.SetRotationCameraDir();
    Aim(true);
    co_await GameSeconds(kLookFade);
  }

  body.PlayShootingAni_Player();
  while (!body.IsAniReachShoot1_Player()) co_await NextFrame();
  LetFly();
  // Asked again after the first shot has used a round: a pair with one round left fires once.
  if (body.GetCurrentGunType() == GunType::DoubleGun && body.HasBulletsClip()) {
    while (!body.IsAniReachShoot2_Player()) co_await NextFrame();
    LetFly();
  }
  while (!body.IsShootAniFinish_Player(kRecoiled)) co_await NextFrame();
  // Still aiming afterwards, so a shot that follows skips the turn and the wait.
  Aim(true);
}

Routine GunDrill::Load() {
  Player& body = Body();
  if (!body.IsHoldingGun()) co_await Draw();
  Aim(false);
  body.PlayReloadBullet_Player();
  while (!body.IsReloadBulletFinish_Player(kReloaded)) co_await NextFrame();
  // The rounds arrive only after 80% of the clip, so a reload that PutAway stops adds none.
  body.ReloadBullets();
  Aim(IsRiding());
}

Routine GunDrill::Holster() {
  Player& body = Body();
  // Cleared before the clip starts, so that BeforeBodyStep no longer turns the body to the camera
  // while it plays.
  aiming_ = false;
  body.DisableLook(LookType::gun_look, kLookFade);
  if (IsRiding()) {
    body.PlayPullInGunsOnHorse();
    while (!body.CanMountGunsInOnHorse()) co_await NextFrame();
    body.MountGunToFoot();
    while (!body.IsPullInGunFinshedOnHorse(kHolstered)) co_await NextFrame();
  } else {
    body.PlayPullInGunsFromIdle();
    while (!body.CanMountGunsIn()) co_await NextFrame();
    body.MountGunToFoot();
    while (!body.IsPullInGunFinishedFromIdle(kHolstered)) co_await NextFrame();
    body.EnableLook(LookType::head_look, kLookFade);
  }
}

void GunDrill::Aim(bool aim) {
  Player& body = Body();
  aiming_ = aim;
  // Aiming swaps the head's look for the gun's. Lowering the gun turns both off, and the head's
  // returns only when Holster finishes on foot.
  body.DisableLook(aim ? LookType::head_look : LookType::head_and_gun_look, kLookFade);
  if (aim) {
    body.PlayGunHoldingAim_Player();
    body.EnableLook(LookType::gun_look, kLookFade);
  } else {
    body.PlayGunHoldingIdle_Player();
  }
}

void GunDrill::LetFly() {
  Body().SubBullets(1);
  AudioController::GetInstance()->PlaySound(ReportOf(Body().GetCurrentGunType()), 1);

  const Node& camera = *PlayState::GetInstance()->cameraNode;
  // The ray starts at the camera, not at the gun, so the player's own horse could stand in its
  // way.
  const LayerMask layers = PlayState::GunHitLayer & ~PlayState::MyHorseLayerMask;
  const auto hit = Physics::Raycast({camera.Position(), camera.Forward()}, kInfinity, layers);
  // A hit on something without a ColliderBody, such as plain scenery, counts as "nobody", just
  // like a miss.
  const ColliderBody* victim = hit ? hit->collider->GetNode().Get<ColliderBody>() : nullptr;
  lastHit_ = victim ? fmt::format("{} {}", victim->player->Kind(), victim->part) : "nobody";
  if (victim) victim->player->m_player->BeHit(kDamage, victim->part);
}

}  // namespace dw::sandbox
