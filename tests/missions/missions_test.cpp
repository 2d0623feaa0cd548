// The mission controller in the real village. These tests stand in for its windows and for the
// player's aim, and so call it and strike its enemies directly.
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

// Takes missions through their steps, a walk and then a fight in the first one, and ends them by
// success, by giving up or by a retry. The bot member holds the running game and the constructor
// waits until it can be played, so MissionCtrl's instance exists before a test asks for it.
// Progress lives in GameDataSave, which the controller and the tests both read and write.
class Missions : public testing::Test {
 protected:
  Missions() { bot.WaitForPlay(); }

  static MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
  static MissionType Step() { return MissionCtrl::GetCurMissionType(); }

  // An ASSERT that fails here leaves just this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void WalkIntoFirstFight() {
    Ctrl().AcceptMission(MissionUnlockType::Main, 0);
    ASSERT_EQ(Step(), MissionType::ArriveDes);
    bot.GoTo(*FindPost(step_row::Destination().scenePosType), 0.3f,
             [] { return Step() == MissionType::KillEnemy; });
    ASSERT_EQ(Step(), MissionType::KillEnemy);
  }

  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Missions, TheFirstIsWonOnlyByItsLastEnemyAndPaysAndLeadsToTheNext) {
  bot.WaitUntil("the giver", [] { return Ctrl().GetMissionPlayer(MissionUnlockType::Main, 0); });
  ASSERT_NO_FATAL_FAILURE(WalkIntoFirstFight());

  const size_t enemies = step_row::Fight().enemy_IDs.size();
  size_t kills = 0;
  bot.WaitUntil("the end of the fight", [&] {
    // Enemies arrive over time, so each poll strikes those present until the step ends. The loop
    // runs over a copy because a killed enemy may leave the list meanwhile. A blow equal to the
    // blood left kills at once, which makes the count of blows the count of kills.
    for (PlayerBase* enemy : std::vector(Ctrl().Entity().Data().enemyList)) {
      enemy->BeHit(enemy->Property().m_dCurrentBlood, ColliderBodyParts::Body);
      ++kills;
    }
    return Step() == MissionType::Null;
  });
  EXPECT_EQ(kills, enemies);

  const int gold = GameDataSave::Gold;
  // Payment comes first, while the finished mission is still the current one. Clearing it and
  // preparing the next follow.
  Ctrl().MissionSuccessCalculate();
  Ctrl().MissionSuccessClear();
  Ctrl().InitNextMission();
  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_FALSE(Ctrl().missionMainEffect.contains(0));
  EXPECT_EQ(GameDataSave::MissionMainID, 1);
}

TEST_F(Missions, GivingUpAFightStopsTheEnemiesThatWereStillToCome) {
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  // Ends the walk without walking, so the fight begins at once.
  Ctrl().FinishedSmallStage();
  bot.WaitUntil("an enemy", [] { return Ctrl().Entity().GetEnemyLeft() > 0; });

  Ctrl().MissionFailedClear();
  Ctrl().InitNextMission();
  // Time enough for a late enemy to turn up if its arrival had not been called off.
  bot.Wait(3);
  EXPECT_EQ(Ctrl().Entity().GetEnemyLeft(), 0);
  EXPECT_TRUE(Ctrl().GetMissionPlayer(MissionUnlockType::Main, 0));
}

TEST_F(Missions, ARetryGoesBackToTheWalkAndReturnsTheAmmunition) {
  ASSERT_NO_FATAL_FAILURE(WalkIntoFirstFight());
  // Empties the pistol's store and keeps the old count. That count must be above zero, or a retry
  // that returned nothing would pass.
  const int bullets = std::exchange(GameDataSave::PistolBullet, 0);
  ASSERT_GT(bullets, 0);

  Ctrl().RetryMission();
  EXPECT_EQ(Step(), MissionType::ArriveDes);
  EXPECT_EQ(Ctrl().Entity().GetEnemyLeft(), 0);
  EXPECT_EQ(GameDataSave::PistolBullet, bullets);
}

TEST_F(Missions, EveryStepCanBeSetUpAndAbandoned) {
  for (const MissionUnlockType kind : {MissionUnlockType::Main, MissionUnlockType::Branch}) {
    for (int ID = 0; ID < MissionMainLoader::NUM; ++ID) {
      const auto& steps = MissionCtrl::MissionRow(kind, ID).missionTypes;
      for (int step = 0; step < std::ssize(steps); ++step) {
        SCOPED_TRACE(fmt::format("{} {}, step {}", kind, ID, step));
        const bool isMain = kind == MissionUnlockType::Main;
        (isMain ? GameDataSave::ReceivedCurMissionMain : GameDataSave::ReceivedCurMissionBranch) =
            true;
        (isMain ? GameDataSave::MissionMainID : GameDataSave::MissionBranchID) = ID;
        // The step is written straight into the save and ParseMission builds it from there, so no
        // step depends on the ones before it having been played.
        GameDataSave::MissionTypeCurrentIndex = step;
        Ctrl().ParseMission();
        StepFrames(8);
        Ctrl().MissionFailedClear();
        // Lets the clearing take effect before the checks, and before the next step is set up in
        // the same scene.
        StepFrames(2);
        ASSERT_FALSE(MissionCtrl::IsInMission());
        ASSERT_TRUE(Ctrl().Entity().IsFightOver());
        ASSERT_EQ(FaultCount(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace dw::test
