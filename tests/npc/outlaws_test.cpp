// Outlaws in the saddle, and what becomes of them and their horses.
#include "game/characters/models/character_generate.h"
#include "game/missions/mission_ctrl.h"
#include "game/npc/horses/horse.h"
#include "game/npc/outlaws/outlaw.h"
#include "npc/wild_fixture.h"

namespace dw::test {
namespace {

namespace States = NPCenemyStates;
using Rig = ModelBonesType;

constexpr int kDustRatRider = 5;

class Riders : public Village {
 protected:
  static MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }

  // Mounted, and fighting.
  enemy_npc& SendRider() {
    // This is the live list, not a copy, so the wait below sees it grow. Its size is taken before
    // the routine starts, and back() is taken to be the new rider, which holds only while nobody
    // else joins or leaves the list.
    std::vector<Ref<PlayerBase>>& enemies = Ctrl().Entity().Data().enemyList;
    const size_t before = enemies.size();
    Ctrl().StartRoutine(Ctrl().GenerateEnemyModel({Rig::NPC}, {kDustRatRider},
                                                  ScenePosType::NV_DilapidatedHouse, true));
    bot.WaitUntil("the rider", [&] { return enemies.size() > before; });
    auto& rider = dynamic_cast<enemy_npc&>(*enemies.back());
    EXPECT_TRUE(rider.GetFSM().IsInState(States::RideAttack::Instance()));
    return rider;
  }

  // Goes from the rider to his mount's body and on to its logic. The rider must still have his
  // horse, so a test fetches it before killing either of them. The reference cast throws if the
  // logic is no Horse.
  static Horse& HorseOf(const enemy_npc& rider) {
    return dynamic_cast<Horse&>(*rider.m_dMyHorseOrPlayer->m_player);
  }
  // Takes exactly the blood that is left, through the same BeHit as the other hits: with 70 left,
  // the hit is 70. The state changes that follow are therefore the game's own.
  static void Kill(PlayerBase& logic) {
    logic.BeHit(logic.Property().m_dCurrentBlood, ColliderBodyParts::Body);
  }
};

TEST_F(Riders, ThrownByHisDyingHorseARiderGetsUpOnTheGroundAndFightsOnFoot) {
  enemy_npc& rider = SendRider();
  Player& body = rider.m_dPlayer;
  // Without this wait, the later check that he holds no gun could pass because he had not drawn it
  // yet.
  bot.WaitUntil("his gun", [&] { return body.IsHoldingGun(); });
  Horse& horse = HorseOf(rider);
  // The Ref turns false once the body is gone, which the last wait relies on. The plain reference
  // to the horse must not be used by then.
  const Ref<Player> horseBody = horse.m_dPlayer;
  Picture("fight-rider", body.GetPosition());
  // Copied before the kill, so that the horse's fall cannot move the point he is measured against.
  const Vec3 landing = horseBody->HorseDieFallOff->Position();

  Kill(horse);
  // No frame passes between the kill and these two checks: the new state and the holstering must
  // come from within BeHit. Leaving the saddle is given one frame.
  EXPECT_TRUE(rider.GetFSM().IsInState(States::FallOffHorse::Instance()));
  EXPECT_FALSE(body.IsHoldingGun()) << "he holsters it";
  bot.Wait(kFrame);
  EXPECT_FALSE(rider.GetPlayerIsOnHorse());
  EXPECT_FALSE(body.GetNode().IsWithin(horseBody->GetNode()));
  EXPECT_LE(glm::distance(body.GetPosition(), landing), 0.1f);

  bot.WaitUntil(
      "him to fight on foot",
      [&] { return rider.GetFSM().IsInState(States::EnemyGunShoot::Instance()); }, 5);
  EXPECT_TRUE(body.GetNavMeshEnable());
  // Starts as his own position and is then compared as the sampled point, so the flat distance
  // tells how far he stands from walkable ground.
  Vec3 ground = body.GetPosition();
  EXPECT_TRUE(MathfVec::SampleNavMesh(ground, PlayState::NavMeshAllMask));
  EXPECT_LE(glm::length(Flattened(ground - body.GetPosition())), 0.2f);
  bot.WaitUntil(
      "his gun again", [&] { return body.IsHoldingGun(); }, 5);
  Picture("fight-rider-on-foot", body.GetPosition());
  bot.WaitUntil(
      "the dead horse to go", [&] { return !horseBody; }, 5);
}

TEST_F(Riders, AHorseWhoseRiderDiedPassesNothingOnNotEvenToTheNextUserOfHisBody) {
  enemy_npc& first = SendRider();
  Horse& oldHorse = HorseOf(first);
  const Ref<Player> oldHorseBody = oldHorse.m_dPlayer;
  const Ref<Player> firstBody = first.m_dPlayer;
  Kill(first);
  // Checked before any frame runs, as the horse must drop him during the hit itself and not when
  // his body reaches the pool.
  EXPECT_FALSE(oldHorse.GetPlayerIsOnHorse()) << "the horse forgets him as he falls";
  bot.WaitUntil(
      "him to go to the pool", [&] { return !firstBody->IsActive(); }, 5);

  // The pool hands his body to the next rider.
  enemy_npc& next = SendRider();
  // An assertion that stops the test: with another body, the checks below would prove nothing
  // about what the old horse still remembers.
  ASSERT_EQ(&next.m_dPlayer, firstBody.Get());
  const Ref<Player> nextHorse = next.m_dMyHorseOrPlayer;
  ASSERT_NE(nextHorse.Get(), oldHorseBody.Get());

  // One point first and the rest in the kill after it, so that both a hit and a death of the old
  // horse get their chance to reach the new rider.
  oldHorse.BeHit(1, ColliderBodyParts::Head);
  EXPECT_NE(next.m_sCurRideAttackStates, States::RideAttackStates::HorseBeingHit);
  Kill(oldHorse);
  bot.Wait(1);
  EXPECT_TRUE(next.GetFSM().IsInState(States::RideAttack::Instance()));
  EXPECT_EQ(next.m_dMyHorseOrPlayer.Get(), nextHorse.Get());
  bot.WaitUntil(
      "the dead horse to go", [&] { return !oldHorseBody; }, 5);
}

TEST_F(Riders, ARiderFlinchesAtEveryHeadHitAndAtSomeBodyHits) {
  enemy_npc& rider = SendRider();
  bot.WaitUntil("his gun", [&] { return rider.m_dPlayer.IsHoldingGun(); });
  // Both values are raised, so that the three hits of one point come nowhere near killing him.
  rider.Property().m_dCurrentBlood = rider.Property().m_dMaxBlood = 100000;
  struct Case {
    ColliderBodyParts part;
    float draw;
    bool flinches;
  };
  // Body hits flinch for a draw of 0.39 but not for 0.4, which puts the limit at 0.4 itself. The
  // head case's 0.9 is never forced and appears only in the trace message.
  for (const Case& test : {Case{ColliderBodyParts::Head, 0.9f, true},
                           {ColliderBodyParts::Body, 0.39f, true},
                           {ColliderBodyParts::Body, 0.4f, false}}) {
    SCOPED_TRACE(testing::Message() << EnumName(test.part) << " " << test.draw);
    // Each case starts from aiming. Otherwise the flinch of the second case could still be running
    // when the third expects none.
    bot.WaitUntil("him to be aiming", [&] {
      return rider.m_sCurRideAttackStates == States::RideAttackStates::GunOnHandsAimed;
    });
    if (test.part == ColliderBodyParts::Body) Random::Shared().Force({test.draw});
    rider.BeHit(1, test.part);
    EXPECT_EQ(rider.m_sCurRideAttackStates == States::RideAttackStates::RiderBeingHit,
              test.flinches);
  }
}

}  // namespace
}  // namespace dw::test
