// Twenty-one at the Bar's card table, played by the bot from the post to the payout.
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/core/regulators.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_pos_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_states.h"
#include "game/minigames/twenty_one/ui_twenty_one.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using Rules = TwentyOneCtrl;
using Step = MyCtrlPlayerStates::TwentyOneStates;

constexpr double kFadeSeconds = 0.5;  // for a page to be fully in, before a picture

// Plays through the bot's taps and reads the outcome from the static rules, the save and the
// window's nodes. The helpers build on one another: TakeSeat calls SitDown and ends at the stake
// panel, Deal ends when the hand wants a decision or is past needing one, and PlayOut ends at the
// game over page. Each of them waits for its last page, because a tap made earlier would find no
// button.
class TwentyOne : public testing::Test {
 protected:
  // The options are a parameter so that a derived fixture can run the same table on another
  // screen.
  explicit TwentyOne(Options options = VeteranIn(GameScenes::Bar)) : bot(std::move(options)) {
    bot.WaitForPlay();
  }

  // The steps are compared by order as well as by equality, so Deal and PlayOut depend on the
  // order in which TwentyOneStates lists them.
  static Step HandStep() { return MyCtrlPlayerStates::TwentyOne::curTOStates; }
  static bool AtTable() {
    return Bot::Game().gameCtrlEntity->GetFSM().IsInState(
        GameCtrlStates::TwentyOneState::Instance());
  }
  // Null while the window does not exist, which lets Shows be polled before it opens. Score and
  // StakeOnTable use the node without a check and need the window to be there.
  static Node* Find(std::string_view path) {
    const UI_TwentyOne* window = UI_TwentyOne::GetInstance();
    return window ? window->GetNode().Find(path) : nullptr;
  }
  static bool Shows(std::string_view path) {
    const Node* node = Find(path);
    return node && node->IsLive();
  }
  static std::string Score(std::string_view who) {
    return Find(fmt::format("Playing/Score/{}/Value", who))->Get<Label>()->Text();
  }
  // The stake that the table shows beside the player's hand, or nothing when it is not shown.
  static std::string StakeOnTable() {
    const Node* stake = Find("Playing/Score/Player/Stake");
    return stake->IsLive() ? stake->Get<Label>()->Text() : "";
  }

  void SitDown() {
    const Node* post = TwentyOnePosCtrl::GetInstance()->GetMissionReceivePos();
    // The walk is given the follow button as its condition, since that button is what the next
    // line taps.
    bot.GoTo(post->Position(), 0.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  }

  void TakeSeat() {
    SitDown();
    // The save remembers whether the rules have been shown. Until then they open by themselves
    // over the enter page and must be closed before Play is tapped.
    if (!GameDataSave::HasShow21Help) {
      bot.WaitUntil("the rules", [] { return Shows("Enter/Help"); });
      bot.PressBack();
    }
    bot.Tap("Play");
    bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
  }

  // Deals a hand at the stake that the panel shows.
  void Deal() {
    bot.Tap("Deal");
    bot.WaitUntil("the four cards", [] {
      // A hand can also go straight past the player's decisions, as with a blackjack, so a caller
      // that wants to hit, stand or double must check HandStep first.
      return HandStep() == Step::WaitingHitStandDouble || HandStep() == Step::WaitingInsurance ||
             HandStep() >= Step::DealerJudge;
    });
  }

  // Draws to 17, and declines insurance.
  void PlayOut() {
    // Each pass answers the step that the hand is in, and steps that want no answer just let a
    // little time go by. Insurance and decisions may thus come in any number.
    while (HandStep() < Step::ShowingResult) {
      if (HandStep() == Step::WaitingInsurance) {
        // The hint comes with the first offer of insurance and holds the clock at zero, so it is
        // dismissed before the offer is answered.
        if (Shows("Playing/Insurance/Hint")) bot.Tap("Hint/Fit/Content/Get");
        bot.Tap("Insurance/No");
      } else if (HandStep() == Step::WaitingHitStandDouble) {
        // The best total counts an ace as eleven where that fits, so an ace and a six are 17 and
        // stand, while a ten and a six are 16 and hit. If Hit cannot be tapped the bot stands, and
        // the loop still moves on.
        const int best = Rules::GetPlayerPokerPoints().best;
        bot.Tap(best < 17 && Bot::CanTap("Decision/Hit") ? "Decision/Hit" : "Decision/Stand");
        // After a hit this holds the loop until the new card has been dealt with, so the next
        // total includes it. After a stand the condition is true at once.
        bot.WaitUntil("the card", [] { return HandStep() != Step::ClickedHit; });
      } else {
        bot.Wait(0.1);
      }
    }
    bot.WaitUntil("the game over", [] { return Bot::CanTap("Retry"); });
  }

  Bot bot;
};

// Repeats the table on a narrow screen and compares two sets of boxes: the cards, projected from
// the 3D scene, and the window's widgets. Both are in the window's units, without which the
// overlap test would mean nothing.
class TwentyOneOnANarrowScreen : public TwentyOne {
 protected:
  TwentyOneOnANarrowScreen() : TwentyOne(OnScreen(VeteranIn(GameScenes::Bar), kNarrowScreen)) {}

  // Where the cards on the table are seen, in the window's units.
  static std::vector<Rect> Cards() {
    TwentyOnePosCtrl& table = *TwentyOnePosCtrl::GetInstance();
    const Camera& camera = table.GetNode().Find("CameraParent/Cam")->Require<Camera>();
    std::vector<Rect> seen;
    for (int i = 0; i < table.CardCount(); ++i) {
      Node& card = table.GetPoker(i).GetNode();
      // Cards that are not on show have no place on the screen and would give false overlaps.
      if (!card.IsLive()) continue;
      Bounds box;
      for (const Renderer* renderer : card.Find("Body")->GetAllInSubtree<Renderer>())
        box.Include(renderer->WorldBounds());
      // The box starts inside out, with its low corner at plus infinity and its high corner at
      // minus infinity, so the first projected point sets both.
      Rect rect{Vec2(kInfinity), Vec2(-kInfinity)};
      // The three bits of the number pick the high or low side of x, y and z: corner 5 is binary
      // 101 and takes high x, low y and high z. All eight are projected because, depending on the
      // camera's angle, any of them may be outermost on the screen.
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                         corner & 4 ? box.high.z : box.low.z);
        const Vec2 units = Ui::ToUnits(Vec2(camera.WorldToScreen(point)));
        rect.low = glm::min(rect.low, units);
        rect.high = glm::max(rect.high, units);
      }
      seen.push_back(rect);
    }
    return seen;
  }
  // The widgets on show under those parts of the window that lie over a card.
  static std::vector<std::string> OverCards(std::initializer_list<std::string_view> parts) {
    // The cards are measured once for all the parts, so call this while the cards and the camera
    // are at rest.
    const std::vector<Rect> cards = Cards();
    std::vector<std::string> over;
    for (std::string_view part : parts) {
      for (const Widget* widget : Find(part)->GetAllInSubtree<Widget>()) {
        // Widgets that are hidden at the moment may lie over a card without harm.
        if (!widget->IsRunning()) continue;
        const Rect box = widget->WorldRect();
        for (const Rect& card : cards) {
          // The comparisons are strict, so boxes that merely share an edge do not count: a widget
          // ending at 100 is clear of a card starting at 100.
          if (box.low.x < card.high.x && card.low.x < box.high.x && box.low.y < card.high.y &&
              card.low.y < box.high.y) {
            over.push_back(widget->Description());
            // One card is enough, and stopping here lists a widget that covers several cards once
            // per part.
            break;
          }
        }
      }
    }
    return over;
  }
};

TEST_F(TwentyOne, TheFirstHandEverIsNineteenAgainstEightAndAHitMakesTwentyOne) {
  ASSERT_TRUE(MiniGameCtrl::GetInstance());
  EXPECT_EQ(MiniGameCtrl::GetInstance()->PlacedEffects(),
            (std::vector{Effects::DartEffect, Effects::TwentyOneEffect}));
  GameDataSave::Gold = 500;
  SitDown();
  EXPECT_EQ(Time::Scale(), 0);
  bot.WaitUntil("the rules, by themselves", [] { return Shows("Enter/Help"); });
  bot.Wait(kFadeSeconds);
  bot.SavePicture("twenty-one-help");
  bot.PressBack();
  bot.PressBack();  // while the rules fade out
  bot.WaitUntil("the rules to go", [] { return !Shows("Enter/Help"); });
  EXPECT_TRUE(Shows("Enter")) << "one press closes the rules, and no more";
  bot.SavePicture("twenty-one-enter");

  bot.Tap("Play");
  // Choosing Play costs nothing. The stake is taken by Deal, which brings 500 down to 400 below.
  EXPECT_EQ(GameDataSave::Gold, 500);
  bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
  EXPECT_TRUE(AtTable());
  EXPECT_EQ(GameDataSave::Gold, 500);
  EXPECT_FALSE(Bot::Game().canHitPlayer);
  bot.SavePicture("twenty-one-stake");

  Deal();
  EXPECT_EQ(GameDataSave::Gold, 400);
  ASSERT_EQ(HandStep(), Step::WaitingHitStandDouble);
  EXPECT_EQ(Score("Player"), "19");
  // The hole card is face down, so the dealer's score shows a question mark for it beside the
  // eight.
  EXPECT_EQ(Score("Dealer"), "?+8");
  EXPECT_EQ(StakeOnTable(), "100");
  bot.Wait(kFadeSeconds);
  bot.SavePicture("twenty-one-hand");

  bot.Tap("Decision/Hit");
  // The friendly deck puts a two next, so the 19 becomes 21. The hand then stays with the player,
  // but standing is the one choice left.
  bot.WaitUntil("the hit", [] { return HandStep() == Step::WaitingHitStandDouble; });
  EXPECT_EQ(Score("Player"), "21");
  EXPECT_TRUE(Bot::CanTap("Decision/Stand"));
  EXPECT_FALSE(Bot::CanTap("Decision/Hit"));
  EXPECT_FALSE(Bot::CanTap("Decision/Double"));

  bot.Tap("Decision/Stand");
  bot.WaitUntil("the game over", [] { return Bot::CanTap("Retry"); });
  // The hole card is turned by now and counts ten: 8 + 10 = 18.
  EXPECT_EQ(Score("Dealer"), "18");
  EXPECT_EQ(Rules::GetTwentyOneVSresult(), TwentyOneVSresult::PlayerWin);
  EXPECT_EQ(Find("Playing/GameOver")->FindInSubtree("Verdict")->Get<Sprite>()->SpriteName(),
            "UI_YouWin");
  // The winnings include the stake: a win on 100 pays 200, and 400 + 200 gives the 600 below.
  EXPECT_EQ(Rules::WinNumber, 200);
  EXPECT_EQ(GameDataSave::Gold, 600);
  EXPECT_EQ(Time::Scale(), 0);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("twenty-one-game-over");

  bot.Tap("Leave");
  bot.WaitUntil("free play", [] { return !AtTable() && Bot::CanTap("buttonPause"); });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_EQ(GameDataSave::Gold, 600);
  EXPECT_FALSE(TwentyOnePosCtrl::GetInstance()->GetPoker(0).GetNode().IsActive());
  // The back key opens the pause window again, which shows that the table no longer takes the key
  // for itself.
  bot.PressBack();
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
}

TEST_F(TwentyOne, TheBackKeyAsksToGiveUpAndFreezesAndGivingUpLosesTheStake) {
  GameDataSave::Gold = 500;
  TakeSeat();
  Deal();
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Shows("Playing/GiveUp"));
  // The step is noted while the clock stands still. After a further second it must be the same, or
  // the hand would be playing on behind the question.
  const Step frozen = HandStep();
  bot.Wait(1);
  EXPECT_EQ(HandStep(), frozen);
  bot.SavePicture("twenty-one-give-up");
  // A second press withdraws the question. Time runs again at once, but the page takes a while to
  // fade, hence the wait before the key is pressed anew.
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 1);
  bot.WaitUntil("the question to go", [] { return !Shows("Playing/GiveUp"); });

  bot.PressBack();
  bot.Tap("GiveUp/Fit/Content/Yes");
  bot.WaitUntil("free play", [] { return !AtTable() && Bot::CanTap("buttonPause"); });
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  // The stake of 100 was taken at the deal and is not given back.
  EXPECT_EQ(GameDataSave::Gold, 400);
  bot.PressBack();
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
}

// The moment to give up is just before the result would show: the hand must not be paid in the
// fade.
TEST_F(TwentyOne, GivingUpJustBeforeTheResultPaysNothing) {
  GameDataSave::Gold = 500;
  TakeSeat();
  Deal();  // 19 against the dealer's 18
  bot.Tap("Decision/Stand");
  // Held by reference so that the condition below sees the time left at every poll.
  const FlexibleTimeRegulator& timer = Bot::Game().m_pCtrlPlayer->Data().m_tTimeRegulator;
  bot.WaitUntil("the result to be due",
                [&] { return HandStep() == Step::ReadyToShowResult && timer.GetLeftTime() < .1f; });
  bot.PressBack();
  bot.Tap("GiveUp/Fit/Content/Yes");
  bot.WaitUntil("free play", [] { return !AtTable() && Bot::CanTap("buttonPause"); });
  EXPECT_FALSE(Shows("Playing/GameOver"));
  // Had the hand been paid, 19 against 18 would have returned 200 and left 600.
  EXPECT_EQ(GameDataSave::Gold, 400);
  EXPECT_EQ(Time::Scale(), 1);
}

// The stake chosen once is offered again at every new hand, and the table shows what rides on the
// hand, doubled as soon as the double-down is paid.
TEST_F(TwentyOne, ADoubleDownIsPaidOnceAndTakesOneCardWhateverIsPressedMeanwhile) {
  GameDataSave::Gold = 2000;
  GameDataSave::Has21Cheat = true;  // an ordinary deck
  TakeSeat();
  bot.Tap("Stake/More");
  // An ordinary deck may deal a blackjack or an offer of insurance, where doubling cannot be
  // chosen first. Such hands are played out and another is dealt. A hand loses 200 at most, so
  // 2000 lasts through eight losses and still leaves 400 for a stake and its double.
  for (;;) {
    Deal();
    EXPECT_EQ(Rules::BetNumber, 200);
    EXPECT_EQ(StakeOnTable(), "200");
    if (HandStep() == Step::WaitingHitStandDouble) break;
    PlayOut();
    EXPECT_EQ(StakeOnTable(), "") << "the game over shows the stake in its stead";
    bot.Tap("Retry");
    bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
  }
  // Read after the deal, when the first 200 is already paid, so just the second 200 should be
  // missing below.
  const int gold = GameDataSave::Gold;
  bot.Tap("Decision/Double");
  ASSERT_EQ(HandStep(), Step::ClickedDouble);
  EXPECT_EQ(StakeOnTable(), "400");
  // These two presses come while the double is being carried out and must do nothing: a second
  // payment would take 400 in all, and a hit would add a fourth card.
  bot.Tap("Decision/Double");
  bot.Tap("Decision/Hit");
  EXPECT_EQ(GameDataSave::Gold, gold - 200);
  EXPECT_EQ(Rules::BetNumber, 400);
  // The index is also the number of cards held: two dealt and one for the double. It is checked
  // again at the game over, in case a press was merely put off.
  EXPECT_EQ(Rules::playerIndex, 3);
  bot.WaitUntil("the game over", [] { return Bot::CanTap("Retry"); });
  EXPECT_EQ(Rules::playerIndex, 3);
  // The sum holds for every outcome, so the shuffled deck does not matter: WinNumber is 800 for a
  // win on 400, 400 for a draw and 0 for a loss.
  EXPECT_EQ(GameDataSave::Gold, gold - 200 + Rules::WinNumber);
}

TEST_F(TwentyOne, InsuranceIsExplainedOnceAndReturnsTheStakeAgainstAnAceUpBlackjack) {
  GameDataSave::Gold = 500;
  GameDataSave::Has21Cheat = true;
  TakeSeat();
  // 19 against the ace of spades over a hidden ten of spades, twice.
  const auto stack = [] {
    // Cards are dealt in turn, so places 0 and 2 go to the player and 1 and 3 to the dealer. Call
    // it once the stake panel is up and before Deal, so that the fresh shuffle does not replace
    // the four cards. The rest of the deck is left alone and may repeat them.
    for (const auto& [at, code] : {std::pair(0, 10), {1, 14}, {2, 9}, {3, 23}})
      Rules::pokers[at] = code;
  };
  stack();
  Deal();
  ASSERT_EQ(HandStep(), Step::WaitingInsurance);
  // The visible ace counts one or eleven, so both totals are shown.
  EXPECT_EQ(Score("Dealer"), "?+1 / ?+11");
  bot.WaitUntil("the hint", [] { return Shows("Playing/Insurance/Hint"); });
  EXPECT_EQ(Time::Scale(), 0);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("twenty-one-insurance-hint");
  bot.Tap("Hint/Fit/Content/Get");
  bot.WaitUntil("the hint to go", [] { return !Shows("Playing/Insurance/Hint"); });
  EXPECT_EQ(Time::Scale(), 1);
  bot.SavePicture("twenty-one-insurance");
  bot.Tap("Insurance/Yes");
  // Insurance costs half the stake: 500 - 100 - 50 = 350.
  EXPECT_EQ(GameDataSave::Gold, 350);
  bot.WaitUntil("the game over", [] { return Bot::CanTap("Retry"); });
  EXPECT_EQ(Rules::GetTwentyOneVSresult(), TwentyOneVSresult::DealerBlackJack_BuyedIns);
  EXPECT_EQ(Find("Playing/GameOver")->FindInSubtree("Verdict")->Get<Sprite>()->SpriteName(),
            "UI_Insuranced");
  // The stake of 100 comes back but the 50 paid for insurance does not: 350 + 100 = 450.
  EXPECT_EQ(GameDataSave::Gold, 450);

  bot.Tap("Retry");
  bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
  stack();
  Deal();
  ASSERT_EQ(HandStep(), Step::WaitingInsurance);
  EXPECT_FALSE(Shows("Playing/Insurance/Hint"));
  bot.Tap("Insurance/No");
  bot.WaitUntil("the game over", [] { return Bot::CanTap("Retry"); });
  EXPECT_EQ(Rules::GetTwentyOneVSresult(), TwentyOneVSresult::DealerBlackJack_NoIns);
  // Without insurance the same hand loses its whole stake: 450 - 100 = 350.
  EXPECT_EQ(GameDataSave::Gold, 350);
}

TEST_F(TwentyOne, TheFullScreenAdWaitsForTheThirdFinishedHand) {
  GameDataSave::Gold = 1000;
  GameDataSave::Has21Cheat = true;
  TakeSeat();
  int& finished = UI_TwentyOneGameOver::TwentyOnFinishedTimesForAds;
  // The count goes back to zero at the third finished hand instead of reaching three. Wins and
  // losses count alike, so the hands may fall as they will.
  for (const int counted : {1, 2, 0}) {
    Deal();
    PlayOut();
    bot.Wait(0.2);  // the full-screen ad is asked for a tenth of a second after the page
    EXPECT_EQ(finished, counted);
    bot.Tap("Retry");
    bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
  }
}

TEST_F(TwentyOne, TheSecondWonHandWinsTheGamblersErrandAndEachHandHasAStakeOfItsOwn) {
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  missions.AcceptMission(MissionUnlockType::Branch, 0);
  missions.FinishedSmallStage();  // he has reached the card table
  ASSERT_EQ(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
  // Enough for the twenty hands allowed below at 100 each, even if all are lost.
  GameDataSave::Gold = 5000;
  TakeSeat();
  int won = 0, hands = 0;
  // The first hand is the friendly deal, which PlayOut wins by standing on 19 against 18. The
  // second win has to come from shuffled decks, so the number of hands is open and is capped to
  // keep bad luck from running forever.
  while (won < 2) {
    ASSERT_LT(hands, 20) << "twenty hands and not two won";
    const int gold = GameDataSave::Gold;
    Deal();
    EXPECT_EQ(GameDataSave::Gold, gold - 100);
    ++hands;
    EXPECT_EQ(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
    PlayOut();
    const TwentyOneVSresult result = Rules::GetTwentyOneVSresult();
    // Draws and hands saved by insurance give money back but are not wins, so they must not bring
    // the errand nearer its end.
    won += result == TwentyOneVSresult::PlayerWin || result == TwentyOneVSresult::DealerBust ||
           result == TwentyOneVSresult::PlayerBlackJack;
    if (won < 2) {
      bot.Tap("Retry");
      bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
      // No card of the last hand is left on the table.
      for (int i = 0; i < TwentyOnePosCtrl::GetInstance()->CardCount(); ++i)
        EXPECT_FALSE(TwentyOnePosCtrl::GetInstance()->GetPoker(i).GetNode().IsActive()) << i;
    }
  }
  EXPECT_NE(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
}

// The player's 19 against the dealer's ace over a ten: the scores, the insurance, and then the
// dealer's blackjack called out, each beside the cards.
TEST_F(TwentyOneOnANarrowScreen, TheScoresAndPanelsKeepClearOfTheCards) {
  GameDataSave::Gold = 500;
  GameDataSave::Has21Cheat = true;
  TakeSeat();
  for (const auto& [at, code] : {std::pair(0, 10), {1, 14}, {2, 9}, {3, 23}})
    Rules::pokers[at] = code;
  Deal();
  ASSERT_EQ(HandStep(), Step::WaitingInsurance);
  bot.Tap("Hint/Fit/Content/Get");
  bot.WaitUntil("the hint to go", [] { return !Shows("Playing/Insurance/Hint"); });
  bot.SavePicture("twenty-one-insurance-narrow");
  // Being clear of the cards is not enough on a narrow screen: the panels could have been moved so
  // far aside that the edge cuts them.
  EXPECT_THAT(CutOffWidgets(*Find("Playing")), testing::IsEmpty());
  EXPECT_THAT(OverCards({"Playing/Score", "Playing/Insurance"}), testing::IsEmpty());

  bot.Tap("Insurance/No");
  // The call appears while the hand is still being settled, so it is measured here together with
  // the scores and not at the game over.
  bot.WaitUntil("the blackjack", [] { return Shows("Blackjack"); });
  bot.Wait(kFadeSeconds);
  bot.SavePicture("twenty-one-blackjack-narrow");
  EXPECT_THAT(OverCards({"Playing/Score", "Blackjack"}), testing::IsEmpty());
}

}  // namespace
}  // namespace dw::test
