// The rules of twenty-one at the Bar's card table: one player against the dealer, from a deck of 52
// that is built and shuffled afresh for every hand. A card is a code from 1 to 52: hearts, spades,
// diamonds and clubs in runs of thirteen, each from the ace to the king. One hand at a time, hence
// all static.
//
//   TwentyOneCtrl::ResetPokers();
//   TwentyOneCtrl::SaveCard(true, TwentyOneCtrl::GetDealPlusPlus());
//   ...
//   TwentyOneCtrl::TwentyOneVS();
//   TwentyOneCtrl::CalculateGold();  // WinNumber, the stake included
#pragma once

#include <array>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace dw {

NAMED_ENUM(PokerColor, Heart, Spade, Diamond, Club);

NAMED_ENUM(TwentyOneVSresult, PlayerBlackJack, DealerBlackJack_NoIns, DealerBlackJack_BuyedIns,
           PlayerBust, DealerBust, PlayerWin, DealerWin, NoBodyWin);

// The totals of a hand: every ace counted 1, and the best that one ace at 11 allows.
struct PokerPoints {
  int hard = 0;
  int best = 0;
  bool soft = false;
};

class TwentyOneCtrl {
 public:
  static constexpr int kDeckSize = 52;
  static constexpr int kTwentyOne = 21;

  // A new hand from a new deck. The stake and the last outcome are left alone.
  static void ResetPokers();
  // Builds and shuffles the deck. The very first hand of a player's life is a friendly one.
  static void RangePokers();
  static int GetDealPlusPlus();
  static int GetNextPokers() { return GetDealPlusPlus(); }
  static void SaveCard(bool isPlayer, int code);

  static PokerPoints GetPlayerPokerPoints();
  // Leaves out the hole card while it lies face down.
  static PokerPoints GetDealerPokerPoints();
  static bool GetPlayerPokerIsBlackjack();
  // Counts the hole card, turned or not.
  static bool GetDealerPokerIsBlackjack();
  static bool NeedHintInsurance() {
    return dealerIndex > 0 && GetPokerNumber(dealerPokers[0]) == 1;
  }
  // The dealer draws to 16 and stands on every 17, a soft one too.
  static bool DealerMustDraw();

  static void TwentyOneVS();
  static TwentyOneVSresult GetTwentyOneVSresult() { return vsResult; }
  static void CalculateGold();

  // 1 is the ace, 11 to 13 the jack, queen and king.
  static int GetPokerNumber(int code) { return (code - 1) % 13 + 1; }
  static PokerColor GetPokerColor(int code) { return static_cast<PokerColor>((code - 1) / 13); }
  // What a card counts, with the ace at 1.
  static int GetPokerValue(int code) { return std::min(GetPokerNumber(code), 10); }

  // The card's look: where its suit and its rank lie in the card material's two atlases, and the
  // ink of its rank.
  static Vec2 GetPokerColorUV(int suit);
  static Vec2 GetPokerNumberUV(int rank);
  static Vec4 GetPokerColorValue(int suit);

  static inline std::array<int, kDeckSize> pokers{};
  static inline int currendPokerIndex = 0;
  static inline std::array<int, kDeckSize> playerPokers{};
  static inline std::array<int, kDeckSize> dealerPokers{};
  static inline int playerIndex = 0;
  static inline int dealerIndex = 0;
  static inline bool buyedInsurance = false;
  static inline bool dealerShowCards = false;
  static inline int BetNumber = 0;  // doubled by a double-down
  static inline int WinNumber = 0;  // before the gold bonus
  static inline TwentyOneVSresult vsResult = TwentyOneVSresult::PlayerBlackJack;

 private:
  static PokerPoints Count(const std::array<int, kDeckSize>& cards, int count, int skip);
  static bool IsTwoCardTwentyOne(const std::array<int, kDeckSize>& cards, int count);
  static void PrearrangeFirstHand();
};

}  // namespace dw
