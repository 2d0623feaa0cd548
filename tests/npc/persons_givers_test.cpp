// A mission giver in the real village, as the user walks up to him, away and back.
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/npc/persons/person.h"
#include "npc/townsfolk_walkers.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using namespace MissionPersonStates;

TEST(Giver, GreetsOnceEachTimeTheUserStepsIntoHisMarkerAndFacesHim) {
  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
  bot.WaitForPlay();
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  bot.WaitUntil("the giver", [&] { return missions.GetMissionPlayer(MissionUnlockType::Main, 0); });
  Player& giver = *missions.GetMissionPlayer(MissionUnlockType::Main, 0);
  MissionPerson& person = LogicOf<MissionPerson>(giver);
  const Vec3 marker = *FindPost(missions.missionMainEffect.at(0));
  const Vec3 away = Bot::Position();
  // He has to begin well outside the marker, or the first visit would not be a step into it.
  ASSERT_GT(glm::distance(away, marker), 8);
  bot.AimAt(giver.GetPosition() + kUp);

  int greetings = 0;
  bool talked = false;
  EnterMissionAreaStates before = person.m_sCurrentEnterMissionAreaState;
  // Runs on every look at the game and counts the moment when talking begins, not the frames it
  // lasts: a run of PlayingTalkingAni adds one. Outside the greeting state the remembered value
  // falls back to Null, so the next visit can count again. It returns false each time, because it
  // only watches and must not end the walk.
  const auto count = [&] {
    const EnterMissionAreaStates now = person.m_sCurrentEnterMissionAreaState;
    const bool greeting = person.GetFSM().IsInState(EnterMissionArea::Instance());
    if (greeting && now == EnterMissionAreaStates::PlayingTalkingAni && before != now) {
      ++greetings;
      talked = giver.animationCtrl->IsPlaying(AnimationType::talk);
    }
    before = greeting ? now : EnterMissionAreaStates::Null;
    return false;
  };

  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    // Cleared for each visit, so that the talk animation of the first cannot vouch for the second.
    talked = false;
    // Up to him, in the middle of his marker.
    bot.GoTo(marker, 1, count);
    // Keeps counting while it waits, since the talk may begin only after the walk has ended.
    bot.WaitUntil("the talk to end", [&] {
      count();
      return person.m_sCurrentEnterMissionAreaState == EnterMissionAreaStates::FinishTalkingAni;
    });
    bot.Wait(1);
    if (visit == 1) bot.SavePicture("npc-giver");
    EXPECT_EQ(greetings, visit);
    EXPECT_TRUE(talked);
    EXPECT_LT(Angle(giver.Heading(), Flattened(Bot::Position() - giver.GetPosition())), 15);

    bot.GoTo(away, 1, count);
    bot.WaitUntil("him to stand at ease", [&] {
      count();
      return person.GetFSM().IsInState(Idle::Instance());
    });
    // The same number as before he left: neither walking out of the marker nor the return to Idle
    // may set off another greeting.
    EXPECT_EQ(greetings, visit);
  }
}

}  // namespace
}  // namespace dw::test
