/*
 * Gives characters of different kinds a common idle and a common reaction to a hit. The flinch
 * keeps its step and timer in the character's own data, and ends by returning it to the state it
 * was in before.
 */
#include "game/npc/common/behaviours.h"

#include "engine/base/random.h"
#include "game/characters/body/player.h"

namespace dw {

void CommonIdle::Enter(PlayerBase& logic) const { logic.m_dPlayer.PlayIdle(); }

// A hit on the head flinches without a draw; elsewhere a chance of 0.3 means three hits in ten.
bool Flinches(ColliderBodyParts part, float chanceForBodyHit) {
  return part == ColliderBodyParts::Head || Random::Shared().Value() < chanceForBodyHit;
}

void CommonBeHit::Enter(PlayerBase& logic) const {
  logic.m_dPlayer.SetCurrentMoveStates(Player::MoveType::Idle);
  logic.m_dPlayerBaseData.m_sCurrentBeHitStates = CommonBeHitStates::Null;
}

void CommonBeHit::Execute(PlayerBase& logic) const {
  using enum CommonBeHitStates;
  constexpr float kShareOfClip = 0.8f;
  CommonBeHitStates& step = logic.m_dPlayerBaseData.m_sCurrentBeHitStates;
  FlexibleTimeRegulator& timer = logic.m_dPlayerBaseData.m_tTimeRegulator;
  AnimationCtrl& clips = *logic.m_dPlayer.animationCtrl;

  switch (step) {
    case Null:
      clips.PlayAnimation(1, 0.f, AnimationType::beHit, true);
      // A clip of 1 s is left after 0.8 s.
      timer.ResetPeriodTime(kShareOfClip * clips.GetAnimationTime(AnimationType::beHit));
      logic.AudioBeHit();
      step = PlayingBeHitAni;
      break;
    case PlayingBeHitAni:
      if (timer.IsTimeEnd()) step = AfterAniWaiting;
      break;
    case AfterAniWaiting:
      timer.DisableRegulator();
      step = FinishBeHit;
      break;
    case FinishBeHit:
      logic.RecoverPreviousState();
      break;
  }
}

}  // namespace dw
