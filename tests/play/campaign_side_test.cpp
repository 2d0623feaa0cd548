// The side missions in the real game, each played by input alone from a save of a player who has
// just unlocked it: to the giver, through every step, to the pay.
#include <fstream>

#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/shell/application.h"
#include "engine/ui/label.h"
#include "game/characters/body/player.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/overlay/common/time_left.h"
#include "game/player/combat/gunfire.h"
#include "play/bot/bot.h"
#include "play/bot/errands.h"
#include "play/bot/mini_games.h"
#include "play/bot/saves.h"
#include "play/bot/shopping.h"

namespace dw::test {
namespace {

constexpr float kChestHeight = 1.1f;
constexpr double kStepSeconds = 240;
constexpr float kReach = 15;  // metres, within which the pistol hits hard

// A pistol by the id of its first level, and what the shop asks for it.
struct Pistol {
  int id;
  int price;
};
constexpr Pistol kRustyPocket{0, 0};  // the one he starts with
// What the pay of the missions before buys: by side 9 the story and the side missions have paid
// some 30000 gold, by side 12 some 55000.
constexpr Pistol kLongMarshal{55, 12000};
constexpr Pistol kUndertaker{77, 22000};

MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
MissionType Step() { return MissionCtrl::GetCurMissionType(); }

struct SideMission {
  int id;
  // How far the story has gone, and the side missions before this one at the same giver.
  int mainReached;
  std::vector<int> sideFinished;
  GameScenes receiveScene;
  // The pistol that he has saved up for, and buys before he sets out.
  Pistol pistol = kRustyPocket;
};

void PrintTo(const SideMission& mission, std::ostream* out) { *out << "side " << mission.id; }

// A player who has come this far, with the cartridges and vials he would have bought by now.
Options SaveFor(const SideMission& mission) {
  std::map<std::string, int> values{
      {"FirstInstallGame_Name", 0}, {"MissionMainID_Name", mission.mainReached},
      {"PistolBullet_Name", 240},   {"PistolBulletMax_Name", 240},
      {"MinBloodCurNum_Name", 5},   {"MaxBloodCurNum_Name", 3}};
  if (mission.pistol.price > 0) values.emplace("Gold_Name", mission.pistol.price);
  PrepareVeteran(values);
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
    // Another post's zone may lie on the way, and its action button looks the same.
    constexpr float kGiversReach = 3;
    bot_.GoTo(giver, 1.5f, [giver] {
      return Bot::CanTap("buttonFollow") && glm::distance(Bot::Position(), giver) < kGiversReach;
    });
    bot_.Tap("buttonFollow");
    bot_.WaitUntil("the offer", [] { return Bot::CanTap("Content/Accept"); });
    bot_.Tap("Content/Accept");
    bot_.Wait(0.5);
  }

  // The success page: a mini-game's errand is not offered for replay.
  static bool Paid() { return Bot::CanTap("OkReplay/OK") || Bot::CanTap("OkAlone/OK"); }

  // Plays step after step until the success page comes. A lost fight he tries again, a few times,
  // from the failed page.
  void PlayToTheEnd() {
    constexpr int kRetries = 3;
    int retries = 0;
    while (!Paid()) {
      const std::string error = ErrorOf([&] { PlayStep(); });
      if (error.empty()) continue;
      if (!Bot::CanTap("RetryContinue/Retry") || ++retries > kRetries) throw Error("{}", error);
      bot_.Tap("RetryContinue/Retry");
      bot_.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
    }
  }

  // Plays the step at hand until the mission moves on.
  void PlayStep() {
    const int index = GameDataSave::MissionTypeCurrentIndex;
    const auto stepDone = [index] {
      return GameDataSave::MissionTypeCurrentIndex != index || Paid();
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
      case MissionType::FindNpc:
        TravelTo(step_row::Find().gameScene);
        // His guards first; then a word with him.
        FightAndGather([] { return !NearestEnemy() && Ctrl().Entity().GetTargetPlayer(); });
        Free(bot_, [] { return NodeOf(Ctrl().Entity().GetTargetPlayer()); });
        break;
      case MissionType::BringNpcBack:
        // Those who guard the way out come one by one.
        if (step_row::FightHere(step_row::Delivery())) {
          FightAndGather([] { return Ctrl().Entity().IsFightOver(); });
        }
        [[fallthrough]];
      case MissionType::BringBootyBack:
        TravelTo(step_row::Delivery().gameScene);
        ReachMissionPerson(stepDone);
        break;
      case MissionType::SmallGame:
        TravelTo(step_row::SmallGame().gameScene);
        Play(bot_, step_row::SmallGame().miniGameType, stepDone);
        break;
      case MissionType::Null:
        bot_.WaitUntil("the success page", Paid);
        break;
      default:
        throw Error("the bot cannot play a step of type {}", Step());
    }
    bot_.WaitUntil("the next step", stepDone);
  }

  void TravelTo(GameScenes scene) {
    while (SceneStatus::currentScene != scene) {
      Saddle(bot_);
      bot_.TakeExit(SceneStatus::GetNextScene(SceneStatus::currentScene, scene));
    }
  }

  // Shoots the nearest enemy, and walks over the drops that the step waits for. He fights on foot,
  // and backs off ogres that come too near to shoot them again from a few steps.
  void FightAndGather(const std::function<bool()>& over) {
    if (Bot::Game().isOnHorse) bot_.Dismount();
    bot_.WaitUntil(
        "the end of the fight",
        [&] {
          if (over()) return true;
          if (Player* target = NearestEnemy()) {
            if (!BacksOff(*target, over)) ShootAt(*target);
          } else if (Node* drop = NearestDrop()) {
            bot_.GoTo(drop->Position(), 0.3f, [&] { return over() || !NearestDrop(); });
          } else {
            bot_.Wait(0.2);
          }
          return over();
        },
        kStepSeconds);
  }

  // Ogres hurt only at arm's length, hit hard, and run slower than he does.
  static bool Outrun(const Player& body) {
    switch (body.m_player->Property().modelType) {
      case ModelBonesType::Ogre:
      case ModelBonesType::OgreBoss:
        return true;
      default:
        return false;
    }
  }

  static float DistanceTo(const Player& body) {
    return glm::distance(body.GetNode().Position(), Bot::Position());
  }

  // Backs away from one who has come too near and whom he can outrun, and tells whether he did.
  bool BacksOff(Player& target, const std::function<bool()>& over) {
    constexpr float kTooNear = 3.5f;  // metres: a little beyond an ogre's arm
    constexpr float kClear = 8;       // from every ogre, where he turns to shoot again
    if (!Outrun(target) || DistanceTo(target) > kTooNear) return false;
    const Vec3 from = Bot::Position();
    const Vec3 away = Normalised(Flattened(from - target.GetNode().Position()));
    const auto clear = [&] {
      if (over()) return true;
      for (PlayerBase* enemy : std::vector(Ctrl().Entity().Data().enemyList)) {
        if (enemy && enemy->Property().m_dCurrentBlood > 0 && Outrun(enemy->m_dPlayer) &&
            DistanceTo(enemy->m_dPlayer) < kClear) {
          return false;
        }
      }
      return true;
    };
    // Straight away if the ground allows, else off to a side; never back into the beast.
    for (const float turn : {0.f, 40.f, -40.f, 80.f, -80.f, 120.f, -120.f}) {
      Vec3 spot = from + (AngleAxis(turn, kUp) * away) * (kClear + 4);
      if (!MathfVec::SampleNavMesh(spot, PlayState::NavMeshAllMask, spot, 3)) continue;
      constexpr float kDetour = 1.6f;
      if (NavSurface::Current().FindPath(from, spot).Length() > kDetour * (kClear + 4)) continue;
      if (ErrorOf([&] { bot_.GoTo(spot, 1, clear); }).empty()) return true;
    }
    return false;
  }

  // Closes in to the pistol's sure range, heals when hurt, and fires a shot.
  void ShootAt(Player& target) {
    const Ref<Player> aimed(&target);
    const auto inReach = [&] {
      return !aimed || glm::distance(aimed->GetNode().Position(), Bot::Position()) < kReach;
    };
    if (!inReach()) bot_.GoTo(target.GetNode().Position(), kReach - 1, inReach);
    if (!aimed) return;
    // Behind a tent or a trunk he would only spend rounds on the canvas: he closes in until the
    // line is clear.
    constexpr float kPointBlank = 4;  // metres, within which the line is always taken as clear
    const auto clear = [&] {
      return !aimed || glm::distance(aimed->GetNode().Position(), Bot::Position()) < kPointBlank ||
             Bot::HasClearShot(*aimed, BodyCentre(*aimed));
    };
    if (!clear()) bot_.GoTo(target.GetNode().Position(), kPointBlank, clear);
    if (!aimed) return;
    HealWhenHurt();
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

  // A man at his chest, a beast or an ogre at the middle of its hit box, and so a dead man who
  // crawls, unless he is at his feet, where the camera cannot look so low.
  static Vec3 BodyCentre(Player& body) {
    const ModelBonesType rig = body.m_player->Property().modelType;
    const Vec3 chest = body.GetNode().Position() + kUp * kChestHeight;
    if (!body.bodyBoxCollider) return chest;
    const Vec3 box = body.bodyBoxCollider->WorldBox().centre;
    constexpr float kCrawling = 0.4f;  // metres above his feet, where the box of a crawler lies
    constexpr float kAtHisFeet = 3;
    if (rig == ModelBonesType::NPC) return chest;
    if (rig == ModelBonesType::Zombies &&
        (box.y - body.GetNode().Position().y > kCrawling || DistanceTo(body) < kAtHisFeet)) {
      return chest;
    }
    return box;
  }

  static Node* NodeOf(Player* body) { return body ? &body->GetNode() : nullptr; }

  void ReachMissionPerson(const std::function<bool()>& done) {
    bot_.WaitUntil("the receiver", [] { return Ctrl().Entity().GetMissionPlayer(); });
    Reach(
        bot_, [] { return NodeOf(Ctrl().Entity().GetMissionPlayer()); }, 1, done);
  }

  void HealWhenHurt() {
    const MyPlayerRealtimeData& me = MyPlayerLoader::GetMyPlayerRealtimeData();
    if (me.current_blood * 2 >= me.max_blood) return;
    for (const char* vial : {"Heal/Big", "Heal/Small"}) {
      if (Bot::CanTap(vial)) return bot_.Tap(vial);
    }
  }

  // Shoots the nearest townsperson until the town has lost him.
  void KillATownsperson() {
    // One who has run indoors, out of the navigable town, is left alone for another.
    const std::vector<Ref<Player>>& townsfolk = Ctrl().nonTaskNonPerNpcPlayers;
    std::vector<Ref<Player>> unreachable;
    const auto candidates = [&] {
      std::vector<Ref<Player>> left;
      for (const Ref<Player>& body : townsfolk) {
        if (std::ranges::count(unreachable, body) == 0) left.push_back(body);
      }
      return left;
    };
    const std::size_t before = townsfolk.size();
    while (townsfolk.size() == before) {
      bot_.WaitUntil("townsfolk", [&] { return NearestOf(candidates()); });
      const Ref<Player> victim(NearestOf(candidates()));
      const std::string error = ErrorOf([&] {
        bot_.WaitUntil(
            "the townsperson's death",
            [&] {
              if (victim && std::ranges::count(townsfolk, victim) > 0) ShootAt(*victim);
              return !victim || std::ranges::count(townsfolk, victim) == 0;
            },
            kStepSeconds);
      });
      if (!error.empty()) unreachable.push_back(victim);
    }
  }

  static Player* NearestOf(const std::vector<Ref<Player>>& bodies) {
    Player* nearest = nullptr;
    for (Player* body : bodies) {
      if (!body || !body->GetNode().IsActive() || body->m_player->Property().m_dCurrentBlood <= 0)
        continue;
      if (!nearest || glm::distance(body->GetNode().Position(), Bot::Position()) <
                          glm::distance(nearest->GetNode().Position(), Bot::Position())) {
        nearest = body;
      }
    }
    return nearest;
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
  CampaignSide() {
    bot.WaitForPlay();
    if (const Pistol pistol = GetParam().pistol; pistol.id != kRustyPocket.id) {
      BuyAndEquipGun(bot, pistol.id);
    }
  }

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
  bot.Wait(0.5);  // for the page to fade in
  bot.SavePicture(fmt::format("play-side-{}-paid", mission.id));
  // The page may ask for an interstitial first; the wait closes it.
  bot.WaitUntil("the success page", &SidePlayer::Paid);
  bot.Tap(Bot::CanTap("OkReplay/OK") ? "OkReplay/OK" : "OkAlone/OK");
  bot.Wait(1);
  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_TRUE(MissionBranchLoader::IfMissionFinished(mission.id));
  EXPECT_FALSE(MissionCtrl::IsInMission());
}

// Side 0 to 3 are won at the card table, the dartboard, the race and the duel.
INSTANTIATE_TEST_SUITE_P(
    Missions, CampaignSide,
    testing::Values(SideMission{0, 2, {}, GameScenes::Bar}, SideMission{1, 2, {0}, GameScenes::Bar},
                    SideMission{2, 4, {}, GameScenes::NoviceVillage},
                    SideMission{3, 3, {}, GameScenes::Bar},
                    SideMission{4, 5, {}, GameScenes::NoviceVillage},
                    SideMission{5, 5, {4}, GameScenes::NoviceVillage},
                    SideMission{6, 7, {}, GameScenes::Canyon},
                    SideMission{7, 7, {6}, GameScenes::Canyon},
                    SideMission{8, 8, {6, 7}, GameScenes::Canyon},
                    SideMission{9, 9, {}, GameScenes::Forest, kLongMarshal},
                    SideMission{10, 10, {}, GameScenes::Bar, kLongMarshal},
                    SideMission{11, 11, {}, GameScenes::Cemetery},
                    SideMission{12, 11, {11}, GameScenes::Mine, kUndertaker},
                    SideMission{13, 11, {11, 12}, GameScenes::Cell, kUndertaker},
                    SideMission{14, 13, {}, GameScenes::Canyon, kUndertaker},
                    SideMission{15, 15, {}, GameScenes::Forest, kUndertaker},
                    SideMission{16, 16, {4, 5}, GameScenes::NoviceVillage, kUndertaker}),
    [](const auto& info) { return fmt::format("Side{}", info.param.id); });

// The errands at the dartboard: a game given up, or the game closed at the board, leave Chris's
// errand where it was, and it is still won.
class DartsErrand : public testing::Test {
 protected:
  static inline const SideMission kDarts{1, 2, {0}, GameScenes::Bar};

  static void ToTheBoard(Bot& bot, SidePlayer& player) {
    player.Accept(kDarts.id);
    ASSERT_EQ(Step(), MissionType::ArriveDes);
    ASSERT_NO_FATAL_FAILURE(player.PlayStep());
    ASSERT_EQ(Step(), MissionType::SmallGame);
    bot.Wait(1);
  }

  static void WinIt(Bot& bot, SidePlayer& player) {
    EXPECT_TRUE(MissionCtrl::IsInMission());
    EXPECT_EQ(GameDataSave::MissionBranchID, kDarts.id);
    EXPECT_EQ(Step(), MissionType::SmallGame);
    ASSERT_NO_FATAL_FAILURE(player.PlayToTheEnd());
    bot.Tap("OkAlone/OK");
    bot.Wait(1);
    EXPECT_TRUE(MissionBranchLoader::IfMissionFinished(kDarts.id));
    EXPECT_FALSE(MissionCtrl::IsInMission());
  }
};

TEST_F(DartsErrand, AGameGivenUpAtTheBoardLeavesTheErrandToWinLater) {
  Bot bot{SaveFor(kDarts)};
  bot.WaitForPlay();
  SidePlayer player{bot};
  ASSERT_NO_FATAL_FAILURE(ToTheBoard(bot, player));
  WalkUpTo(bot, MiniGameType::Dart);
  bot.WaitUntil("the players' choice", [] { return Bot::CanTap("OnePlayer"); });
  bot.Tap("OnePlayer");
  bot.Wait(2);  // for the first dart to come to hand
  GiveUpTheGame(bot);
  WinIt(bot, player);
}

TEST_F(DartsErrand, AfterQuittingAtTheBoardTheRestartedGameStillHasTheErrand) {
  InEarlierLaunch([] {
    Bot bot{SaveFor(kDarts)};
    bot.WaitForPlay();
    SidePlayer player{bot};
    ASSERT_NO_FATAL_FAILURE(ToTheBoard(bot, player));
    EXPECT_TRUE(Application::Close());
  });
  Bot bot({.play = GameScenes::Bar});
  bot.WaitForPlay();
  SidePlayer player{bot};
  WinIt(bot, player);
}

int PoliceAlive() {
  return static_cast<int>(std::ranges::count_if(Ctrl().policePlayers, [](Player* officer) {
    return officer && officer->m_player->Property().m_dCurrentBlood > 0;
  }));
}

class Police : public testing::Test {
 protected:
  Police() { bot.WaitForPlay(); }

  static constexpr double kWaveSeconds = 5;  // for the officers to be built and come
  Bot bot{SaveFor({4, 5, {}, GameScenes::NoviceVillage})};
  SidePlayer player{bot};
};

TEST_F(Police, AKilledTownspersonBringsOneOrTwoOfficersAndNeverMoreThanThree) {
  ASSERT_EQ(PoliceAlive(), 0);
  player.KillATownsperson();
  bot.WaitUntil(
      "the police", [] { return PoliceAlive() > 0; }, kWaveSeconds);
  bot.Wait(1);  // for a second officer to be built
  EXPECT_LE(PoliceAlive(), 2);
  // Another death calls another wave, but the town never has more than three officers at once.
  player.KillATownsperson();
  int most = 0;
  constexpr double kLook = 0.25;
  for (double waited = 0; waited < 2 * kWaveSeconds; waited += kLook) {
    bot.Wait(kLook);
    most = std::max(most, PoliceAlive());
    player.HealWhenHurt();
  }
  EXPECT_GE(most, 1);
  EXPECT_LE(most, 3);
}

TEST_F(Police, NoneComeWhileAMissionRuns) {
  player.Accept(4);  // its first step only sends him to the Forest
  ASSERT_TRUE(MissionCtrl::IsInMission());
  player.KillATownsperson();
  bot.Wait(2 * kWaveSeconds);
  EXPECT_EQ(PoliceAlive(), 0);
  EXPECT_TRUE(Ctrl().policePlayers.empty());
}

// What the countdown of a timed fight reads, as "hh:mm:ss".
std::string Countdown() {
  for (Node* top : Scene::TopNodes()) {
    for (UI_TimeLeft* clock : top->GetAllInSubtree<UI_TimeLeft>()) {
      if (!clock->GetNode().IsActive()) continue;
      std::vector<std::string> parts;
      for (Label* label : clock->GetNode().GetAllInSubtree<Label>()) {
        if (label->Text() != ":") parts.push_back(label->Text());
      }
      return fmt::format("{}", fmt::join(parts, ":"));
    }
  }
  return "";
}

TEST(TimedFight, RunningOutFailsAndRetryStartsTheFirstWaveAfreshWithNothingLost) {
  Bot bot{SaveFor({11, 11, {}, GameScenes::Cemetery})};
  bot.WaitForPlay();
  SidePlayer player{bot};
  player.Accept(11);
  ASSERT_EQ(Step(), MissionType::KillEnemy);
  EXPECT_EQ(Countdown(), "00:03:00");
  bot.Mount();
  const std::size_t wave = step_row::Fight().enemy_IDs.size();
  bot.WaitUntil("the first wave", [&] { return Ctrl().Entity().GetEnemyLeft() == int(wave); });
  const int blood = GameDataSave::MissionSaveBlood;
  const int rounds = GameDataSave::MissionSavePistolBullet;

  // He sits in the saddle and lets the clock run out. The clock is on trial here, not his riding,
  // so the dead cannot hurt him meanwhile.
  Bot::Game().canHitPlayer = false;
  const auto failed = [] { return Bot::CanTap("RetryOnly/Retry"); };
  constexpr double kPastTheLimit = 200;  // seconds: the fight has three minutes
  bot.WaitUntil("the clock to run out", failed, kPastTheLimit);
  bot.LetGoOfStick();
  ASSERT_FALSE(Bot::Game().isPlayerDead);
  Bot::Game().canHitPlayer = true;
  std::vector<Ref<Player>> old;
  for (PlayerBase* enemy : Ctrl().Entity().Data().enemyList) old.emplace_back(&enemy->m_dPlayer);

  bot.Tap("RetryOnly/Retry");
  bot.WaitUntil("play again", [] { return Time::Scale() == 1; });
  EXPECT_EQ(GameDataSave::MissionTypeCurrentIndex, 0);
  EXPECT_EQ(Step(), MissionType::KillEnemy);
  EXPECT_TRUE(Ctrl().dropItems.empty());
  bot.WaitUntil("the first wave again",
                [&] { return Ctrl().Entity().GetEnemyLeft() == int(wave); });
  for (PlayerBase* enemy : Ctrl().Entity().Data().enemyList) {
    EXPECT_EQ(enemy->Property().m_dCurrentBlood, enemy->Property().m_dMaxBlood);
  }
  for (const Ref<Player>& body : old) {
    EXPECT_TRUE(!body || !body->GetNode().IsActive() ||
                std::ranges::any_of(Ctrl().Entity().Data().enemyList,
                                    [&](PlayerBase* enemy) { return enemy == body->m_player; }));
  }
  EXPECT_EQ(Countdown(), "00:03:00");
  EXPECT_GE(MyPlayerLoader::GetMyPlayerRealtimeData().current_blood, blood);
  EXPECT_GE(GameDataSave::PistolBullet, rounds);
  bot.Wait(2);
  EXPECT_EQ(Ctrl().Entity().GetEnemyLeft(), int(wave)) << "an old wave came back";
}

TEST(Restart, QuitInMidFightSetsTheSameStepUpAgainAndKeepsTheStatistics) {
  const std::filesystem::path note = Folder() / "statistics";
  InEarlierLaunch([&] {
    Bot bot{SaveFor({4, 5, {}, GameScenes::NoviceVillage})};
    bot.WaitForPlay();
    SidePlayer player{bot};
    player.Accept(4);
    player.TravelTo(GameScenes::Forest);
    ASSERT_EQ(Step(), MissionType::KillEnemy);
    const MissionSpecialData& data = Ctrl().m_dMissionSpecialData;
    bot.WaitUntil(
        "a hit",
        [&] {
          if (Player* enemy = SidePlayer::NearestEnemy()) player.ShootAt(*enemy);
          return data.HitNum > 0;
        },
        kStepSeconds);
    std::ofstream(note) << GameDataSave::MissionTypeCurrentIndex << ' ' << data.HitNum << ' '
                        << data.HitSumNum;
    EXPECT_TRUE(Application::Close());
  });
  int index = -1, hits = -1, shots = -1;
  std::ifstream(note) >> index >> hits >> shots;

  Bot bot({.play = GameScenes::Forest});
  bot.WaitForPlay();
  EXPECT_TRUE(MissionCtrl::IsInMission());
  EXPECT_EQ(GameDataSave::MissionBranchID, 4);
  EXPECT_EQ(GameDataSave::MissionTypeCurrentIndex, index);
  EXPECT_EQ(Step(), MissionType::KillEnemy);
  const std::size_t wave = step_row::Fight().enemy_IDs.size();
  bot.WaitUntil("the wave", [&] { return Ctrl().Entity().GetEnemyLeft() == int(wave); });
  EXPECT_EQ(Ctrl().m_dMissionSpecialData.HitNum, hits);
  EXPECT_EQ(Ctrl().m_dMissionSpecialData.HitSumNum, shots);
}

}  // namespace
}  // namespace dw::test
