/*
 * Carries a shot from its flash and sound to the loss of blood. The shot is first counted, then
 * cast from the camera; what the ray meets goes to a character, the player's own horse or a
 * bottle, and failing those a second ray may be bent toward the aim target. Damage comes from
 * GetHitBlood, which the knife code calls too. The loadout's gun is looked up afresh at each step
 * and may be missing, so each lookup is tested before use.
 */
#include "game/player/combat/gunfire.h"

#include "game/characters/body/game_region.h"
#include "game/core/scene_status.h"
#include "game/data/achievements.h"
#include "game/data/loot.h"
#include "game/data/mission_objectives.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/overlay/pools/drop_notices.h"
#include "game/overlay/ui_manage.h"
#include "game/player/combat/damage.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/analytics.h"
#include "game/services/hud.h"
#include "game/services/missions.h"
#include "game/world/effects/bullet_shells.h"
#include "game/world/effects/effect_pool.h"
#include "game/world/zones/pickups.h"

namespace dw {
namespace {

constexpr float kShotReach = 300;
constexpr float kSplinterSight = 30;  // a miss further off shows nothing
constexpr float kMuzzleFlashSeconds = 0.5f;
constexpr float kBrokenBottleSeconds = 1.5f;

const GunOriData* GunInUse() { return GunLoader::GetOwnedGunLevelData(Loadout().gun_kind_ID); }

BulletType AmmunitionOf(const GunOriData& gun) {
  return static_cast<BulletType>(BulletLoader::GetBulletOriData(gun.bullet_ID).bullet_type);
}

int LayerOf(const RayHit& hit) { return hit.collider->GetNode().Layer(); }

// The box on a trunk is generous and may enclose the head, so a shot is followed on through it.
RayHit PreferHead(const RayHit& hit, Ray shot, LayerMask layers) {
  // The hit must already have passed HitBoxOf, since the result is dereferenced untested;
  // GunShootHitBlood makes that test just before calling.
  const ColliderBody& box = *Gunfire::HitBoxOf(hit);
  if (box.part != ColliderBodyParts::Body) return hit;
  // The trunk's box is off only during the second cast, which runs along the same ray and would
  // otherwise stop on it again. It has to come back on whatever the cast finds, or later shots
  // would pass through him.
  hit.collider->SetEnabled(false);
  const std::optional<RayHit> beyond = Physics::Raycast(shot, kShotReach, layers);
  hit.collider->SetEnabled(true);
  const ColliderBody* next = beyond ? Gunfire::HitBoxOf(*beyond) : nullptr;
  // Only the head of the same character replaces the trunk. If the ray leaves one man's chest and
  // meets another man's head, the first man still takes a body hit.
  const bool isHisHead =
      next && next->player == box.player && next->part == ColliderBodyParts::Head;
  return isHisHead ? *beyond : hit;
}

void BreakBottle(ColliderCollectable& bottle) {
  const int ID = bottle.ID;
  CollectableRealtimeData& record = CollectableLoader::GetCollectableRealtimeData(ID);
  // The stored flag lets the tallies and the drop notice run once per bottle ID. The destruction
  // and the mission message below follow every hit.
  if (!record.destroy) {
    services::Analytics().FlurryTouched(FlurryType::collectable, ID);
    record.destroy = true;
    ++AchievementLoader::GetAchievementRealtimeData().collect_whisky_num;
    ++GameDataSave::CollectableBottle;
    UI_Manage::GetInstance()->ui_PlayingUIDropList->GenerateDropItem(DropGoodsType::WHISKY, 1);
  }
  bottle.ToDestroy(kBrokenBottleSeconds);
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, Play().missionID,
                                 FSMMessageType::Mission_HitCollectableBottle, ID);
}

struct Muzzle {
  Node* gun = nullptr;
  Effects flash = Effects::Null;
};

// `isRight` matters only for a pair of pistols. An unlisted type yields a null gun, which
// PlayGunShootEffect takes to mean no flash and no shell.
Muzzle MuzzleOf(const Player& cowboy, GunType type, bool isRight) {
  switch (type) {
    case GunType::RightGun:
      return {cowboy.gunR, Effects::Gunshoot_Pistol};
    case GunType::DoubleGun:
      return {isRight ? cowboy.gunR : cowboy.gunL, Effects::Gunshoot_Pistol};
    case GunType::LongGunShotgun:
      return {cowboy.gunM, Effects::Gunshoot_Shotgun};
    case GunType::LongGunRilfe:
      return {cowboy.gunM, Effects::Gunshoot_Rifle};
    default:
      return {};
  }
}

AudioName ReportOf(BulletType ammunition) {
  if (ammunition == BulletType::Shotgun) return AudioName::shoot_shotgun;
  return ammunition == BulletType::Rilfe ? AudioName::shoot_rifle : AudioName::shoot_pistol;
}

}  // namespace

void Gunfire::MyGunShootHit(Vec3 MyPosition, bool isRight) {
  PlayGunShootEffect(Loadout().gun_kind_ID, isRight);
  services::Missions().PlayerAttackedNpc(ctrl_.GetPosition());
  // Counted first, since the kill that ends a mission has its objectives judged at once.
  MissionSpecialData& statistics = services::Missions().SpecialData();
  // Counts every shot fired, hit or miss. AddHitNum, in HitCharacter, counts only those that
  // strike a mission enemy.
  statistics.AddHitSumNum();
  if (const GunOriData* gun = GunInUse()) statistics.SetCurHitGunType(AmmunitionOf(*gun));
  TraceShot(MyPosition);
}

void Gunfire::TraceShot(Vec3 MyPosition) {
  LayerMask layers = PlayState::GunHitLayer;
  // A rider's own horse is taken out of the mask, so it cannot stop the ray.
  if (Play().isOnHorse) layers = layers & ~PlayState::MyHorseLayerMask;
  const Ray aimed = CameraRay();
  const std::optional<RayHit> hit = Physics::Raycast(aimed, kShotReach, layers);
  // A shot that meets nothing within kShotReach ends here, without the assisted try below.
  if (!hit || GunShootHitBlood(MyPosition, *hit, aimed, layers)) return;

  if (const Node* target = ctrl_.AimTargetPlayer) {
    // The second ray keeps the camera's origin and changes only direction. It can still be stopped
    // by whatever stands in front of the target, and then the splinters below appear at the first
    // hit, not at this one.
    const Ray assisted{aimed.origin, Normalised(target->Position() - aimed.origin)};
    const std::optional<RayHit> second = Physics::Raycast(assisted, kShotReach, layers);
    if (second && GunShootHitBlood(MyPosition, *second, assisted, layers)) return;
  }
  if (LayerOf(*hit) != PlayState::MyHorseLayer &&
      glm::distance(MyPosition, hit->point) <= kSplinterSight) {
    ShowHitEffect(Effects::GunHitWood, hit->point);
  }
}

bool Gunfire::GunShootHitBlood(Vec3 MyPosition, const RayHit& hit, Ray shot, LayerMask layers) {
  // In the Bar nothing can be wounded or broken, so a shot there leaves splinters at most.
  if (SceneStatus::currentScene == GameScenes::Bar) return false;
  if (HitBoxOf(hit)) {
    HitCharacter(PreferHead(hit, shot, layers), MyPosition);
    return true;
  }
  if (LayerOf(hit) == PlayState::MyHorseLayer && !Play().isOnHorse) {
    HitOwnHorse(hit.point, MyPosition);
    return true;
  }
  // An object on this layer without a ColliderCollectable counts as scenery, so the caller goes on
  // to the assisted ray.
  if (LayerOf(hit) != PlayState::CollectBoxLayer) return false;
  auto* bottle = hit.collider->GetNode().Get<ColliderCollectable>();
  if (bottle) BreakBottle(*bottle);
  return bottle != nullptr;
}

void Gunfire::HitCharacter(const RayHit& hit, Vec3 MyPosition) {
  const ColliderBodyParts part = HitBoxOf(hit)->part;
  Player& body = *HitBoxOf(hit)->player;
  PlayerBase& victim = *body.m_player;
  const PlayerBaseProperty& health = victim.Property();
  // A body already out of blood absorbs the shot: nothing is counted or shown, yet
  // GunShootHitBlood still reports a hit, so neither the assisted ray nor splinters follow.
  if (health.m_dCurrentBlood <= 0) return;

  const int loseBlood = GetHitBlood(part, body.GetPosition(), MyPosition, body.Rig());
  // Settled before BeHit, because `health` refers to the victim's live figures. The one-shot test
  // below needs the earlier blood as well: a loss of 120 kills from 100 of 100 in one shot, but
  // from 90 of 100 it is an ordinary kill.
  const bool kills = loseBlood >= health.m_dCurrentBlood;
  if (services::Missions().ContainEnemy(victim)) {
    MissionSpecialData& statistics = services::Missions().SpecialData();
    statistics.AddHitNum(part == ColliderBodyParts::Head);
    if (kills && health.m_dCurrentBlood == health.m_dMaxBlood)
      statistics.SetKillEnemyOneShoot(true);
    if (kills) statistics.AddKillEnemyNum(Play().isOnHorse);
  }
  victim.BeHit(loseBlood, part);
  if (kills) {
    // Reported for any victim, mission enemy or not. The aim target is then dropped, so the next
    // shot is not bent toward the dead.
    services::Missions().KilledAI(body);
    ctrl_.DropAimTarget();
  }
  if (loseBlood >= 1) ShowHitEffect(Effects::GunHitBlood, hit.point);
}

void Gunfire::HitOwnHorse(Vec3 point, Vec3 MyPosition) {
  // Passed as a body hit, so no head shot is ever announced for the horse. The distance runs to
  // the point struck, not to the horse's position.
  const int loseBlood =
      GetHitBlood(ColliderBodyParts::Body, point, MyPosition, ModelBonesType::Horse);
  ctrl_.SubHorseBlood(loseBlood);
  if (loseBlood >= 1) ShowHitEffect(Effects::GunHitBlood, point);
}

int Gunfire::GetHitBlood(ColliderBodyParts part, Vec3 enermy, Vec3 MyPosition,
                         ModelBonesType modelType) const {
  const PropertyAdd& bonus = ctrl_.Data().m_dPropertyAdd;
  // The knife is asked about first and ignores body part and distance. After it, a missing gun
  // gives 0, and an unfinished tutorial gives its fixed damage without bonus, distance or
  // head-shot notice.
  if (ctrl_.ctrlPlayer->IsEnableKnife()) {
    return KnifeDamage(KnifeLoader::GetKnifeOriData(Loadout().knife_ID), bonus);
  }
  const GunOriData* gun = GunInUse();
  if (!gun) return 0;
  if (!GameDataSave::HasPlayedTutorial) return TutorialGunDamage(*gun);
  const int damage =
      GunDamage(*gun, bonus, part, modelType, glm::length(Flattened(enermy - MyPosition)));
  // A head shot that does no damage, such as one from beyond the gun's range, is not announced.
  if (part == ColliderBodyParts::Head && damage >= 1) services::Hud().ShowHeadshoot();
  return damage;
}

void Gunfire::PlayGunShootEffect(int gunKindId, bool isRight) const {
  const GunOriData* row = GunLoader::GetOwnedGunLevelData(gunKindId);
  if (!row) return;
  // The sound comes before the muzzle is looked up, so a gun with no muzzle node is still heard.
  PlaySound(ReportOf(AmmunitionOf(*row)));
  const auto [gun, flash] =
      MuzzleOf(*ctrl_.ctrlPlayer, static_cast<GunType>(row->gun_type), isRight);
  if (!gun) return;
  // The model index picks both the nozzle and the shell point, so a new gun model needs an entry
  // in both tables. The flash is given its offset together with the gun to follow, while the shell
  // starts from a world position worked out once.
  const int model = row->gun_src_index;
  GunParticalEffectsCtrl::GetInstance()->PlayEffect(flash, {.pos = GameRegion::GunNozzle.at(model),
                                                            .duration = kMuzzleFlashSeconds,
                                                            .followTarget = gun});
  BulletShellFactory::GetInstance()->GenerateBulletShell(
      AmmunitionOf(*row), gun->ToWorld(GameRegion::GunShellPos.at(model)), gun->Forward());
}

Ray Gunfire::CameraRay() {
  return {PlayCamera().AimOrigin(), PlayCamera().GetRotation() * kForward};
}

// Checks the whole chain from box to body to logic, so callers may follow `player->m_player`
// without testing again.
const ColliderBody* Gunfire::HitBoxOf(const RayHit& hit) {
  if (LayerOf(hit) != PlayState::EnemyLayer && LayerOf(hit) != PlayState::AnimalLayer)
    return nullptr;
  const auto* box = hit.collider->GetNode().Get<ColliderBody>();
  return box && box->player && box->player->m_player ? box : nullptr;
}

// The row's `reload_time` is a factor on the length set for that grip: 1.5 makes the reload half
// as long again. No gun, or a type outside these groups, gives 0.
float Gunfire::GetReloadTime() {
  const GunOriData* gun = GunInUse();
  if (!gun) return 0;
  const auto type = static_cast<GunType>(gun->gun_type);
  if (type == GunType::RightGun) return gun->reload_time * AnimationCtrl::rightHandReloadTime;
  if (type == GunType::DoubleGun) return gun->reload_time * AnimationCtrl::bothHandReloadTime;
  return IsLongGun(type) ? gun->reload_time * AnimationCtrl::longGunReloadTime : 0;
}

float Gunfire::GetShootWaitTime() {
  const GunOriData* gun = GunInUse();
  return gun ? gun->shoot_time : 0;
}

}  // namespace dw
