// The village street in the running game: its townsfolk and job holders over ten minutes, and when
// shots are fired among them.
#include <set>

#include "game/core/play_state.h"
#include "game/core/regulators.h"
#include "game/missions/mission_ctrl.h"
#include "game/npc/persons/person.h"
#include "game/npc/townsfolk/townsfolk.h"
#include "npc/townsfolk_walkers.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using namespace NonPermanentNpcStates;

class Street : public testing::Test {
 protected:
  // The bot is declared further down but is a member, so it is already built when this body runs.
  Street() {
    bot.WaitForPlay();
    bot.WaitUntil("the townsfolk", [] { return BodiesOf<NonPermanentNpc>().size() >= 4; });
  }

  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Street, EveryWalkerArrivesAndIsGivenANewGoalForTenMinutes) {
  WalkLog log;
  // Keeps every state that each body was seen in. States are shared instances, so comparing
  // pointers is enough to tell them apart.
  std::map<const Player*, std::set<const State<NonPermanentNpc>*>> activities;
  for (double seconds = 0; seconds < 600; seconds += kFrame) {
    bot.Wait(kFrame);
    std::vector<Player*> bodies = BodiesOf<NonPermanentNpc>();
    for (Player* body : bodies) {
      activities[body].insert(LogicOf<NonPermanentNpc>(*body).GetFSM().GetCurrentState());
    }
    // Added only after the loop above, whose cast to NonPermanentNpc would throw for a job holder.
    // Their walks are watched, but not their states.
    const std::vector<Player*> jobs = BodiesOf<MissionPerson>();
    bodies.insert(bodies.end(), jobs.begin(), jobs.end());
    log.Observe(bodies, GameCtrlData::Now());
  }
  EXPECT_THAT(log.failures, testing::IsEmpty());
  // Keeps the test from passing on a street where hardly anybody walked and so nothing could go
  // wrong.
  EXPECT_GT(log.finished, 40);
  // Only a wander line lasts for good.
  for (const auto& [body, states] : activities) {
    if (!states.contains(WanderLine::Instance())) {
      EXPECT_GE(states.size(), 2u) << body->Description();
    }
  }
}

// One townsman at the moment of the snapshot. State, distance and hearing do not follow him
// afterwards, which lets the test compare before and after the shot.
struct Bystander {
  Ref<Player> body;
  const State<NonPermanentNpc>* state;
  float distance;
  float radius;
  bool canHear;
};

bool IsFrightened(const State<NonPermanentNpc>* state) {
  return state == Shock::Instance() || state == Escape::Instance();
}

// Only those on a wander line, looking on in a crowd, or still visible on their way out count as
// able to hear. Somebody already in Shock or Escape does not, so he is never among those who must
// take fright. Distances are flat and measured from the user.
std::vector<Bystander> Bystanders() {
  std::vector<Bystander> all;
  for (Player* body : BodiesOf<NonPermanentNpc>()) {
    NonPermanentNpc& npc = LogicOf<NonPermanentNpc>(*body);
    const auto* state = npc.GetFSM().GetCurrentState();
    const bool outdoors = state == WanderLine::Instance() || state == CrowdOfOnlook::Instance() ||
                          (state == Disappear::Instance() && body->IsActive());
    all.push_back({body, state, glm::length(Flattened(body->GetPosition() - Bot::Position())),
                   npc.GetShockRadius(), outdoors});
  }
  return all;
}

TEST_F(Street, ShotsFrightenThoseNearButNotTheJobHoldersAndLaterTheyGoBackToTheirDays) {
  // Walking the while, they may cross the edge of the danger before the shot leaves the gun.
  constexpr float kMargin = 2;
  const std::vector<Player*> jobs = BodiesOf<MissionPerson>();
  ASSERT_FALSE(jobs.empty());
  // What each job holder was doing before the shot, in the same order as jobs, to be compared by
  // index at the end.
  std::vector<const State<MissionPerson>*> days;
  for (const Player* job : jobs)
    days.push_back(LogicOf<MissionPerson>(*job).GetFSM().GetCurrentState());

  // Among them, with somebody both near and far.
  bot.WaitUntil("somebody out in the street", [] {
    return std::ranges::any_of(Bystanders(), [](const Bystander& one) { return one.canHear; });
  });
  const std::vector<Bystander> all = Bystanders();
  // Takes the first in the list who can hear, whatever his distance. There is one, because no
  // frame has passed since the wait above.
  const Player& nearest = *std::ranges::find_if(all, &Bystander::canHear)->body;
  bot.GoTo(nearest.GetPosition(), 6);
  bot.AimAt(nearest.GetPosition() + kUp);
  bot.SavePicture("npc-street");
  // A second snapshot, since the walk has changed every distance and perhaps some states.
  const std::vector<Bystander> before = Bystanders();
  bot.Hold("buttonShoot");
  // The button stays down until the game reports the shot, and one more frame lets the townsfolk
  // react before they are looked at.
  bot.WaitUntil("the shot", [] { return PlayState::GetInstance()->isShooting; });
  bot.Wait(kFrame);
  bot.Release("buttonShoot");

  int frightened = 0;
  for (const Bystander& one : before) {
    SCOPED_TRACE(one.body->Description());
    const auto* now = LogicOf<NonPermanentNpc>(*one.body).GetFSM().GetCurrentState();
    // With a radius of 10, those beyond 12 must not newly take fright, those within 8 must, and
    // between the two nothing is asked. Fright that was there before the shot is not held against
    // anybody.
    if (!one.canHear || one.distance > one.radius + kMargin) {
      EXPECT_FALSE(IsFrightened(now) && !IsFrightened(one.state));
    } else if (one.distance < one.radius - kMargin) {
      EXPECT_TRUE(IsFrightened(now));
      ++frightened;
    }
  }
  // Without somebody well inside the radius, the loop above would have shown nothing about fright.
  EXPECT_GT(frightened, 0);
  bot.Wait(1.5);
  bot.SavePicture("npc-street-fright");
  for (size_t i = 0; i < jobs.size(); ++i) {
    SCOPED_TRACE(jobs[i]->Description());
    EXPECT_TRUE(LogicOf<MissionPerson>(*jobs[i]).GetFSM().IsInState(days[i]));
    // Either box may be missing or switched off, but none may be enabled on a layer that gunshots
    // hit.
    for (const BoxCollider* box :
         {jobs[i]->bodyBoxCollider.Get(), jobs[i]->headBoxCollider.Get()}) {
      EXPECT_FALSE(box && box->IsEnabled() && PlayState::GunHitLayer.Has(box->GetNode().Layer()));
    }
  }

  bot.WaitUntil(
      "everybody to calm down",
      [] {
        return std::ranges::none_of(Bystanders(),
                                    [](const Bystander& one) { return IsFrightened(one.state); });
      },
      40);
}

TEST_F(Street, AHitMakesTheUnarmedFlinchAndFreezeOrFleeAndTheArmedFightBack) {
  constexpr int kArmedFarmer = 17, kUnarmedMiner = 14;
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  // The wait below asks for exactly two more than this, so nobody else may come or go in the
  // meantime.
  const size_t before = BodiesOf<NonPermanentNpc>().size();
  missions.StartRoutine(missions.GenerateNonPermanentNpc({kArmedFarmer, kUnarmedMiner}));
  bot.WaitUntil("the two", [&] { return BodiesOf<NonPermanentNpc>().size() == before + 2; });
  const std::vector<Player*> all = BodiesOf<NonPermanentNpc>();
  // Relies on newcomers standing at the end of the list in the order of the IDs asked for. The two
  // gun assertions catch a mix-up before anybody is hit.
  Player& armed = *all[all.size() - 2];
  Player& unarmed = *all.back();
  ASSERT_TRUE(armed.PlayerHasGun());
  ASSERT_FALSE(unarmed.PlayerHasGun());
  bot.Wait(1);

  for (Player* body : {&armed, &unarmed}) body->m_player->BeHit(1, ColliderBodyParts::Body);
  bot.Wait(kFrame);
  EXPECT_TRUE(LogicOf<NonPermanentNpc>(armed).GetFSM().IsInState(EnemyGunShoot::Instance()));
  EXPECT_TRUE(LogicOf<NonPermanentNpc>(unarmed).GetFSM().IsInState(BeHit::Instance()));
  EXPECT_TRUE(unarmed.animationCtrl->IsPlaying(AnimationType::beHit));
  // Either Shock or Escape will do: which of the two follows the flinch is left open.
  bot.WaitUntil(
      "the flinch to end",
      [&] { return IsFrightened(LogicOf<NonPermanentNpc>(unarmed).GetFSM().GetCurrentState()); },
      5);
  // Looked at again after the other's flinch, to show that the armed one stays in the fight.
  EXPECT_TRUE(LogicOf<NonPermanentNpc>(armed).GetFSM().IsInState(EnemyGunShoot::Instance()));
}

}  // namespace
}  // namespace dw::test
