// The cowboy against outlaws who shoot back, brought in by the missions' own spawner, with the
// HUD's shoot button and camera drags for all his input.
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/core/mathf_vec.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/player/staging.h"
#include "game/world/posts.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"
#include "play/bot/shopping.h"

namespace dw {
namespace {

using test::Bot;

class Firefight : public testing::Test {
 protected:
  static constexpr int kSturdy = 2000;  // blood: enough to see the fight to its end

  explicit Firefight(int rounds = 200) {
    bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
    GunLoader::GetGunRealtimeData(Loadout().gun_kind_ID).bulletsNum = std::min(rounds, 2);
    GameDataSave::PistolBullet = rounds;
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

  void Send(std::vector<int> rows, ModelBonesType rig = ModelBonesType::NPC) {
    const std::vector<ModelBonesType> rigs(rows.size(), rig);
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
  bot.Wait(0.5);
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

TEST_F(Firefight, GemsSpentInTheShopMakeHisNextDeathsFree) {
  constexpr int kSilverWidow = 88;  // 280 gems: past the first VIP level
  GameDataSave::Gem = GunLoader::GetGunOriData(kSilverWidow).price_gem;
  test::BuyAndEquipGun(bot, kSilverWidow);
  ASSERT_EQ(GameDataSave::Gem, 0);
  StandByTheRuin();
  Loadout().current_blood = 10;
  Send({0, 1});
  bot.WaitUntil(
      "the died window", [] { return Bot::CanTap("UI_DiedRecover/Fit/Content/Continue"); }, 90);
  Node& free = *Scene::Find("UI_DiedRecover")->FindInSubtree("Free");
  EXPECT_TRUE(free.IsLive());
  std::vector<std::string> texts;
  for (const Label* label : free.GetAllInSubtree<Label>()) texts.push_back(label->Text());
  EXPECT_THAT(texts, testing::Contains("x3"));
}

class Unarmed : public Firefight {
 protected:
  Unarmed() : Firefight(0) {}
};

TEST_F(Unarmed, HeKnifesTheZombiesThatCloseIn) {
  StandByTheRuin();
  Send({0, 1}, ModelBonesType::Zombies);
  const std::vector<Ref<PlayerBase>> zombies = Outlaws();
  const int stab = KnifeLoader::GetKnifeOriData(Loadout().knife_ID).knife_atk;

  constexpr int kStabs = 80;
  int stabs = 0;
  for (PlayerBase* zombie : zombies) {
    const Player& body = zombie->m_dPlayer;
    bot.WaitUntil("him to come close", [&] {
      return glm::length(Flattened(body.GetPosition() - Bot::Position())) < 1.8f;
    });
    for (; stabs < kStabs && !IsDown(*zombie); ++stabs) {
      const int before = zombie->Property().m_dCurrentBlood;
      // Level, and past him, since he is too near to aim at.
      const Vec3 way = Normalised(Flattened(body.GetPosition() - Bot::Position()));
      bot.AimAt(Bot::Position() + 2.f * kUp + 10.f * way);
      bot.Hold("buttonShoot");
      bot.Wait(0.5);
      bot.Release("buttonShoot");
      bot.Wait(0.5);
      // Both hits of a stab land on the one in front, and nothing else hurts him.
      const int taken = before - zombie->Property().m_dCurrentBlood;
      if (IsDown(*zombie)) break;
      EXPECT_TRUE(taken == 0 || taken == stab || taken == 2 * stab) << taken;
    }
  }
  for (PlayerBase* zombie : zombies) {
    EXPECT_TRUE(IsDown(*zombie));
  }
  EXPECT_LT(UserBlood(), kSturdy) << "they never reached him";
  EXPECT_EQ(Player::GetCurrentGunTypeBullets(), 0);
  bot.SavePicture("play-knifed-zombies");
}

}  // namespace
}  // namespace dw
