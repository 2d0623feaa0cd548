// Darts at the board in the Bar, played by the bot from the post to the payout: it taps the screen
// where each aimed point, lowered by the dart's lift, is seen through the board camera.
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/ui/sprite.h"
#include "game/core/device_tier.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/darts/dart_pos_ctrl.h"
#include "game/minigames/darts/dart_states.h"
#include "game/minigames/darts/ui_dart.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/world/camera/camera_ctrl.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using Rules = DartCtrl;
using FlowStep = GameCtrlStates::Dartstates;
using TurnStep = MyCtrlPlayerStates::DartStates;

constexpr double kFadeSeconds = 0.5;  // for a page to be fully in, before a picture
constexpr int kThrowingFinger = 9;
constexpr float kLift = .08f;  // a dart lands this much above where the finger left the screen

// A ring of the board by the anchors on the outer edges of it and of the ring inside it.
struct Ring {
  const char* inner;
  const char* outer;
};
constexpr Ring kTreble{"DartOneInPos", "DartTriplePos"}, kOuterBull{"Dart50Pos", "Dart25Pos"},
    kDouble{"DartOneOutPos", "DartDoublePos"}, kOuterSingle{"DartTriplePos", "DartOneOutPos"};

class Darts : public testing::Test {
 protected:
  explicit Darts(Options options = VeteranIn(GameScenes::Bar)) : bot(std::move(options)) {
    bot.WaitForPlay();
  }

  static DartPosCtrl& Board() { return *DartPosCtrl::GetInstance(); }
  static FlowStep Flow() { return GameCtrlStates::DartState::m_sCurDartState; }
  static TurnStep Turn() { return MyCtrlPlayerStates::Dart::curDartStates; }
  static bool InDarts() {
    return Bot::Game().gameCtrlEntity->GetFSM().IsInState(GameCtrlStates::DartState::Instance());
  }
  static bool Shows(std::string_view page) {
    const UI_Dart* window = UI_Dart::GetInstance();
    const Node* node = window ? window->GetNode().Find(page) : nullptr;
    return node && node->IsLive();
  }
  // The label of that name on a page or a panel.
  static std::string Text(std::string_view page, std::string_view name) {
    return UI_Dart::GetInstance()
        ->GetNode()
        .Find(page)
        ->FindInSubtree(name)
        ->Require<Label>()
        .Text();
  }
  static Vec3 Anchor(std::string_view name) { return Board().GetNode().Find(name)->Position(); }

  // The middle of a sector's part of a ring; the sector turns from straight up like the marks.
  static Vec3 AimAt(int sector, Ring ring) {
    const Vec3 centre = Anchor("DartCenterPos");
    const float radius =
        (glm::distance(Anchor(ring.inner), centre) + glm::distance(Anchor(ring.outer), centre)) / 2;
    const float angle = glm::radians(DartPosCtrl::GetScoreToAngle(sector));
    // Sector 1 lies at 342 degrees, on the thrower's right, which is world -x.
    return centre + Vec3(std::sin(angle), std::cos(angle), 0) * radius;
  }
  static Vec3 AimAtBull(Ring ring) {
    const Vec3 centre = Anchor("DartCenterPos");
    return centre + kUp * ((glm::distance(Anchor(ring.inner), centre) +
                            glm::distance(Anchor(ring.outer), centre)) /
                           2);
  }

  void WalkToThePost() {
    const Node* post = Board().GetMissionReceivePos();
    bot.GoTo(post->Position(), 0.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  }

  void Enter(std::string_view players = "OnePlayer") {
    WalkToThePost();
    bot.Tap(players);
    AwaitDart();
  }

  void AwaitDart() {
    bot.WaitUntil("a dart to pick up", [] { return Turn() == TurnStep::WaitingTouchScreen; });
  }

  // Presses and lifts a finger at one spot, a frame apart, as a quick tap.
  void TapScreen(Vec2 pixels) {
    Input::FingerDown(kThrowingFinger, pixels);
    StepFrames();
    Input::FingerUp(kThrowingFinger);
    StepFrames();
  }

  // Taps below the point by the dart's lift, and waits until the dart has scored.
  int Throw(Vec3 aim) {
    AwaitDart();
    const Vec3 screen = Board().BoardCamera()->WorldToScreen(aim - kUp * kLift);
    const int thrown = Rules::currentScoreIndex;
    TapScreen(Vec2(screen));
    bot.WaitUntil("the dart to land", [&] {
      return Rules::currentScoreIndex != thrown || Turn() == TurnStep::WaitingTouchScreen;
    });
    return Rules::CurrentScore;
  }

  void AwaitTurnBooked() {
    bot.WaitUntil(
        "the turn to be booked",
        [] {
          return Turn() == TurnStep::WaitingTouchScreen || Turn() == TurnStep::WaitingGameFinish;
        },
        10);
  }

  void Win() {
    for (int i = 0; i < 3; ++i) Throw(AimAt(20, kTreble));
    AwaitTurnBooked();
    Throw(AimAt(20, kTreble));
    Throw(AimAtBull(kOuterBull));
    Throw(AimAt(18, kDouble));
    bot.WaitUntil(
        "the game over", [] { return Shows("GameOver"); }, 10);
  }

  void AwaitFreePlay() {
    bot.WaitUntil("free play", [] { return !InDarts() && Bot::CanTap("buttonPause"); });
  }

  Bot bot;
};

class DartsOnANarrowScreen : public Darts {
 protected:
  DartsOnANarrowScreen() : Darts(OnScreen(VeteranIn(GameScenes::Bar), kNarrowScreen)) {}
};

TEST_F(Darts, OnePlayerWinsInTwoRoundsForThreeTimesTheBetAndLeavesToTheBar) {
  ASSERT_TRUE(DartPosCtrl::GetInstance());
  GameDataSave::Gold = 500;
  WalkToThePost();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(UI_Dart::GetInstance()->GetBetNumber(), 100);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("darts-enter");
  bot.Tap("OnePlayer");
  AwaitDart();
  EXPECT_EQ(GameDataSave::Gold, 400);
  EXPECT_FALSE(Bot::Game().canHitPlayer);
  EXPECT_FALSE(Shows("Shooting/Blue")) << "one player has one panel";
  EXPECT_TRUE(Board().GetNode().Find("DartCenterPos/Marks/TagetPlaneTriple")->IsLive())
      << "301 is best begun at the treble 20";

  EXPECT_EQ(Throw(AimAt(20, kTreble)), 60);
  EXPECT_EQ(Text("Shooting/Red", "Left"), "241");
  EXPECT_EQ(Text("Shooting/Red", "Dart1"), "60");
  bot.SavePicture("darts-board");
  EXPECT_EQ(Throw(AimAt(20, kTreble)), 60);
  EXPECT_EQ(Throw(AimAt(20, kTreble)), 60);
  bot.WaitUntil("the board close up", [] { return Turn() == TurnStep::CameraReachTarget; });
  bot.SavePicture("darts-close-up");
  AwaitTurnBooked();
  EXPECT_EQ(Rules::redLeftScore, 121);
  EXPECT_EQ(Rules::currentRound, 2);
  EXPECT_EQ(Text("Shooting", "Round"), "Round 2");
  EXPECT_EQ(Text("Shooting/Red", "Left"), "121");
  EXPECT_EQ(Text("Shooting/Red", "Dart1"), "");

  EXPECT_EQ(Throw(AimAt(20, kTreble)), 60);
  EXPECT_EQ(Throw(AimAtBull(kOuterBull)), 25);
  EXPECT_EQ(Throw(AimAt(18, kDouble)), 36);
  EXPECT_EQ(Rules::currentScoreState, DartScoreState::red_Game_Finish);
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Text("GameOver", "Describe"), "You finished in 2 rounds! Here's your prize!");
  EXPECT_EQ(Rules::winNumber, 300);
  EXPECT_EQ(GameDataSave::Gold, 700);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("darts-game-over");

  bot.Tap("Leave");
  AwaitFreePlay();
  EXPECT_EQ(GameDataSave::Gold, 700) << "paid once";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_FALSE(Board().BoardCamera()->GetNode().IsLive()) << "the board camera is switched off";
  EXPECT_TRUE(CameraCtrl::GetInstance()->MainCamera->IsEnabled()) << "the follow camera draws";
  EXPECT_FALSE(Board().GetNode().Find("Darts/Red0")->IsLive());
  bot.Wait(kFadeSeconds);
  bot.SavePicture("darts-left");
}

TEST_F(Darts, MissesBustsAndAStrayOrDownwardSwipe) {
  GameDataSave::Gold = 500;
  Enter();
  // Off the board altogether: a miss, and the turn goes on.
  EXPECT_EQ(Throw(Anchor("DartCenterPos") + Vec3(0, .6f, 0)), 0);
  EXPECT_EQ(Rules::currentScoreState, DartScoreState::red_Continue);
  // Its word stays whole on the screen, under the round's plate, however high the dart flew.
  Node& window = UI_Dart::GetInstance()->GetNode();
  Node& word = *window.Find("CurrentScore");
  EXPECT_EQ(Text("CurrentScore", "Text"), "Miss");
  EXPECT_THAT(CutOffWidgets(word), testing::IsEmpty());
  EXPECT_LE(word.Find("Plate")->Require<Sprite>().WorldRect().high.y,
            window.Find("Shooting/Round")->Require<Sprite>().WorldRect().low.y);

  // A swipe that ends lower on the screen than it began throws nothing: the same dart again.
  const Vec3 screen = Board().BoardCamera()->WorldToScreen(AimAt(20, kTreble));
  AwaitDart();
  Input::FingerDown(kThrowingFinger, Vec2(screen));
  StepFrames(3);
  EXPECT_TRUE(Board().GetNode().Find("Darts/Red1")->IsLive()) << "the dart under the finger";
  bot.SavePicture("darts-held");
  Input::FingerMove(kThrowingFinger, Vec2(screen) - Vec2(0, 40));
  StepFrames();
  Input::FingerUp(kThrowingFinger);
  StepFrames();
  AwaitDart();
  EXPECT_EQ(Rules::currentScoreIndex, 0);
  EXPECT_FALSE(Board().GetNode().Find("Darts/Red1")->IsLive());

  // The sectors on either side of 20, and a single.
  EXPECT_EQ(Throw(AimAt(1, kOuterSingle)), 1);
  EXPECT_EQ(Throw(AimAt(5, kDouble)), 10);
  AwaitTurnBooked();
  EXPECT_EQ(Rules::redLeftScore, 290);

  // Making the 60 left with a treble reaches 0 without a double: the panel shows 0 until the turn
  // is booked, and then the score as it was.
  Rules::redLeftScore = 60;
  EXPECT_EQ(Throw(AimAt(20, kTreble)), 60);
  EXPECT_EQ(Rules::currentScoreState, DartScoreState::red_Bust_Finish);
  EXPECT_EQ(Text("Shooting/Red", "Left"), "0");
  EXPECT_EQ(Text("CurrentScore", "Text"), "Bust");
  AwaitTurnBooked();
  EXPECT_EQ(Rules::redLeftScore, 60);
  EXPECT_EQ(Text("Shooting/Red", "Left"), "60");
  EXPECT_EQ(Rules::currentRound, 3);
}

TEST_F(Darts, TwoPlayersTakeTurnsAndBlueThrowsWithoutARoundHint) {
  GameDataSave::Gold = 500;
  Enter("TwoPlayers");
  EXPECT_TRUE(Shows("Shooting/Blue"));
  for (int i = 0; i < 3; ++i) Throw(AimAt(20, kTreble));
  AwaitTurnBooked();
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Blue);
  EXPECT_EQ(Flow(), FlowStep::Shooting) << "no round hint for blue";
  EXPECT_EQ(Throw(AimAt(19, kTreble)), 57);
  EXPECT_EQ(Text("Shooting/Blue", "Left"), "244");
  EXPECT_EQ(Text("Shooting/Red", "Left"), "121");
  Throw(AimAtBull(kOuterBull));
  Throw(AimAtBull(kOuterBull));
  AwaitTurnBooked();
  EXPECT_EQ(Rules::blueLeftScore, 194);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Red);
  EXPECT_EQ(Rules::currentRound, 2);

  Throw(AimAt(20, kTreble));
  Throw(AimAt(20, kTreble));  // would leave 1: a bust, and at once blue's turn
  EXPECT_EQ(Rules::currentScoreState, DartScoreState::red_Bust_Finish);
  AwaitTurnBooked();
  EXPECT_EQ(Rules::redLeftScore, 121);
  EXPECT_EQ(Rules::currentPlayerColor, TeamColor::Blue);
  Rules::blueLeftScore = 50;
  EXPECT_EQ(Throw(AimAtBull({"DartCenterPos", "Dart50Pos"})), 50);
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  EXPECT_EQ(Text("GameOver", "Title"), "2P WIN");
  EXPECT_EQ(Text("GameOver", "Describe"), "2P finished in 2 rounds! Here's your prize!");
  EXPECT_EQ(GameDataSave::Gold, 400 + 300);
}

TEST_F(Darts, TheBackKeyAsksToGiveUpAndYesLosesTheBetWithoutAGameOver) {
  GameDataSave::Gold = 500;
  Enter();
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Shows("Shooting/GiveUp"));
  bot.Wait(kFadeSeconds);
  bot.SavePicture("darts-give-up");
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 1);
  bot.WaitUntil("the question to go", [] { return !Shows("Shooting/GiveUp"); });

  Throw(AimAt(20, kTreble));
  bot.PressBack();
  bot.Tap("Yes");
  // A turn booked in the fade does not call the game back.
  MessageDispatcher::DispatchMsg(-1, Bot::Game().gameCtrlEntity->ID(),
                                 FSMMessageType::GameDartNextRound);
  MessageDispatcher::DispatchMsg(-1, Bot::Game().gameCtrlEntity->ID(),
                                 FSMMessageType::GameDartFinish);
  EXPECT_EQ(Flow(), FlowStep::FinishedPlayingBlack);
  AwaitFreePlay();
  EXPECT_FALSE(Shows("GameOver"));
  EXPECT_EQ(GameDataSave::Gold, 400);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_FALSE(Board().BoardCamera()->GetNode().IsLive());
  EXPECT_FALSE(Board().GetNode().Find("Darts/Red0")->IsLive());
  bot.PressBack();
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
}

TEST_F(Darts, AShortPurseOpensTheStoreAndRetryOffersTheBetAgain) {
  GameDataSave::Gold = 60;
  WalkToThePost();
  bot.Tap("OnePlayer");
  EXPECT_EQ(GameDataSave::Gold, 60);
  EXPECT_FALSE(InDarts());
  EXPECT_TRUE(Shows("Enter"));
  // The gold store opens over the page, and its Back returns to it.
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Store_Show));
  bot.PressBack();
  bot.Wait(0.5);
  EXPECT_TRUE(Shows("Enter"));
  // A game for less is within his purse: the least bet is 50, below the first offer.
  bot.Tap("Less");
  bot.Tap("Less");
  EXPECT_EQ(UI_Dart::GetInstance()->GetBetNumber(), 50);
  bot.PressBack();
  AwaitFreePlay();

  GameDataSave::Gold = 500;
  Enter();
  Win();
  bot.Tap("Retry");
  bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  EXPECT_EQ(UI_Dart::GetInstance()->GetBetNumber(), 100);
  EXPECT_TRUE(InDarts());
  bot.PressBack();
  AwaitFreePlay();
  EXPECT_EQ(GameDataSave::Gold, 700);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
}

TEST_F(Darts, RetryAndOnePlayerStartAFreshGameOnTheSameBoard) {
  GameDataSave::Gold = 500;
  Enter();
  Win();
  bot.Tap("Retry");
  bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  EXPECT_EQ(Time::Scale(), 1) << "the enter page runs after a retry";
  bot.Tap("OnePlayer");
  AwaitDart();
  EXPECT_EQ(GameDataSave::Gold, 600);
  EXPECT_EQ(Rules::currentRound, 1);
  EXPECT_EQ(Rules::redLeftScore, 301);
  EXPECT_EQ(Rules::currentScoreIndex, -1);
  EXPECT_EQ(Text("Shooting/Red", "Left"), "301");
  EXPECT_FALSE(Board().GetNode().Find("Darts/Red0")->IsLive());
  EXPECT_EQ(Throw(AimAt(20, kTreble)), 60);
}

// On the weakest phones a game over that leaves little in the purse offers the free reward, a
// second later.
TEST_F(Darts, OnTheWeakestPhonesAPoorWinnerIsOfferedTheFreeRewardASecondAfterTheGameOver) {
  const auto active = [] {
    return UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_FreeReward_Show);
  };
  GameDataSave::Gold = 50;
  GameDataSave::FreeRewardTimes = 0;
  WalkToThePost();
  bot.Tap("Less");
  bot.Tap("OnePlayer");
  AwaitDart();
  EXPECT_EQ(GameDataSave::Gold, 0);
  // A late finish pays a fifth of the bet.
  Rules::currentRound = 9;
  Rules::redLeftScore = 40;
  const SystemPerformance tier =
      std::exchange(DeviceTier::systemPerformance, SystemPerformance::low);
  Throw(AimAt(20, kDouble));
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  EXPECT_EQ(GameDataSave::Gold, 10);
  bot.Wait(.5);
  EXPECT_FALSE(active());
  bot.Wait(.7);
  EXPECT_TRUE(active());
  DeviceTier::systemPerformance = tier;
}

TEST_F(Darts, WinningWithinFourRoundsCompletesChrisDartsMission) {
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  missions.AcceptMission(MissionUnlockType::Branch, 1);
  missions.FinishedSmallStage();  // he has been to the board
  ASSERT_EQ(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
  GameDataSave::Gold = 500;
  Enter();
  Win();
  EXPECT_NE(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
}

TEST_F(DartsOnANarrowScreen, BothScorePanelsStayWholeOnTheScreen) {
  GameDataSave::Gold = 500;
  Enter("TwoPlayers");
  bot.SavePicture("darts-board-narrow");
  EXPECT_THAT(CutOffWidgets(*UI_Dart::GetInstance()->GetNode().Find("Shooting")),
              testing::IsEmpty());
}

}  // namespace
}  // namespace dw::test
