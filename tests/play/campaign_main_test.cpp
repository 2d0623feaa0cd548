// The main story, one mission to a launch, played by input alone from the save of a player who has
// reached it: accepted at the giver's marker, each step played as its kind asks, and paid.
#include <fmt/format.h>

#include "engine/physics/box_collider.h"
#include "game/characters/body/player.h"
#include "game/core/scene_status.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/menus/credits.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/minigames/practice/shoot_practice_states.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/player/combat/gunfire.h"
#include "game/services/mini_games.h"
#include "play/bot/bot.h"
#include "play/bot/errands.h"
#include "play/bot/saves.h"
#include "play/bot/shopping.h"

namespace dw::test {
namespace {

using enum MissionType;

constexpr float kChestHeight = 1.1f;
constexpr double kFightSeconds = 240;
constexpr double kErrandSeconds = 120;
constexpr double kCreditsSeconds = 300;
constexpr double kSettlingSeconds = 1;
constexpr float kMountReach = 1.5f;
constexpr float kShootingRange = 15;
constexpr float kMeleeReach = 4;
constexpr float kArmsLength = 3;
constexpr float kPointBlank = 1.5f;
constexpr float kEscape = 10;
constexpr int kWastedShots = 3;
constexpr double kSingleShot = 0.4;
constexpr double kBurst = 1.3;

// A player tries a lost fight again, a few times.
constexpr int kRetries = 4;

// Pistols from the shop, for the pistol rounds he carries.
constexpr int kSidewinder = 44;   // 7,500 gold
constexpr int kLongMarshal = 55;  // 12,000 gold
constexpr int kMuleKick = 99;     // 38,000 gold

struct MainMission {
  int id;
  GameScenes giverScene;
  // Ammunition and vials that he would have bought with the pay of the missions before, and the
  // gold left of it, with a gun to buy from that.
  int pistolRounds;
  int smallVials = 0;
  int bigVials = 0;
  int gold = 0;
  int gun = -1;
  // The preacher's hat, coat and boots: a quarter off every wound, and more harm to beasts.
  bool preachersClothes = false;
};

void PrintTo(const MainMission& mission, std::ostream* out) { *out << "main " << mission.id; }

// From main 8 on the enemies come in crowds and ogres. With the side missions open by then, the
// story has paid 26,900 gold before main 8, 44,900 before main 10, 78,900 before main 12 and
// 104,900 before main 14: he spends some of it on a better pistol, and on clothes against the
// cave's beasts.
constexpr MainMission kMissions[] = {
    {0, GameScenes::NoviceVillage, 48},
    {1, GameScenes::Bar, 60},
    {2, GameScenes::Bar, 240},
    {3, GameScenes::NoviceVillage, 240},
    {4, GameScenes::NoviceVillage, 240},
    {5, GameScenes::Canyon, 300},
    {6, GameScenes::Canyon, 300},
    {7, GameScenes::Canyon, 300},
    {8, GameScenes::Forest, 300, 5, 3, 8000, kSidewinder},
    {9, GameScenes::Bar, 300, 5, 3, 8000, kSidewinder},
    {10, GameScenes::NoviceVillage, 300, 5, 3, 13000, kLongMarshal},
    {11, GameScenes::Bar, 300, 5, 3, 13000, kLongMarshal},
    {12, GameScenes::Bar, 300, 5, 3, 13000, kLongMarshal},
    {13, GameScenes::NoviceVillage, 300, 5, 3, 13000, kLongMarshal},
    {14, GameScenes::Mine, 300, 5, 3, 57000, kMuleKick, true},
    {15, GameScenes::NoviceVillage, 300, 5, 3, 13000, kLongMarshal},
    {16, GameScenes::Canyon, 300, 5, 3, 13000, kLongMarshal},
};

MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
MissionEntity& Entity() { return Ctrl().Entity(); }
MissionType Step() { return MissionCtrl::GetCurMissionType(); }
int StepIndex() { return GameDataSave::MissionTypeCurrentIndex; }

Options StoryIn(const MainMission& mission) {
  std::map<std::string, int> gear{{"FirstInstallGame_Name", 0},
                                  {"PistolBullet_Name", mission.pistolRounds},
                                  {"PistolBulletMax_Name", mission.pistolRounds}};
  if (mission.smallVials > 0) gear.emplace("MinBloodCurNum_Name", mission.smallVials);
  if (mission.bigVials > 0) gear.emplace("MaxBloodCurNum_Name", mission.bigVials);
  if (mission.gold > 0) gear.emplace("Gold_Name", mission.gold);
  PrepareStoryAt(mission.id, gear);
  return {.play = mission.giverScene};
}

class CampaignMain : public testing::TestWithParam<MainMission> {
 protected:
  CampaignMain() : bot(StoryIn(GetParam())) {
    bot.WaitForPlay();
    if (GetParam().gun >= 0) BuyAndEquipGun(bot, GetParam().gun);
    if (GetParam().preachersClothes) BuyAndWear(bot, {5, 13, 21});
  }

  void Accept() { Accept(GetParam().id); }
  void Accept(int id) {
    bot.WaitUntil("the giver",
                  [&] { return Ctrl().GetMissionPlayer(MissionUnlockType::Main, id); });
    // The marker at his post, where he may not stand himself.
    const Vec3 post =
        *FindPost(MissionCtrl::MissionRow(MissionUnlockType::Main, id).missionRecPosType);
    // Other markers on the way bring the button up too, and one entered while the finger is down
    // swallows the tap: he stops on the marker, and taps once the button has settled.
    bot.GoTo(post, 0.5f);
    bot.Wait(0.5);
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

  void Travel(GameScenes scene) {
    while (SceneStatus::currentScene != scene) {
      Saddle(bot);
      bot.TakeExit(SceneStatus::GetNextScene(SceneStatus::currentScene, scene));
    }
  }

  void GoToPost(ScenePosType post, const std::function<bool()>& done) {
    const std::optional<Vec3> place = FindPost(post);
    ASSERT_TRUE(place) << fmt::format("no post {} in {}", post, SceneStatus::currentScene);
    Saddle(bot);
    bot.GoTo(*place, 0.3f, done);
  }

  // Whom the step wants dead: its enemies, or in the town's last stand everybody in town.
  static std::vector<Player*> Targets() {
    std::vector<Player*> targets;
    const auto alive = [](const PlayerBase& body) { return body.Property().m_dCurrentBlood > 0; };
    if (Step() != KillAllPeople) {
      for (PlayerBase* enemy : Entity().Data().enemyList) {
        if (enemy && alive(*enemy)) targets.push_back(&enemy->m_dPlayer);
      }
      return targets;
    }
    for (const auto* folk : {&Ctrl().nonTaskNonPerNpcPlayers, &Ctrl().nonTaskPerNpcPlayers}) {
      for (Player* body : *folk) {
        if (!body || !body->GetNode().IsActive() || !alive(*body->m_player)) continue;
        if (body->m_player->Property().modelType == ModelBonesType::Horse) continue;
        targets.push_back(body);
      }
    }
    return targets;
  }

  static Player* NearestEnemy() {
    Player* nearest = nullptr;
    float best = 0;
    for (Player* target : Targets()) {
      const float distance = glm::distance(target->GetNode().Position(), Bot::Position());
      if (!nearest || distance < best) nearest = target, best = distance;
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

  // A man at his head, where a hit counts twice; a beast, an ogre or a zombie at the middle of its
  // hit box, which follows the body as it moves: a zombie that crawls lies well off its root.
  static Vec3 BodyCentre(Player& body) {
    const Ref<BoxCollider>& box = ShootsBack(body) ? body.headBoxCollider : body.bodyBoxCollider;
    if (box) return box->WorldBox().centre;
    return body.GetNode().Position() + kUp * kChestHeight;
  }

  void HealWhenHurt() {
    const MyPlayerRealtimeData& me = MyPlayerLoader::GetMyPlayerRealtimeData();
    if (me.current_blood * 2 >= me.max_blood) return;
    for (const char* vial : {"Heal/Big", "Heal/Small"}) {
      if (Bot::CanTap(vial)) return bot.Tap(vial);
    }
  }

  // A burst keeps the trigger down for a few shots, for what rushes at him.
  void Fire(Vec3 at, double seconds = kSingleShot) {
    HealWhenHurt();
    if (Player::GetCurrentGunTypeBullets() == 0) {
      if (Bot::CanTap("buttonBulletsReload")) bot.Tap("buttonBulletsReload");
      bot.Wait(Gunfire::GetReloadTime());
    }
    // One at his feet, or under the camera's lowest tilt, cannot be drawn a bead on; he fires
    // all the same, as near to it as the camera goes.
    ErrorOf([&] { bot.AimAt(at); });
    bot.Hold("buttonShoot");
    bot.Wait(seconds);
    bot.Release("buttonShoot");
  }

  // Shoots the nearest enemy until `over`; with none alive, picks up what the dead left. He keeps
  // out of reach of claws and fists, and walks up to one that his shots do not touch.
  void ShootItOut(const std::function<bool()>& over) {
    Ref<Player> aimed;
    int wasted = 0;
    bool cornered = false;
    bot.WaitUntil(
        "the end of the fight",
        [&] {
          if (over()) return true;
          if (Player* target = NearestEnemy()) {
            const Vec3 at = target->GetNode().Position();
            const float distance = glm::distance(at, Bot::Position());
            // One that his shots do not touch at arm's length lies at his feet or against a
            // wall, below where the camera can look: he steps back to get a line on it.
            if (wasted >= kWastedShots && distance <= kArmsLength) {
              wasted = 0;
              BackAway(at, over);
              return over();
            }
            if (distance > kShootingRange || wasted >= kWastedShots) {
              // Closes in, as a player would on what is out of range or behind cover.
              const float near = wasted >= kWastedShots ? kArmsLength : kShootingRange / 2;
              wasted = 0;
              ErrorOf([&] {
                bot.GoTo(at, near,
                         [&] { return over() || glm::distance(at, Bot::Position()) < near; });
              });
              return over();
            }
            if (Bot::Game().isOnHorse) bot.Dismount();
            // He steps back from an ogre or a zombie before it can strike, from a gunman only at
            // his elbow, where no bead can be drawn on him, and from a beast that outruns him
            // never. Cornered, he stands and fires.
            const float reach = Outruns(*target)      ? 0
                                : ShootsBack(*target) ? kPointBlank
                                                      : kMeleeReach;
            if (distance < reach && !cornered) {
              BackAway(at, over);
              cornered = NearestEnemy() && glm::distance(NearestEnemy()->GetNode().Position(),
                                                         Bot::Position()) < reach;
              return over();
            }
            cornered = false;
            if (target != aimed) aimed = target, wasted = 0;
            const int blood = target->m_player->Property().m_dCurrentBlood;
            Fire(BodyCentre(*target), ShootsBack(*target) ? kSingleShot : kBurst);
            if (aimed && aimed->m_player->Property().m_dCurrentBlood == blood) ++wasted;
          } else if (Node* drop = NearestDrop()) {
            bot.GoTo(drop->Position(), 0.2f, over);
          } else {
            bot.Wait(0.2);
          }
          return over();
        },
        kFightSeconds);
  }

  static bool ShootsBack(Player& body) {
    const ModelBonesType rig = body.m_player->Property().modelType;
    return rig == ModelBonesType::NPC || rig == ModelBonesType::Lady;
  }

  // A beast outruns him: he stands his ground and fires.
  static bool Outruns(Player& body) {
    switch (body.m_player->Property().modelType) {
      case ModelBonesType::Cheetah:
      case ModelBonesType::Bear:
      case ModelBonesType::Wolf:
      case ModelBonesType::Fox:
        return true;
      default:
        return false;
    }
  }

  // Runs from what is at his heels until it lags behind, or he is cornered.
  void BackAway(Vec3 from, const std::function<bool()>& over) {
    const Vec3 away = Bot::Position() + Normalised(Flattened(Bot::Position() - from)) * kEscape;
    ErrorOf([&] {
      bot.GoTo(away, 1, [&] {
        Player* nearest = NearestEnemy();
        return over() || !nearest ||
               glm::distance(nearest->GetNode().Position(), Bot::Position()) > kEscape / 2;
      });
    });
  }

  void Free(const std::function<bool()>& done) {
    ShootItOut([] { return NearestEnemy() == nullptr && Entity().GetTargetPlayer(); });
    test::Free(bot, [] {
      Player* captive = Entity().GetTargetPlayer();
      return captive ? &captive->GetNode() : nullptr;
    });
    bot.WaitUntil("him to be free", done, kErrandSeconds);
  }

  // Hits the targets at the range until the step is won, then leaves the range.
  void PlayPractice(const std::function<bool()>& done) {
    bot.GoTo(services::MiniGames().MissionReceivePos(MiniGameType::ShootPractice)->Position(), 0.5f,
             [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.Tap("Accept");
    bot.WaitUntil("the range", [] { return Bot::CanTap("Shoot"); });
    using Range = ShootPracticeCtrl;
    using enum GameCtrlStates::SPstates;
    while (Range::currentRound <= step_row::SmallGame().finish_time) {
      bot.WaitUntil("a target", [] {
        return GameCtrlStates::ShootPracticeState::m_sCurSpState == ShowingTarget &&
               Range::currentShootTarget &&
               Range::currentShootTarget->shootTargetRotate->GetUpTime() > 1.1f;
      });
      const int score = Range::CurScore;
      bot.AimAt(Range::currentShootTarget->shootTargetRotate->upperTrans->Find("Head")->Position());
      bot.Tap("Shoot");
      bot.WaitUntil(
          "the hit to count", [&] { return Range::CurScore > score; }, 3);
    }
    // Enough rounds: he stops there, and the game over counts them.
    bot.PressBack();
    bot.Tap("Yes");
    bot.WaitUntil("the step's win", done);
    bot.Tap("Leave");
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
                Fire(BodyCentre(*enemy));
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
      case SmallGame:
        Travel(step_row::SmallGame().gameScene);
        ASSERT_EQ(step_row::SmallGame().miniGameType, MiniGameType::ShootPractice);
        return PlayPractice(done);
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

  // Plays step after step, and tries a lost fight again a few times.
  void PlayToTheEnd() {
    int retries = 0;
    while (MissionCtrl::IsInMission() && Step() != Null) {
      SCOPED_TRACE(fmt::format("step {} ({})", StepIndex(), Step()));
      bot.SavePicture(fmt::format("play-main{}-step{}", GetParam().id, StepIndex()));
      try {
        ASSERT_NO_FATAL_FAILURE(PlayStep());
      } catch (const Error&) {
        if (!Bot::CanTap("RetryContinue/Retry") || ++retries > kRetries) throw;
        bot.Tap("RetryContinue/Retry");
        bot.WaitUntil("him to get up", [] { return !Bot::Game().isPlayerDead; });
      }
    }
  }

  Bot bot;
};

TEST_P(CampaignMain, TheBotWinsTheMissionAndIsPaid) {
  const int id = GetParam().id;
  ASSERT_NO_FATAL_FAILURE(Accept());
  const int gold = GameDataSave::Gold;
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  // The end of the story pays without a page, and rolls the credits.
  // One with a mini-game offers no replay from its page.
  if (id != 11) {
    const std::vector<MissionType>& steps =
        MissionCtrl::MissionRow(MissionUnlockType::Main, id).missionTypes;
    const char* ok = std::ranges::count(steps, SmallGame) > 0 ? "OkAlone/OK" : "OkReplay/OK";
    bot.WaitUntil("the success page", [&] { return Bot::CanTap(ok); });
    bot.Tap(ok);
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

namespace dw::test {
namespace {

using TheEnd = CampaignMain;

// Main 11 ends the story: no page, he walks out of town under the credits, and once they have
// rolled the menu takes him back into the game, where main 12 is offered.
TEST_P(TheEnd, TheLastStandPaysWithoutAPageRollsTheCreditsAndThenMain12IsOffered) {
  ASSERT_NO_FATAL_FAILURE(Accept());
  const int gold = GameDataSave::Gold;
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  bot.WaitUntil("the credits", [] {
    const UI_Credits* credits = UI_Credits::GetInstance();
    return credits && credits->IsOpen();
  });
  EXPECT_FALSE(Bot::CanTap("OkReplay/OK") || Bot::CanTap("OkAlone/OK"));
  EXPECT_GT(GameDataSave::Gold, gold);
  EXPECT_TRUE(MissionMainLoader::GetMissionMainRealData(11).hasFinished);
  bot.Wait(kSettlingSeconds * 3);  // out of the blackout, with the first names up
  bot.SavePicture("play-main11-credits");

  // The menu greets him with the first week's gifts and a request to rate the game, as on any
  // first visit: he lets them come, claims the one and closes the other before he starts. (A gift
  // window that opens after Start lies under the loading screen and freezes it for good.)
  bot.WaitUntil(
      "the menu after the credits", [] { return Bot::CanTap("Pulse/Start"); }, kCreditsSeconds);
  bot.Wait(kSettlingSeconds);
  bot.WaitUntil("the menu to settle", [&] {
    if (Bot::CanTap("Day1/Claim")) bot.Tap("Day1/Claim");
    if (Bot::CanTap("Content/Frame/Close")) bot.Tap("Content/Frame/Close");
    bot.Wait(kSettlingSeconds);
    return Bot::CanTap("Pulse/Start");
  });
  bot.Tap("Pulse/Start");
  bot.WaitForPlay();
  EXPECT_EQ(GameDataSave::MissionMainID, 12);
  Travel(MissionCtrl::MissionRow(MissionUnlockType::Main, 12).missionReceiveScene);
  ASSERT_NO_FATAL_FAILURE(Accept(12));
  EXPECT_EQ(Step(), ArriveScene);
}

INSTANTIATE_TEST_SUITE_P(Main, TheEnd, testing::Values(kMissions[11]),
                         [](const auto& info) { return fmt::format("Main{}", info.param.id); });

}  // namespace
}  // namespace dw::test
