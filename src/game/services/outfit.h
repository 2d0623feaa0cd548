#pragma once

#include "game/services/service.h"

namespace dw::services {

// The game controller's care of the player's weapons, horse and bonuses.
class OutfitService : public Service<OutfitService> {
 public:
  virtual void ChangedWeapon(int weaponID, bool isGun) = 0;
  virtual void SetHorseParam(int horseID) = 0;
  virtual void SetPlayerOnHorse() = 0;
  // Gives the player a fresh horse, and lets the old one fall.
  virtual void MyHorseDie() = 0;
  // His bonuses from his clothes and his VIP level, worked out afresh. Outside play it does
  // nothing: the next scene works them out as it builds him.
  virtual void UpdatePlayerProperty() = 0;
};

inline OutfitService& Outfit() { return OutfitService::Get(); }

}  // namespace dw::services
