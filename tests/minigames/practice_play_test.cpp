// The shooting practice at the village's range, played by the bot from the post to the payout.
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "game/core/device_tier.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/minigames/practice/shoot_practice_pos_ctrl.h"
#include "game/minigames/practice/shoot_practice_states.h"
#include "game/minigames/practice/ui_shoot_practice.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/world/camera/camera_ctrl.h"
#include "game/world/camera/camera_orbit.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using Rules = ShootPracticeCtrl;
using Step = GameCtrlStates::SPstates;

constexpr double kFadeSeconds = 0.5;     // for a page to be fully in, before a picture
constexpr double kBannerSeconds = 0.25;  // for the score's banners to be seen

// GoogleTest builds this fixture anew for each test, so each gets its own bot. The helpers lead
// one into the next: WalkToThePost ends on the enter page, Enter goes on from there to the range,
// and HitNextTarget needs a game already running. Tests that count on a certain purse set
// GameDataSave::Gold before Accept, since the bet is taken there.
class Practice : public testing::Test {
 protected:
  Practice() { bot.WaitForPlay(); }

  // Static, as are the other readers of the game's state, so that the captureless lambdas handed
  // to WaitUntil can call it.
  static Step FlowStep() { return GameCtrlStates::ShootPracticeState::m_sCurSpState; }
  // Asks the state machine, not the window. The two can differ: the enter page is up without this
  // state when the purse is short, and with it after Retry.
  static bool InPractice() {
    return Bot::Game().gameCtrlEntity->GetFSM().IsInState(
        GameCtrlStates::ShootPracticeState::Instance());
  }
  // A window that is not there, a path that finds nothing and a page that is not live all count as
  // not shown, so a wait may poll this before the window exists.
  static bool Shows(std::string_view page) {
    const UI_ShootPractice* window = UI_ShootPractice::GetInstance();
    const Node* node = window ? window->GetNode().Find(page) : nullptr;
    return node && node->IsLive();
  }

  // No bet is paid yet when this returns. It waits for the page because callers press Accept,
  // Enter or back straight away.
  void WalkToThePost() {
    const Node* post = ShootPracticePosCtrl::GetInstance()->GetMissionReceivePos();
    bot.GoTo(post->Position(), 0.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  }

  // Costs the bet of 50, so 500 becomes 450. With less than that in the purse Accept leaves the
  // enter page up, and this wait would not be met.
  void Enter() {
    WalkToThePost();
    bot.Tap("Accept");
    bot.WaitUntil("the range", [] { return Bot::CanTap("Shoot"); });
  }

  // Shoots the next target that rises, at its head or at its body.
  void HitNextTarget(bool head) {
    // The pointer is tested before it is read, as there may be no target between two of them. The
    // up time keeps the bot from shooting at a board that has only begun to rise, yet is short
    // enough for two hits running to make a combo.
    bot.WaitUntil("a target", [] {
      return FlowStep() == Step::ShowingTarget && Rules::currentShootTarget &&
             Rules::currentShootTarget->shootTargetRotate->GetUpTime() > 1.1f;
    });
    Node& upper = *Rules::currentShootTarget->shootTargetRotate->upperTrans;
    // Taken before the shot, because a hit is recognised only by the score rising above it.
    const int score = Rules::CurScore;
    bot.AimAt(upper.Find(head ? "Head" : "Body")->Position());
    bot.Tap("Shoot");
    bot.WaitUntil(
        "the hit to count", [&] { return Rules::CurScore > score; }, 3);
  }

  // Initialised here, so it is built before the constructor's body calls WaitForPlay on it.
  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Practice, TheRangeIsMarkedAndBackOnTheEnterPageRestoresFreePlay) {
  ASSERT_TRUE(MiniGameCtrl::GetInstance());
  // The whole list is compared, so a missing mark, a doubled one or another order fails as well.
  EXPECT_EQ(MiniGameCtrl::GetInstance()->PlacedEffects(),
            (std::vector{Effects::ShootPracticeEffect, Effects::QuickDrawEffect,
                         Effects::HorseRideEffect}));
  const int gold = GameDataSave::Gold;
  WalkToThePost();
  EXPECT_EQ(Time::Scale(), 0);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("practice-enter");

  bot.PressBack();
  // Both are waited for, since the button alone does not tell that time runs again.
  bot.WaitUntil("free play", [] { return Bot::CanTap("buttonFollow") && Time::Scale() == 1; });
  EXPECT_EQ(GameDataSave::Gold, gold);
  EXPECT_FALSE(InPractice());
}

// The purse is the save's own here, so only its shrinking is checked; the exact bet is checked
// where the test sets the gold itself.
TEST_F(Practice, EnterOnTheEnterPagePaysTheBetAndBeginsAsAcceptDoes) {
  const int gold = GameDataSave::Gold;
  WalkToThePost();
  bot.PressEnter();
  bot.WaitUntil("the range", [] { return Bot::CanTap("Shoot"); });
  EXPECT_TRUE(InPractice());
  EXPECT_LT(GameDataSave::Gold, gold);
}

// 40 is less than the bet of 50. Accept may not take a part of it, and the enter page has to stay
// behind the store.
TEST_F(Practice, AShortPurseOpensTheStoreAndTakesNothing) {
  GameDataSave::Gold = 40;
  WalkToThePost();
  bot.Tap("Accept");
  EXPECT_EQ(GameDataSave::Gold, 40);
  EXPECT_FALSE(InPractice());
  EXPECT_TRUE(Shows("Enter"));
}

TEST_F(Practice, QuickHeadHitsScoreACombo) {
  GameDataSave::Gold = 500;
  Enter();
  EXPECT_EQ(GameDataSave::Gold, 450);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Bot::Game().canHitPlayer);

  HitNextTarget(true);
  bot.SavePicture("practice-range");
  const int first = Rules::AddScore;
  // The kind's number is the worth of its row, 10 a step for a head: a target of kind 3 gives 30.
  // The first hit has no bonus. The kind is read from the target itself, as the game picks which
  // one rises.
  EXPECT_EQ(first, static_cast<int>(Rules::currentShootTarget->shootTargetType) * 10);
  HitNextTarget(true);
  EXPECT_EQ(Rules::comboNum, 2);
  // The second quick hit in a row adds 20, so a head of kind 2 gives 2 * 10 + 20 = 40.
  EXPECT_EQ(Rules::AddScore,
            static_cast<int>(Rules::currentShootTarget->shootTargetType) * 10 + 20);
  bot.Wait(kBannerSeconds);
  bot.SavePicture("practice-combo");
}

// On the desktop the captured mouse swings the view, and so the crosshair, over the range.
TEST_F(Practice, TheCapturedMouseAims) {
  GameDataSave::Gold = 500;
  Enter();
  bot.Wait(0.5);
  // Without the capture the moves below would prove nothing, so the test stops here.
  ASSERT_TRUE(Input::IsMouseCaptured());
  const CameraTBOrbit& orbit = *Bot::Game().cameraCtrl->cameraTBOrbit;
  const float yaw = orbit.IdealYaw();
  for (int frame = 0; frame < 10; ++frame) {
    Input::MouseMove({}, {-10, 0});
    StepFrames();
  }
  // Ten frames of -10 make 100 to the left. DeltaAngle is used because a yaw may wrap: from 5 to
  // 350 is a turn of -15, not of 345.
  EXPECT_LT(DeltaAngle(yaw, orbit.IdealYaw()), -10);

  bot.PressBack();
  StepFrames();
  EXPECT_FALSE(Input::IsMouseCaptured()) << "or nobody could answer the question";
}

// The first back asks whether to give up and the second answers No. Only the third, followed by
// Yes, ends the game. No round was cleared, so the purse stays at 500 - 50 = 450 to the end.
TEST_F(Practice, GivingUpPaysTheClearedRoundsOnceAndLeavingReturnsToFreePlay) {
  GameDataSave::Gold = 500;
  Enter();
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Shows("Shooting/GiveUp"));
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 1);
  // Time runs again at once, but the question takes a while to go. The next back must find it gone
  // to ask anew.
  bot.WaitUntil("the question to go", [] { return !Shows("Shooting/GiveUp"); });

  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Rules::winNumber, 0);
  bot.Wait(kFadeSeconds);
  EXPECT_EQ(GameDataSave::Gold, 450);
  bot.SavePicture("practice-game-over");

  // A shot still on its way scores nothing once the game is over.
  MessageDispatcher::DispatchMsg(-1, Bot::Game().gameCtrlEntity->ID(),
                                 FSMMessageType::GameShootPracticeHitSuccess);
  // The step must stand, since Leave is tapped from it below.
  EXPECT_EQ(FlowStep(), Step::WaitingClickFinish);

  bot.Tap("Leave");
  bot.WaitUntil("free play", [] { return !InPractice() && Bot::CanTap("buttonPause"); });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  // Read again after leaving, so that a second payment on the way out would show.
  EXPECT_EQ(GameDataSave::Gold, 450);
  // Back opens the pause window only if the practice has given the key up.
  bot.PressBack();
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
}

// After Retry the enter page lies over a practice that has not been left, unlike the first time.
// Back from it therefore has to undo what Leave undoes: the state, the time scale and the player's
// protection. Retry alone takes no new bet, hence 450.
TEST_F(Practice, BackAfterRetryLeavesTheRangeAsLeaveDoes) {
  GameDataSave::Gold = 500;
  Enter();
  bot.PressBack();
  bot.Tap("Yes");
  bot.Tap("Retry");
  bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  EXPECT_TRUE(InPractice());
  bot.PressBack();
  bot.WaitUntil("free play", [] { return !InPractice() && Bot::CanTap("buttonPause"); });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_EQ(GameDataSave::Gold, 450);
}

TEST_F(Practice, AnotherGameAfterRetryHoldsTheGunBeforeTheEyeAsTheFirstDid) {
  GameDataSave::Gold = 500;
  // Where the body's model hangs under the camera, which is where the gun is seen.
  const auto heldAt = [] { return Bot::Game().m_pCtrlPlayer->ctrlPlayer->Root->LocalPosition(); };
  // Both readings are taken in this one state, so they compare the same moment of the gun's
  // handling.
  const auto aimed = [] {
    using enum MyCtrlPlayerStates::ShootingPracticeStates;
    return MyCtrlPlayerStates::ShootingPractice::currentShootPracticeStates == GunOnHandsAimed;
  };
  Enter();
  bot.WaitUntil("the gun in hand", aimed);
  const Vec3 first = heldAt();
  // Two more games, each measured against the first and not against the one before, so that an
  // offset growing from game to game shows. The bets take the purse from 500 down to 350.
  for (int game = 0; game < 2; ++game) {
    bot.PressBack();
    bot.Tap("Yes");
    bot.Tap("Retry");
    bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
    bot.Tap("Accept");
    bot.WaitUntil("the range", [] { return Bot::CanTap("Shoot"); });
    bot.WaitUntil("the gun in hand", aimed);
    EXPECT_LT(glm::distance(heldAt(), first), 1e-3f) << "game " << game + 2;
  }
}

// Before his pistol's model has come, the range builds him the character's own: in his hand, and
// lit as the device tier lights him, not with the model's own shader.
TEST_F(Practice, WithoutAPistolModelHeShootsTheCharactersOwnLitAsHeIs) {
  // Kept to be put back at the end: the tier is static and would otherwise carry over into later
  // tests.
  const SystemPerformance tier = DeviceTier::systemPerformance;
  DeviceTier::systemPerformance = SystemPerformance::low_middle;
  Player& cowboy = *Bot::Game().m_pCtrlPlayer->ctrlPlayer;
  ASSERT_TRUE(cowboy.gunR);
  // The node is destroyed and the reference emptied, so the wait below can only be met by a newly
  // built gun.
  Destroy(cowboy.gunR.Get());
  cowboy.gunR = nullptr;
  GameDataSave::Gold = 500;
  Enter();
  bot.WaitUntil("the gun built", [&] { return bool(cowboy.gunR); });
  EXPECT_EQ(cowboy.gunR->Parent(), cowboy.gunRightHand);
  const std::vector<MeshRenderer*> meshes = cowboy.gunR->GetAllInSubtree<MeshRenderer>();
  // With no meshes the loop below would pass without checking anything.
  ASSERT_FALSE(meshes.empty());
  for (const MeshRenderer* mesh : meshes)
    EXPECT_EQ(&mesh->SharedMaterial()->GetShader(), &Shader::Named("VertexLit"));
  DeviceTier::systemPerformance = tier;
}

TEST_F(Practice, ARoundThatRunsOutEndsTheGameWithThePrizeOfTheRoundsBefore) {
  GameDataSave::Gold = 500;
  // The steps of Enter are written out here because back has to be pressed between Accept and the
  // range.
  WalkToThePost();
  bot.Tap("Accept");
  bot.PressBack();  // too late: the bet is paid
  bot.WaitUntil("the range", [] { return Bot::CanTap("Shoot"); });
  EXPECT_TRUE(InPractice());
  EXPECT_EQ(GameDataSave::Gold, 450);

  while (Rules::currentRound < 2) HitNextTarget(false);
  // Nobody shoots any more, so the round has to run out by its own clock. The limit is that whole
  // time plus the bot's patience.
  bot.WaitUntil(
      "the end of round 2", [] { return Shows("GameOver"); },
      Rules::GetRoundTime() + Bot::kPatience);
  // Position 0 is round 1, the last one cleared. Its ratio times the bet of 50 is cut to whole
  // gold, and the unfinished round 2 adds nothing.
  const int prize = static_cast<int>(ShootGameLoader::Rows().AtPosition(0).reward * 50.f);
  EXPECT_EQ(Rules::currentRound, 2);
  EXPECT_EQ(Rules::winNumber, prize);
  EXPECT_EQ(GameDataSave::Gold, 450 + prize);
}

TEST_F(Practice, ClearingTwoRoundsWinsTheStoryStepAtTheRangeAndRetryStartsAfresh) {
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  // The mission is brought by hand to the stage that asks for the small game; the assertion below
  // makes sure of it, or the last check on the mission would mean nothing.
  missions.AcceptMission(MissionUnlockType::Main, 1);
  missions.FinishedSmallStage();  // he has met the giver in the Bar
  ASSERT_EQ(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
  GameDataSave::Gold = 500;
  Enter();
  while (Rules::currentRound < 3) HitNextTarget(true);

  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  // Giving up in round 3 leaves round 2 as the last cleared, which is position 1 in the table.
  const int prize = static_cast<int>(ShootGameLoader::Rows().AtPosition(1).reward * 50.f);
  EXPECT_EQ(Rules::winNumber, prize);
  EXPECT_EQ(GameDataSave::Gold, 450 + prize);
  EXPECT_NE(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);

  bot.Tap("Retry");
  bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  bot.Tap("Accept");
  // 500 - 50 + prize - 50. Checked before the mission's page comes up, as its pay would change the
  // sum.
  EXPECT_EQ(GameDataSave::Gold, 400 + prize) << "the new bet";
  // The win ended the story step too: a second of running play later, the mission pays on its own
  // page, over the new game.
  bot.WaitUntil("the mission's success", [] { return Bot::CanTap("OkAlone/OK"); });
  bot.Tap("OkAlone/OK");
  bot.WaitUntil("a new game", [] { return FlowStep() == Step::ShowingTarget; });
  // Round and score are static and stood at 3 and above 0 when the last game ended, so the new
  // game must have reset them.
  EXPECT_EQ(Rules::currentRound, 1);
  EXPECT_EQ(Rules::CurScore, 0);
}

}  // namespace
}  // namespace dw::test
