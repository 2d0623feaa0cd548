// The rules of twenty-one, pinned by tables of hands: what they count, when the dealer draws, how a
// showdown settles and what it pays, the friendly first deal and the look of a card.
#include <set>

#include "engine/base/random.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/twenty_one/twenty_one_ctrl.h"
#include "support/support.h"

namespace dw::test {
namespace {

using Rules = TwentyOneCtrl;
using enum TwentyOneVSresult;

// Cards by what they show; the suit is hearts unless the code says otherwise.
constexpr int kAce = 1, kFive = 5, kSix = 6, kSeven = 7, kEight = 8, kNine = 9, kTen = 10;
// Codes run through the suits thirteen at a time, hearts, spades, diamonds, clubs: 14 is 13 + 1,
// the ace of spades, and 51 is 39 + 12, the queen of clubs.
constexpr int kKing = 13, kAceOfSpades = 14, kQueenOfClubs = 51;

// Works on TwentyOneCtrl's static state with no window or table. That state carries over from test
// to test, so SetUp gives every test a fresh deck, and the tests set the hands and flags that they
// depend on. With Has21Cheat already true, ResetPokers shuffles normally instead of laying out the
// friendly first deal.
class TwentyOneRules : public testing::Test {
 protected:
  void SetUp() override {
    GameDataSave::Has21Cheat = true;
    Rules::ResetPokers();
  }

  // Setting both indexes to zero empties the hands, as SaveCard adds from there. The first
  // argument of SaveCard chooses the player or the dealer, and the dealer's second card is the
  // hole card, which counts in the points once holeTurned is true.
  static void Hands(std::initializer_list<int> player, std::initializer_list<int> dealer,
                    bool holeTurned = true) {
    Rules::playerIndex = Rules::dealerIndex = 0;
    for (const int code : player) Rules::SaveCard(true, code);
    for (const int code : dealer) Rules::SaveCard(false, code);
    Rules::dealerShowCards = holeTurned;
  }
};

TEST_F(TwentyOneRules, HandsCountAcesAsOneOrElevenAndTheHoleCardOnlyOnceTurned) {
  struct Case {
    std::vector<int> cards;
    int hard, best;
    bool soft;
  };
  // The hard total takes every ace as one, and the best total adds ten if that stays within 21.
  // Ace and six make 7 or 17 and are soft. A ten on top makes 17 both ways, because 27 would bust.
  // Of two aces just one can be eleven, hence 2 and 12.
  const Case cases[] = {
      {{kAce, kSix}, 7, 17, true},
      {{kAce, kSix, kTen}, 17, 17, false},
      {{kAce, kAceOfSpades}, 2, 12, true},
      {{kAce, kKing}, 11, 21, true},
      {{kTen, kQueenOfClubs, kFive}, 25, 25, false},
      {{kNine, kTen}, 19, 19, false},
  };
  for (const Case& hand : cases) {
    Rules::playerIndex = 0;
    for (const int code : hand.cards) Rules::SaveCard(true, code);
    const PokerPoints points = Rules::GetPlayerPokerPoints();
    EXPECT_EQ(points.hard, hand.hard) << hand.cards.size() << " cards from " << hand.cards[0];
    EXPECT_EQ(points.best, hand.best) << hand.cards.size() << " cards from " << hand.cards[0];
    EXPECT_EQ(points.soft, hand.soft) << hand.cards.size() << " cards from " << hand.cards[0];
  }

  Hands({}, {kEight, kTen}, false);
  EXPECT_EQ(Rules::GetDealerPokerPoints().hard, 8);
  // With the ten face down the points show the ace alone, 11 at best, yet the blackjack is already
  // known. Insurance is offered on the strength of the visible ace.
  Hands({}, {kAce, kTen}, false);
  EXPECT_EQ(Rules::GetDealerPokerPoints().best, 11);
  EXPECT_TRUE(Rules::GetDealerPokerIsBlackjack());  // counted, turned or not
  EXPECT_TRUE(Rules::NeedHintInsurance());
  Rules::dealerShowCards = true;
  EXPECT_EQ(Rules::GetDealerPokerPoints().best, 21);
}

TEST_F(TwentyOneRules, TheDealerDrawsToSixteenAndStandsOnEverySeventeen) {
  struct Case {
    std::vector<int> cards;
    bool draws;
  };
  // A soft 17 stands like a hard one. Ace, five and ace count 1 + 5 + 1 = 7, or 17 with one ace as
  // eleven, so the dealer stops there too.
  const Case cases[] = {{{kAce, kSix}, false},   {{kAce, kFive}, true},
                        {{kTen, kSix}, true},    {{kTen, kSeven}, false},
                        {{kTen, kEight}, false}, {{kAce, kFive, kAce}, false}};
  for (const Case& hand : cases) {
    Rules::dealerIndex = 0;
    for (const int code : hand.cards) Rules::SaveCard(false, code);
    // The dealer's points leave out the hole card until it is turned, so the rule is tried with
    // both cards showing.
    Rules::dealerShowCards = true;
    EXPECT_EQ(Rules::DealerMustDraw(), hand.draws) << hand.cards[0] << ", " << hand.cards[1];
  }
}

TEST_F(TwentyOneRules, AShowdownSettlesAndPaysByItsOutcome) {
  struct Case {
    const char* what;
    std::vector<int> player, dealer;
    bool insured;
    TwentyOneVSresult result;
    // The stake is what rides on the hand at the showdown, doubling included, and paid is all that
    // comes back, stake included: three times the stake for a blackjack, twice for a win, once for
    // a draw or an insured loss to a blackjack.
    int stake, paid;
  };
  const Case cases[] = {
      {"blackjack against an eight",
       {kAce, kKing},
       {kEight, kTen},
       false,
       PlayerBlackJack,
       100,
       300},
      {"blackjack against a ten-up 21",
       {kAce, kKing},
       {kTen, kAceOfSpades},
       false,
       NoBodyWin,
       100,
       100},
      {"blackjack against an ace-up 21",
       {kAce, kKing},
       {kAceOfSpades, kTen},
       false,
       NoBodyWin,
       100,
       100},
      {"ace-up blackjack, insured",
       {kTen, kNine},
       {kAceOfSpades, kTen},
       true,
       DealerBlackJack_BuyedIns,
       150,
       150},
      {"ace-up blackjack, uninsured",
       {kTen, kNine},
       {kAceOfSpades, kTen},
       false,
       DealerBlackJack_NoIns,
       150,
       0},
      {"three-card 21 against a ten-up 21",
       {kTen, kFive, kSix},
       {kTen, kAceOfSpades},
       false,
       NoBodyWin,
       100,
       100},
      {"20 against a ten-up 21", {kTen, kKing}, {kTen, kAceOfSpades}, false, DealerWin, 100, 0},
      {"a bust, whatever the dealer holds",
       {kTen, kFive, kKing},
       {kTen, kSix, kTen},
       false,
       PlayerBust,
       100,
       0},
      {"the dealer busts", {kTen, kEight}, {kTen, kSix, kKing}, false, DealerBust, 100, 200},
      {"19 against 18", {kTen, kNine}, {kEight, kTen}, false, PlayerWin, 100, 200},
      {"a doubled 20 against 19", {kTen, kKing}, {kNine, kTen}, false, PlayerWin, 200, 400},
      {"a doubled 18 against 19", {kTen, kEight}, {kNine, kTen}, false, DealerWin, 200, 0},
      {"20 against 20", {kTen, kKing}, {kTen, kQueenOfClubs}, false, NoBodyWin, 100, 100},
      {"soft 18 against hard 18", {kAce, kSeven}, {kTen, kEight}, false, NoBodyWin, 100, 100},
  };
  for (const Case& hand : cases) {
    // Cleared so that a payout left by the case before cannot pass for this one's.
    Rules::WinNumber = 0;
    Rules::BetNumber = hand.stake;
    Rules::buyedInsurance = hand.insured;
    Rules::playerIndex = Rules::dealerIndex = 0;
    for (const int code : hand.player) Rules::SaveCard(true, code);
    for (const int code : hand.dealer) Rules::SaveCard(false, code);
    Rules::dealerShowCards = true;
    // The outcome has to be settled first, since CalculateGold pays by it.
    Rules::TwentyOneVS();
    Rules::CalculateGold();
    EXPECT_EQ(Rules::GetTwentyOneVSresult(), hand.result) << hand.what;
    EXPECT_EQ(Rules::WinNumber, hand.paid) << hand.what;
  }
}

TEST_F(TwentyOneRules, ABustIsSettledWithTheHoleCardStillDown) {
  Rules::BetNumber = 100;
  // The player holds 10 + 5 + 13, where the king counts ten: 25 is a bust, whatever lies under the
  // dealer's six.
  Hands({kTen, kFive, kKing}, {kSix, kAceOfSpades}, false);
  Rules::TwentyOneVS();
  EXPECT_EQ(Rules::GetTwentyOneVSresult(), PlayerBust);
}

TEST_F(TwentyOneRules, TheVeryFirstDealIsFriendlyAndEveryLaterOneIsShuffled) {
  // Parts of the friendly deck are drawn at random within limits, so it is dealt many times. The
  // flag is cleared on every pass because ResetPokers sets it.
  for (int life = 0; life < 20; ++life) {
    GameDataSave::Has21Cheat = false;
    Rules::ResetPokers();
    EXPECT_TRUE(GameDataSave::Has21Cheat);
    const auto& deck = Rules::pokers;
    // Codes 10 to 13 all count ten. Below, 21 and 34 are eights, 9 and 22 are nines, and 23 to 25
    // count ten, so the player gets 19, the dealer 18, and the two at place 4 turns a hit into 21.
    EXPECT_THAT(deck[0], testing::AllOf(testing::Ge(10), testing::Le(13)));
    EXPECT_THAT(deck[1], testing::AnyOf(21, 34));
    EXPECT_THAT(deck[2], testing::AnyOf(9, 22));
    EXPECT_THAT(deck[3], testing::AllOf(testing::Ge(23), testing::Le(25)));
    EXPECT_EQ(deck[4], 2);
    EXPECT_THAT(std::vector(deck.begin() + 5, deck.begin() + 9),
                testing::ElementsAre(51, 50, 49, 48));
    Hands({deck[0], deck[2]}, {deck[1], deck[3]}, false);
    EXPECT_EQ(Rules::GetPlayerPokerPoints().best, 19);
    EXPECT_EQ(Rules::GetDealerPokerPoints().best, 8);
  }

  // Later decks hold every card once, in another order each time.
  std::set<std::vector<int>> orders;
  for (int hand = 0; hand < 5; ++hand) {
    Rules::ResetPokers();
    std::vector deck(Rules::pokers.begin(), Rules::pokers.end());
    // The order is kept before the copy is sorted. Sorting then lets one comparison per place show
    // that no card is missing or doubled.
    orders.insert(deck);
    std::ranges::sort(deck);
    for (int code = 1; code <= 52; ++code) EXPECT_EQ(deck[code - 1], code);
  }
  // Two equal shuffles of 52 cards are so unlikely that five different orders can be demanded
  // outright.
  EXPECT_EQ(orders.size(), 5u);
  EXPECT_EQ(Rules::currendPokerIndex, 0);
  // This call hands out the card at the index and moves on, which is why the next one gives place
  // 1. The two lines cannot be swapped.
  EXPECT_EQ(Rules::GetDealPlusPlus(), Rules::pokers[0]);
  EXPECT_EQ(Rules::GetNextPokers(), Rules::pokers[1]);
}

TEST_F(TwentyOneRules, ACardShowsItsRankAndSuitFromTheAtlasesInItsSuitsInk) {
  struct Case {
    int code, rank;
    PokerColor suit;
    Vec2 rankCell, suitCell;
  };
  // The rank atlas has four columns and four rows, and after the first row, at 0, the others lie
  // at .75, .5 and .25. A queen, rank 12, is in the last column of the third row: {.75, .5}. The
  // suit atlas is two by two.
  const Case cases[] = {
      {1, 1, PokerColor::Heart, {0, 0}, {0, 0}},
      {17, 4, PokerColor::Spade, {.75f, 0}, {0, .5f}},
      {31, 5, PokerColor::Diamond, {0, .75f}, {.5f, 0}},
      {48, 9, PokerColor::Club, {0, .5f}, {.5f, .5f}},
      {38, 12, PokerColor::Diamond, {.75f, .5f}, {.5f, 0}},
      {52, 13, PokerColor::Club, {0, .25f}, {.5f, .5f}},
  };
  for (const Case& card : cases) {
    EXPECT_EQ(Rules::GetPokerNumber(card.code), card.rank) << card.code;
    EXPECT_EQ(Rules::GetPokerColor(card.code), card.suit) << card.code;
    EXPECT_EQ(Rules::GetPokerNumberUV(card.rank), card.rankCell) << card.code;
    EXPECT_EQ(Rules::GetPokerColorUV(static_cast<int>(card.suit)), card.suitCell) << card.code;
  }
  // Suits 0 and 2 share an ink. Numbers outside the deck have harmless answers: suit 4 is plain
  // white, and rank 14 falls back to the first cell.
  EXPECT_EQ(Rules::GetPokerColorValue(0), Rules::GetPokerColorValue(2));
  EXPECT_NEAR(Rules::GetPokerColorValue(0).x, 153 / 255.f, 1e-6);
  EXPECT_NEAR(Rules::GetPokerColorValue(3).y, 26 / 255.f, 1e-6);
  EXPECT_EQ(Rules::GetPokerColorValue(4), Vec4(1));
  EXPECT_EQ(Rules::GetPokerNumberUV(14), Vec2(0));
}

}  // namespace
}  // namespace dw::test
