/*
 * Takes blood from the player and his horse and plays the player's fall and recovery. An attack is
 * reduced by defence, written to the loadout, shown on the overlay and, at zero, turned into a
 * command to the state machine.
 */
#include "game/player/combat/vitals.h"

#include "game/core/mathf_vec.h"
#include "game/data/mission_objectives.h"
#include "game/overlay/pools/damage_numbers.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/player/combat/damage.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/hud.h"
#include "game/services/missions.h"
#include "game/services/outfit.h"

namespace dw {
namespace {

constexpr float kCollapseFadeSeconds = 0.5f;

// A negative damage never heals.
int BloodAfter(int blood, int damage) { return Clamp(blood - damage, 0, blood); }

// Zero is straight ahead and negative is left. Both limits belong to the nearer side: 45 lights
// the top, 46 the right, -90 the left, 135 still the right and 136 the bottom.
ScreenColorEffect EdgeToward(float degreesRight) {
  constexpr float kAhead = 45;
  constexpr float kBehind = 135;
  if (std::abs(degreesRight) <= kAhead) return ScreenColorEffect::BloodTop;
  if (std::abs(degreesRight) > kBehind) return ScreenColorEffect::BloodDown;
  return degreesRight < 0 ? ScreenColorEffect::BloodLeft : ScreenColorEffect::BloodRight;
}

}  // namespace

void Vitals::SubPlayerBlood(int subBlood, Vec3 ememyPos) {
  const int damage = DamageTaken(subBlood, ctrl_.Data().m_dPropertyAdd);
  services::Missions().SpecialData().SetPlayerBeHit(true);
  // With 30 blood left, a damage of 50 leaves 0, not -20, though the number shown is the full -50.
  const int blood = BloodAfter(Loadout().current_blood, damage);
  UpdateMyBlood(blood);
  UI_Manage::GetInstance()->uiPlayingUISubBloods->ShowMyBloodSub(-damage);
  PlaySubBloodEffect(ememyPos, ctrl_.GetPosition(), PlayCamera().GetPosition());
  // Sent last, because the command acts at once and the dying state must find the blood already
  // written.
  if (blood <= 0) ctrl_.Command(FSMMessageType::MyCtrl_ReadyToDie);
}

void Vitals::UpdateMyBlood(int blood) {
  Loadout().current_blood = blood;
  Overlay().uiBackMoneyBlood->UpdateBlood();
  services::Hud().CheckBloodHints();
}

void Vitals::PlaySubBloodEffect(Vec3 enemyPos, Vec3 myPos, Vec3 camPos) {
  FlexibleTimeRegulator& quiet = ctrl_.Data().m_tBeHurtAudioRegulator;
  // Only the groan is held back by the timer; the flash follows every hit.
  if (quiet.IsTimeEnd()) {
    PlaySound(AudioName::player_hit);
    quiet.ReEnableRegulator();
  }
  // Ahead means the direction from camera to player, so the edge matches the view and not the way
  // his body faces.
  Overlay().uiScreenEffect->ShowScreenEffect(
      EdgeToward(MathfVec::GetAngleBetweenVec3(myPos - camPos, enemyPos - myPos)));
}

void Vitals::SubHorseBlood(int subBlood) {
  int& blood = ctrl_.myHorse->m_player->Property().m_dCurrentBlood;
  blood = BloodAfter(blood, subBlood);
  if (blood <= 0) services::Outfit().MyHorseDie();
}

void Vitals::PlayReadyToDie_Player() {
  const bool riding = Play().isOnHorse;
  // Remembered because IsPlayReadyToDieFinish_Player asks about this same clip, so this must run
  // first.
  PlayerDieAni = riding ? AnimationType::horseFallDie : AnimationType::die01;
  BodyClips(*ctrl_.ctrlPlayer)
      .Play(PlayerDieAni, {.fade = riding ? 0 : kCollapseFadeSeconds, .weight = 1});
}

bool Vitals::IsPlayReadyToDieFinish_Player(float time) const {
  return BodyClips(*ctrl_.ctrlPlayer).IsPast(PlayerDieAni, time);
}

void Vitals::PlayRecoverAni_Player() {
  CutTo(*ctrl_.ctrlPlayer, AnimationType::Idle_01);
  CutTo(*ctrl_.ctrlPlayer, AnimationType::bothHandsIdle_01_ForTransition);
}

}  // namespace dw
