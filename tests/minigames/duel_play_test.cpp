// The quick-draw duel at the village's post, played by the bot from the post to the payout.
#include "engine/base/clock.h"
#include "engine/shell/application.h"
#include "game/core/mathf_vec.h"
#include "game/data/achievements.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/duel/quick_draw_opponent.h"
#include "game/minigames/duel/quick_draw_pos_ctrl.h"
#include "game/minigames/duel/quick_draw_states.h"
#include "game/minigames/duel/ui_quick_draw.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using Rules = QuickDrawCtrl;
using Step = GameCtrlStates::QDstates;
using PlayerStep = MyCtrlPlayerStates::QuickDrawStates;

constexpr double kFadeSeconds = 0.5;  // for a page to be fully in, before a picture

// The duel lives in global state, so the helpers here read statics and singletons, and only the
// bot belongs to a test. The steps build on one another: Enter starts with WalkToThePost, and
// PlayRound starts with FollowTheOpponent. A test that needs to stop halfway, for a different bet
// or an untapped draw, calls the smaller step itself.
class DuelIn : public testing::Test {
 protected:
  explicit DuelIn(GameScenes scene) : DuelIn(VeteranIn(scene)) {}
  explicit DuelIn(Options options) : bot(std::move(options)) {
    // The line for the gold bonus reaches through the running game's player, so play has to be up
    // before it.
    bot.WaitForPlay();
    // With the tutorial still pending the opponent waits before he draws, which would change the
    // timing of a round. The test of that case clears the flag again.
    GameDataSave::HasPlayedQuickDrawTutorial = true;
    // Without a gold bonus a payout is exactly the bet times the row's reward, so the tests can
    // compare purses to the coin.
    Bot::Game().m_pCtrlPlayer->Data().m_dPropertyAdd.GetMoreGold = 0;
  }

  // Says where the flow of the round stands, while MyStep says what the player himself may do.
  // Neither tells whether a duel is running, which is what InDuel asks of the state machine.
  static Step FlowStep() { return GameCtrlStates::QuickDrawState::m_sCurQdState; }
  static PlayerStep MyStep() { return MyCtrlPlayerStates::QuickDraw::curQDStates; }
  static bool InDuel() {
    return Bot::Game().gameCtrlEntity->GetFSM().IsInState(
        GameCtrlStates::QuickDrawState::Instance());
  }
  // Takes a name or a path below the window, such as "Shooting/GiveUp". A window that does not
  // exist yet, or a page that is not found, counts as not shown, so this can be polled at any
  // time.
  static bool Shows(std::string_view page) {
    const UI_QuickDraw* window = UI_QuickDraw::GetInstance();
    const Node* node = window ? window->GetNode().Find(page) : nullptr;
    return node && node->IsLive();
  }
  static QuickDrawPosCtrl& Stage() { return *QuickDrawPosCtrl::GetInstance(); }

  // Ends with the enter page open and no bet paid. The button is what opens the page, so the walk
  // ends when it can be tapped.
  void WalkToThePost() {
    const Node* post = Stage().GetMissionReceivePos();
    bot.GoTo(post->Position(), 0.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  }

  // Needs a purse that covers the first bet of 100. With less, Accept opens the gold store instead
  // and the wait for the duel runs out.
  void Enter() {
    WalkToThePost();
    bot.Tap("Accept");
    // Both conditions matter: the step shows that the round has begun, and the tappable draw area
    // shows that its page takes input.
    bot.WaitUntil(
        "the duel", [] { return Bot::CanTap("DrawArea") && FlowStep() == Step::AIMove; }, 20);
  }

  // Steps after the opponent while he sidesteps, until the ready call; then holds still.
  void FollowTheOpponent() {
    // Degrees either side of the line in which he stands still. It lies well inside the 20 degrees
    // within which a shot hits, so a last sidestep of the opponent's need not spoil the aim, and
    // the stick does not flicker left and right around zero.
    constexpr float kMargin = 8;
    bot.WaitUntil(
        "the ready call",
        [&] {
          const Player* opponent = GetQdEnemyPlayer();
          // The null test comes first because the code below reads the opponent's position. While
          // there is no opponent and no ready call this yields false, and the wait goes on.
          if (!opponent || MyStep() == PlayerStep::CanShoot)
            return MyStep() == PlayerStep::CanShoot;
          // The angle is taken at the centre, between the way from the player to it and the way
          // from it to the opponent. It is 0 when the three stand in line: from (0, 0, -2.5)
          // through the origin to (0, 0, 2.5) both vectors are (0, 0, 2.5).
          const Vec3 centre = Stage().CenterPos()->Position();
          const float angle = MathfVec::GetAngleBetweenVec3(centre - Bot::Position(),
                                                            opponent->GetPosition() - centre);
          // Flattened, so that a tilted camera does not put height into the steering direction.
          const Vec3 right = Flattened(Bot::Game().cameraNode->Right());
          if (angle > kMargin) {
            bot.Steer(-right);
          } else if (angle < -kMargin) {
            bot.Steer(right);
          } else {
            // The stick stays where it was steered until it is let go, so without this he would
            // walk on past the line.
            bot.LetGoOfStick();
          }
          return false;
        },
        40);
    // The ready call can come while he is still steering, and the condition returns at once then,
    // without releasing the stick.
    bot.LetGoOfStick();
  }

  // One round: follows him, and draws after the fire call, or does not draw at all.
  void PlayRound(bool draw) {
    FollowTheOpponent();
    // Checked before the tap, so that a round lost through bad aim is told apart from a fault in
    // the draw.
    EXPECT_TRUE(Stage().canShootAI) << "he stands in the sights when the call comes";
    if (draw) bot.Tap("DrawArea");
    // Reached with or without a draw, since the opponent fires if the player does not. On a win
    // the round number has already moved on by now.
    bot.WaitUntil(
        "the round's end", [] { return FlowStep() == Step::AfterGunFire; }, 10);
  }

  Bot bot;
};

class Duel : public DuelIn {
 protected:
  Duel() : DuelIn(GameScenes::NoviceVillage) {}
};

// The canyon's and the mine's posts, played for one round.
class DuelElsewhere : public DuelIn, public testing::WithParamInterface<GameScenes> {
 protected:
  DuelElsewhere() : DuelIn(GetParam()) {}
};

TEST_F(Duel, TheEnterPageIsFrozenAShortPurseOpensTheStoreAndBackRestoresFreePlay) {
  ASSERT_TRUE(QuickDrawPosCtrl::GetInstance());
  GameDataSave::Gold = 100;
  WalkToThePost();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(UI_QuickDraw::GetInstance()->GetBetNumber(), 100);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("duel-enter");

  // One step of 50 takes the bet from 100 to 150, which the purse of 100 no longer covers.
  bot.Tap("More");
  EXPECT_EQ(UI_QuickDraw::GetInstance()->GetBetNumber(), 150);
  bot.Tap("Accept");
  bot.Wait(kFadeSeconds);
  EXPECT_EQ(GameDataSave::Gold, 100);
  EXPECT_FALSE(InDuel());
  EXPECT_TRUE(Shows("Enter"));
  // The gold store opens over the page, and its Back returns to it.
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Store_Show));
  bot.PressBack();
  bot.Wait(kFadeSeconds);
  EXPECT_TRUE(Shows("Enter"));

  // The first Back closed the store. This one leaves the enter page, which must set the clock
  // running again.
  bot.PressBack();
  bot.WaitUntil("free play", [] { return Bot::CanTap("buttonFollow") && Time::Scale() == 1; });
  EXPECT_FALSE(InDuel());
  EXPECT_EQ(GameDataSave::Gold, 100);
  const Vec3 start = Bot::Position();
  bot.Steer(Vec3(1, 0, 0));
  bot.Wait(1);
  bot.LetGoOfStick();
  EXPECT_GT(glm::length(Bot::Position() - start), 0.5f) << "he walks again";
}

TEST_F(Duel, TwoWonRoundsAndALostThirdPayTheSecondRowOnceAndLeaveRestoresTheTown) {
  GameDataSave::Gold = 1000;
  Enter();
  EXPECT_EQ(GameDataSave::Gold, 900);
  EXPECT_EQ(Time::Scale(), 1);
  bot.SavePicture("duel-playing");

  PlayRound(true);
  EXPECT_EQ(Rules::currentRound, 2);
  EXPECT_EQ(Time::Scale(), 0.5f) << "the slow motion of a hit";
  bot.Wait(0.5);
  bot.SavePicture("duel-slow-motion");
  PlayRound(true);
  PlayRound(false);
  EXPECT_FALSE(Rules::CurRoundMyWin);
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("duel-game-over");
  // Two rounds won pay by the second row, index 1. The product is cut to a whole number, as the
  // rules do it.
  const int prize = static_cast<int>(
      100 * DrawGameLoader::GetDrawGameOriData(DrawGameLoader::GetDrawGameKindIDs()[1]).reward);
  EXPECT_EQ(Rules::winNumber, prize);
  EXPECT_EQ(GameDataSave::Gold, 900 + prize);
  EXPECT_EQ(Time::Scale(), 0);

  // A late draw of the opponent's, once the duel is decided, changes nothing.
  MessageDispatcher::DispatchMsg(-1, Bot::Game().gameFlowID, FSMMessageType::GameQuickDrawAIFire);
  MessageDispatcher::DispatchMsg(-1, Bot::Game().gameFlowID, FSMMessageType::GameQuickDrawCanFire);
  EXPECT_EQ(FlowStep(), Step::WaitingClickFinish);

  bot.Tap("Leave");
  bot.WaitUntil(
      "free play", [] { return Bot::CanTap("buttonPause") && !InDuel(); }, 5);
  bot.Wait(1);
  bot.SavePicture("duel-left");
  EXPECT_EQ(GameDataSave::Gold, 900 + prize) << "paid once";
  EXPECT_FALSE(Shows("GameOver"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  // Either outcome will do, an opponent who is gone or one who is kept but inactive.
  EXPECT_FALSE(GetQdEnemyPlayer() && GetQdEnemyPlayer()->IsActive());
  EXPECT_EQ(MiniGameCtrl::GetInstance()->PlacedEffects().size(), 3u) << "the range, duel and race";
}

// Away from the window the call would come unheard, and the opponent would shoot him down.
TEST_F(Duel, LosingFocusMidRoundAsksToGiveUpAndHoldsTheRoundUntilAnswered) {
  GameDataSave::Gold = 1000;
  Enter();
  // The step is noted rather than named, so the test holds wherever in the round the focus was
  // lost.
  const Step waiting = FlowStep();
  Application::SetFocus(false);
  bot.Wait(5);
  Application::SetFocus(true);
  bot.Wait(1);
  EXPECT_TRUE(Shows("Shooting/GiveUp"));
  EXPECT_EQ(FlowStep(), waiting);
  EXPECT_EQ(Rules::currentRound, 1);

  // Back on the question answers no: it closes the question and play resumes.
  bot.PressBack();
  bot.WaitUntil(
      "the question to go", [] { return !Shows("Shooting/GiveUp"); }, 2);
  EXPECT_EQ(Time::Scale(), 1);
  PlayRound(true);
  EXPECT_EQ(Rules::currentRound, 2) << "the round goes on where it was";
}

TEST_F(Duel, TheBackKeyAsksToGiveUpAndGivingUpPaysTheRoundsWon) {
  GameDataSave::Gold = 1000;
  Enter();
  PlayRound(true);
  bot.WaitUntil(
      "round 2", [] { return FlowStep() == Step::AIMove; }, 10);

  bot.PressBack();
  EXPECT_TRUE(Shows("Shooting/GiveUp"));
  EXPECT_EQ(Time::Scale(), 0);
  const Step frozen = FlowStep();
  // The bot's wait runs on while the game's clock stands at 0, so a step that moved despite the
  // freeze would show here.
  bot.Wait(1);
  EXPECT_EQ(FlowStep(), frozen);
  bot.SavePicture("duel-give-up");
  bot.PressBack();
  bot.WaitUntil(
      "the question to go", [] { return !Shows("Shooting/GiveUp"); }, 2);
  EXPECT_EQ(Time::Scale(), 1);

  // Asked a second time and now confirmed. The one round already won is paid by the first row,
  // index 0.
  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 5);
  const int prize = static_cast<int>(
      100 * DrawGameLoader::GetDrawGameOriData(DrawGameLoader::GetDrawGameKindIDs()[0]).reward);
  EXPECT_EQ(GameDataSave::Gold, 900 + prize);

  bot.Wait(kFadeSeconds);  // a player takes in the page, and the ad it may bring, before he taps
  bot.Tap("Leave");
  bot.WaitUntil(
      "free play", [] { return Bot::CanTap("buttonPause") && !InDuel(); }, 5);
  bot.Wait(1);
  EXPECT_EQ(GameDataSave::Gold, 900 + prize) << "the fall still under way pays nothing more";
  EXPECT_TRUE(Bot::Game().canHitPlayer) << static_cast<int>(MyStep()) << " " << Bot::Whereabouts();
}

TEST_F(Duel, ALostFirstRoundPaysNothingAndRetryThenBackEndsTheDuel) {
  GameDataSave::Gold = 1000;
  Enter();
  PlayRound(false);
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  EXPECT_EQ(Rules::winNumber, 0);
  EXPECT_EQ(GameDataSave::Gold, 900);

  bot.Tap("Retry");
  bot.WaitUntil(
      "the enter page", [] { return Shows("Enter") && Bot::CanTap("Accept"); }, 5);
  // The page has to know that it was opened from the duel and not from the post, because closing
  // it must then end the duel.
  EXPECT_EQ(UI_QuickDraw::GetInstance()->Para().whichCallMe, UIWindows::QuickDrawUI);
  EXPECT_EQ(Time::Scale(), 0);
  bot.Tap("Accept");
  bot.WaitUntil(
      "the second duel", [] { return FlowStep() == Step::AIMove; }, 20);
  EXPECT_EQ(Rules::currentRound, 1);
  // The new duel costs a second bet: 900 - 100 = 800.
  EXPECT_EQ(GameDataSave::Gold, 800);

  PlayRound(false);
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  bot.Tap("Retry");
  bot.WaitUntil(
      "the enter page", [] { return Shows("Enter") && Bot::CanTap("Close"); }, 5);
  // Retry alone has charged nothing, so backing out here must leave the purse at 800.
  bot.PressBack();
  bot.WaitUntil(
      "free play", [] { return Bot::CanTap("buttonPause") && !InDuel(); }, 5);
  bot.Wait(1);
  EXPECT_EQ(GameDataSave::Gold, 800);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_FALSE(GetQdEnemyPlayer() && GetQdEnemyPlayer()->IsActive());
}

TEST_F(Duel, FiveWonRoundsForTheHighestBetPayTheLastRowAndCountForTheDuellistsGoal) {
  GameDataSave::Gold = 500;
  WalkToThePost();
  // Eight steps of 50 lift the bet from 100 to 500, which is both the upper bound and the whole
  // purse.
  for (int i = 0; i < 8; ++i) bot.Tap("More");
  EXPECT_EQ(UI_QuickDraw::GetInstance()->GetBetNumber(), 500);
  bot.Tap("Accept");
  EXPECT_EQ(GameDataSave::Gold, 0);
  // Read before the rounds are played, so the goal is checked as a rise of one, whatever the save
  // already holds.
  const int finishedAll = AchievementLoader::GetAchievementRealtimeData().finish_draw_than_5_round;
  for (int round = 1; round <= 5; ++round) {
    // PlayRound returns right after the shot, so the next round has to be waited for before he
    // follows the opponent again.
    bot.WaitUntil(
        "the next round", [] { return FlowStep() == Step::AIMove; }, 20);
    PlayRound(true);
    EXPECT_TRUE(Rules::CurRoundMyWin) << round;
  }
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  const int prize = static_cast<int>(
      500 * DrawGameLoader::GetDrawGameOriData(DrawGameLoader::GetDrawGameKindIDs()[4]).reward);
  EXPECT_GE(prize, 1500);
  EXPECT_EQ(GameDataSave::Gold, prize);
  // The counter starts at round 1 and moves on with each win, so five wins leave it at 6, one past
  // the last round.
  EXPECT_EQ(MissionCtrl::GetInstance()->m_dMissionData.QuickDrawCurrentRounds, 6);
  EXPECT_EQ(AchievementLoader::GetAchievementRealtimeData().finish_draw_than_5_round,
            finishedAll + 1);
}

TEST_F(Duel, BeforeTheTutorialIsDoneTheOpponentWaitsAndALossInRoundOneLeavesItPending) {
  // Undoes what the fixture set, and must come before Enter so that the duel starts with the
  // tutorial pending.
  GameDataSave::HasPlayedQuickDrawTutorial = false;
  GameDataSave::Gold = 1000;
  Enter();
  FollowTheOpponent();
  bot.WaitUntil(
      "the opponent's draw", [] { return FlowStep() == Step::WaitingGunFire; }, 5);
  // Taken as soon as the draw step is seen. The shot is due 1.5 + 0.5 = 2 s later, give or take
  // 0.15 s.
  const double fired = Time::Now();
  bot.WaitUntil(
      "his shot", [] { return FlowStep() == Step::AfterGunFire; }, 5);
  // His 1.5 s of waiting and the draw up to the shot, at 15 of the clip's 74 frames.
  EXPECT_NEAR(Time::Now() - fired, 1.5 + 15.0 / 30, 0.15);
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 10);
  EXPECT_FALSE(GameDataSave::HasPlayedQuickDrawTutorial);
}

// On the weakest phones one opponent serves every round, in round 1's clothes.
class DuelOnALowTier : public DuelIn {
 protected:
  DuelOnALowTier() : DuelIn(LowTier()) {}
  // Static because it runs to build the base's argument, before there is an object.
  static Options LowTier() {
    Options options = VeteranIn(GameScenes::NoviceVillage);
    options.tier = TierSetting::low;
    return options;
  }
};

TEST_F(DuelOnALowTier, TheSameOpponentComesBackEachRound) {
  bot.Tap("Ok");  // the weak phone's warning
  GameDataSave::Gold = 1000;
  Enter();
  // Kept to compare identity: round 2 must bring back this very object, made active again, and not
  // a lookalike.
  const Player* first = GetQdEnemyPlayer();
  ASSERT_TRUE(first);
  PlayRound(true);
  bot.WaitUntil(
      "round 2", [] { return FlowStep() == Step::AIMove; }, 10);
  EXPECT_EQ(GetQdEnemyPlayer(), first);
  EXPECT_TRUE(first->IsActive());
  PlayRound(true);
  EXPECT_EQ(Rules::currentRound, 3);
  bot.WaitUntil(
      "round 3", [] { return FlowStep() == Step::AIMove; }, 10);
  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 5);
  bot.Wait(kFadeSeconds);  // a player takes in the page, and the ad it may bring, before he taps
  bot.Tap("Leave");
  bot.WaitUntil(
      "free play", [] { return Bot::CanTap("buttonPause") && !InDuel(); }, 5);
  EXPECT_FALSE(GetQdEnemyPlayer() && GetQdEnemyPlayer()->IsActive()) << "kept, but hidden";
}

class DuelOnANarrowScreen : public DuelIn {
 protected:
  DuelOnANarrowScreen() : DuelIn(OnScreen(VeteranIn(GameScenes::NoviceVillage), kNarrowScreen)) {}
};

TEST_F(DuelOnANarrowScreen, ThePageStaysWholeOnTheScreen) {
  GameDataSave::Gold = 1000;
  Enter();
  bot.SavePicture("duel-playing-narrow");
  EXPECT_THAT(CutOffWidgets(*UI_QuickDraw::GetInstance()->GetNode().Find("Shooting")),
              testing::IsEmpty());
}

TEST_P(DuelElsewhere, TheStageStandsAndARoundIsWon) {
  GameDataSave::Gold = 1000;
  Enter();
  bot.SavePicture(fmt::format("duel-playing-{}", EnumName(GetParam())));
  PlayRound(true);
  EXPECT_EQ(Rules::currentRound, 2);
  bot.WaitUntil(
      "round 2", [] { return FlowStep() == Step::AIMove; }, 10);
  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil(
      "the game over", [] { return Shows("GameOver"); }, 5);
  bot.Wait(kFadeSeconds);  // a player takes in the page, and the ad it may bring, before he taps
  bot.Tap("Leave");
  bot.WaitUntil(
      "free play", [] { return Bot::CanTap("buttonPause") && !InDuel(); }, 5);
}

// The places' names become part of the test names, so a failure tells which post it was.
INSTANTIATE_TEST_SUITE_P(Places, DuelElsewhere,
                         testing::Values(GameScenes::Canyon, GameScenes::Mine),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace dw::test
