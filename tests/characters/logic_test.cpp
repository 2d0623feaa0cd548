/*
 * Checks how wounds, deaths, update steps and voices pass between a body and the logic attached to
 * it. LogicTest registers Listener for the Animal type, so spawned bodies get a logic that counts
 * its updates and appends its telegrams to one shared list. Tests set act to destroy, unregister
 * or throw in mid-call, then inspect that list, the active players or the mocks.
 */
#include "characters/body_fixture.h"

namespace dw::test {
namespace {

using testing::_;
using testing::ElementsAre;
using Message = FSMMessageType;

// Both a kind of character and the mission.
struct Listener final : PlayerBase {
  Listener(PlayerBaseType type, Player& body, std::vector<Telegram>* heard)
      : PlayerBase(type, body), heard(*heard) {}

  bool HandleMessage(const Telegram& telegram) override {
    // Recorded before act runs, since act may destroy this listener's own body.
    heard.push_back(telegram);
    if (act) act();
    return true;
  }
  void MyUpdate() override {
    ++steps;
    if (act) act();
  }

  std::vector<Telegram>& heard;
  std::function<void()> act;
  int steps = 0;
};

class LogicTest : public BodyTest {
 protected:
  LogicTest() { RegisterLogicKind<Listener>(PlayerBaseType::Animal, &heard); }

  static Listener& Spawn(Vec3 position = Vec3(0)) {
    return static_cast<Listener&>(
        *MakeBody(AnimalType::Robber, position, PlayerBaseType::Animal).m_player);
  }

  std::vector<Telegram> heard;
};

TEST_F(LogicTest, AWoundIsFeltAndAKillIsReportedOnce) {
  Listener& victim = Spawn();
  play.missionID = Spawn().ID();
  Node* neck = victim.m_dPlayer.Neck;
  testing::InSequence inOrder;
  EXPECT_CALL(bloodBars, SetCurrentBlood(neck, 70, 100));
  EXPECT_CALL(bloodBars, GenerateEnemySubBlood(-30, neck));
  EXPECT_CALL(bloodBars, SetCurrentBlood(neck, 0, 100));
  EXPECT_CALL(bloodBars, GenerateEnemySubBlood(-500, neck));

  // Blood goes 100, 100, 70, 0: the 0 is ignored, 30 wounds, 500 kills with the bar held at 0, and
  // the 10 finds him dead and changes nothing.
  for (const int blood : {0, 30, 500, 10}) victim.BeHit(blood, ColliderBodyParts::Head);

  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].msg, Message::BeHit);
  EXPECT_EQ(heard[0].Extra<ColliderBodyParts>(), ColliderBodyParts::Head);
  EXPECT_EQ(heard[1].msg, Message::Die);
  EXPECT_EQ(heard[2].msg, Message::Mission_KilledOneEnemy);
  EXPECT_EQ(heard[2].receiver, play.missionID);
  EXPECT_EQ(heard[2].Extra<Ref<PlayerBase>>(), &victim);
}

TEST_F(LogicTest, ABodyMayGoInsideItsOwnHandlerOrStep) {
  Listener& shot = Spawn();
  Listener& retiring = Spawn();
  for (Listener* logic : {&shot, &retiring}) {
    logic->act = [logic] { Destroy(logic->m_dPlayer.GetNode()); };
  }
  retiring.m_dPlayer.SetCurrentMoveStates(Player::MoveType::NavAgentMove, 1.f);
  EXPECT_CALL(bloodBars, SetCurrentBlood(_, _, _)).Times(0);

  shot.BeHit(100, ColliderBodyParts::Body);
  Step();
  EXPECT_TRUE(others.GetActivePlayer().empty());
}

TEST_F(LogicTest, ThePassGivesEverybodyOneTurnWhileTheListChanges) {
  Listener& leaver = Spawn();
  Listener& next = Spawn();
  Listener& faulty = Spawn();
  Listener* newcomer = nullptr;
  // Registering twice must not earn a second turn or a second place in the list.
  others.RegisterPlayerBase(next);
  faulty.act = [] { throw Error("lost"); };
  // The leaver drops out in mid-pass, yet next must not be skipped, and the newcomer still gets a
  // turn in the same pass.
  leaver.act = [&] {
    others.DeletePlayerBase(leaver);
    newcomer = &Spawn();
  };
  ExpectFaults(1);

  Step();
  EXPECT_EQ(next.steps, 1);
  EXPECT_EQ(newcomer->steps, 1);
  EXPECT_THAT(others.GetActivePlayer(), ElementsAre(&next, &faulty, newcomer));
}

TEST_F(LogicTest, VoicesFadeWithDistanceFromTheUser) {
  Spawn({0, 0, 15}).AudioBeHit();
  EXPECT_FALSE(Sound(AudioName::npc_man_hit).IsPlaying());
  Spawn({0, 0, 7.5f}).AudioBeHit();
  EXPECT_TRUE(Sound(AudioName::npc_man_hit).IsPlaying());
  // Fits a straight fall to silence at 15: 1 - 7.5 / 15 = 0.5.
  EXPECT_FLOAT_EQ(Sound(AudioName::npc_man_hit).Volume(), 0.5f);

  Spawn().AudioDie();
  EXPECT_FLOAT_EQ(Sound(AudioName::npc_man_die).Volume(), 1 / 1.3f);
  MakeBody(AnimalType::Zombies03, {2, 0, 0}).m_player->AudioAttack();
  // Fits a shorter reach of 10: 1 - 2 / 10 = 0.8.
  EXPECT_FLOAT_EQ(Sound(AudioName::zombie_hit).Volume(), 0.8f);
}

}  // namespace
}  // namespace dw::test
