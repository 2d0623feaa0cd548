/*
 * Clears the scene for a mini-game, restores it afterwards, and moves bets and winnings in and out
 * of the GameDataSave purse. Opening and leaving share one helper that switches people and markers
 * either way, so a game should pass both the same mission-marker choice. A bet that the purse
 * cannot meet leads to the store instead.
 */
#include "game/minigames/frame/game_road.h"

#include "game/characters/logic/enemy_factory.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/minigames/frame/mini_game_info.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "game/world/exits.h"

namespace dw {
namespace {

// Any of the four owners may be absent and is then skipped. With `missionMarkers` false the
// mission markers are left as they are, neither shown nor hidden.
void ShowPeopleAndMarkers(bool show, bool missionMarkers) {
  if (EnemyFactory* people = EnemyFactory::GetInstance()) {
    show ? people->EnableEnemy() : people->DisableEnemy();
  }
  if (const SceneInOutPosCtrl* exits = SceneInOutPosCtrl::GetInstance()) {
    show ? exits->EnableEffect() : exits->DisableEffect();
  }
  if (MiniGameCtrl* hub = MiniGameCtrl::GetInstance()) {
    show ? hub->EnableEffect() : hub->DisableEffect();
  }
  const MissionCtrl* missions = MissionCtrl::GetInstance();
  if (missionMarkers && missions) show ? missions->EnableEffect() : missions->DisableEffect();
}

}  // namespace

void OpenMiniGameStage(bool hideMissionMarkers) {
  ShowPeopleAndMarkers(false, hideMissionMarkers);
  GameCtrl::GetInstance()->TellPlayer(FSMMessageType::MyCtrl_IsBlackInitPlayer);
}

void LeaveMiniGame(MiniGameType game, bool showMissionMarkers) {
  // The game's row supplies both messages that differ: for QuickDraw they are UMM_QuickDraw_Hide
  // and GameQuickDrawLeave.
  const MiniGameInfo& info = InfoOf(game);
  UI_Manage::Send(info.hide);
  UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Show);
  ShowPeopleAndMarkers(true, showMissionMarkers);
  const GameCtrl& controller = *GameCtrl::GetInstance();
  controller.TellPlayer(info.left);
  controller.TellFlow(FSMMessageType::GameNormalMission);
}

void OpenStore(PriceType currency, UIWindows caller) {
  UI_Manage::Send(UI_Manage_Message::UMM_Store_Show, StoreParam{currency, caller});
}

void OpenStoreFromTopBar(UICommonButtons button, UIWindows caller) {
  if (button == UICommonButtons::GoldAdd) OpenStore(PriceType::Gold, caller);
  if (button == UICommonButtons::GemAdd) OpenStore(PriceType::Gem, caller);
}

void SetPagesEnabled(std::initializer_list<UIBase*> pages, bool enabled) {
  for (UIBase* page : pages) enabled ? page->EnableButtons() : page->DisableButtons();
}

bool PayBet(PriceType currency, int bet, UIWindows caller) {
  const int purse = currency == PriceType::Gem ? GameDataSave::Gem : GameDataSave::Gold;
  // A bet equal to the purse is taken: 100 gold pays a bet of 100 and leaves 0, while 99 opens the
  // store and stays untouched.
  if (purse < bet) {
    OpenStore(currency, caller);
    return false;
  }
  currency == PriceType::Gem ? GameDataSave::AddGem(-bet) : GameDataSave::AddGold(-bet);
  return true;
}

int PayWinnings(PriceType currency, int winNumber) {
  if (currency == PriceType::Gem) {
    GameDataSave::AddGem(winNumber);
    return winNumber;
  }
  if (const GameCtrl* game = GameCtrl::GetInstance(); game && game->m_pCtrlPlayer) {
    const float bonus = game->m_pCtrlPlayer->Data().m_dPropertyAdd.GetMoreGold;
    // The bonus is a fraction of the winnings: at 0.25, winnings of 150 earn 37.5, cut to 37, and
    // 187 is paid. Gems have returned above without it.
    if (bonus > 0) winNumber += static_cast<int>(bonus * static_cast<float>(winNumber));
  }
  GameDataSave::AddGold(winNumber);
  return winNumber;
}

std::string_view CurrencySprite(PriceType currency) {
  return currency == PriceType::Gem ? MyString::CommonGemName : MyString::CommonGoldName;
}

}  // namespace dw
