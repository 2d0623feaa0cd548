// The side missions in the real game, each played by input alone from a save of a player who has
// just unlocked it: to the giver, through every step, to the pay.
#include "engine/physics/box_collider.h"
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

constexpr float kChestHeight = 1.1f;
constexpr double kStepSeconds = 240;
constexpr float kReach = 15;  // metres, within which the pistol hits hard

MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
MissionType Step() { return MissionCtrl::GetCurMissionType(); }

struct SideMission {
  int id;
  // How far the story has gone, and the side missions before this one at the same giver.
  int mainReached;
  std::vector<int> sideFinished;
  GameScenes receiveScene;
};

void PrintTo(const SideMission& mission, std::ostream* out) { *out << "side " << mission.id; }

// A player who has come this far, with the cartridges and vials he would have bought by now.
Options SaveFor(const SideMission& mission) {
  PrepareVeteran({{"FirstInstallGame_Name", 0},
                  {"MissionMainID_Name", mission.mainReached},
                  {"PistolBullet_Name", 120},
                  {"PistolBulletMax_Name", 240},
                  {"MinBloodCurNum_Name", 5},
                  {"MaxBloodCurNum_Name", 3}});
  MarkSideMissionsFinished(mission.sideFinished);
  return {.play = mission.receiveScene};
}

class SidePlayer {
 public:
  explicit SidePlayer(Bot& bot) : bot_(bot) {}

  void Accept(int id) {
    bot_.WaitUntil("the giver",
                   [&] { return Ctrl().GetMissionPlayer(MissionUnlockType::Branch, id); });
    const Vec3 giver = Ctrl().GetMissionPlayer(MissionUnlockType::Branch, id)->GetNode().Position();
    bot_.GoTo(giver, 1.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot_.Tap("buttonFollow");
    bot_.WaitUntil("the offer", [] { return Bot::CanTap("Content/Accept"); });
    bot_.Tap("Content/Accept");
    bot_.Wait(0.5);
  }

  // Plays step after step until the success page comes.
  void PlayToTheEnd() {
    while (!Bot::CanTap("OkReplay/OK")) {
      const int index = GameDataSave::MissionTypeCurrentIndex;
      const auto stepDone = [index] {
        return GameDataSave::MissionTypeCurrentIndex != index || Bot::CanTap("OkReplay/OK");
      };
      switch (Step()) {
        case MissionType::ArriveScene:
          TravelTo(step_row::SceneToReach().gameScene);
          break;
        case MissionType::ArriveDes:
          TravelTo(step_row::Destination().gameScene);
          bot_.GoTo(*FindPost(step_row::Destination().scenePosType), 0.3f, stepDone);
          break;
        case MissionType::KillEnemy:
          TravelTo(step_row::Fight().gameScene);
          FightAndGather(stepDone);
          break;
        case MissionType::BringBootyBack:
          TravelTo(step_row::Delivery().gameScene);
          ReachMissionPerson(stepDone);
          break;
        case MissionType::Null:
          bot_.WaitUntil("the success page", [] { return Bot::CanTap("OkReplay/OK"); });
          break;
        default:
          throw Error("the bot cannot play a step of type {}", Step());
      }
      bot_.WaitUntil("the next step", stepDone);
      ASSERT_FALSE(Bot::Game().isPlayerDead) << Bot::Whereabouts();
    }
  }

  void TravelTo(GameScenes scene) {
    while (SceneStatus::currentScene != scene) {
      bot_.TakeExit(SceneStatus::GetNextScene(SceneStatus::currentScene, scene));
    }
  }

  // Shoots the nearest enemy, and walks over the drops that the step waits for.
  void FightAndGather(const std::function<bool()>& over) {
    bot_.WaitUntil(
        "the end of the fight",
        [&] {
          if (over()) return true;
          if (Player* target = NearestEnemy()) {
            ShootAt(*target);
          } else if (Node* drop = NearestDrop()) {
            bot_.GoTo(drop->Position(), 0.3f, [&] { return over() || !NearestDrop(); });
          } else {
            bot_.Wait(0.2);
          }
          return over();
        },
        kStepSeconds);
  }

  // Closes in to the pistol's sure range, heals when hurt, and fires a shot.
  void ShootAt(Player& target) {
    const Ref<Player> aimed(&target);
    const auto inReach = [&] {
      return !aimed || glm::distance(aimed->GetNode().Position(), Bot::Position()) < kReach;
    };
    if (!inReach()) bot_.GoTo(target.GetNode().Position(), kReach - 1, inReach);
    if (!aimed) return;
    const MyPlayerRealtimeData& me = MyPlayerLoader::GetMyPlayerRealtimeData();
    if (me.current_blood * 2 < me.max_blood) {
      for (const char* vial : {"Heal/Big", "Heal/Small"}) {
        if (Bot::CanTap(vial)) {
          bot_.Tap(vial);
          break;
        }
      }
    }
    if (Player::GetCurrentGunTypeBullets() == 0) {
      if (Bot::CanTap("buttonBulletsReload")) bot_.Tap("buttonBulletsReload");
      bot_.Wait(Gunfire::GetReloadTime());
    }
    // A beast that circles at his feet cannot be drawn a bead on; he fires all the same.
    if (!ErrorOf([&] { bot_.AimAt(BodyCentre(target)); }).empty() && !aimed) return;
    bot_.Hold("buttonShoot");
    bot_.Wait(0.4);
    bot_.Release("buttonShoot");
  }

  // A man at his chest; a beast or an ogre at the middle of its hit box.
  static Vec3 BodyCentre(Player& body) {
    const ModelBonesType rig = body.m_player->Property().modelType;
    const bool man = rig == ModelBonesType::NPC || rig == ModelBonesType::Zombies;
    if (!man && body.bodyBoxCollider) return body.bodyBoxCollider->WorldBox().centre;
    return body.GetNode().Position() + kUp * kChestHeight;
  }

  void ReachMissionPerson(const std::function<bool()>& done) {
    bot_.WaitUntil("the receiver", [] { return Ctrl().Entity().GetMissionPlayer(); });
    bot_.GoTo(Ctrl().Entity().GetMissionPlayer()->GetNode().Position(), 1, done);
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

  static Node* NearestDrop() {
    Node* nearest = nullptr;
    for (const Ref<Node>& drop : Ctrl().dropItems) {
      if (!drop) continue;
      if (!nearest || glm::distance(drop->Position(), Bot::Position()) <
                          glm::distance(nearest->Position(), Bot::Position())) {
        nearest = drop;
      }
    }
    return nearest;
  }

 private:
  Bot& bot_;
};

class CampaignSide : public testing::TestWithParam<SideMission> {
 protected:
  CampaignSide() { bot.WaitForPlay(); }

  Bot bot{SaveFor(GetParam())};
  SidePlayer player{bot};
};

TEST_P(CampaignSide, TheBotAcceptsAndWins) {
  const SideMission& mission = GetParam();
  ASSERT_NO_FATAL_FAILURE(player.Accept(mission.id));
  ASSERT_TRUE(MissionCtrl::IsInMission());
  ASSERT_EQ(GameDataSave::MissionBranchID, mission.id);
  const int gold = GameDataSave::Gold;
  ASSERT_NO_FATAL_FAILURE(player.PlayToTheEnd());
  bot.Tap("OkReplay/OK");
  bot.Wait(1);
  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_TRUE(MissionBranchLoader::IfMissionFinished(mission.id));
  EXPECT_FALSE(MissionCtrl::IsInMission());
}

// Side 0 to 3 are won at the card table, the dartboard, the race and the duel.
INSTANTIATE_TEST_SUITE_P(Missions, CampaignSide,
                         testing::Values(SideMission{4, 5, {}, GameScenes::NoviceVillage},
                                         SideMission{5, 5, {4}, GameScenes::NoviceVillage},
                                         SideMission{7, 7, {6}, GameScenes::Canyon},
                                         SideMission{8, 8, {6, 7}, GameScenes::Canyon},
                                         SideMission{11, 11, {}, GameScenes::Cemetery}),
                         [](const auto& info) { return fmt::format("Side{}", info.param.id); });

}  // namespace
}  // namespace dw::test
