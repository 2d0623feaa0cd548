// Outlaws and police against the user in the village, built by the missions' own spawner.
#include <map>
#include <set>

#include "engine/scene/scene.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/logic/shoot_positions.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/npc/outlaws/outlaw.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/world/zones/pickups.h"
#include "npc/wild_fixture.h"
#include "support/mock_services.h"

namespace dw::test {
namespace {

using Step = CommonGunShootStates;
using Rig = ModelBonesType;

// What one gunman was seen doing.
struct Record {
  // Steps seen at least once; order and number of visits are not kept.
  std::set<Step> steps;
  bool reachedHisPosition = false;
  bool drew = false;
  // Counts entries into the first shooting step, so a pull that lasts many frames counts once.
  int pulls = 0;
  bool reloadedInFull = false;
  std::vector<double> crouches;  // seconds
  // Game time at which the current crouch was first seen; -1 until there has been one.
  double crouchedSince = -1;
  Step last = Step::Init;
};

class Gunfight : public Village {
 protected:
  static MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
  // Returns a copy, so a list taken by a test stays as it was when the mission's own list changes
  // later.
  static std::vector<Ref<PlayerBase>> Enemies() { return Ctrl().Entity().Data().enemyList; }

  // Outlaws of these rows at the spawn area, as a mission step brings them.
  void Send(std::vector<int> rows, ScenePosType area) {
    // The spawner runs as a routine and may need several frames. The wait is for an exact size, so
    // with one enemy present and two rows sent it ends at three; nobody may leave the list
    // meanwhile.
    const size_t before = Enemies().size();
    const std::vector<Rig> rigs(rows.size(), Rig::NPC);
    Ctrl().StartRoutine(Ctrl().GenerateEnemyModel(rigs, rows, area, true));
    bot.WaitUntil("the outlaws", [&] { return Enemies().size() == before + rows.size(); });
  }

  // One met outside the missions.
  PlayerBase& Meet(int row) {
    // An outlaw spawned with false as the last argument is looked for in the factory's registry,
    // not in the mission's list. The newest entry is taken to be him, so nothing else may spawn
    // during the wait.
    const EnemyFactory& registry = *EnemyFactory::GetInstance();
    const size_t before = registry.GetActivePlayer().size();
    Ctrl().StartRoutine(
        Ctrl().GenerateEnemyModel({Rig::NPC}, {row}, ScenePosType::NV_DilapidatedHouse, false));
    bot.WaitUntil("the outlaw", [&] { return registry.GetActivePlayer().size() > before; });
    return *registry.GetActivePlayer().back();
  }

  // At the post of the first fight of the game, or that much farther out from the ruin where the
  // outlaws appear.
  void StandByTheHouse(float fartherOut = 1) {
    const Vec3 post = *FindPost(ScenePosType::NV_DilapidatedHouse);
    const Node& area = *Scene::Find("SpawnAreas")->Find("NV_DilapidatedHouse");
    // The average of the spawn points, each adding its share of the sum. The user is then placed
    // on the line from there through the post: with the post 10 m from the centre, a factor of 1
    // means the post itself and 2 a spot 20 m out.
    Vec3 ruin{0};
    for (const Node* point : area.Children()) ruin += point->Position() / float(area.ChildCount());
    bot.GoTo(OnGround(ruin + fartherOut * (post - ruin)), 1);
  }

  // Called on each look of a long wait, so that the gunmen's hits never add up to the user's death
  // and end the fight early.
  static void KeepUserAlive() {
    MyPlayerRealtimeData& user = MyPlayerLoader::GetMyPlayerRealtimeData();
    user.current_blood = user.max_blood;
  }

  static enemy_npc& Outlaw(PlayerBase& logic) { return dynamic_cast<enemy_npc&>(logic); }
  static bool IsIn(PlayerBase& logic, const State<enemy_npc>* state) {
    return Outlaw(logic).GetFSM().IsInState(state);
  }

  // Must be called every frame: it finds changes by comparing the step with the one seen last, so
  // a step that came and went between two calls would be lost. The flags stay set once they are
  // true.
  static void Watch(PlayerBase& gunman, Record& record) {
    const PlayerBaseData& data = gunman.m_dPlayerBaseData;
    const Step step = data.m_sCurrentGunShootStates;
    const Player& body = gunman.m_dPlayer;
    record.steps.insert(step);
    if (step == Step::ArriveDesReadyToShoot && gunman.AI().shootPos) {
      const Vec3 held = gunman.AI().shootPos->Position();
      // Only the distance along the ground counts, so a marker set above or below the man's feet
      // does no harm.
      record.reachedHisPosition |= glm::length(Flattened(held - body.GetPosition())) <= 0.2f;
    }
    record.drew |= body.IsHoldingGun();
    if (step != record.last) {
      if (step == Step::GunOnReadToShoot_BeforeShoot1) ++record.pulls;
      if (record.last == Step::ReloadBullets) {
        // Judged on leaving the reload step, when the magazine should hold its maximum; during the
        // step the count may still be short.
        record.reloadedInFull |= gunman.AI().currentBulletNum == gunman.AI().maxBulletNum;
      }
      if (step == Step::Avoiding) record.crouchedSince = GameCtrlData::Now();
      if (record.last == Step::Avoiding) {
        // Runs from the first frame seen in the crouch to the first frame seen out of it, so it
        // can be off by about a frame at either end.
        record.crouches.push_back(GameCtrlData::Now() - record.crouchedSince);
      }
    }
    record.last = step;
  }
};

TEST_F(Gunfight, EachOutlawRunsToHisOwnPositionDrawsFiresReloadsAndDucks) {
  StandByTheHouse(2);
  Send({0, 1, 2}, ScenePosType::NV_DilapidatedHouse);
  // Kept from the start, so that the same three men are watched and judged throughout.
  const std::vector<Ref<PlayerBase>> outlaws = Enemies();
  std::map<const PlayerBase*, Record> seen;

  for (int frame = 0; frame < 60 * 60; ++frame) {
    KeepUserAlive();
    bot.Wait(kFrame);
    for (PlayerBase* outlaw : outlaws) Watch(*outlaw, seen[outlaw]);
    if (frame == 60 * 25) Picture("fight-gunfight", outlaws.front()->m_dPlayer.GetPosition());
  }

  std::set<const ShootPos*> held;
  for (PlayerBase* outlaw : outlaws) {
    SCOPED_TRACE(outlaw->m_dPlayer.Description());
    const Record& record = seen[outlaw];
    // Must hold before the position goes into the set, or an empty one would count as a place.
    ASSERT_TRUE(outlaw->AI().shootPos);
    held.insert(outlaw->AI().shootPos);
    EXPECT_TRUE(record.steps.contains(Step::RunToShootPos));
    EXPECT_TRUE(record.reachedHisPosition);
    EXPECT_TRUE(record.drew);
    EXPECT_GE(record.pulls, 4);
    EXPECT_TRUE(record.reloadedInFull);
    for (const double seconds : record.crouches) {
      // The rule is three to five seconds; the frames of slack cover a length measured by looking
      // once a frame.
      EXPECT_GE(seconds, 3 - kFrame);
      EXPECT_LE(seconds, 5 + 2 * kFrame);
    }
  }
  EXPECT_EQ(held.size(), outlaws.size()) << "each has a position of his own";
}

TEST_F(Gunfight, DoublePistolsFireTwiceAPullAndSpendTwoRounds) {
  constexpr int kGunslinger = 4;
  StandByTheHouse();
  Send({kGunslinger}, ScenePosType::NV_DilapidatedHouse);
  PlayerBase& gunslinger = *Enemies().back();
  const AIdata& ai = gunslinger.AI();
  int pulls = 0, roundsAtPull = 0;
  Step last = Step::Init;
  // The rounds are noted on entering the first shot and compared after the second. Starting a pull
  // with 12 rounds, he must have 10 left, and the step just before must have been the second shot.
  bot.WaitUntil("four pulls", [&] {
    KeepUserAlive();
    const Step step = gunslinger.m_dPlayerBaseData.m_sCurrentGunShootStates;
    if (step != last && step == Step::GunOnReadToShoot_BeforeShoot1)
      roundsAtPull = ai.currentBulletNum;
    if (step != last && step == Step::GunOnReadToShoot_AfterShoot) {
      EXPECT_EQ(last, Step::GunOnReadToShoot_BeforeShoot2);
      EXPECT_EQ(roundsAtPull - ai.currentBulletNum, 2);
      ++pulls;
    }
    last = step;
    return pulls == 4;
  });
  // Four pulls have spent eight rounds by now, so a counter of single shots would be past three
  // unless it had been reset.
  EXPECT_LE(gunslinger.m_dPlayerBaseData.curShootCount, 3) << "it counts pulls, not shots";
}

TEST_F(Gunfight, HitInTheBodyWhileRunningAGunmanNeverFlinchesButMayThinkOfHiding) {
  StandByTheHouse(2);
  Send({0}, ScenePosType::NV_DilapidatedHouse);
  PlayerBase& outlaw = *Enemies().back();
  PlayerBaseData& data = outlaw.m_dPlayerBaseData;
  // The step alone is not enough, since it is set before he gathers speed; his agent must really
  // be moving.
  const auto running = [&] {
    const Player& body = outlaw.m_dPlayer;
    return data.m_sCurrentGunShootStates == Step::RunToShootPos &&
           glm::length(body.navMeshAgent->Velocity()) > Player::idleSpeed;
  };
  bot.WaitUntil("him to run", running);

  // Above a third of his blood he runs on.
  outlaw.Property().m_dCurrentBlood = outlaw.Property().m_dMaxBlood / 3 + 2;
  // Takes him from a third plus 2 to a third plus 1, still above the bound; the next hit brings
  // him to exactly a third. With 90 at most that is 32, 31 and then 30, where he thinks of hiding.
  outlaw.BeHit(1, ColliderBodyParts::Body);
  EXPECT_FALSE(data.gunShootHasEscape);
  EXPECT_EQ(data.m_sCurrentGunShootStates, Step::RunToShootPos);

  // A hit in the body while he runs never makes him flinch: it only makes him think of hiding.
  outlaw.BeHit(1, ColliderBodyParts::Body);
  EXPECT_TRUE(data.gunShootHasEscape);
  EXPECT_FALSE(Outlaw(outlaw).GetFSM().IsInState(NPCenemyStates::BeHit::Instance()));
}

TEST_F(Gunfight, ABadlyHurtGunmanWhoDoesNotFlinchHidesForFiveToSevenSeconds) {
  StandByTheHouse();
  Send({0}, ScenePosType::NV_DilapidatedHouse);
  PlayerBase& outlaw = *Enemies().back();
  PlayerBaseData& data = outlaw.m_dPlayerBaseData;
  // He is hit while aiming, because a body hit on the run cannot make him flinch and so would not
  // test the draw.
  bot.WaitUntil("his aim", [&] {
    KeepUserAlive();
    return data.m_sCurrentGunShootStates == Step::GunOnHandsAimed;
  });
  outlaw.Property().m_dCurrentBlood = outlaw.Property().m_dMaxBlood / 3 + 1;
  // The smallest draw that does not flinch; the next test forces 0.39 and gets a flinch. His blood
  // is one above a third, so this hit also brings him to the bound for hiding.
  Random::Shared().Force({0.4});
  outlaw.BeHit(1, ColliderBodyParts::Head);
  ASSERT_EQ(data.m_sCurrentGunShootStates, Step::RunToEscapePos);
  // Running to hide has already replaced his shooting position, and hasEnemy marks the new one as
  // taken.
  const ShootPos* hideout = outlaw.AI().shootPos;
  ASSERT_TRUE(hideout);
  EXPECT_TRUE(hideout->hasEnemy);

  bot.WaitUntil("him to hide", [&] {
    KeepUserAlive();
    return data.m_sCurrentGunShootStates == Step::Avoiding;
  });
  EXPECT_LE(glm::length(Flattened(hideout->Position() - outlaw.m_dPlayer.GetPosition())), 0.2f);
  const double since = GameCtrlData::Now();
  bot.WaitUntil(
      "him to come out",
      [&] {
        KeepUserAlive();
        return data.m_sCurrentGunShootStates != Step::Avoiding;
      },
      8);
  // Longer than the three to five seconds of an ordinary duck. The wait above allows 8 seconds, so
  // a stay slightly too long is reported here with its length.
  EXPECT_GE(GameCtrlData::Now() - since, 5 - kFrame);
  EXPECT_LE(GameCtrlData::Now() - since, 7 + 2 * kFrame);

  // Once in his life.
  Random::Shared().Force({0.4});
  // Blood and draw would again send him to hide, but he has done so already: he must keep both his
  // fight and the position he holds.
  outlaw.BeHit(1, ColliderBodyParts::Head);
  EXPECT_NE(data.m_sCurrentGunShootStates, Step::RunToEscapePos);
  EXPECT_EQ(outlaw.AI().shootPos.Get(), hideout);
}

TEST_F(Gunfight, AFlinchingGunmanStartsHisFightOver) {
  StandByTheHouse();
  Send({0}, ScenePosType::NV_DilapidatedHouse);
  PlayerBase& outlaw = *Enemies().back();
  // A reference, so each later use reads his step at that moment and not the one he had here.
  const Step& step = outlaw.m_dPlayerBaseData.m_sCurrentGunShootStates;
  bot.WaitUntil("his aim", [&] {
    KeepUserAlive();
    return step == Step::GunOnHandsAimed;
  });
  Random::Shared().Force({0.39});
  outlaw.BeHit(1, ColliderBodyParts::Body);
  EXPECT_TRUE(IsIn(outlaw, NPCenemyStates::BeHit::Instance()));
  // The state changes within the hit itself; the animation is looked for a frame later.
  bot.Wait(kFrame);
  EXPECT_TRUE(outlaw.m_dPlayer.animationCtrl->IsPlaying(AnimationType::beHit));
  bot.WaitUntil(
      "the fight again", [&] { return IsIn(outlaw, NPCenemyStates::EnemyGunShoot::Instance()); },
      3);
  // The first step may already have passed when the state is seen, so the one after it counts too.
  // What must not appear is a later step, as if he had gone on where he was hit.
  EXPECT_TRUE(step == Step::Init || step == Step::ArriveDesReadyToShoot);
}

TEST_F(Gunfight, AnOutlawMetOutsideTheMissionsStandsIgnoresHitsAndOnlyDies) {
  StandByTheHouse();
  PlayerBase& outlaw = Meet(0);
  const Vec3 start = outlaw.m_dPlayer.GetPosition();
  bot.Wait(1);
  outlaw.BeHit(1, ColliderBodyParts::Head);
  bot.Wait(2);
  // His state is called WalkRandom, yet he is expected to stay within 0.1 m of where he appeared
  // and to leave his gun alone.
  EXPECT_TRUE(IsIn(outlaw, NPCenemyStates::WalkRandom::Instance()));
  EXPECT_FALSE(outlaw.m_dPlayer.IsHoldingGun());
  EXPECT_LE(glm::distance(outlaw.m_dPlayer.GetPosition(), start), 0.1f);
  outlaw.BeHit(outlaw.Property().m_dCurrentBlood, ColliderBodyParts::Body);
  EXPECT_TRUE(IsIn(outlaw, NPCenemyStates::Die::Instance()));
}

TEST_F(Gunfight, AGunmanSentToFightTurnsToTheUserEvenIfHisTurningWasStopped) {
  StandByTheHouse();
  PlayerBase& outlaw = Meet(0);
  Player& body = outlaw.m_dPlayer;
  // As the saddle leaves it; the user stands behind him.
  body.EnableTimeRotate(false);
  // Points him from the user towards himself and beyond, which is straight away from the user.
  body.SetRotation(Flattened(body.GetPosition() - Bot::Position()));
  Order(body, FSMMessageType::EnemyAttack);
  ASSERT_TRUE(IsIn(outlaw, NPCenemyStates::EnemyGunShoot::Instance()));
  // The order itself must switch turning on again; otherwise he would fight with his back to the
  // user.
  EXPECT_TRUE(body.EnableTimeRotate());
  bot.WaitUntil("him to face the user", [&] {
    KeepUserAlive();
    // A dot product above 0.9 means within about 26 degrees of the user; he starts at about -1.
    return glm::dot(body.Heading(), Normalised(Flattened(Bot::Position() - body.GetPosition()))) >
           0.9f;
  });
}

TEST_F(Gunfight, WithNoPositionInReachAGunmanStandsAndShootsFromWhereHeIs) {
  ShootPosCtrl& positions = *ShootPosCtrl::GetInstance();
  // A squared distance is never negative, so with both limits at -1 no position can match. It has
  // to be set before the outlaw is sent, since he looks for one as he starts to fight.
  positions.MinDisSqr = positions.MaxDisSqr = -1;  // nothing qualifies
  StandByTheHouse();
  Send({0}, ScenePosType::NV_DilapidatedHouse);
  PlayerBase& outlaw = *Enemies().back();
  const Vec3 start = outlaw.m_dPlayer.GetPosition();
  Record record;
  bot.WaitUntil("a shot", [&] {
    KeepUserAlive();
    Watch(outlaw, record);
    return record.pulls > 0;
  });
  EXPECT_FALSE(outlaw.AI().shootPos);
  EXPECT_LE(glm::distance(outlaw.m_dPlayer.GetPosition(), start), 0.5f);
}

TEST_F(Gunfight, KilledHeLosesHisIconAtOnceAndVanishesAfterHisFallLeavingHisDrop) {
  testing::NiceMock<MockRewards> rewards;
  StandByTheHouse();
  Send({0}, ScenePosType::NV_DilapidatedHouse);
  PlayerBase& outlaw = *Enemies().back();
  // Held apart from the logic, because the body is still examined after his death and again when
  // the next outlaw wears it.
  const Ref<Player> body = outlaw.m_dPlayer;
  const int ID = outlaw.ID();
  const auto hasIcon = [&] {
    return std::ranges::any_of(MiniMapIcons().GetIconList(), [&](const UI_MiniMap_Icon* icon) {
      return icon->followTarget == body->Root;
    });
  };
  // Without an icon to begin with, its absence after the kill would prove nothing.
  ASSERT_TRUE(hasIcon());
  EXPECT_CALL(rewards, GetDropGoods(outlaw.AI().dropItemID, testing::_, testing::_))
      .WillOnce(testing::DoAll(testing::SetArgReferee<1>(2), testing::SetArgReferee<2>(3),
                               testing::Return(true)));
  Ref<DropItemCtrl> drop;
  EXPECT_CALL(rewards, AddDropItems).WillOnce([&](Node& node) { drop = node.Get<DropItemCtrl>(); });

  outlaw.BeHit(outlaw.Property().m_dCurrentBlood, ColliderBodyParts::Head);
  bot.Wait(kFrame);
  EXPECT_FALSE(hasIcon());
  // A late command does not raise him.
  Order(*body, FSMMessageType::EnemyAttack);
  EXPECT_TRUE(IsIn(outlaw, NPCenemyStates::Die::Instance()));
  bot.Wait(0.5);
  EXPECT_TRUE(body->IsActive());
  // Taken while he lies there, since the body is put away before the drop is compared with it.
  const Vec3 fell = body->GetPosition();
  bot.WaitUntil(
      "him to vanish", [&] { return !body->IsActive(); }, 5);
  ASSERT_TRUE(drop);
  EXPECT_EQ(std::tuple(drop->GoodIDs, drop->GoodNum, drop->ID), std::tuple(2, 3, ID));
  EXPECT_TRUE(Near(drop->GetNode().Position(), fell, 0.3f));

  // The next outlaw of that model wears the body, and turns as a live one does.
  Send({0}, ScenePosType::NV_DilapidatedHouse);
  // The same address proves that the body was used again; only then do the checks below say
  // anything about what his death left behind on it.
  ASSERT_EQ(&Enemies().back()->m_dPlayer, body.Get());
  EXPECT_TRUE(body->EnableTimeRotate());
  EXPECT_TRUE(IsIn(*Enemies().back(), NPCenemyStates::EnemyGunShoot::Instance()));
}

TEST_F(Gunfight, APoliceOfficerComesFromNearTheUserAndFights) {
  Ctrl().StartRoutine(Ctrl().GeneratePoliceModel(PoliceLoader::GetNPCenemyKindIDs().front()));
  bot.WaitUntil("the officer", [&] { return !Ctrl().policePlayers.empty(); });
  // policePlayers holds bodies, so the logic is reached through m_player; officers are not in the
  // enemy list that Enemies reads.
  PlayerBase& officer = *Ctrl().policePlayers.back()->m_player;
  const float gap = glm::length(Flattened(officer.m_dPlayer.GetPosition() - Bot::Position()));
  // Near enough to join the fight, yet not right on top of the user.
  EXPECT_GE(gap, 9.f);
  EXPECT_LE(gap, 31.f);
  Record record;
  bot.WaitUntil("his shot", [&] {
    KeepUserAlive();
    Watch(officer, record);
    return record.pulls > 0;
  });
  EXPECT_TRUE(record.drew);
}

}  // namespace
}  // namespace dw::test
