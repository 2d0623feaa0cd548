// A place that has neither activity points nor walking lines: the townsfolk and the waiter sent
// there stay where they were put, and the log says so once.
#include "game/missions/mission_ctrl.h"
#include "game/npc/persons/person.h"
#include "game/npc/townsfolk/townsfolk.h"
#include "npc/townsfolk_walkers.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

// Counts lines and not occurrences: a line that holds the part twice still adds one.
int Count(const LogCapture& log, std::string_view part) {
  return static_cast<int>(std::ranges::count_if(
      log.Lines(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

TEST(Anchors, WithoutThemTownsfolkAndTheWaiterStayWhereTheyWerePutAndSaySoOnce) {
  constexpr int kTownsman = 14, kWaiter = 12;
  Bot bot{VeteranIn(GameScenes::Canyon)};
  bot.WaitForPlay();
  // Begins before the two are sent for, so that their first complaint is caught, and after the
  // scene has started, so that earlier lines are left out.
  const LogCapture log;
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  missions.StartRoutine(missions.GenerateNonPermanentNpc({kTownsman}));
  missions.StartRoutine(missions.GenerateMissionPerson(kWaiter, ScenePosType::Canyon_MissionEnemyB,
                                                       false, kWaiter, MissionNpcType::PermanentNPC,
                                                       AnimalType::Bid01));
  bot.WaitUntil("both", [] {
    return !BodiesOf<NonPermanentNpc>().empty() && !BodiesOf<MissionPerson>().empty();
  });
  // The order matters below: the first is the townsman, whose state is checked through LogicOf,
  // and the second is the waiter.
  std::vector<Player*> both = {BodiesOf<NonPermanentNpc>().front(),
                               BodiesOf<MissionPerson>().front()};
  std::vector<Vec3> places;
  for (const Player* body : both) places.push_back(body->GetPosition());

  // Long enough for a character who keeps looking for a goal to wander off or to fill the log.
  bot.Wait(20);
  for (size_t i = 0; i < both.size(); ++i) {
    SCOPED_TRACE(both[i]->Description());
    EXPECT_TRUE(Near(both[i]->GetPosition(), places[i], 0.05f));
    // Standing in place is not enough, as a body may be under orders to walk and get nowhere.
    EXPECT_NE(both[i]->GetMoveType(), Player::MoveType::NavAgentMove);
  }
  EXPECT_TRUE(LogicOf<NonPermanentNpc>(*both[0]).GetFSM().IsInState(
      NonPermanentNpcStates::Idle::Instance()));
  // Exactly one line for each: none would mean that the lack went unreported, and two that it is
  // reported again and again.
  EXPECT_EQ(Count(log, "activity"), 1);
  EXPECT_EQ(Count(log, "walking line"), 1);
}

}  // namespace
}  // namespace dw::test
