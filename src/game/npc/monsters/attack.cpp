// A monster's chase and its blows.
#include "engine/base/random.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/monsters/monster.h"

namespace dw::MonsterStates {
namespace {

// Changes to its range. It comes well within it before it stops, so that a small step of the user's
// does not start the chase again.
constexpr float kToStop = -0.3f;
// With a range of 2, the chase stops within 1.7, a swing starts within 2, and after a blow the
// monster holds its ground within 1.9.
constexpr float kToStay = -0.1f;

constexpr float kWindUpSeconds = 0.1f;
constexpr float kPauseJitterSeconds = 0.1f;
constexpr float kFlinchChance = 0.5f;

// A view of one monster for the length of an update.
class Assault {
 public:
  using enum AttackStates;

  // An Assault lasts for one update, but the step and timer are references into the monster, so
  // what is written to them carries over to the next.
  explicit Assault(Monster& monster)
      : monster_(monster),
        body_(monster.m_dPlayer),
        timer_(monster.m_dPlayerBaseData.m_tTimeRegulator),
        step_(monster.m_sCurAttackStates) {}

  void Update() {
    switch (step_) {
      case Init:
        Plan();
        break;
      case RunToAttackRange:
        IsInRange(kToStop) ? Guard(kWindUpSeconds) : CloseIn();
        break;
      case ReadyToAttack:
        TurnToUser(body_);
        if (timer_.IsTimeEnd()) IsInRange(0) ? Swing() : ChaseAgain();
        break;
      case BeforeHit1:
        if (timer_.IsTimeEnd()) StrikeFirst();
        break;
      case BeforeHit2:
        if (timer_.IsTimeEnd()) StrikeLast(body_.GetAttackReachHitTime2());
        break;
      case AfterHit:
        if (timer_.IsTimeEnd()) IsInRange(kToStay) ? Guard(PauseSeconds()) : ChaseAgain();
        break;
    }
  }

 private:
  bool IsInRange(float offset) const { return monster_.IsInAttackRange(playerPos_, offset); }

  // A wait time of 1 second becomes 0.9 to 1.1, drawn anew after each swing.
  float PauseSeconds() const {
    return monster_.GetAttackWaitTime() +
           Random::Shared().Range(-kPauseJitterSeconds, kPauseJitterSeconds);
  }

  void Wait(float seconds, AttackStates next) {
    timer_.ResetPeriodTime(seconds);
    step_ = next;
  }

  void ChaseAgain() { step_ = Init; }

  void Plan() {
    monster_.chase = ChaseTuning::For(body_.Rig());
    monster_.destination = monster_.chase.ChooseGoal(playerPos_);
    // If the user is already close enough no run is ordered. RunToAttackRange tests the range
    // before the timer, so the next update goes straight to Guard.
    if (!IsInRange(kToStop)) RunTo(body_, monster_.destination);
    monster_.AudioAttack();
    Wait(monster_.chase.bestUpdateTime, RunToAttackRange);
  }

  // Once a period, a user farther off than maxDistance causes a fresh plan. Between those checks,
  // a monster that has reached its chosen goal heads for the user himself.
  void CloseIn() {
    if (timer_.IsTimeEnd()) {
      timer_.ReEnableRegulator();
      if (glm::distance(playerPos_, body_.GetPosition()) > monster_.chase.maxDistance) ChaseAgain();
    } else if (HasArrived(body_)) {
      RunTo(body_, playerPos_);
    }
  }

  void Guard(float seconds) {
    Halt(body_);
    body_.PlayAttackIdle();
    Wait(seconds, ReadyToAttack);
  }

  void Swing() {
    body_.PlayAttackAnimation();
    Wait(body_.GetAttackReachHitTime1(), BeforeHit1);
  }

  void StrikeFirst() {
    const float now = body_.GetAttackReachHitTime1();
    if (!monster_.StrikesTwice()) return StrikeLast(now);
    // Hit times count from the start of the swing, waits from now. With hits at 0.4 and 0.9 in a
    // clip of 1.5 seconds, the waits are 0.4, 0.5 and 0.6.
    Wait(body_.GetAttackReachHitTime2() - now, BeforeHit2);
    StrikeUser(monster_, monster_.AttackRange());
  }

  // `now` counts from the start of the swing.
  void StrikeLast(float now) {
    Wait(body_.GetAttackAniTime() - now, AfterHit);
    StrikeUser(monster_, monster_.AttackRange());
  }

  Monster& monster_;
  Player& body_;
  FlexibleTimeRegulator& timer_;
  AttackStates& step_;
  const Vec3 playerPos_ = UserPosition();
};

}  // namespace

void Attack::Enter(Monster& monster) const { monster.m_sCurAttackStates = AttackStates::Init; }

void Attack::Execute(Monster& monster) const { Assault(monster).Update(); }

bool Attack::OnMessage(Monster& monster, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::BeHit) return false;
  // A flinch abandons the swing: BeHit takes over, and its closing EnemyAttack enters this state
  // again from Init. Without a flinch the attack goes on undisturbed.
  if (Flinches(telegram.Extra<ColliderBodyParts>(), kFlinchChance)) {
    TellSelf(monster, FSMMessageType::ToBeHitState);
  }
  return true;
}

}  // namespace dw::MonsterStates
