// The side missions in the real game, each played by input alone from a save of a player who has
// just unlocked it: to the giver, through every step, to the pay.
#include <fstream>

#include "engine/shell/application.h"
#include "engine/ui/label.h"
#include "game/characters/body/player.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/common/time_left.h"
#include "play/bot/bot.h"
#include "play/bot/mini_games.h"
#include "play/bot/missions.h"
#include "play/bot/saves.h"
#include "play/bot/shopping.h"

namespace dw::test {
namespace {

constexpr double kStepSeconds = 240;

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

class SidePlayer : public MissionPlayer {
 public:
  explicit SidePlayer(Bot& bot) : MissionPlayer(bot), bot_(bot) {}
  using MissionPlayer::Accept;
  void Accept(int id) { Accept(MissionUnlockType::Branch, id); }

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
      const std::string error = Attempt([&] {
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

 private:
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
  ASSERT_NO_FATAL_FAILURE(player.PlayToTheEnd());
  bot.Wait(0.5);  // for the page to fade in
  bot.SavePicture(fmt::format("play-side-{}-paid", mission.id));
  // At least the gold of its first win, whatever a table took from him meanwhile.
  EXPECT_GE(player.CollectThePay(),
            MissionCtrl::MissionRow(MissionUnlockType::Branch, mission.id).reward_num1);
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
    player.Travel(GameScenes::Forest);
    ASSERT_EQ(Step(), MissionType::KillEnemy);
    const MissionSpecialData& data = Ctrl().m_dMissionSpecialData;
    bot.WaitUntil(
        "a hit",
        [&] {
          if (Player* enemy = MissionPlayer::NearestEnemy()) player.ShootAt(*enemy);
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
