// The main story, one mission to a launch, played by input alone from the save of a player who has
// reached it: accepted at the giver's marker, each step played as its kind asks, and paid.
#include <fmt/format.h>

#include "game/characters/body/player.h"
#include "game/core/scene_status.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/player/combat/gunfire.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using enum MissionType;

constexpr float kChestHeight = 1.1f;
constexpr double kFightSeconds = 240;
constexpr double kErrandSeconds = 120;
constexpr float kMountReach = 1.5f;
constexpr float kGiverReach = 3;
constexpr float kShootingRange = 15;

float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Flattened(a - b)); }
// A player tries a lost fight again, a few times.
constexpr int kRetries = 4;

struct MainMission {
  int id;
  GameScenes giverScene;
  // Ammunition that he would have bought with the pay of the missions before.
  int pistolRounds;
};

// Main 1 is the shooting practice; the other mini-games are not in the game yet.
constexpr MainMission kMissions[] = {
    {0, GameScenes::NoviceVillage, 48},  {2, GameScenes::Bar, 240},
    {3, GameScenes::NoviceVillage, 240}, {4, GameScenes::NoviceVillage, 240},
    {5, GameScenes::Canyon, 300},        {6, GameScenes::Canyon, 300},
    {7, GameScenes::Canyon, 300},
};

MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
MissionEntity& Entity() { return Ctrl().Entity(); }
MissionType Step() { return MissionCtrl::GetCurMissionType(); }
int StepIndex() { return GameDataSave::MissionTypeCurrentIndex; }

Options StoryIn(const MainMission& mission) {
  PrepareStoryAt(mission.id, {{"FirstInstallGame_Name", 0},
                              {"PistolBullet_Name", mission.pistolRounds},
                              {"PistolBulletMax_Name", mission.pistolRounds}});
  return {.play = mission.giverScene};
}

class CampaignMain : public testing::TestWithParam<MainMission> {
 protected:
  CampaignMain() : bot(StoryIn(GetParam())) { bot.WaitForPlay(); }

  void Accept() {
    const int id = GetParam().id;
    bot.WaitUntil("the giver",
                  [&] { return Ctrl().GetMissionPlayer(MissionUnlockType::Main, id); });
    // The marker at his post, where he may not stand himself.
    const Vec3 post =
        *FindPost(MissionCtrl::MissionRow(MissionUnlockType::Main, id).missionRecPosType);
    // Other markers on the way bring the button up too.
    bot.GoTo(post, 0.5f, [&] {
      return GroundDistance(Bot::Position(), post) < kGiverReach && Bot::CanTap("buttonFollow");
    });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the offer", [] { return Bot::CanTap("Content/Accept"); });
    bot.Tap("Content/Accept");
    // His own, and not an offer from a post nearby.
    ASSERT_TRUE(GameDataSave::ReceivedCurMissionMain) << Bot::Whereabouts();
    ASSERT_EQ(GameDataSave::MissionMainID, id);
  }

  // Done once the step has moved on, or the mission has ended.
  [[nodiscard]] static std::function<bool()> Passed(int step) {
    return [step] { return !MissionCtrl::IsInMission() || StepIndex() != step; };
  }

  // Rides where his horse can come to him; elsewhere he walks.
  void Saddle() {
    if (Bot::Game().isOnHorse || !Bot::CanTap("buttonHorse")) return;
    switch (SceneStatus::currentScene) {
      case GameScenes::NoviceVillage:
      case GameScenes::Canyon:
      case GameScenes::Forest:
      case GameScenes::Cemetery:
        break;
      default:
        return;
    }
    // A horse left far behind takes too long to come: he walks then.
    try {
      bot.Mount();
    } catch (const Error&) {
    }
  }

  void Travel(GameScenes scene) {
    while (SceneStatus::currentScene != scene) {
      Saddle();
      bot.TakeExit(SceneStatus::GetNextScene(SceneStatus::currentScene, scene));
    }
  }

  void GoToPost(ScenePosType post, const std::function<bool()>& done) {
    const std::optional<Vec3> place = FindPost(post);
    ASSERT_TRUE(place) << fmt::format("no post {} in {}", post, SceneStatus::currentScene);
    Saddle();
    bot.GoTo(*place, 0.3f, done);
  }

  static Player* NearestEnemy() {
    Player* nearest = nullptr;
    float best = 0;
    for (PlayerBase* enemy : std::vector(Entity().Data().enemyList)) {
      if (!enemy || enemy->Property().m_dCurrentBlood <= 0) continue;
      const float distance = glm::distance(enemy->m_dPlayer.GetNode().Position(), Bot::Position());
      if (!nearest || distance < best) nearest = &enemy->m_dPlayer, best = distance;
    }
    return nearest;
  }

  static Node* NearestDrop() {
    Node* nearest = nullptr;
    float best = 0;
    for (Node* drop : std::vector(Ctrl().dropItems.begin(), Ctrl().dropItems.end())) {
      if (!drop) continue;
      const float distance = glm::distance(drop->Position(), Bot::Position());
      if (!nearest || distance < best) nearest = drop, best = distance;
    }
    return nearest;
  }

  void Fire(Vec3 at) {
    if (Player::GetCurrentGunTypeBullets() == 0) {
      if (Bot::CanTap("buttonBulletsReload")) bot.Tap("buttonBulletsReload");
      bot.Wait(Gunfire::GetReloadTime());
    }
    bot.AimAt(at);
    bot.Hold("buttonShoot");
    bot.Wait(0.4);
    bot.Release("buttonShoot");
  }

  // Shoots the nearest enemy until `over`; with none alive, picks up what the dead left.
  void ShootItOut(const std::function<bool()>& over) {
    bot.WaitUntil(
        "the end of the fight",
        [&] {
          if (over()) return true;
          if (Player* target = NearestEnemy()) {
            const Vec3 at = target->GetNode().Position();
            if (glm::distance(at, Bot::Position()) > kShootingRange) {
              // Closes in, as a player would on what is out of range or behind cover.
              bot.GoTo(at, kShootingRange / 2, [&] {
                return over() || glm::distance(at, Bot::Position()) < kShootingRange / 2;
              });
              return over();
            }
            if (Bot::Game().isOnHorse) bot.Dismount();
            Fire(at + kUp * kChestHeight);
          } else if (Node* drop = NearestDrop()) {
            bot.GoTo(drop->Position(), 0.2f, over);
          } else {
            bot.Wait(0.2);
          }
          return over();
        },
        kFightSeconds);
  }

  void Free(const std::function<bool()>& done) {
    ShootItOut([] { return NearestEnemy() == nullptr && Entity().GetTargetPlayer(); });
    Player* captive = Entity().GetTargetPlayer();
    bot.GoTo(captive->GetNode().Position(), kMountReach,
             [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("him to be free", done, kErrandSeconds);
  }

  void PlayStep() {
    const int step = StepIndex();
    const auto done = Passed(step);
    switch (Step()) {
      case ArriveDes:
        Travel(step_row::Destination().gameScene);
        return GoToPost(step_row::Destination().scenePosType, done);
      case ArriveScene:
        Travel(step_row::SceneToReach().gameScene);
        return bot.WaitUntil("the arrival", done);
      case KillEnemy:
      case KillAllPeople:
        if (Step() == KillEnemy) Travel(step_row::Fight().gameScene);
        return ShootItOut(done);
      case FindGoods: {
        Travel(step_row::Find().gameScene);
        bot.WaitUntil("the bottle", [] { return Entity().GetTargetObject(); });
        GoToPost(step_row::Find().scenePosType, [] {
          Node* bottle = Entity().GetTargetObject();
          return bottle && glm::distance(bottle->Position(), Bot::Position()) < 6;
        });
        return bot.WaitUntil(
            "the bottle to break",
            [&] {
              if (done()) return true;
              if (Player* enemy = NearestEnemy()) {
                Fire(enemy->GetNode().Position() + kUp * kChestHeight);
              } else if (Node* bottle = Entity().GetTargetObject()) {
                Fire(bottle->Position());
              }
              return done();
            },
            kFightSeconds);
      }
      case FindHorse: {
        Travel(step_row::Find().gameScene);
        bot.WaitUntil("the horse", [] { return Entity().GetTargetPlayer(); });
        bot.GoTo(Entity().GetTargetPlayer()->GetNode().Position(), kMountReach,
                 [] { return Bot::CanTap("buttonFollow"); });
        bot.Tap("buttonFollow");
        return bot.WaitUntil("the saddle", done);
      }
      case RideHorseBack:
        Travel(step_row::Destination().gameScene);
        bot.GoTo(*FindPost(step_row::Destination().scenePosType), 0.3f, done);
        return bot.WaitUntil("the hand-over", done, kErrandSeconds);
      case FindNpc:
        Travel(step_row::Find().gameScene);
        return Free(done);
      case BringNpcBack:
      case BringBootyBack: {
        // Those who guard the way out come one by one.
        if (step_row::FightHere(step_row::Delivery())) {
          ShootItOut([] { return Entity().IsFightOver(); });
        }
        Travel(step_row::Delivery().gameScene);
        bot.WaitUntil("the receiver", [] { return Entity().GetMissionPlayer(); });
        bot.GoTo(Entity().GetMissionPlayer()->GetNode().Position(), 1.5f, done);
        return bot.WaitUntil("the delivery", done, kErrandSeconds);
      }
      default:
        FAIL() << fmt::format("no way to play a step of kind {}", Step());
    }
  }

  Bot bot;
};

TEST_P(CampaignMain, TheBotWinsTheMissionAndIsPaid) {
  const int id = GetParam().id;
  ASSERT_NO_FATAL_FAILURE(Accept());
  const int gold = GameDataSave::Gold;
  int retries = 0;
  while (MissionCtrl::IsInMission() && Step() != Null) {
    SCOPED_TRACE(fmt::format("step {} ({})", StepIndex(), Step()));
    bot.SavePicture(fmt::format("play-main{}-step{}", id, StepIndex()));
    try {
      ASSERT_NO_FATAL_FAILURE(PlayStep());
    } catch (const Error&) {
      if (!Bot::CanTap("RetryContinue/Retry") || ++retries > kRetries) throw;
      bot.Tap("RetryContinue/Retry");
      bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
    }
  }
  // The end of the story pays without a page, and rolls the credits.
  if (id != 11) {
    bot.WaitUntil("the success page", [] { return Bot::CanTap("OkReplay/OK"); });
    bot.Tap("OkReplay/OK");
  }
  bot.Wait(1);
  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_TRUE(MissionMainLoader::GetMissionMainRealData(id).hasFinished);
  EXPECT_FALSE(MissionCtrl::IsInMission());
}

INSTANTIATE_TEST_SUITE_P(Main, CampaignMain, testing::ValuesIn(kMissions),
                         [](const auto& info) { return fmt::format("Main{}", info.param.id); });

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

using GivingUp = CampaignMain;

// Quarlo freed, he stands among the guards until they shoot him dead. The retry begins the rescue
// afresh; dead again, he gives up, and Jebbit offers the mission again.
TEST_P(GivingUp, DeadInTheEscortHeRetriesThenGivesUpAndCanTakeItAgain) {
  ASSERT_NO_FATAL_FAILURE(Accept());
  while (Step() != BringNpcBack) ASSERT_NO_FATAL_FAILURE(PlayStep());
  const auto dead = [&] {
    bot.WaitUntil(
        "the failed page", [] { return Bot::CanTap("Frame/Close"); }, 600);
  };
  dead();
  bot.Tap("RetryContinue/Retry");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_TRUE(MissionCtrl::IsInMission());
  EXPECT_LT(StepIndex(), 2);

  while (Step() != BringNpcBack) ASSERT_NO_FATAL_FAILURE(PlayStep());
  dead();
  bot.Tap("Frame/Close");
  bot.WaitUntil("the question", [] { return Bot::CanTap("Content/GiveUp"); });
  bot.Tap("Content/GiveUp");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_FALSE(MissionMainLoader::GetMissionMainRealData(7).hasFinished);
  Travel(GameScenes::Canyon);
  ASSERT_NO_FATAL_FAILURE(Accept());
  EXPECT_EQ(Step(), ArriveScene);
}

INSTANTIATE_TEST_SUITE_P(Main, GivingUp, testing::Values(MainMission{7, GameScenes::Canyon, 300}),
                         [](const auto& info) { return fmt::format("Main{}", info.param.id); });

}  // namespace
}  // namespace dw::test
