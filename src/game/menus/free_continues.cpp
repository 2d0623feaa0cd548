/*
 * Works out how many free continues remain today from the player's bonus and the saved tally, and
 * takes gold or gems for a paid one.
 */
#include "game/menus/free_continues.h"

#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"

namespace dw {

int FreeContinuesLeftToday() {
  const int perDay =
      GameCtrl::GetInstance()->m_pCtrlPlayer->Data().m_dPropertyAdd.FreeContinueTimes;
  if (perDay <= 0) return 0;
  const int today = MathfVec::GetNativeDayTime();
  // With 3 a day and 2 used, 1 is left; on a new day the tally returns to 0 first, so 3 are.
  if (std::exchange(GameDataSave::FreeRevivalDayTime, today) != today) {
    GameDataSave::FreeRevivalTimesToday = 0;
  }
  // Holds at 0 when the bonus has shrunk below what was already used today.
  return std::max(perDay - GameDataSave::FreeRevivalTimesToday, 0);
}

bool PayForContinue(PriceType currency, int price) {
  if (currency == PriceType::Gold) {
    if (GameDataSave::Gold < price) return false;
    GameDataSave::AddGold(-price);
  } else if (currency == PriceType::Gem) {
    if (GameDataSave::Gem < price) return false;
    GameDataSave::AddGem(-price);
  }
  return true;
}

}  // namespace dw
