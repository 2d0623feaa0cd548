#pragma once

#include <optional>

#include "game/characters/body/player.h"

namespace dw::sandbox {

// Takes the body on its node through draw, aim, shot, reload and holster, with nothing but the
// body's own clip helpers.
class GunDrill final : public Component {
 public:
  // These three wait for the action that is under way.
  void Equip(GunType type) { next_.emplace(Fetch(type)); }
  void DrawOrHolster() { next_.emplace(Body().IsHoldingGun() ? Holster() : Draw()); }
  void Reload() { next_.emplace(Load()); }
  void Fire();
  // At once, with no clip.
  void PutAway();

  // What the user's states do in each frame, before the body's step.
  void BeforeBodyStep();
  const std::string& LastHit() const { return lastHit_; }

 private:
  Player& Body() const { return GetNode().Require<Player>(); }

  // The first gun of that class in the shop, with rounds to spare.
  Routine Fetch(GunType type);
  Routine Draw();
  Routine Shoot();
  Routine Load();
  Routine Holster();
  void Aim(bool aim);
  void LetFly();

  RunningRoutine action_;
  std::optional<Routine> next_;
  bool aiming_ = false;
  std::string lastHit_;
};

}  // namespace dw::sandbox
