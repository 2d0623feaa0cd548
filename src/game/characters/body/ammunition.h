#pragma once

namespace dw {

class Player;

// The rounds of the gun that the user has in hand, whichever body is asked; others count theirs in
// AIdata. The carried count includes the magazine. With no gun there are no rounds.
class Ammunition {
 public:
  static int GetCurrentGunTypeBullets();
  static bool HasBulletsGunType() { return GetCurrentGunTypeBullets() > 0; }
  static bool HasBulletsClip();
  // Measured against the magazine of the gun as it was bought, whatever its level.
  static bool IsBulletsClipFull();
  static bool CanReloadBullets();

  // Does nothing on any body but the user's.
  void ReloadBullets() const;
  static void SubBullets(int count);
  // Cuts the magazine to what is carried, and tells the HUD.
  static void UpdateBullets();

 protected:
  explicit Ammunition(Player& body) : body_(body) {}

 private:
  const Player& body_;
};

}  // namespace dw
