/*
 * Supplies what zombies and ogres share apart from the attack: their reach, the routing of
 * messages to states, and the states for appearing, flinching and dying. Each of these states
 * stores its step on the monster and waits on the monster's one regulator, so entering a state
 * must reset the step. Appearing and flinching both end by sending EnemyAttack, which leads to the
 * Attack state, while dying ends with the monster retired.
 */
#include "game/npc/monsters/monster.h"

#include "engine/base/random.h"
#include "game/data/creatures.h"
#include "game/npc/common/death.h"
#include "game/npc/common/pursuit.h"

namespace dw {

bool Monster::IsInAttackRange(Vec3 playerPos, float offset) const {
  // The offset is added to the reach, so a negative one demands that the user be closer: a range
  // of 2 with -0.3 tests 1.7.
  return IsWithinReach(m_dPlayer.GetPosition(), playerPos, AttackRange() + offset);
}

float Zombies::AttackRange() const {
  return EnemyZombiesLoader::GetZombiesEnemyOriData(AI().ID).attack_range;
}

float Ogre::AttackRange() const {
  // The boss has its own table, and the model type decides which of the two the ID is looked up
  // in.
  return Property().modelType == ModelBonesType::OgreBoss
             ? EnemyOgreBossLoader::GetOgreBossOriData(AI().ID).attack_range
             : EnemyOgreLoader::GetOgreOriData(AI().ID).attack_range;
}

namespace MonsterStates {
namespace {

constexpr float kShareOfFlinch = 0.9f;
constexpr float kShareOfFall = 0.9f;

float AppearanceSeconds() { return Random::Shared().Range(0.5f, 0.8f); }

}  // namespace

const RoutingState<Monster>& GlobalPlayerState() {
  static const RoutingState<Monster> commands{
      {FSMMessageType::InitState, Init::Instance()},
      {FSMMessageType::WalkRondom, WalkRandom::Instance()},
      {FSMMessageType::Die, Die::Instance()},
      {FSMMessageType::ToBeHitState, BeHit::Instance()},
      {FSMMessageType::ModelGenerate, ModelGenerate::Instance()},
      {FSMMessageType::EnemyAttack, Attack::Instance()},
  };
  return commands;
}

void ModelGenerate::Enter(Monster& monster) const {
  monster.m_sCurEnemyGenerateStates = EnemyGenerateStates::Init;
}

void ModelGenerate::Execute(Monster& monster) const {
  using enum EnemyGenerateStates;
  EnemyGenerateStates& step = monster.m_sCurEnemyGenerateStates;
  FlexibleTimeRegulator& timer = monster.m_dPlayerBaseData.m_tTimeRegulator;

  switch (step) {
    case Init:
      Halt(monster.m_dPlayer);
      // Drawn separately for each monster, between 0.5 and 0.8 seconds, which spreads out the
      // start of a wave.
      timer.ResetPeriodTime(AppearanceSeconds());
      step = Waittime;
      break;
    case Waittime:
      if (timer.IsTimeEnd()) step = Finished;
      break;
    case Finished:
      TellSelf(monster, FSMMessageType::EnemyAttack);
      break;
  }
}

void BeHit::Enter(Monster& monster) const { monster.m_sCurBeHitStates = BeHitStates::Null; }

void BeHit::Execute(Monster& monster) const {
  using enum CommonBeHitStates;
  BeHitStates& step = monster.m_sCurBeHitStates;
  FlexibleTimeRegulator& timer = monster.m_dPlayerBaseData.m_tTimeRegulator;
  Player& body = monster.m_dPlayer;
  // A reference, so the clip chosen below is also recorded on the monster.
  AnimationType& clip = monster.beHitAnimation;

  switch (step) {
    case Null:
      Halt(body);
      clip = body.IsCrawling() ? AnimationType::beHitCrawl : AnimationType::beHit;
      body.animationCtrl->PlayAnimation(1, clip, true);
      // Ends the flinch a little before its clip does: a clip of 1 second holds the monster for
      // 0.9.
      timer.ResetPeriodTime(kShareOfFlinch * body.animationCtrl->GetAnimationTime(clip));
      monster.AudioBeHit();
      step = PlayingBeHitAni;
      break;
    case PlayingBeHitAni:
      if (!timer.IsTimeEnd()) break;
      body.PlayAttackIdle();
      step = AfterAniWaiting;
      break;
    case AfterAniWaiting:
      // This step waits for nothing. It switches the regulator off and passes on at the next
      // update.
      timer.DisableRegulator();
      step = FinishBeHit;
      break;
    case FinishBeHit:
      TellSelf(monster, FSMMessageType::EnemyAttack);
      break;
  }
}

void Die::Enter(Monster& monster) const { monster.m_sCurrentDieStates = DieStates::Init; }

void Die::Execute(Monster& monster) const {
  using enum DieStates;
  DieStates& step = monster.m_sCurrentDieStates;

  switch (step) {
    case Init:
      step = PlayingDieAnimation;
      Halt(monster.m_dPlayer);
      BeginDeath(monster, monster.m_dPlayer.PlayDieAnimation(), kShareOfFall);
      break;
    case PlayingDieAnimation:
      if (!monster.m_dPlayerBaseData.m_tTimeRegulator.IsTimeEnd()) break;
      // Moving on first keeps the loot and the kill from being counted twice. Retire comes last,
      // because both still need the monster.
      step = HasDisappeared;
      DropLoot(monster);
      CountKill(monster);
      Retire(monster);
      break;
    case HasDisappeared:
      break;
  }
}

}  // namespace MonsterStates
}  // namespace dw
