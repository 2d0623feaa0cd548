// What the HUD's controls do to the cowboy, in the village's main street.
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/world/posts.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using test::Bot;

class Controls : public testing::Test {
 protected:
  Controls() {
    constexpr int kPlenty = 50;
    bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
    GameDataSave::PistolBullet = GameDataSave::ShotgunBullet = GameDataSave::RilfeBullet = kPlenty;
    bot.WaitForPlay();
    bot.GoTo(Post(ScenePosType::NV_TutorialPlayerWalkFrom));
    street = Normalised(Post(ScenePosType::NV_TutorialPlayerWalkTo) - Bot::Position());
    LookAlong(street);
  }

  static Vec3 Post(ScenePosType post) {
    return MissionPosCtrl::GetInstance()->GetMissionPosition(post)->Position();
  }
  static Player& Cowboy() { return *Bot::Game().myPlayer; }
  static float Pace() {
    return glm::length(Bot::Game().m_pCtrlPlayer->ControlledBody().GetCurrentVelocity());
  }
  void LookAlong(Vec3 direction) { bot.AimAt(Bot::Position() + direction * 15.f); }

  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
  Vec3 street{0};
};

TEST_F(Controls, HeRunsTurnsAboutMountsSprintsAndGetsDown) {
  bot.Steer(street);
  bot.Wait(1.5);
  EXPECT_NEAR(Pace(), MyPlayerLoader::GetMyPlayerOriData().run_speed, 0.01f);
  bot.SavePicture("play-running");
  // As from one key to its opposite.
  bot.Steer(-street);
  bot.Wait(1);
  EXPECT_LT(Angle(Cowboy().GetCurrentVelocity(), -street), 5);
  bot.Steer(street);
  bot.Wait(1);
  bot.LetGoOfStick();

  bot.Tap("buttonHorse");
  bot.Wait(1.3);
  bot.SavePicture("play-mounting");
  bot.WaitUntil("the saddle", [] { return Bot::Game().isOnHorse; });
  LookAlong(street);
  bot.Steer(street);
  bot.Wait(2);
  const float canter = Pace();
  bot.SavePicture("play-riding");
  bot.Hold("buttonHorseSprint");
  bot.Wait(1.2);
  EXPECT_GT(Pace(), canter * 1.5f);
  bot.SavePicture("play-sprinting");
  bot.Release("buttonHorseSprint");
  bot.LetGoOfStick();
  bot.Wait(2);
  LookAlong(glm::cross(kUp, street));
  bot.SavePicture("play-reined-in");
  bot.Dismount();
  EXPECT_EQ(Cowboy().Root->Parent(), &Cowboy().GetNode());
  bot.SavePicture("play-dismounted");
}

TEST_F(Controls, EverySortOfGunIsDrawnAndFiredAndTheKnifeStabs) {
  const std::pair<const char*, int> guns[] = {
      {"pistol", 11}, {"two-pistols", 176}, {"shotgun", 121}, {"rifle", 132}};
  const auto rounds = [] { return Player::GetCurrentGunTypeBullets(); };
  for (const auto& [name, gunID] : guns) {
    Bot::Game().GenerateWeapon(gunID, true);
    bot.Wait(1);
    const int before = rounds();
    bot.Hold("buttonShoot");
    bot.WaitUntil(fmt::format("shots from the {}", name), [&] { return rounds() <= before - 2; });
    EXPECT_TRUE(Cowboy().IsHoldingGun());
    bot.SavePicture(fmt::format("play-aiming-{}", name));
    bot.Release("buttonShoot");
    bot.WaitUntil("the holster", [] { return !Cowboy().IsHoldingGun(); });
  }

  Bot::Game().ChangedWeapon(MyPlayerLoader::GetMyPlayerRealtimeData().knife_ID, false);
  bot.Hold("buttonShoot");
  bot.WaitUntil("the knife", [] { return Cowboy().knife->IsLive(); });
  bot.Wait(0.3);
  bot.SavePicture("play-knife");
  bot.Release("buttonShoot");
}

// A mark at his boots lies below the camera's lowest tilt. The bot stops dragging as soon as a
// drag tilts the camera no further, and leaves the time to his shooting; eight drags would take
// three and a half seconds, while a wolf bites.
TEST_F(Controls, AnAimBelowTheCamerasTiltIsGivenUpOnceTheTiltGoesNoFurther) {
  const Vec3 boots = Bot::Position() + street * 0.3f;
  const double began = Time::Real();
  EXPECT_THAT(test::ErrorOf([&] { bot.AimAt(boots); }), testing::HasSubstr("the aim"));
  EXPECT_LT(Time::Real() - began, 1.5);
  // Within reach of the camera's tilt it still comes true.
  EXPECT_EQ(test::ErrorOf([&] { LookAlong(-street); }), "");
}

TEST_F(Controls, ShotOutOfTheSaddleHeGetsUpOnFootAndIsSafeForAMoment) {
  bot.Mount();
  GameCtrl& game = Bot::Game();
  game.m_pCtrlPlayer->SubPlayerBlood(1000, Bot::Position() + street);
  bot.Wait(1.5);
  EXPECT_TRUE(game.isPlayerDead);
  bot.SavePicture("play-dying");
  // He pays the death page's continue, which gets him up where he fell.
  GameDataSave::Gem = 50;
  bot.Tap("UI_DiedRecover/Fit/Content/Continue");
  bot.WaitUntil("him to get up", [&] { return !game.isPlayerDead; });
  EXPECT_FALSE(game.isOnHorse);
  EXPECT_FALSE(game.GetCanHitPlayer());
  bot.Wait(2.1);
  EXPECT_TRUE(game.GetCanHitPlayer());
  bot.SavePicture("play-revived");
}

}  // namespace
}  // namespace dw
