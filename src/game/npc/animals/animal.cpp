/*
 * Runs a wild animal's wandering, flight, flinch and death, and holds the distance tests and the
 * choice of target points that these and its attack rely on. The state objects keep no data about
 * an animal: progress lives in its step fields, and waiting is done on a timer that the states
 * share. A state changes to another by sending the animal a message with TellSelf, which the
 * command table routes. Enter of a stepwise state only resets its step field, and the work starts
 * with the next Execute.
 */
#include "game/npc/animals/animal.h"

#include "engine/base/random.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/creatures.h"
#include "game/data/save/game_data_save.h"
#include "game/npc/common/death.h"
#include "game/npc/common/pursuit.h"

namespace dw {
namespace {

// How far from the wished point walkable ground may be found. A flight accepts a point twice as
// far off as a hop does.
constexpr float kWanderSnap = 1;
constexpr float kFlightSnap = 2;
constexpr float kFallbackTurn = 45;
constexpr int kFallbackTurns = 8;

// Squared, in the ground plane.
float DistanceSquared(Vec3 from, Vec3 to) { return SquaredLength(Flattened(to - from)); }

Vec3 Turned(Vec3 direction, float degrees) {
  return Normalised(MathfVec::TurnVec3WithAngle(direction, degrees, RotatePlane::Y));
}

bool Snap(Vec3 point, float within, Vec3& snapped) {
  return MathfVec::SampleNavMesh(point, PlayState::NavMeshAllMask, snapped, within);
}

// Straight along `direction` if the ground is there; else round the compass from `around`, one way
// or the other; else where it stands.
Vec3 PointAway(Vec3 from, Vec3 direction, Vec3 around, float distance, float within) {
  Vec3 point{0};
  if (Snap(from + distance * direction, within, point)) return point;
  // Drawn once per search, so that the tries go round one way without jumping from side to side,
  // and neither side is favoured.
  const float sense = Random::Shared().Value() <= 0.5f ? -1.f : 1.f;
  // Turn 0 tries `around` itself, then come 45, 90 and so on up to 315 degrees: eight tries make
  // the full circle. The first one with ground wins.
  for (int turn = 0; turn < kFallbackTurns; ++turn) {
    const Vec3 tried = Turned(around, sense * turn * kFallbackTurn);
    if (Snap(from + distance * tried, within, point)) return point;
  }
  return from;
}

float SwerveDegrees() { return Random::Shared().Range(-45, 45); }

}  // namespace

float Animal::SafeDistance() const {
  switch (Property().modelType) {
    case ModelBonesType::Wolf:
    case ModelBonesType::Deer:
    case ModelBonesType::Fox:
      return 6;
    default:
      return 8;
  }
}

float Animal::GiveUpDistance() const {
  switch (Property().modelType) {
    case ModelBonesType::Cheetah:
    case ModelBonesType::Bear:
      return Random::Shared().Range(23, 27);
    case ModelBonesType::Wolf:
    case ModelBonesType::Deer:
    case ModelBonesType::Fox:
      return Random::Shared().Range(14, 17);
    default:
      return 25;
  }
}

bool Animal::IsSafe(Vec3 playerPos) const {
  const float safe = SafeDistance();
  return DistanceSquared(m_dPlayer.GetPosition(), playerPos) >= safe * safe;
}

bool Animal::ShouldGiveUpAttack(Vec3 playerPos) const {
  // Kept in a local because each call may draw a new distance, and both factors of the square must
  // come from the same draw.
  const float giveUp = GiveUpDistance();
  return hasAttackPlayer && DistanceSquared(m_dPlayer.GetPosition(), playerPos) > giveUp * giveUp;
}

// With the user 12 away, 144 <= 169 means flight; at 20, 400 >= 324 means none; at 15, 225 lies
// between and six in ten calls say yes. As the middle band is drawn per call, two calls for the
// same position can differ.
bool Animal::ShouldEscape(Vec3 playerPos) const {
  constexpr float kAlwaysWithinSquared = 13 * 13;
  constexpr float kNeverFromSquared = 18 * 18;
  constexpr float kChanceBetween = 0.6f;
  const float squared = DistanceSquared(m_dPlayer.GetPosition(), playerPos);
  if (squared <= kAlwaysWithinSquared) return true;
  if (squared >= kNeverFromSquared) return false;
  return Random::Shared().Value() <= kChanceBetween;
}

float Animal::AttackRange() const { return AnimalLoader::GetAnimalOriData(AI().ID).attack_range; }

bool Animal::IsInAttackRange(Vec3 playerPos, float offset) const {
  return IsWithinReach(m_dPlayer.GetPosition(), playerPos, AttackRange() + offset);
}

Vec3 Animal::RangeWalkRomdonPoint() const {
  const float distance = Random::Shared().Range(2, 4);
  const Vec3 heading = Normalised(m_dPlayer.Heading());
  // The swerved heading is tried first. The search round the compass then starts from the plain
  // heading, so it prefers ground ahead.
  return PointAway(m_dPlayer.GetPosition(), Turned(heading, SwerveDegrees()), heading, distance,
                   kWanderSnap);
}

// Height is left out, so a user on a slope above does not tilt the direction. The fallback starts
// from straight away and turns from there, so a point on the user's side is reached only after the
// directions tried before it had no ground.
Vec3 Animal::GetEscapePos(Vec3 playerPos) const {
  const Vec3 position = m_dPlayer.GetPosition();
  const Vec3 away = Normalised(Flattened(position - playerPos));
  const Vec3 direction = Turned(away, SwerveDegrees());
  const float distance = Random::Shared().Range(5, 10);
  return PointAway(position, direction, away, distance, kFlightSnap);
}

void Animal::GetBestAnimalRange() { chase = ChaseTuning::For(Property().modelType); }

namespace AnimalStates {
namespace {

constexpr float kShareOfFlinch = 0.9f;
constexpr float kShareOfFall = 0.9f;
constexpr float kExtraIdleChance = 0.35f;  // drawn above it
constexpr float kFlinchWhileWandering = 0.3f;
constexpr float kFlinchWhileFleeing = 0.3f;

// One timer serves whichever state is active, so a state must set its own period before it waits,
// or it would read what the last one left.
FlexibleTimeRegulator& Timer(Animal& animal) { return animal.m_dPlayerBaseData.m_tTimeRegulator; }

bool Draws(float chance) { return Random::Shared().Value() < chance; }

// A threat, or a hit, makes a beast of prey attack and the others run.
void Confront(Animal& animal) {
  TellSelf(animal, animal.AI().canAttack ? FSMMessageType::EnemyAttack : FSMMessageType::Escape);
}

// A table of commands that answers one of them as not handled, once it has acted on it.
class Commands final : public State<Animal> {
 public:
  bool OnMessage(Animal& animal, const Telegram& telegram) const override {
    // The routing must stay on the left of the &&, for it is what changes the state. With the
    // operands swapped, Escape would stop at the comparison and never be routed.
    return routes_.OnMessage(animal, telegram) && telegram.msg != FSMMessageType::Escape;
  }

 private:
  RoutingState<Animal> routes_{
      {FSMMessageType::InitState, Init::Instance()},
      {FSMMessageType::WalkRondom, WalkRandom::Instance()},
      {FSMMessageType::Die, Die::Instance()},
      {FSMMessageType::ToBeHitState, BeHit::Instance()},
      {FSMMessageType::ModelGenerate, ModelGenerate::Instance()},
      {FSMMessageType::EnemyAttack, Attack::Instance()},
      {FSMMessageType::Escape, Escape::Instance()},
  };
};

}  // namespace

// One table serves all the animals. It is built at the first call and holds only routes, nothing
// about an animal.
const State<Animal>& GlobalPlayerState() {
  static const Commands commands;
  return commands;
}

void ModelGenerate::Enter(Animal& animal) const { TellSelf(animal, FSMMessageType::WalkRondom); }

void WalkRandom::Enter(Animal& animal) const {
  animal.m_sCurWalkRandomStates = WalkRandomStates::Init;
}

// A round goes from Init to Idle, then to either a hop or a second idle clip, and back to Init.
// The threat test comes before the switch on each call, so the user's approach is noticed in
// whichever step the animal is.
void WalkRandom::Execute(Animal& animal) const {
  using enum WalkRandomStates;
  WalkRandomStates& step = animal.m_sCurWalkRandomStates;
  FlexibleTimeRegulator& timer = Timer(animal);
  Player& body = animal.m_dPlayer;

  // It has left by now, and the rest of the step does no harm.
  if (!animal.IsSafe(UserPosition())) Confront(animal);

  switch (step) {
    case Init:
      Halt(body);
      timer.ResetPeriodTime(Random::Shared().Range(0.5f, 1));
      step = Idle;
      break;
    case Idle:
      if (!timer.IsTimeEnd()) break;
      // A draw above 0.35 picks the idle clip, so about 65 rests in 100 end with a fidget and the
      // other 35 with a hop.
      if (Random::Shared().Value() > kExtraIdleChance) {
        timer.ResetPeriodTime(body.PlayIdleAdd());
        step = PlayingIdle2Ani;
      } else {
        WalkTo(body, animal.RangeWalkRomdonPoint());
        step = Walk;
      }
      break;
    case Walk:
      if (HasArrived(body)) step = Init;
      break;
    case PlayingIdle2Ani:
      if (!timer.IsTimeEnd()) break;
      body.PlayIdle();
      step = Init;
      break;
  }
}

// A message can end this state in the middle of a hop, so the walk is stopped here and not only on
// arrival.
void WalkRandom::Exit(Animal& animal) const { Halt(animal.m_dPlayer); }

bool WalkRandom::OnMessage(Animal& animal, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::BeHit) return false;
  // Three hits in ten lead to a flinch, and BeHit then decides between attack and flight.
  // Otherwise the animal reacts at once.
  Draws(kFlinchWhileWandering) ? TellSelf(animal, FSMMessageType::ToBeHitState) : Confront(animal);
  return true;
}

void Escape::Enter(Animal& animal) const { animal.m_sCurEscapeStates = EscapeStates::Init; }

void Escape::Execute(Animal& animal) const {
  using enum EscapeStates;
  EscapeStates& step = animal.m_sCurEscapeStates;
  Player& body = animal.m_dPlayer;

  switch (step) {
    case Init:
      // The goal is chosen once, from where the user stands now. It is not corrected while the
      // animal runs, even if he follows.
      RunTo(body, animal.GetEscapePos(UserPosition()));
      step = Escaping;
      break;
    case Escaping:
      if (!HasArrived(body)) break;
      Halt(body);
      step = Finish;
      break;
    case Finish:
      // Wandering tests the distance again on its first update, so a user who is still too near
      // sets off another flight.
      TellSelf(animal, FSMMessageType::WalkRondom);
      break;
  }
}

bool Escape::OnMessage(Animal& animal, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::BeHit) return false;
  // Without a flinch the run simply goes on. The hit is answered as handled either way.
  if (Draws(kFlinchWhileFleeing)) TellSelf(animal, FSMMessageType::ToBeHitState);
  return true;
}

void BeHit::Enter(Animal& animal) const { animal.m_sCurBeHitStates = BeHitStates::Null; }

void BeHit::Execute(Animal& animal) const {
  using enum BeHitStates;
  BeHitStates& step = animal.m_sCurBeHitStates;
  FlexibleTimeRegulator& timer = Timer(animal);
  Player& body = animal.m_dPlayer;
  AnimationCtrl& clips = *body.animationCtrl;

  switch (step) {
    case Null:
      Halt(body);
      clips.PlayAnimation(1, animal.beHitAnimation, true);
      // The wait ends before the clip does: a clip of 1 s is cut at 0.9 s, when the attack idle
      // takes over.
      timer.ResetPeriodTime(kShareOfFlinch * clips.GetAnimationTime(animal.beHitAnimation));
      step = PlayingBeHitAni;
      break;
    case PlayingBeHitAni:
      if (!timer.IsTimeEnd()) break;
      body.PlayAttackIdle();
      timer.ResetPeriodTime(-1);
      step = AfterAniWaiting;
      break;
    case AfterAniWaiting:
      if (!timer.IsTimeEnd()) break;
      timer.DisableRegulator();
      step = FinishBeHit;
      break;
    case FinishBeHit:
      // A beast that can attack does so whatever the distance. For the others ShouldEscape
      // decides, so a deer hit from 20 away goes back to wandering, while one hit from 10 away
      // runs.
      if (animal.AI().canAttack) {
        TellSelf(animal, FSMMessageType::EnemyAttack);
      } else {
        const bool flees = animal.ShouldEscape(UserPosition());
        TellSelf(animal, flees ? FSMMessageType::Escape : FSMMessageType::WalkRondom);
      }
      break;
  }
}

void Die::Enter(Animal& animal) const { animal.m_sCurrentDieStates = DieStates::Init; }

void Die::Execute(Animal& animal) const {
  using enum DieStates;
  DieStates& step = animal.m_sCurrentDieStates;

  switch (step) {
    case Init:
      step = PlayingDieAnimation;
      Halt(animal.m_dPlayer);
      BeginDeath(animal, animal.m_dPlayer.PlayDieAnimation(), kShareOfFall);
      break;
    case PlayingDieAnimation:
      // The timer counts a share of the fall, 0.9, so the drop comes shortly before the animation
      // is over.
      if (!Timer(animal).IsTimeEnd()) break;
      step = DestroyObject;
      // Before the tutorial nothing is dropped, so that its own drop is the first.
      if (GameDataSave::HasPlayedTutorial) DropLoot(animal);
      break;
    case WaitingToGenerateSkin:
      break;
    case DestroyObject:
      // Set before the calls, so that the kill is counted and the animal retired once, however
      // often Execute still runs.
      step = Finished;
      CountKill(animal);
      Retire(animal);
      break;
    case Finished:
      break;
  }
}

}  // namespace AnimalStates
}  // namespace dw
