#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/states/flow_states.h"
#include "game/flow/tutorial_flags.h"
#include "game/services/mini_games.h"

namespace dw::GameCtrlStates {

// The game has no lessons yet, so a new player passes at once. He gets the free shotgun that they
// would have led him to, with the shells that he already carries, and rounds for his pistol.
void TutorialState::Enter(GameCtrlEntity& flow) const {
  GameCtrl& game = flow.gameCtrl;
  FinishedTutorial();
  GunLoader::GetGunRealtimeData(kTutorialShotgun).own = true;
  MyPlayerLoader::GetMyPlayerRealtimeData().long_gun_ID = kTutorialShotgun;
  GameDataSave::PistolBullet = GameDataSave::PistolBulletMax;
  game.BuyedBullets();

  game.missions.BringTownsfolk();
  services::MiniGames().InitMiniGame();
  BeginFreePlay(game);
  game.missions.GuideToNextMission();
}

}  // namespace dw::GameCtrlStates
