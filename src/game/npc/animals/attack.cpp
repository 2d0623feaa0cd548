// A beast's chase and its bite.
#include "engine/base/random.h"
#include "game/npc/animals/animal.h"
#include "game/npc/common/pursuit.h"

namespace dw::AnimalStates {
namespace {

// Changes to its reach. It comes well within it before it stops, so that a small step of the
// user's does not start the chase again.
constexpr float kToStop = -0.3f;
// With a reach of 2 it closes in to 1.7, bites if the user is within 2 when the pause ends, and
// after a bite stays on guard while he is within 1.9.
constexpr float kToStay = -0.1f;

constexpr float kWindUpSeconds = 0.1f;
constexpr float kPauseJitterSeconds = 0.1f;
constexpr float kGiveUpCheckSeconds = 1;
constexpr float kFlinchChance = 0.2f;

// A view of one animal for the length of an update.
class Hunt {
 public:
  using enum AttackStates;

  // A Hunt is built anew for each update. The step and both timers are references into the animal,
  // because a copy would lose its changes when the update ends.
  explicit Hunt(Animal& animal)
      : animal_(animal),
        body_(animal.m_dPlayer),
        timer_(animal.m_dPlayerBaseData.m_tTimeRegulator),
        giveUpCheck_(animal.m_dPlayerBaseData.m_tTimeRegulator2),
        step_(animal.m_sCurAttackStates) {}

  // The usual round is plan, run, guard, bite, strike, and then guard again or a new plan if the
  // user has moved off.
  void Update() {
    switch (step_) {
      case Init:
        Plan();
        break;
      case RunToAttackRange:
        HasClosedIn(body_, playerPos_, animal_.AttackRange(), kToStop) ? Guard(kWindUpSeconds)
                                                                       : CloseIn();
        break;
      case ReadyToAttack:
        TurnToUser(body_);
        if (timer_.IsTimeEnd()) IsInRange(0) ? Bite() : ChaseAgain();
        break;
      case BeforeHit1:
        if (timer_.IsTimeEnd()) Strike();
        break;
      case AfterHit:
        if (timer_.IsTimeEnd()) IsInRange(kToStay) ? Guard(PauseSeconds()) : ChaseAgain();
        break;
    }
  }

 private:
  bool IsInRange(float offset) const { return animal_.IsInAttackRange(playerPos_, offset); }

  // A wait of 1 s becomes 0.9 to 1.1 s, so that the bites do not fall in a fixed rhythm.
  float PauseSeconds() const {
    const float wait = animal_.GetAttackWaitTime();
    return Random::Shared().Range(wait - kPauseJitterSeconds, wait + kPauseJitterSeconds);
  }

  void Wait(float seconds, AttackStates next) {
    timer_.ResetPeriodTime(seconds);
    step_ = next;
  }

  void ChaseAgain() { step_ = Init; }

  void Plan() {
    animal_.GetBestAnimalRange();
    animal_.destination = animal_.chase.ChooseGoal(playerPos_);
    // When the user is already well within reach no run is started. The next update then finds
    // that it has closed in, and goes on guard.
    if (!IsInRange(kToStop)) RunTo(body_, animal_.destination);
    Wait(animal_.chase.bestUpdateTime, RunToAttackRange);
    animal_.AudioAttack();
  }

  void CloseIn() {
    if (giveUpCheck_.IsTimeEnd()) {
      giveUpCheck_.ReEnableRegulator();
      // Asked once a second and not on every update: the distance may be drawn anew each time, and
      // rapid draws would soon hit the low end of its range.
      if (animal_.ShouldGiveUpAttack(playerPos_))
        return TellSelf(animal_, FSMMessageType::WalkRondom);
    }
    if (timer_.IsTimeEnd()) {
      timer_.ReEnableRegulator();
      // A new goal is worth choosing only while the user is far off. Nearer than this, the present
      // run is left to finish.
      if (glm::distance(playerPos_, body_.GetPosition()) > animal_.chase.maxDistance) {
        return ChaseAgain();
      }
    }
    // It has reached its goal but not the user, so it now makes straight for him.
    if (HasArrived(body_)) RunTo(body_, playerPos_);
  }

  void Guard(float seconds) {
    Halt(body_);
    body_.PlayAttackIdle();
    Wait(seconds, ReadyToAttack);
  }

  void Bite() {
    // Set as the bite begins, whether or not it lands. From here on the animal may give up the
    // chase.
    animal_.hasAttackPlayer = true;
    body_.PlayAttackAnimation();
    Wait(body_.GetAttackReachHitTime1(), BeforeHit1);
  }

  void Strike() {
    StrikeUser(animal_, animal_.AttackRange());
    // The rest of the clip: with 1 s in all and the hit at 0.4 s, Bite waits 0.4 s and this 0.6 s.
    Wait(body_.GetAttackAniTime() - body_.GetAttackReachHitTime1(), AfterHit);
  }

  Animal& animal_;
  Player& body_;
  FlexibleTimeRegulator& timer_;
  FlexibleTimeRegulator& giveUpCheck_;
  AttackStates& step_;
  const Vec3 playerPos_ = UserPosition();
};

}  // namespace

void Attack::Enter(Animal& animal) const {
  animal.m_sCurAttackStates = AttackStates::Init;
  animal.m_dPlayerBaseData.m_tTimeRegulator2.ResetPeriodTime(kGiveUpCheckSeconds);
}

void Attack::Execute(Animal& animal) const { Hunt(animal).Update(); }

// Any exit clears it, a flinch included, so the next chase must bite again before it can be given
// up.
void Attack::Exit(Animal& animal) const { animal.hasAttackPlayer = false; }

bool Attack::OnMessage(Animal& animal, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::BeHit) return false;
  if (Random::Shared().Value() < kFlinchChance) TellSelf(animal, FSMMessageType::ToBeHitState);
  return true;
}

}  // namespace dw::AnimalStates
