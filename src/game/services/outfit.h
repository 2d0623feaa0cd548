#pragma once

#include "game/services/service.h"

namespace dw::services {

// The game controller's care of the player's weapons and horse.
class OutfitService : public Service<OutfitService> {
 public:
  virtual void ChangedWeapon(int weaponID, bool isGun) = 0;
  virtual void SetHorseParam(int horseID) = 0;
  virtual void SetPlayerOnHorse() = 0;
  // Gives the player a fresh horse, and lets the old one fall.
  virtual void MyHorseDie() = 0;
};

inline OutfitService& Outfit() { return OutfitService::Get(); }

}  // namespace dw::services
