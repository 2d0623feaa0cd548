/*
 * Hands outfit requests on to the game controller, which is looked up anew for each call, so that
 * one static object can serve successive controllers.
 */
#include "game/flow/outfit/outfit_service.h"

#include "game/flow/game_ctrl.h"
#include "game/services/outfit.h"

namespace dw {
namespace {

class GameOutfit final : public services::OutfitService {
  static GameCtrl& Game() { return *GameCtrl::GetInstance(); }

  void ChangedWeapon(int weaponID, bool isGun) override { Game().ChangedWeapon(weaponID, isGun); }
  void SetHorseParam(int horseID) override { Game().SetHorseParam(horseID); }
  void SetPlayerOnHorse() override { Game().SetPlayerOnHorse(); }
  void MyHorseDie() override { Game().MyHorseDie(); }
  void UpdatePlayerProperty() override {
    // Unlike the other calls, this one may come when no controller exists, and then does nothing.
    if (const Ref<GameCtrl> game = GameCtrl::GetInstance()) game->UpdatePlayerProperty();
  }
};

}  // namespace

void ProvideOutfitService() {
  static GameOutfit outfit;
  outfit.Provide();
}

}  // namespace dw
