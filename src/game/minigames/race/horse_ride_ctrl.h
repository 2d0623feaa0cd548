// The rules of the horse race: a ride against the clock through a scene's course, whose time
// decides the medal and so the ratio of the stake that is paid. One race at a time, hence all
// static.
#pragma once

#include <string>

#include "game/data/mini_games.h"

namespace dw {

NAMED_ENUM(RideRewardType, Gold, Silver, Bronze);

class HorseRideCtrl {
 public:
  static void InitHR(int bet);
  // The row of the current scene, or the row with ID 0, with an error, where it has none.
  static const RideGameOriData& GetHorseGameOriData();
  // The ride's time against the limits: 1 gold, 2 silver, 3 bronze, 4 none. A time equal to a
  // limit earns the next medal down.
  static int RankOf(float seconds, const RideGameOriData& race);
  static float RatioOf(int rank, const RideGameOriData& race);
  // The payout of a finished race, before the gold bonus, from the window's clock.
  static void Calculate();
  static void Calculate(float seconds, const RideGameOriData& race);
  static void GiveUpCalculate();

  // "hh:mm:ss"; hours of 10 and more print all their digits.
  static std::string SecondToHour(int seconds);

  static inline int betNumber = 0;
  static inline int winNumber = 0;
  static inline bool GiveUp = false;
};

}  // namespace dw
