// The Bar in the running game: the waiter's round and the seated guests.
#include "game/missions/mission_ctrl.h"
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
  // Looks for the Waiter state, as other mission persons may be about. Gives null while nobody is
  // in it, which the wait below allows for.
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
  // Ten minutes of game, looked at after each frame, because a walk that ends and begins again
  // between two looks would be missed.
  for (double seconds = 0; seconds < 600; seconds += kFrame) {
    bot.Wait(kFrame);
    // Gathered anew each time, as guests may come and go during the round.
    std::vector<Player*> bodies = BodiesOf<NonPermanentNpc>();
    bodies.push_back(&person.m_dPlayer);
    log.Observe(bodies, GameCtrlData::Now());
    const bool waits = person.m_sWaiterState == MissionPersonStates::WaiterStates::Waiting2Walk;
    // A pause lasts many frames but is noted once, since a stop is added only when it differs from
    // the last one noted. That works because the round has at least three stops.
    if (waits && (stops.empty() || stops.back() != person.curIndex))
      stops.push_back(person.curIndex);
  }
  EXPECT_THAT(log.failures, testing::IsEmpty());
  // At every stop in turn, and round again.
  ASSERT_GT(std::ssize(stops), round.Count() + 1);
  // The first pause noted must be stop 0, and each later one the next in the round; a stop left
  // out shifts all that follow and fails.
  for (size_t i = 0; i < stops.size(); ++i)
    EXPECT_EQ(stops[i], static_cast<int>(i) % round.Count());

  bot.AimAt(BodiesOf<NonPermanentNpc>().front()->GetPosition() + kUp);
  bot.SavePicture("npc-saloon-guest");
  for (Player* guest : BodiesOf<NonPermanentNpc>()) {
    SCOPED_TRACE(guest->Description());
    NonPermanentNpc& npc = LogicOf<NonPermanentNpc>(*guest);
    EXPECT_TRUE(npc.GetFSM().IsInState(NonPermanentNpcStates::Sitting::Instance()));
    const bool asleep = npc.m_sSittingState == NonPermanentNpcStates::SittingStates::Sleeping;
    // A guest who is awake must have his object, and it must hang from his drinking hand and not
    // lie loose in the scene.
    EXPECT_TRUE(asleep || (npc.TemGameObject && npc.TemGameObject->Parent() == guest->DrinkHands));
    EXPECT_FALSE(guest->bodyBoxCollider && guest->bodyBoxCollider->IsEnabled());
  }
}

// Counts the nodes named Cup directly under the drinking hand, so that a leftover beside a new one
// shows as two. A body without such a hand has none.
int CupsIn(const Player& body) {
  int cups = 0;
  if (body.DrinkHands) {
    for (const Node* held : body.DrinkHands->Children()) cups += held->Name() == "Cup";
  }
  return cups;
}

// A guest who dies over his coffee leaves a body for the next to use, which must come to it clean.
TEST(Saloon, AGuestWhoTakesOverAPooledBodyTurnsAndHoldsNoOldCup) {
  Options options = VeteranIn(GameScenes::Bar);
  options.tier = TierSetting::high;
  Bot bot{options};
  bot.WaitForPlay();
  const auto stirring = [] {
    for (Player* body : BodiesOf<NonPermanentNpc>()) {
      if (LogicOf<NonPermanentNpc>(*body).TemGameObject) return body;
    }
    return static_cast<Player*>(nullptr);
  };
  bot.WaitUntil(
      "a guest with a cup", [&] { return stirring(); }, 60);
  Player& guest = *stirring();
  ASSERT_EQ(CupsIn(guest), 1);
  // Read before the kill, because the body may have no logic once it is pooled. The same row is
  // sent for again below.
  const int row = guest.m_player->AI().ID;
  guest.m_player->BeHit(guest.m_player->Property().m_dCurrentBlood, ColliderBodyParts::Body);
  bot.WaitUntil("the pool", [&] { return !guest.IsActive(); });
  // Counted while the body lies in the pool, so the cup must go when he does and not when the next
  // guest sits down.
  ASSERT_EQ(CupsIn(guest), 0);

  MissionCtrl& missions = *MissionCtrl::GetInstance();
  missions.StartRoutine(missions.GenerateNonPermanentNpc({row}));
  // Waits on this very body, so another one being used would leave the wait unfulfilled. The logic
  // is asked for as well, since it is used straight afterwards.
  bot.WaitUntil("him to come again", [&] { return guest.IsActive() && guest.m_player; });
  EXPECT_TRUE(guest.EnableTimeRotate());
  bot.Wait(30);
  // By now he may hold a cup or not, but never a second one beside it.
  EXPECT_LE(CupsIn(guest), 1);
  EXPECT_TRUE(LogicOf<NonPermanentNpc>(guest).GetFSM().IsInState(
      NonPermanentNpcStates::Sitting::Instance()));
}

}  // namespace
}  // namespace dw::test
