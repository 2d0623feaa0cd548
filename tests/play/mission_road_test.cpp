// The first main mission in the real village, played by input alone: from Frank's marker through
// the fight to the pay, and a death in the fight with the ways off the failed page, and the bot's
// own answer to that page.
#include "game/characters/body/player.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/player/combat/gunfire.h"
#include "play/bot/bot.h"
#include "play/bot/missions.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

constexpr float kChestHeight = 1.1f;
constexpr double kFightSeconds = 120;
// The gunmen of the first mission are poor shots.
constexpr double kDeathSeconds = 600;

class MissionRoad : public testing::Test {
 protected:
  MissionRoad() { bot.WaitForPlay(); }

  static MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
  static MissionType Step() { return MissionCtrl::GetCurMissionType(); }

  // Walks up to the giver until the action button offers the mission, and accepts it.
  void AcceptFromFrank() {
    bot.WaitUntil("Frank", [] { return Ctrl().GetMissionPlayer(MissionUnlockType::Main, 0); });
    const Vec3 frank = Ctrl().GetMissionPlayer(MissionUnlockType::Main, 0)->GetNode().Position();
    bot.GoTo(frank, 1.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the offer", [] { return Bot::CanTap("Content/Accept"); });
    EXPECT_EQ(Time::Scale(), 0);
    Picture("play-mission-offer");
    bot.Tap("Content/Accept");
    ASSERT_EQ(Step(), MissionType::ArriveDes);
  }

  void WalkToTheFight() {
    bot.GoTo(*FindPost(step_row::Destination().scenePosType), 0.3f,
             [] { return Step() == MissionType::KillEnemy; });
    ASSERT_EQ(Step(), MissionType::KillEnemy);
  }

  // Aims at the nearest gunman and fires, until none is left or the page comes.
  void ShootItOut(const std::function<bool()>& over) {
    bot.WaitUntil(
        "the end of the fight",
        [&] {
          if (over()) return true;
          Player* target = NearestEnemy();
          if (!target) {
            bot.Wait(0.2);
            return over();
          }
          if (Player::GetCurrentGunTypeBullets() == 0) {
            if (Bot::CanTap("buttonBulletsReload")) bot.Tap("buttonBulletsReload");
            bot.Wait(Gunfire::GetReloadTime());
          }
          bot.AimAt(target->GetNode().Position() + kUp * kChestHeight);
          bot.Hold("buttonShoot");
          bot.Wait(0.4);
          bot.Release("buttonShoot");
          return over();
        },
        kFightSeconds);
  }

  static Player* NearestEnemy() {
    Player* nearest = nullptr;
    float best = 0;
    for (PlayerBase* enemy : std::vector(Ctrl().Entity().Data().enemyList)) {
      if (!enemy || enemy->Property().m_dCurrentBlood <= 0) continue;
      const float distance = glm::distance(enemy->m_dPlayer.GetNode().Position(), Bot::Position());
      if (!nearest || distance < best) nearest = &enemy->m_dPlayer, best = distance;
    }
    return nearest;
  }

  // Stands in the open, unarmed, until the gunmen have killed him.
  // Once the page has faded in.
  void Picture(std::string_view name) {
    bot.Wait(0.5);
    bot.SavePicture(name);
  }

  void DieInTheFight() {
    bot.WaitUntil(
        "the failed page", [] { return Bot::CanTap("Frame/Close"); }, kDeathSeconds);
    EXPECT_TRUE(Bot::Game().isPlayerDead);
    EXPECT_EQ(Time::Scale(), 0);
  }

  // With a box of cartridges, as he would buy one before a fight.
  Bot bot{VeteranIn(
      GameScenes::NoviceVillage,
      {{"FirstInstallGame_Name", 0}, {"PistolBullet_Name", 48}, {"PistolBulletMax_Name", 120}})};
};

TEST_F(MissionRoad, FrankOffersTheFirstMissionAndItsWinPaysAndLeadsToTheNext) {
  ASSERT_NO_FATAL_FAILURE(AcceptFromFrank());
  ASSERT_NO_FATAL_FAILURE(WalkToTheFight());
  const int gold = GameDataSave::Gold;
  ShootItOut([] { return Bot::CanTap("OkReplay/OK"); });

  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_TRUE(MissionMainLoader::GetMissionMainRealData(0).hasFinished);
  EXPECT_EQ(Time::Scale(), 0);
  Picture("play-mission-success");
  bot.Tap("OkReplay/OK");
  bot.Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_EQ(GameDataSave::MissionMainID, 1);
}

TEST_F(MissionRoad, DeadInTheFightHeRetriesAndThenGivesUp) {
  ASSERT_NO_FATAL_FAILURE(AcceptFromFrank());
  ASSERT_NO_FATAL_FAILURE(WalkToTheFight());
  ASSERT_NO_FATAL_FAILURE(DieInTheFight());
  Picture("play-mission-failed");
  bot.Tap("RetryContinue/Retry");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Step(), MissionType::ArriveDes);  // the walk comes again

  ASSERT_NO_FATAL_FAILURE(WalkToTheFight());
  ASSERT_NO_FATAL_FAILURE(DieInTheFight());
  bot.Tap("Frame/Close");
  bot.WaitUntil("the question", [] { return Bot::CanTap("Content/GiveUp"); });
  Picture("play-mission-give-up");
  bot.Tap("Content/GiveUp");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_EQ(MyPlayerLoader::GetMyPlayerRealtimeData().current_blood, 10);
  bot.Wait(2);
  EXPECT_TRUE(Ctrl().Entity().IsFightOver());
  // The back key is the HUD's again.
  bot.PressBack();
  bot.WaitUntil("the pause", [] { return Bot::CanTap("Resume"); });
}

// Shot down as the fight begins, the mission player answers the failed page as soon as it is up,
// whatever control he was reaching for, and wins the mission from the retry.
TEST_F(MissionRoad, TheMissionPlayerAnswersTheFailedPageAtOnceAndWinsOn) {
  ASSERT_NO_FATAL_FAILURE(AcceptFromFrank());
  ASSERT_NO_FATAL_FAILURE(WalkToTheFight());
  Bot::Game().m_pCtrlPlayer->SubPlayerBlood(1000, Bot::Position() + Vec3(0, 1, 3));
  bot.WaitUntil("the failed page", &Bot::HasFallen, kDeathSeconds);
  const double fell = Time::Real();
  std::optional<double> up;
  MissionPlayer player(bot);
  player.PlayToTheEnd(MissionPlayer::kRetries, [&] {
    if (!up && !Bot::Game().isPlayerDead && !Bot::HasFallen()) up = Time::Real();
    return false;
  });
  ASSERT_TRUE(up.has_value());
  // With the page's opening and his getting up, well before a wait for a control would give up.
  EXPECT_LT(*up - fell, Bot::kPatience / 3);
  EXPECT_EQ(player.Retried(), 1);
  // The page's first slot holds the mission's gold, and neither objective pays in coins.
  EXPECT_EQ(player.CollectThePay(),
            MissionCtrl::MissionRow(MissionUnlockType::Main, 0).reward_num1);
  EXPECT_TRUE(MissionMainLoader::GetMissionMainRealData(0).hasFinished);
}

}  // namespace
}  // namespace dw::test
