// The sounds of a character, as the user hears them from where he stands.
#include <optional>

#include "game/characters/body/player.h"
#include "game/core/play_state.h"
#include "game/data/supplies.h"
#include "game/data/weapons.h"
#include "game/device/audio_controller.h"

namespace dw {
namespace {

// In metres; the volume falls to nothing there.
constexpr float kCryRange = 15;
constexpr float kGrowlRange = 10;
constexpr float kTalkRange = 10;
constexpr float kShotRange = 20;

// PlayFrom multiplies the fade by this, so a shot at the listener's own position plays at 0.8.
constexpr float kShotVolume = 0.8f;
constexpr float kHumanDeathVolume = 1 / 1.3f;

using Sound = std::optional<AudioName>;

// An empty sound means that the rig has no such cry. PlayFrom drops it, so the callers need not
// test for one.
struct Cries {
  Sound hurt;
  Sound death;
  Sound attack;
  float deathVolume = 1;
};

Cries CriesOf(ModelBonesType rig) {
  using enum AudioName;
  switch (rig) {
    case ModelBonesType::NPC:
      return {npc_man_hit, npc_man_die, {}, kHumanDeathVolume};
    case ModelBonesType::Lady:
      return {npc_woman_hit, npc_woman_die, {}, kHumanDeathVolume};
    case ModelBonesType::Zombies:
      // Three values leave deathVolume at its default of 1; only the two human rigs lower it. The
      // hurt cry serves as the attack cry too.
      return {zombie_hit, zombie_die, zombie_hit};
    case ModelBonesType::Ogre:
      return {monster_hit, monster_die, monster_atk};
    case ModelBonesType::OgreBoss:
      return {monster_hit, monster_boss_die, monster_atk};
    case ModelBonesType::Cheetah:
      return {{}, animal_jaguar_die, animal_jaguar_atk};
    case ModelBonesType::Bear:
      return {{}, animal_bear_die, animal_bear_atk};
    case ModelBonesType::Wolf:
      return {{}, animal_wolf_die, animal_wolf_atk};
    case ModelBonesType::Deer:
      return {{}, animal_deer_die, {}};
    // Rigs without a case get three empty sounds and so stay silent.
    default:
      return {};
  }
}

// The sound follows from the gun's bullet: the gun's row gives the bullet's ID, and the bullet's
// row gives the type. A negative ID means no gun and returns before either table is asked.
Sound ReportOf(int gunID) {
  if (gunID < 0) return {};
  const int bulletID = GunLoader::GetGunOriData(gunID).bullet_ID;
  switch (static_cast<BulletType>(BulletLoader::GetBulletOriData(bulletID).bullet_type)) {
    case BulletType::Pistol:
      return AudioName::npc_shoot_pistol;
    case BulletType::Shotgun:
      return AudioName::npc_shoot_shotgun;
    case BulletType::Rilfe:
      return AudioName::npc_shoot_rifle;
    default:
      return {};
  }
}

// The volume falls in a straight line with distance. A shot heard from 5 m, with a range of 20 and
// a volume of 0.8, plays at (1 - 5 / 20) * 0.8 = 0.6.
void PlayFrom(const Player& body, Sound sound, float range, float volume = 1) {
  if (!sound) return;
  const Vec3 listener = PlayState::GetInstance()->ControlledNode().Position();
  const float distance = glm::distance(listener, body.GetPosition());
  // At the range the factor below is 0, and beyond it would be negative, so nothing is played from
  // there on.
  if (distance >= range) return;
  AudioController::GetInstance()->PlaySound(*sound, (1 - distance / range) * volume);
}

}  // namespace

void PlayerBase::AudioBeHit() const {
  PlayFrom(m_dPlayer, CriesOf(Property().modelType).hurt, kCryRange);
}

void PlayerBase::AudioDie() const {
  const Cries cries = CriesOf(Property().modelType);
  PlayFrom(m_dPlayer, cries.death, kCryRange, cries.deathVolume);
}

void PlayerBase::AudioAttack() const {
  PlayFrom(m_dPlayer, CriesOf(Property().modelType).attack, kGrowlRange);
}

void PlayerBase::AudioGunShoot() const {
  PlayFrom(m_dPlayer, ReportOf(AI().gunID), kShotRange, kShotVolume);
}

void PlayerBase::AudioNpcGroomShow() const {
  PlayFrom(m_dPlayer, AudioName::npc_groom, kTalkRange);
}

void PlayerBase::AudioNpcSheriffShow() const {
  PlayFrom(m_dPlayer, AudioName::npc_sheriff, kTalkRange);
}

}  // namespace dw
