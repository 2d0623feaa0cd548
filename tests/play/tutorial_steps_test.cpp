// The tutorial's answers to windows that lead it on out of order, in the village of a new player.
#include "game/data/save/game_data_save.h"
#include "game/flow/states/flow_states.h"
#include "game/overlay/ui_common.h"
#include "game/world/posts.h"
#include "game/world/scene_references.h"
#include "play/bot/bot.h"

namespace dw {
namespace {

using test::Bot;
using Step = GameCtrlStates::TutorialStates;

class TutorialSteps : public testing::Test {
 protected:
  // From the menu, as the lesson begins where a new player first stands.
  TutorialSteps() {
    bot.Tap("Pulse/Start");
    bot.WaitForPlay();
    bot.WaitUntil("the walk to the marker", [] { return CurrentStep() == Step::RuningToDest; });
  }

  static GameCtrlEntityData& Lesson() { return Bot::Game().gameCtrlEntity->m_dGCEdata; }
  static Step CurrentStep() { return Lesson().m_sCurTutorialState; }
  static TutorialStep Shown() { return Overlay().uiTutorial->GetCurStep(); }
  static bool IsFenceUp() {
    return NoviceVillageSceneReference::GetInstance()->objectFenceForTutorial->IsActive();
  }
  static void Tell(FSMMessageType message) {
    MessageDispatcher::DispatchMsg(-1, Bot::Game().gameFlowID, message);
    test::StepFrames();
  }
  int TimesReported(int guideStep) {
    return static_cast<int>(std::ranges::count(bot.GetApp().GetHost().Recorded().events,
                                               fmt::format("guide/guide/{}", guideStep)));
  }

  Bot bot;
};

TEST_F(TutorialSteps, TheHorseOpensTheFenceAtOnceAndTheMapsBackJumpsToTheRide) {
  ASSERT_TRUE(IsFenceUp());
  Tell(FSMMessageType::ClickedRideHorse);
  EXPECT_FALSE(IsFenceUp());
  EXPECT_EQ(Shown(), TutorialStep::RidingHorse);
  EXPECT_TRUE(GameDataSave::TutorialHasRideHorse);

  Tell(FSMMessageType::ClickedMapBack);
  EXPECT_EQ(CurrentStep(), Step::NavRunningToDes);
  EXPECT_EQ(Shown(), TutorialStep::CallHorse);
  EXPECT_TRUE(GameDataSave::TutorialMapFinshed);
  const Node& town = *ScenePosCtrl::GetInstance()->GetScenePos(ScenePosType::NV_TutorialRunTarget2);
  EXPECT_EQ(Lesson().Destination, town.Position());

  // A second call of the horse is reported again, and leads nowhere new.
  Tell(FSMMessageType::ClickedRideHorse);
  EXPECT_EQ(Shown(), TutorialStep::CallHorse);
  EXPECT_EQ(TimesReported(16), 2);

  // The gallop hint waits for the saddle, and getting down counts as having seen it.
  bot.Wait(1);
  EXPECT_FALSE(Lesson().tutorialHasShowHorseSprint);
  bot.Mount();
  EXPECT_TRUE(Lesson().tutorialHasShowHorseSprint);
  EXPECT_FALSE(Lesson().tutorialHasPressHorseSprint);
  bot.Dismount();
  EXPECT_TRUE(Lesson().tutorialHasPressHorseSprint);
}

TEST_F(TutorialSteps, TheFirstShotsAreReportedOnceAndAnEmptyPistolSendsHimToTheShop) {
  bot.GoTo(Lesson().Destination, 1);
  bot.WaitUntil("the gunman", [] { return CurrentStep() == Step::ShootingEnemy; });
  GameDataSave::PistolBullet = 3;
  bot.Wait(1);
  EXPECT_EQ(TimesReported(5), 1);
  EXPECT_TRUE(Bot::Game().GetCanHitPlayer());

  GameDataSave::PistolBullet = 0;
  test::StepFrames(2);
  EXPECT_EQ(CurrentStep(), Step::WaitingClickButton);
  EXPECT_EQ(Shown(), TutorialStep::ClickStore);
  EXPECT_FALSE(Bot::Game().GetCanHitPlayer());
  EXPECT_EQ(TimesReported(5), 1);
}

TEST_F(TutorialSteps, AModeChangeEndsTheLessonUnfinished) {
  Tell(FSMMessageType::GameNormalMission);
  EXPECT_TRUE(
      Bot::Game().gameCtrlEntity->GetFSM().IsInState(GameCtrlStates::MissionState::Instance()));
  EXPECT_FALSE(IsFenceUp());
  EXPECT_FALSE(GameDataSave::HasPlayedTutorial);
  EXPECT_EQ(TimesReported(17), 0);
}

}  // namespace
}  // namespace dw
