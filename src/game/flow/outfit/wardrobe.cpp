/*
 * Builds the cowboy on the player's body, changes his clothes, and works out his maximum blood and
 * speeds. FitCowboy loads and fits the whole figure at the start of a scene. ChangeClothes later
 * swaps one piece in a routine of its own, while the figures change at once. Both rely on
 * UpdatePlayerProperty, which starts from the player's row and adds the bonuses of clothes and VIP
 * level afresh.
 */
#include "game/flow/outfit/wardrobe.h"

#include "engine/scene/template.h"
#include "game/data/clothes.h"
#include "game/data/texts/my_string.h"
#include "game/data/vip.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/outfit/fitting.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/world/zones/trigger_zones.h"

namespace dw {
namespace {

using namespace fitting;

void GiveBlobShadow(Player& body) {
  constexpr Vec3 kShadowOffset{0, 0.03f, 0};
  body.Shadow = Template::Load("Prefabs/Shadow").InstantiateInactive(&body.GetNode());
  body.Shadow->SetLocalPosition(kShadowOffset);
}

// A true shadow takes note of its casters when it is switched on.
void RenewShadow(Player& body) {
  body.SetShadowEnable(false);
  body.SetShadowEnable(true);
}

void SetMaxBlood(int maxBlood) {
  MyPlayerRealtimeData& loadout = Loadout();
  if (loadout.max_blood == maxBlood) return;
  loadout.max_blood = maxBlood;
  // Lowering the maximum from 120 to 100 cuts a current 110 to 100. Raising it from 100 to 120
  // leaves a current 70 at 70, so better clothes do not heal.
  loadout.current_blood = std::min(loadout.current_blood, maxBlood);
  Overlay().uiBackMoneyBlood->UpdateBlood();
}

void SetSpeeds(Player& body, const MyPlayerOriData& row, float speedFactor) {
  MaxSpeedSprint& speeds = body.Move().m_dMaxSpeed;
  // On foot there is no sprint, so the bonus goes to running and walking only. Row speeds of 4 and
  // 2 with a factor of 1.5 become 6 and 3.
  speeds.CanSprint = false;
  speeds.MaxSprintSpeed = row.run_speed;
  speeds.MaxRunSpeed = row.run_speed * speedFactor;
  speeds.MaxWalkSpeed = row.walk_speed * speedFactor;
  speeds.NormalAcc = row.acc;
  speeds.Dec = row.dec;
  body.Steering().m_dSteerData.SetMaxSpeed(speeds);
}

}  // namespace

Routine Wardrobe::FitCowboy() {
  const std::string config =
      CharacterGenerate::GetCowBoyConfig(Loadout().head_ID, Loadout().body_ID, Loadout().pant_ID);
  // The same string asks for the load and then fetches the result, so it is built once and kept
  // across the wait.
  co_await Models().GenerateCommonCharacter(config);
  InitPlayer(Models().GetCommonCharacter(config, AnimalType::Cowboy));
  UpdatePlayerProperty();
}

void Wardrobe::InitPlayer(Node& character) {
  constexpr float kLookFade = 0.5f;
  Player& body = *game_.myPlayer;
  body.SetNavMesEnable(true);
  character.SetParent(&body.GetNode());
  character.SetLocalPose(Vec3(0), kNoRotation, character.LocalScale());
  Prepare(character, PlayState::PlayerLayer);

  body.SetUpModel(character, AnimalType::Cowboy);
  body.FindSkinMeshRenders();
  body.SetHeadLookParam();
  body.DisableLook(LookType::head_and_gun_look, kLookFade);
  body.InitGunLookParam();
  body.animationCtrl->PlayAnimation(1, AnimationType::Idle_01, true);

  // The blob stands in where the device shows no realtime shadow, and one that the body already
  // has is kept.
  if (!DeviceTier::ShouldShowRealtimeShadow() && !body.Shadow) GiveBlobShadow(body);
  RenewShadow(body);
  body.UpperArm->Add<ColliderReceive>();
  // Not every scene has a map, and one without these corners has nothing to show him on.
  if (MiniMapPosCtrl::GetInstance()) {
    MiniMapCtrl::GetInstance()->SetPlayerInfo(body.Root, game_.cameraNode);
  }

  // Horse and rider each hold the other, so the link has to be made from both sides.
  body.m_player->SetMyHorseOrRider(game_.myHorse);
  game_.myHorse->m_player->SetMyHorseOrRider(&body);
}

void Wardrobe::UpdatePlayerProperty() {
  PropertyAdd& bonus = game_.m_pCtrlPlayer->m_dMyCtrlPlayerData.m_dPropertyAdd;
  // Clothes and VIP level both write into this one object. Without the clearing, the bonus of a
  // piece since taken off could linger.
  bonus.ClearAllData();
  ClothesLoader::AddClothesProperty(bonus);
  VipDailyBonusLoader::SetVipPropertyAdd(VipDailyBonusLoader::GetVipLevel(), bonus);

  const MyPlayerOriData& row = MyPlayerLoader::GetMyPlayerOriData();
  // The blood bonus is in points and the speed bonus is a fraction: 100 blood with 20 more gives
  // 120, and a MoveSpeedUp of 0.1 gives a factor of 1.1.
  SetMaxBlood(row.blood + bonus.HpIncrease);
  SetSpeeds(*game_.myPlayer, row, 1 + bonus.MoveSpeedUp);
}

void Wardrobe::ChangeClothes(ClothesType slot, int clothesID) {
  // Without a model there is nothing to dress, and only the figures are worked out again.
  if (Node* model = game_.myPlayer->Root) {
    // Of two pieces for one slot, the later must not be overtaken by the earlier.
    const std::string name = fmt::format("ChangePlayerClothes {}", static_cast<int>(slot));
    // The name contains the slot, so this stops an earlier piece for the same slot while pieces
    // for other slots go on loading.
    game_.StopRoutines(name);
    game_.StartRoutine(ChangePlayerClothes(model, slot, clothesID), name);
  }
  UpdatePlayerProperty();
}

Routine Wardrobe::ChangePlayerClothes(Ref<Node> model, ClothesType slot, int clothesID) {
  const std::string element(MyString::CowboyClothesName.at(clothesID));
  const ChangePlayerClothesBackcall noCallback;
  co_await CharacterGenerate::GenerateClothes(model, slot, element, PlayState::PlayerLayer,
                                              noCallback);
  Player& body = *game_.myPlayer;
  SetFigureLighting(*model, DeviceTier::ShouldPlayerUseLightProbe());
  // The new piece changes what is drawn on the model, so the renderers are gathered again before
  // the shadow is renewed.
  body.FindSkinMeshRenders();
  // A rider's shadow is part of his horse's.
  RenewShadow(game_.isOnHorse ? *game_.myHorse : body);
}

}  // namespace dw
