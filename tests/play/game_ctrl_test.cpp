/*
 * Follows the game's flow from the start of a scene to leaving it, replaying a mission and
 * finishing the game. The tests launch through a bot, often from a prepared save, and read the
 * outcome from the state machines, the player's position and the save data. Some values are
 * written between the loading of the tables and the start of play, so that the scene starts with
 * them. Waiting for play comes before most looks at the player, because the helpers go straight
 * through the game's controller and its player.
 */
#include "engine/scene/scene.h"
#include "engine/shell/application.h"
#include "game/core/scene_status.h"
#include "game/data/loadout.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/states/flow_states.h"
#include "game/missions/mission_ctrl.h"
#include "game/player/states/states.h"
#include "game/world/exits.h"
#include "game/world/posts.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using enum GameScenes;
using test::Bot;
using test::Near;
using test::VeteranIn;

// States are shared instances, so asking whether the machine is in one means comparing with that
// instance. The controller must exist when this is called.
template <class FlowState>
bool FlowIsIn() {
  return Bot::Game().gameCtrlEntity->GetFSM().IsInState(FlowState::Instance());
}

template <class PlayerState>
bool PlayerIsIn() {
  return Bot::Game().m_pCtrlPlayer->GetFSM().IsInState(PlayerState::Instance());
}

// Looks the exit up on every call, so the answer belongs to the scene loaded at that moment.
Vec3 AnchorOf(SceneInOutType exit) {
  return SceneInOutPosCtrl::GetInstance()->GetSceneInOutPos(exit)->GetNode().Position();
}

TEST(SceneStart, ANewPlayerStandsArmedWhereTheGameBegins) {
  Bot bot({.play = NoviceVillage});
  bot.WaitForPlay();
  const GameCtrl& game = Bot::Game();
  EXPECT_TRUE(Near(Bot::Position(), AnchorOf(SceneInOutType::PlayerBurn), 0.3f));
  EXPECT_TRUE(game.myPlayer->gunR && game.myPlayer->knife);
  // The knife is there from the start, but stays hidden until it is used.
  EXPECT_FALSE(game.myPlayer->knife->IsLive());
  EXPECT_FALSE(game.myHorse->IsActive());
  EXPECT_TRUE(PlayerIsIn<MyCtrlPlayerStates::RunWithoutHorseState>());
  bot.SavePicture("play-start");
}

TEST(SceneStart, ASavedPoseOffTheGroundAndWithoutBloodIsMadeGood) {
  Bot bot(VeteranIn(NoviceVillage, {{"PlayerHasBurn_Name", 1}}));
  bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
  // Far off any walkable ground, so the start has to fall back on the scene's initial position.
  GameDataSave::CurrentPlayerPosition = {5000, 0, 0};
  MyPlayerLoader::GetMyPlayerRealtimeData().current_blood = 0;
  bot.WaitForPlay();
  EXPECT_TRUE(Near(Bot::Position(), ModelInitPos::GetInstance()->GetNode().Position(), 0.3f));
  // Blood of 0 is raised to 1, the least that leaves him alive, and not to the full amount.
  EXPECT_EQ(MyPlayerLoader::GetMyPlayerRealtimeData().current_blood, 1);
}

TEST(SceneStart, TheWeakestDeviceHasNoHorseAndIsWarnedOnce) {
  Bot bot({.tier = TierSetting::low, .play = Bar});
  bot.WaitForPlay();
  // Here the horse has no body at all, whereas a new player's horse merely starts inactive.
  EXPECT_FALSE(Bot::Game().myHorse->Root);
  EXPECT_TRUE(Bot::Game().myPlayer->Shadow->IsLive());
  EXPECT_TRUE(GameDataSave::HasShowWarningBadPhone);
}

TEST(SceneStart, ARestEndsOnlyInTheBar) {
  Bot bot(VeteranIn(NoviceVillage, {{"ShouldRevival_Name", 1}}));
  bot.WaitForPlay();
  // Starting in the village leaves the request standing, and only the arrival in the Bar below
  // uses it up.
  EXPECT_TRUE(GameDataSave::ShouldRevival);

  Bot::Game().Quit(Bar, SceneState::ForFighting);
  bot.WaitForPlay();
  EXPECT_FALSE(GameDataSave::ShouldRevival);
  EXPECT_TRUE(PlayerIsIn<MyCtrlPlayerStates::WakeUp>());
  bot.WaitUntil("him to get up", PlayerIsIn<MyCtrlPlayerStates::RunWithoutHorseState>);
}

TEST(Leaving, WaitsForAPauseToEndAndHeedsOnlyTheFirstRequest) {
  Bot bot(VeteranIn(NoviceVillage));
  bot.WaitForPlay();
  PlayState::SetTimeScale(0);
  // Compared for exact equality after the wait, so the logic clock may not creep at all during the
  // pause.
  const double clock = GameCtrlData::LogicTime;
  Bot::Game().Quit(Canyon, SceneState::ForFighting);
  Bot::Game().Quit(Bar, SceneState::ForFighting);
  bot.Wait(1);
  EXPECT_EQ(SceneStatus::currentScene, NoviceVillage);
  EXPECT_EQ(GameCtrlData::LogicTime, clock);

  PlayState::RecoverTimeScale();
  bot.WaitForPlay();
  EXPECT_EQ(SceneStatus::currentScene, Canyon);
  // He arrives at the exit named after the scene he came from.
  EXPECT_TRUE(Near(Bot::Position(), AnchorOf(SceneInOutType::ToNoviceVillage), 0.3f));
}

TEST(Leaving, GoingToTheBackgroundBetweenScenesSpoilsNeitherPoseNorSaddle) {
  Bot bot(VeteranIn(NoviceVillage, {{"PlayerIsOnHorse_Name", 1}}));
  bot.WaitForPlay();
  const Vec3 left = Bot::Position();
  // Nothing is stepped between the two calls, so the checks see what the switch itself does to the
  // save.
  const auto visitBackground = [] {
    Application::SetBackground(true);
    Application::SetBackground(false);
  };

  Bot::Game().Quit(Canyon, SceneState::ForFighting);
  bot.WaitUntil("the exit", [] { return SceneStatus::currentScene == Canyon; });
  // The old controller is still alive although the current scene already reads Canyon. In this gap
  // the save must keep the village together with the position he had there.
  ASSERT_TRUE(GameCtrl::GetInstance());
  visitBackground();
  EXPECT_EQ(SceneStatus::GetSceneFromID(GameDataSave::CurrentSceneID), NoviceVillage);
  EXPECT_TRUE(Near(GameDataSave::CurrentPlayerPosition, left));

  // The canyon is loaded but play has not begun, so this visit could record him on foot before he
  // is back in the saddle.
  bot.WaitUntil("the canyon", [] { return Scene::Name() == "Canyon"; });
  visitBackground();
  bot.WaitForPlay();
  EXPECT_TRUE(Bot::Game().isOnHorse);
}

TEST(Replay, FollowsTheGiverIntoHisSceneAndStandsThePlayerAtHisPost) {
  // The save starts in the village, so the replay has to change scenes by itself to reach the
  // giver.
  constexpr int kOfferedInTheBar = 1;
  Bot bot(VeteranIn(NoviceVillage,
                    {{"ShouldReplayMission_Name", 1}, {"ReplayMissionID_Name", kOfferedInTheBar}}));
  bot.WaitUntil("the offer at the end of the lead-in in the Bar",
                [] { return Scene::Name() == "bar" && Bot::CanTap("Content/Accept"); });
  const ScenePosType post =
      MissionMainLoader::GetMissionOriData(kOfferedInTheBar).missionRecPosType;
  EXPECT_TRUE(Near(Bot::Position(),
                   MissionPosCtrl::GetInstance()->GetMissionPlayerPos(post)->Position(), 0.3f));
  // Cleared once the offer is made, or the next scene start would ask for the replay again.
  EXPECT_FALSE(GameDataSave::ShouldReplayMission);
  bot.PressBack();
  bot.WaitUntil("free play", [] { return FlowIsIn<GameCtrlStates::MissionState>(); });
}

TEST(Replay, OfAMissionThatDoesNotExistGivesWayToFreePlay) {
  // Created before the bot so that it catches lines written during the launch.
  const test::LogCapture log;
  Bot bot(VeteranIn(NoviceVillage, {{"ShouldReplayMission_Name", 1}}));
  bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
  GameDataSave::ReplayMissionID = 99;
  bot.WaitForPlay();
  EXPECT_TRUE(FlowIsIn<GameCtrlStates::MissionState>());
  EXPECT_FALSE(GameDataSave::ShouldReplayMission);
  EXPECT_TRUE(log.Has("cannot be replayed"));
}

// A replay is asked for only while nothing runs, and a running mission keeps every other post from
// the player: a giver of the replay would stand in a lit ring that has no button for him.
class ReplayWhileAMissionRuns : public testing::TestWithParam<bool> {};

TEST_P(ReplayWhileAMissionRuns, IsDroppedAndNoRingStandsWithoutAButton) {
  const bool askedOnLoad = GetParam();
  constexpr int kSheriffsFirst = 0;
  // Main and side missions are numbered separately: both constants are 0, yet they name different
  // missions.
  constexpr int kSideMissionInTheBar = 0;
  const test::LogCapture log;
  std::map<std::string, int> save{{"ReceiveCurMissionBranch_Name", 1},
                                  {"MissionBranchID_Name", kSideMissionInTheBar},
                                  {"ReplayMissionID_Name", kSheriffsFirst}};
  if (askedOnLoad) save.emplace("ShouldReplayMission_Name", 1);
  Bot bot(VeteranIn(NoviceVillage, save));
  bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
  if (!askedOnLoad) GameDataSave::ShouldReplayMission = true;  // past the mending of the save
  bot.WaitForPlay();
  // Gives a wrongly started offer or ring time to show up before the checks for their absence.
  bot.Wait(2);

  EXPECT_TRUE(FlowIsIn<GameCtrlStates::MissionState>());
  EXPECT_FALSE(GameDataSave::ShouldReplayMission);
  EXPECT_FALSE(Bot::CanTap("Content/Accept"));
  EXPECT_TRUE(GameDataSave::ReceivedCurMissionBranch);
  const MissionCtrl& missions = *MissionCtrl::GetInstance();
  EXPECT_THAT(missions.missionMainEffect, testing::IsEmpty());
  // Also holds for an empty map: it rules out rings of other missions without demanding one for
  // this mission.
  EXPECT_THAT(missions.missionBranchEffect, testing::Each(testing::Key(kSideMissionInTheBar)));
  // The two ways of asking are turned down at different places, and the log line tells which one
  // did it.
  EXPECT_TRUE(log.Has(askedOnLoad ? "the replay is dropped" : "another mission runs"));
}

INSTANTIATE_TEST_SUITE_P(Replay, ReplayWhileAMissionRuns, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheSave" : "AfterLoad"; });

TEST(GameFinish, WalksOutOfTownUntilTheCreditsEndAndThenShowsTheMenu) {
  Bot bot(VeteranIn(NoviceVillage));
  bot.WaitForPlay();
  Bot::Game().TellFlow(FSMMessageType::GameFinish);
  bot.Wait(3);
  EXPECT_TRUE(PlayerIsIn<MyCtrlPlayerStates::GameFinishWalkOutTown>());
  bot.SavePicture("play-walking-out");

  Bot::Game().TellFlow(FSMMessageType::GameFinish_CreditSkip);
  // The town has the same scene name, so the name alone would be true at once. The missing
  // controller is what tells the menu's backdrop from play.
  bot.WaitUntil("the menu's backdrop",
                [] { return !GameCtrl::GetInstance() && Scene::Name() == "NoviceVillage"; });
  EXPECT_EQ(SceneStatus::currentSceneState, SceneState::ForUI);
}

}  // namespace
}  // namespace dw
