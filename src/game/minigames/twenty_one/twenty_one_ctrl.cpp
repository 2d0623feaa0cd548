#include "game/minigames/twenty_one/twenty_one_ctrl.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "game/data/save/game_data_save.h"

namespace dw {
namespace {

using enum TwentyOneVSresult;

constexpr int kAce = 1;
constexpr int kAceBonus = 10;  // an ace at 11 rather than 1
constexpr int kDealerStandsOn = 17;

// By the card's code: the ten to the king of hearts; the eight of spades or of diamonds; the nine
// of hearts or of spades; the ten to the queen of spades; and the clubs from the queen down.
constexpr int kFirstTens = 10, kLastTens = 13, kEightOfSpades = 21, kEightOfDiamonds = 34;
constexpr int kNineOfHearts = 9, kNineOfSpades = 22, kTenOfSpades = 23, kQueenOfSpades = 25;
constexpr int kLaterDraws[] = {51, 50, 49, 48};

}  // namespace

void TwentyOneCtrl::ResetPokers() {
  RangePokers();
  currendPokerIndex = WinNumber = playerIndex = dealerIndex = 0;
  buyedInsurance = dealerShowCards = false;
}

void TwentyOneCtrl::RangePokers() {
  std::iota(pokers.begin(), pokers.end(), 1);
  Random& random = Random::Shared();
  for (int k = kDeckSize - 1; k > 0; --k) std::swap(pokers[k], pokers[random.Below(k + 1)]);
  if (!GameDataSave::Has21Cheat) {
    GameDataSave::Has21Cheat = true;
    PrearrangeFirstHand();
  }
}

// The player is dealt 19 against the dealer's 8 and a hidden 10, and the next card makes his 21.
// The rest of the deck stays as shuffled, so in this one hand a card may come up twice.
void TwentyOneCtrl::PrearrangeFirstHand() {
  Random& random = Random::Shared();
  pokers[0] = random.Between(kFirstTens, kLastTens);
  pokers[1] = random.Value() > .5f ? kEightOfSpades : kEightOfDiamonds;
  pokers[2] = random.Value() > .5f ? kNineOfHearts : kNineOfSpades;
  pokers[3] = random.Between(kTenOfSpades, kQueenOfSpades);
  pokers[4] = kTwentyOne - GetPokerValue(pokers[0]) - GetPokerValue(pokers[2]);
  std::ranges::copy(kLaterDraws, pokers.begin() + 5);
}

int TwentyOneCtrl::GetDealPlusPlus() {
  // A hand never holds the whole deck; past its end the last card stands in.
  const int code = pokers[std::min(currendPokerIndex, kDeckSize - 1)];
  ++currendPokerIndex;
  return code;
}

void TwentyOneCtrl::SaveCard(bool isPlayer, int code) {
  int& count = isPlayer ? playerIndex : dealerIndex;
  if (count >= kDeckSize) return;
  (isPlayer ? playerPokers : dealerPokers)[count++] = code;
}

PokerPoints TwentyOneCtrl::Count(const std::array<int, kDeckSize>& cards, int count, int skip) {
  PokerPoints points;
  bool ace = false;
  for (int i = 0; i < count; ++i) {
    if (i == skip) continue;
    points.hard += GetPokerValue(cards[i]);
    ace |= GetPokerNumber(cards[i]) == kAce;
  }
  points.soft = ace && points.hard + kAceBonus <= kTwentyOne;
  points.best = points.soft ? points.hard + kAceBonus : points.hard;
  return points;
}

PokerPoints TwentyOneCtrl::GetPlayerPokerPoints() { return Count(playerPokers, playerIndex, -1); }

PokerPoints TwentyOneCtrl::GetDealerPokerPoints() {
  constexpr int kHoleCard = 1;
  return Count(dealerPokers, dealerIndex, dealerShowCards ? -1 : kHoleCard);
}

bool TwentyOneCtrl::IsTwoCardTwentyOne(const std::array<int, kDeckSize>& cards, int count) {
  return count == 2 && Count(cards, count, -1).best == kTwentyOne;
}

bool TwentyOneCtrl::GetPlayerPokerIsBlackjack() {
  return IsTwoCardTwentyOne(playerPokers, playerIndex);
}

bool TwentyOneCtrl::GetDealerPokerIsBlackjack() {
  return IsTwoCardTwentyOne(dealerPokers, dealerIndex);
}

bool TwentyOneCtrl::DealerMustDraw() {
  const PokerPoints dealer = GetDealerPokerPoints();
  return dealer.best < kDealerStandsOn;
}

void TwentyOneCtrl::TwentyOneVS() {
  const PokerPoints player = GetPlayerPokerPoints();
  const PokerPoints dealer = GetDealerPokerPoints();
  const bool playerBlackjack = GetPlayerPokerIsBlackjack();
  const bool dealerTwentyOne = GetDealerPokerIsBlackjack();
  const bool aceUp = NeedHintInsurance();
  if (dealerTwentyOne && playerBlackjack) {
    vsResult = NoBodyWin;
  } else if (dealerTwentyOne && aceUp) {
    vsResult = buyedInsurance ? DealerBlackJack_BuyedIns : DealerBlackJack_NoIns;
  } else if (playerBlackjack && !dealerTwentyOne) {
    vsResult = PlayerBlackJack;
  } else if (player.hard > kTwentyOne) {
    vsResult = PlayerBust;
  } else if (dealer.hard > kTwentyOne) {
    vsResult = DealerBust;
  } else if (player.best != dealer.best) {
    vsResult = player.best > dealer.best ? PlayerWin : DealerWin;
  } else {
    vsResult = NoBodyWin;
  }
}

void TwentyOneCtrl::CalculateGold() {
  switch (vsResult) {
    case PlayerBlackJack:
      WinNumber = 3 * BetNumber;
      return;
    case DealerBust:
    case PlayerWin:
      WinNumber = 2 * BetNumber;
      return;
    case DealerBlackJack_BuyedIns:
    case NoBodyWin:
      WinNumber = BetNumber;
      return;
    case DealerBlackJack_NoIns:
    case PlayerBust:
    case DealerWin:
      return;
  }
}

Vec2 TwentyOneCtrl::GetPokerColorUV(int suit) {
  constexpr Vec2 kCells[] = {{0, 0}, {0, .5f}, {.5f, 0}, {.5f, .5f}};
  return suit >= 0 && suit < 4 ? kCells[suit] : Vec2(0);
}

// A 4 x 4 grid of quarter cells, a row of four ranks to each offset in y.
Vec2 TwentyOneCtrl::GetPokerNumberUV(int rank) {
  constexpr float kRowOf[] = {0, .75f, .5f, .25f};
  if (rank < 1 || rank > 13) return Vec2(0);
  const int index = rank - 1;
  return {static_cast<float>(index % 4) * .25f, kRowOf[index / 4]};
}

Vec4 TwentyOneCtrl::GetPokerColorValue(int suit) {
  constexpr Vec4 kRed{.6f, .12156863f, .08627451f, 1},
      kBlack{.10196079f, .10196079f, .10196079f, 1};
  switch (suit) {
    case 0:
    case 2:
      return kRed;
    case 1:
    case 3:
      return kBlack;
    default:
      return Vec4(1);
  }
}

}  // namespace dw
