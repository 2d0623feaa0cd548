/*
 * Takes the player off his horse without an animation, and turns myHorse back into his own after
 * it has stood in for another.
 */
#include "game/missions/progress/own_horse.h"

#include "game/characters/models/character_generate.h"
#include "game/data/horses.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/outfit.h"

namespace dw {

void DismountAtOnce() {
  if (!Play().isOnHorse) return;
  MyCtrlPlayer& player = *MyCtrlPlayer::GetInstance();
  StopAction(*player.ctrlPlayer);
  StopAction(*player.myHorse);
  player.ctrlPlayer->MountGunToFoot();
  player.SettleOnGround();
  player.Command(FSMMessageType::MyCtrl_RunWithoutHorse);
}

void RestoreOwnHorse() {
  Player& horse = *MyCtrlPlayer::GetInstance()->myHorse;
  // Without a model there is nothing to restore, and the figures are left as they are too.
  if (!horse.Root) return;
  // Box by box, since a rider may hang under the model.
  for (BoxCollider* box : horse.Colliders()) box->GetNode().SetLayer(PlayState::MyHorseLayer);
  // The row comes from the loadout and not from the horse on show, so coat and figures are the
  // player's own whatever myHorse looked like before.
  const HorseOriData& row = HorseLoader::GetHorseOriDataID(Loadout().horse_ID);
  CharacterGenerate::GetInstance()->ChangeHorseMaterial(
      *horse.Root, CharacterGenerate::GetHorseConfig(row.src_index));
  services::Outfit().SetHorseParam(row.ID);
}

}  // namespace dw
