// The village street in the running game: its townsfolk and job holders over ten minutes, and when
// shots are fired among them.
#include <set>

#include "game/core/regulators.h"
#include "game/npc/persons/person.h"
#include "game/npc/townsfolk/townsfolk.h"
#include "npc/townsfolk_walkers.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using namespace NonPermanentNpcStates;

class Street : public testing::Test {
 protected:
  Street() {
    bot.WaitForPlay();
    bot.WaitUntil("the townsfolk", [] { return BodiesOf<NonPermanentNpc>().size() >= 4; });
  }

  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Street, EveryWalkerArrivesAndIsGivenANewGoalForTenMinutes) {
  WalkLog log;
  std::map<const Player*, std::set<const State<NonPermanentNpc>*>> activities;
  for (double seconds = 0; seconds < 600; seconds += kFrame) {
    bot.Wait(kFrame);
    std::vector<Player*> bodies = BodiesOf<NonPermanentNpc>();
    for (Player* body : bodies) {
      activities[body].insert(LogicOf<NonPermanentNpc>(*body).GetFSM().GetCurrentState());
    }
    const std::vector<Player*> jobs = BodiesOf<MissionPerson>();
    bodies.insert(bodies.end(), jobs.begin(), jobs.end());
    log.Observe(bodies, GameCtrlData::Now());
  }
  EXPECT_THAT(log.failures, testing::IsEmpty());
  EXPECT_GT(log.finished, 40);
  // Only a wander line lasts for good.
  for (const auto& [body, states] : activities) {
    if (!states.contains(WanderLine::Instance())) {
      EXPECT_GE(states.size(), 2u) << body->Description();
    }
  }
}

}  // namespace
}  // namespace dw::test
