// Zombies and ogres closing in on the user, built by the missions' own spawner.
#include <map>

#include "game/missions/mission_ctrl.h"
#include "game/npc/monsters/monster.h"
#include "npc/wild_fixture.h"
#include "support/mock_services.h"

namespace dw::test {
namespace {

namespace States = MonsterStates;
using Step = MonsterStates::AttackStates;
using Rig = ModelBonesType;
using testing::_;

// Rows of the zombie table; the first strikes twice a swing, the second once.
constexpr int kShambler = 0, kCrawler = 2;

class Monsters : public Village {
 protected:
  static MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }

  // Brought as a mission step brings them, and then put a few metres before the user. Each is
  // told when its logic first ran.
  std::vector<Monster*> Send(Rig rig, std::vector<int> rows, float metresAhead = 4) {
    // A reference to the live list, so monsters that the routine adds during the wait are seen
    // through it.
    std::vector<Ref<PlayerBase>>& enemies = Ctrl().Entity().Data().enemyList;
    const size_t before = enemies.size();
    Ctrl().StartRoutine(Ctrl().GenerateEnemyModel(std::vector(rows.size(), rig), rows,
                                                  ScenePosType::NV_DilapidatedHouse, true));
    std::vector<Monster*> monsters;
    bot.WaitUntil("the monsters", [&] {
      // Goes on after those already taken, so each newcomer is moved and timed once. With one
      // enemy before and two monsters taken, the next look starts at index 3.
      for (size_t index = before + monsters.size(); index < enemies.size(); ++index) {
        auto& monster = dynamic_cast<Monster&>(*enemies[index]);
        Teleport(monster.m_dPlayer, Ahead(metresAhead), 0);
        // The time of the look that first found it, from which the standing time is measured.
        born[&monster] = GameCtrlData::Now();
        monsters.push_back(&monster);
      }
      return monsters.size() == rows.size();
    });
    return monsters;
  }

  static bool IsIn(Monster& monster, const State<Monster>* state) {
    return monster.GetFSM().IsInState(state);
  }

  std::map<const Monster*, double> born;
  testing::NiceMock<MockPlayerControl> user;
};

TEST_F(Monsters, FiveZombiesStandForAMomentAndThenCloseIn) {
  const std::vector<Monster*> zombies = Send(Rig::Zombies, {0, 1, 2, 3, 4});
  std::map<const Monster*, double> attacking;
  bot.WaitUntil("them all to attack", [&] {
    for (Monster* zombie : zombies) {
      // The check for an earlier entry keeps the first moment of attack; later looks must not
      // overwrite it.
      if (!attacking.contains(zombie) && IsIn(*zombie, States::Attack::Instance())) {
        attacking[zombie] = GameCtrlData::Now();
      }
    }
    return attacking.size() == zombies.size();
  });
  // The game clock adds up frame steps, so a wait of whole frames may land a hair past the bound.
  constexpr double kRounding = 1e-6;
  for (Monster* zombie : zombies) {
    const double waited = attacking[zombie] - born[zombie];
    // They stand for 0.5 to 0.8 seconds. One frame less and two more are allowed, since both
    // moments are only noticed when a look comes round.
    EXPECT_GE(waited, 0.5 - kFrame - kRounding);
    EXPECT_LE(waited, 0.8 + 2 * kFrame + kRounding);
  }
  bot.WaitUntil("them all to reach him", [&] {
    return std::ranges::all_of(
        zombies, [](const Monster* zombie) { return zombie->IsInAttackRange(Bot::Position(), 0); });
  });
  Picture("fight-zombies", zombies.front()->m_dPlayer.GetPosition());
}

TEST_F(Monsters, AWalkerStrikesTwiceASwingACrawlerAndAnOgreOnce) {
  struct Case {
    Rig rig;
    int row;
    int blows;
  };
  for (const Case& test : {Case{Rig::Zombies, kShambler, 2},
                           {Rig::Zombies, kCrawler, 1},
                           {Rig::Ogre, 1, 1},
                           {Rig::OgreBoss, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << EnumName(test.rig) << " " << test.row);
    Monster& monster = *Send(test.rig, {test.row}).front();
    int swings = 0, blows = 0;
    // Matches only blows of this monster's own strength and counts them in the local variable of
    // this turn of the loop.
    EXPECT_CALL(user, SubPlayerBlood(monster.GetAttackBlood(), _)).WillRepeatedly([&] { ++blows; });
    Step last = monster.m_sCurAttackStates;
    bot.WaitUntil("three swings", [&] {
      const Step step = monster.m_sCurAttackStates;
      if (step == Step::BeforeHit1 && last != step) ++swings;
      last = step;
      // Ends after the third blow rather than at the third swing's start, so all blows are in: a
      // walker has landed 3 times 2, that is 6, by then.
      return swings == 3 && step == Step::AfterHit;
    });
    EXPECT_EQ(blows, 3 * test.blows);
    if (test.rig == Rig::OgreBoss) Picture("fight-ogre-boss", monster.m_dPlayer.GetPosition());
    // Killed before the next case, or it would go on striking and spoil the count.
    monster.BeHit(monster.Property().m_dCurrentBlood, ColliderBodyParts::Head);
    // Drops the expectation before blows goes out of scope, because its action holds a reference
    // to that variable.
    testing::Mock::VerifyAndClearExpectations(&user);
  }
}

TEST_F(Monsters, AHeadHitOrAStepOutOfReachBeforeTheBlowCostsTheUserNothing) {
  Monster& zombie = *Send(Rig::Zombies, {kShambler}).front();
  // Holds for the whole test, so one blow that lands in either half fails it.
  EXPECT_CALL(user, SubPlayerBlood).Times(0);
  // True only between the start of a swing and its first blow, the moment at which it can still be
  // broken off.
  const auto swinging = [&] { return zombie.m_sCurAttackStates == Step::BeforeHit1; };

  bot.WaitUntil("a swing", swinging);
  zombie.BeHit(1, ColliderBodyParts::Head);
  EXPECT_TRUE(IsIn(zombie, States::BeHit::Instance()));
  bot.WaitUntil("the flinch to end", [&] { return IsIn(zombie, States::Attack::Instance()); });

  bot.WaitUntil("another swing", swinging);
  // Out of reach in mid-swing: the swing runs to its end, but where the user stands is what
  // decides, so he loses nothing.
  Teleport(zombie.m_dPlayer, Ahead(6), 0);
  bot.WaitUntil("the swing to end", [&] { return !swinging(); });
  bot.WaitUntil(
      "the chase again", [&] { return zombie.m_sCurAttackStates == Step::Init; }, 3);
}

}  // namespace
}  // namespace dw::test
