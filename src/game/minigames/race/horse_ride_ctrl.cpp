/*
 * Settles a horse race: InitHR records the stake, and at the end Calculate turns the ride's time
 * into a rank, the rank into a ratio and the ratio into winnings. Giving up pays nothing. The
 * results stay in static fields, so InitHR must run before each race to clear the last one.
 */
#include "game/minigames/race/horse_ride_ctrl.h"

#include "engine/base/log.h"
#include "game/core/scene_status.h"
#include "game/minigames/race/ui_horse_ride.h"

namespace dw {
namespace {

constexpr int kNoMedal = 4;

}  // namespace

void HorseRideCtrl::InitHR(int bet) {
  betNumber = bet;
  winNumber = 0;
  GiveUp = false;
}

const RideGameOriData& HorseRideCtrl::GetHorseGameOriData() {
  const GameScenes scene = SceneStatus::GetCurrentScene();
  for (const int id : RideGameLoader::GetRideGameKindIDs()) {
    const RideGameOriData& race = RideGameLoader::GetRideGameOriData(id);
    if (race.gameScene == scene) return race;
  }
  LogError("{} RideGameOriData is not exist!", EnumName(scene));
  return RideGameLoader::GetRideGameOriData(0);
}

int HorseRideCtrl::RankOf(float seconds, const RideGameOriData& race) {
  // The limits are tested in rising order, so gold must be the shortest.
  if (seconds < race.gold_time) return 1;
  if (seconds < race.silver_time) return 2;
  if (seconds < race.bronze_time) return 3;
  return kNoMedal;
}

float HorseRideCtrl::RatioOf(int rank, const RideGameOriData& race) {
  switch (rank) {
    case 1:
      return race.gold_reward;
    case 2:
      return race.silver_reward;
    case 3:
      return race.bronze_reward;
    default:
      return race.lost;
  }
}

void HorseRideCtrl::Calculate() {
  Calculate(UI_HorseRide_Creator::GetCostTime(), GetHorseGameOriData());
}

void HorseRideCtrl::Calculate(float seconds, const RideGameOriData& race) {
  const float ratio = RatioOf(RankOf(seconds, race), race);
  // The cast drops the fraction: a ratio of 1.5 on a stake of 25 pays 37.
  winNumber = static_cast<int>(ratio * static_cast<float>(betNumber));
}

void HorseRideCtrl::GiveUpCalculate() {
  GiveUp = true;
  winNumber = 0;
}

std::string HorseRideCtrl::SecondToHour(int seconds) {
  constexpr int kMinute = 60, kHour = 3600;
  // 3725 seconds give 01:02:05.
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds / kMinute % kMinute,
                     seconds % kMinute);
}

}  // namespace dw
