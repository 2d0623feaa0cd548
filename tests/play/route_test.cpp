/*
 * Travels between the places on foot and on horseback, then checks that a restart and a change of
 * scene leave the player and camera as they should be. The bot takes real exits, so each place on
 * the route must be reachable from the one before, and the trip has to start in NoviceVillage.
 */
#include <fstream>

#include "engine/shell/application.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/world/posts.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using enum GameScenes;
using test::Bot;

// Every branch of the tree of places, out and back.
constexpr GameScenes kWholeRoute[] = {Bar,    NoviceVillage, Canyon, Cell,   Canyon, Cemetery,
                                      Canyon, Forest,        Mine,   Forest, Canyon, NoviceVillage};

// An arrival must show him whole: from behind, and not through a wall.
void ExpectClearView() {
  const CameraCtrl& camera = *Bot::Game().cameraCtrl;
  EXPECT_GT(camera.cameraTBOrbit->Distance(), 1.5f);
  EXPECT_LT(Angle(Flattened(camera.GetNode().Forward()), Bot::Game().m_pCtrlPlayer->GetHeading()),
            45);
}

// Whether he rides is noted before the exit, because he may arrive mounted only if he left so and
// the new place allows it. After a place that forbids riding, the next leg mounts him again where
// it can.
void Travel(Bot& bot, bool riding) {
  for (const GameScenes next : kWholeRoute) {
    const std::string leg = fmt::format("{}-to-{}", SceneStatus::currentScene, next);
    SCOPED_TRACE(leg);
    if (riding && Bot::Game().m_pCtrlPlayer->CanRideHorse()) bot.Mount();
    const bool leftRiding = Bot::Game().isOnHorse;
    bot.TakeExit(next);
    EXPECT_EQ(Bot::Game().isOnHorse, leftRiding && Bot::Game().m_pCtrlPlayer->CanRideHorse());
    ExpectClearView();
    bot.SavePicture(fmt::format("play-{}-{}", riding ? "ride" : "walk", leg));
  }
}

TEST(Route, CanBeWalked) {
  Bot bot(test::VeteranIn(NoviceVillage));
  bot.WaitForPlay();
  Travel(bot, false);
}

TEST(Route, CanBeRidden) {
  Bot bot(test::VeteranIn(NoviceVillage));
  bot.WaitForPlay();
  Travel(bot, true);
}

Vec3 Hideout() {
  return MissionPosCtrl::GetInstance()
      ->GetMissionPosition(ScenePosType::Canyon_ForestKillAnimal)
      ->Position();
}

TEST(Restart, ResumesInTheSameScenePoseAndSaddle) {
  // The pose passes between the launches through a file, so the check does not rely on their
  // sharing memory.
  const std::filesystem::path note = test::Folder() / "pose";
  test::InEarlierLaunch([&] {
    Bot bot(test::VeteranIn(NoviceVillage));
    bot.WaitForPlay();
    bot.Mount();
    bot.TakeExit(Canyon);
    bot.GoTo(Hideout(), 3);
    const Vec3 at = Bot::Position();
    std::ofstream(note) << at.x << ' ' << at.y << ' ' << at.z << ' ' << Bot::Game().myHorse->Yaw();
    EXPECT_TRUE(Application::Close());
  });
  Vec3 position;
  float yaw = 0;
  std::ifstream(note) >> position.x >> position.y >> position.z >> yaw;

  // No veteran's save is given here, so position, heading and saddle must come from what the
  // earlier launch stored.
  Bot bot({.play = Canyon});
  bot.WaitForPlay();
  EXPECT_EQ(SceneStatus::GetSceneFromID(GameDataSave::CurrentSceneID), Canyon);
  EXPECT_TRUE(Bot::Game().isOnHorse);
  EXPECT_TRUE(test::Near(Bot::Position(), position, 0.05f));
  EXPECT_NEAR(DeltaAngle(Bot::Game().myHorse->Yaw(), yaw), 0, 1);
  ExpectClearView();
}

TEST(Looking, ADragTurnsTheCameraInEverySceneThatFollows) {
  Bot bot(test::VeteranIn(Bar));
  bot.WaitForPlay();
  bot.TakeExit(NoviceVillage);
  const Vec3 behindAndAbove =
      Bot::Position() - Bot::Game().cameraNode->Forward() * 20.f + kUp * 6.f;
  bot.AimAt(behindAndAbove);
  // Measured from the camera's new position, because it moves around the player as it turns.
  EXPECT_LT(
      Angle(Bot::Game().cameraNode->Forward(), behindAndAbove - Bot::Game().cameraNode->Position()),
      1);
}

}  // namespace
}  // namespace dw
