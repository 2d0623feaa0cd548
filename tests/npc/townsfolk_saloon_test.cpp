// The Bar in the running game: the waiter's round and the seated guests.
#include "game/npc/persons/person.h"
#include "game/npc/townsfolk/townsfolk.h"
#include "game/world/activity_points.h"
#include "npc/townsfolk_walkers.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

TEST(Saloon, TheWaiterWalksHisRoundAndTheGuestsSitWithCupsOrAsleep) {
  Bot bot{VeteranIn(GameScenes::Bar)};
  bot.WaitForPlay();
  const auto waiter = [] {
    for (Player* body : BodiesOf<MissionPerson>()) {
      if (LogicOf<MissionPerson>(*body).GetFSM().IsInState(MissionPersonStates::Waiter::Instance()))
        return body;
    }
    return static_cast<Player*>(nullptr);
  };
  bot.WaitUntil("the waiter and two guests",
                [&] { return waiter() && BodiesOf<NonPermanentNpc>().size() >= 2; });
  MissionPerson& person = LogicOf<MissionPerson>(*waiter());
  const PermanentNpcPosCtrl& round =
      *PermanentNpcLineCtrl::GetInstance()->GetPermanentNpcPosLine(0);
  ASSERT_GE(round.Count(), 3);

  bot.AimAt(person.m_dPlayer.GetPosition() + kUp);
  bot.SavePicture("npc-saloon");

  WalkLog log;
  std::vector<int> stops;
  for (double seconds = 0; seconds < 600; seconds += kFrame) {
    bot.Wait(kFrame);
    std::vector<Player*> bodies = BodiesOf<NonPermanentNpc>();
    bodies.push_back(&person.m_dPlayer);
    log.Observe(bodies, GameCtrlData::Now());
    const bool waits = person.m_sWaiterState == MissionPersonStates::WaiterStates::Waiting2Walk;
    if (waits && (stops.empty() || stops.back() != person.curIndex))
      stops.push_back(person.curIndex);
  }
  EXPECT_THAT(log.failures, testing::IsEmpty());
  // At every stop in turn, and round again.
  ASSERT_GT(std::ssize(stops), round.Count() + 1);
  for (size_t i = 0; i < stops.size(); ++i)
    EXPECT_EQ(stops[i], static_cast<int>(i) % round.Count());

  bot.AimAt(BodiesOf<NonPermanentNpc>().front()->GetPosition() + kUp);
  bot.SavePicture("npc-saloon-guest");
  for (Player* guest : BodiesOf<NonPermanentNpc>()) {
    SCOPED_TRACE(guest->Description());
    NonPermanentNpc& npc = LogicOf<NonPermanentNpc>(*guest);
    EXPECT_TRUE(npc.GetFSM().IsInState(NonPermanentNpcStates::Sitting::Instance()));
    const bool asleep = npc.m_sSittingState == NonPermanentNpcStates::SittingStates::Sleeping;
    EXPECT_TRUE(asleep || (npc.TemGameObject && npc.TemGameObject->Parent() == guest->DrinkHands));
    EXPECT_FALSE(guest->bodyBoxCollider && guest->bodyBoxCollider->IsEnabled());
  }
}

}  // namespace
}  // namespace dw::test
