#pragma once

#include <array>

#include "engine/scene/node.h"
#include "game/core/character_kinds.h"

namespace dw {

class Player;

// Lies beside a hit box, and tells whoever struck it whose it is.
class ColliderBody final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Player> player;
  ColliderBodyParts part = ColliderBodyParts::Body;
};

// Keeps the rigid body on its node from gathering speed.
class StopColliderMove final : public Component {
  void OnUpdate() override;
};

// The measurements of bodies and guns.
struct GameRegion {
  static constexpr int kGunModels = 16;
  static constexpr int kGunKinds = 22;

  // Gives the body a trigger box on its trunk and one on its head, and a horse one on its neck, or
  // renews those that it has. The first is generous, and may enclose the second. An eagle gets
  // none.
  static void SetColliderRegion(ModelBonesType family, Player& body);

  // The muzzle, and where shells fly out, in the gun's own space; by `gun_src_index`.
  static const std::array<Vec3, kGunModels> GunNozzle;
  static const std::array<Vec3, kGunModels> GunShellPos;

  // How the shop shows a gun off, by its id divided by 11. The second of two pistols is placed
  // relative to the first.
  static const std::array<Vec3, kGunKinds> GunUIPos, GunUIRot;
  static const std::array<Vec3, kGunKinds> GunUIPos2, GunUIRot2;
};

}  // namespace dw
