#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dw {

class GameCtrl;

// The models of the weapons that the cowboy carries, and which of them he uses.
class Armoury {
 public:
  // Takes up a gun or the knife, building it first if he carries none of its sort. It does nothing
  // for the weapon that he has in use.
  void ChangedWeapon(int weaponID, bool isGun);
  // Builds the weapon in place of the one of its sort, and takes it up. The newest request wins.
  void GenerateWeapon(int weaponID, bool isGun);
  static void BuyedBullets();

 protected:
  explicit Armoury(GameCtrl& game) : game_(game) {}
  // Starts loading what FitWeapons will need.
  void OrderWeapons();
  Routine FitWeapons();

 private:
  Routine GenerateGun(int gunID);
  Routine GenerateKnife(int knifeID);
  void InitGuns(int gunID);
  void InitKnifes(int knifeID);
  void TakeUpGun(int gunID);
  void TakeUpKnife(int knifeID);
  void AnnounceChange() const;

  GameCtrl& game_;
};

}  // namespace dw
