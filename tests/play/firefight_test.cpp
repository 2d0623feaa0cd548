// The cowboy against outlaws who shoot back, brought in by the missions' own spawner, with the
// HUD's shoot button and camera drags for all his input.
#include "engine/scene/scene.h"
#include "game/core/mathf_vec.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/player/staging.h"
#include "game/world/posts.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using test::Bot;

class Firefight : public testing::Test {
 protected:
  static constexpr int kSturdy = 2000;  // blood: enough to see the fight to its end

  Firefight() {
    bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
    GameDataSave::PistolBullet = 200;
    bot.WaitForPlay();
    MyPlayerRealtimeData& user = MyPlayerLoader::GetMyPlayerRealtimeData();
    user.max_blood = user.current_blood = kSturdy;
  }

  static MissionCtrl& Missions() { return *MissionCtrl::GetInstance(); }
  static std::vector<Ref<PlayerBase>> Outlaws() { return Missions().Entity().Data().enemyList; }
  static int UserBlood() { return Loadout().current_blood; }
  static bool IsDown(const PlayerBase& outlaw) { return outlaw.Property().m_dCurrentBlood <= 0; }

  // Halfway between the post of the first fight of the game and the ruin where the outlaws
  // appear, and looking at the ruin.
  void StandByTheRuin() {
    const Vec3 post = *FindPost(ScenePosType::NV_DilapidatedHouse);
    const Node& area = *Scene::Find("SpawnAreas")->Find("NV_DilapidatedHouse");
    Vec3 ruin{0};
    for (const Node* point : area.Children()) ruin += point->Position() / float(area.ChildCount());
    Vec3 spot = ruin + 2.f * (post - ruin);
    MathfVec::SampleNavMesh(spot, PlayState::NavMeshAllMask, spot, 5);
    bot.GoTo(spot, 1);
    bot.AimAt(ruin + kUp);
  }

  void Send(std::vector<int> rows) {
    const std::vector<ModelBonesType> rigs(rows.size(), ModelBonesType::NPC);
    Missions().StartRoutine(
        Missions().GenerateEnemyModel(rigs, rows, ScenePosType::NV_DilapidatedHouse, true));
    bot.WaitUntil("the outlaws", [&] { return Outlaws().size() == rows.size(); });
  }

  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Firefight, HeShootsItOutWithOutlawsWhoShootBack) {
  StandByTheRuin();
  Send({0, 1});
  const std::vector<Ref<PlayerBase>> outlaws = Outlaws();
  const auto standing = [&] {
    std::vector<PlayerBase*> left;
    for (PlayerBase* outlaw : outlaws) {
      if (outlaw && !IsDown(*outlaw)) left.push_back(outlaw);
    }
    return left;
  };

  bot.WaitUntil("their first hit", [] { return UserBlood() < kSturdy; });
  bot.Wait(0.1);
  bot.SavePicture("play-hit");

  // Bursts at the chest of whoever still stands, as a player would fire them.
  constexpr int kBursts = 80;
  int bursts = 0;
  for (; bursts < kBursts && !standing().empty(); ++bursts) {
    const Node& chest = *standing().front()->m_dPlayer.UpHalfBody;
    bot.AimAt(chest.Position());
    bot.Hold("buttonShoot");
    bot.Wait(0.6);
    bot.Release("buttonShoot");
  }
  ASSERT_TRUE(standing().empty()) << Bot::Whereabouts();

  EXPECT_GT(UserBlood(), 0);
  EXPECT_GE(bursts, 3) << "a pistol of 20 cannot down two outlaws sooner";
  for (PlayerBase* outlaw : outlaws) {
    if (!outlaw) continue;
    EXPECT_EQ(outlaw->Property().m_dCurrentBlood, 0);
  }
  // Their bodies no longer hold his aim, and with nobody left he puts the gun away.
  EXPECT_EQ(Bot::Game().m_pCtrlPlayer->aimTargetState, AimAssist::AimTargetState::Nobody);
  bot.WaitUntil(
      "the holster", [] { return !Play().isHoldingGun; }, 8);
  bot.SavePicture("play-outlaws-down");
}

TEST_F(Firefight, ShotDeadHeContinuesWithFullBloodAndIsSafeForAMoment) {
  GameDataSave::Gem = 50;
  StandByTheRuin();
  Loadout().current_blood = 10;
  Send({0, 1});
  bot.WaitUntil(
      "the died window", [] { return Bot::CanTap("UI_DiedRecover/Fit/Content/Continue"); }, 90);
  EXPECT_TRUE(Bot::Game().isPlayerDead);
  EXPECT_EQ(UserBlood(), 0);
  bot.SavePicture("play-shot-dead");

  bot.Tap("UI_DiedRecover/Fit/Content/Continue");
  bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
  EXPECT_EQ(UserBlood(), kSturdy);
  EXPECT_FALSE(Play().isOnHorse);
  // The outlaws fire on, and the first two seconds cost him nothing.
  bot.Wait(1.9);
  EXPECT_EQ(UserBlood(), kSturdy);
  bot.WaitUntil("their next hit", [] { return UserBlood() < kSturdy; });
}

}  // namespace
}  // namespace dw
