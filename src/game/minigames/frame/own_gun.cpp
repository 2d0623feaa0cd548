/*
 * Waits for the model of the player's own gun, then lights it and mounts it as his right gun.
 */
#include "game/minigames/frame/own_gun.h"

#include "game/characters/models/character_generate.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/core/play_state.h"
#include "game/data/loadout.h"

namespace dw {

Routine GenerateOwnGun(Ref<Player> cowboy, Player::GunMountPos mount) {
  const std::string name =
      CharacterGenerate::GetGunResourceName(MyPlayerLoader::GetMyPlayerOriData().gun_ID);
  co_await CharacterGenerate::GenerateGuns(name);
  // The player may vanish or get a gun during the wait, so both are checked after it.
  if (!cowboy || cowboy->gunR) co_return;
  Node& gun = CharacterGenerate::GetGunGO(name);
  gun.SetLayerWithChildren(PlayState::PlayerLayer);
  SetFigureLighting(gun, DeviceTier::ShouldPlayerUseLightProbe());
  cowboy->gunR = gun;
  cowboy->SetGunMount(mount);
}

}  // namespace dw
