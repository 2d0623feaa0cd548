/*
 * Loads the player's weapon models, mounts them and switches between them. At the start of a scene
 * OrderWeapons sets the loads going, and FitWeapons waits for the same models and mounts them.
 * During play ChangedWeapon takes up a model that the body already has, or else turns to
 * GenerateWeapon, which replaces the model in a named routine. The loadout holds the IDs and
 * whether a gun is in use, while the body holds the nodes, so a change has to update both before
 * it is announced.
 */
#include "game/flow/outfit/armoury.h"

#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/outfit/fitting.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using namespace fitting;

// A pending build is found and stopped by its routine's name. Long guns and pistols share this
// one, so asking for a pistol cancels a long gun that is still loading.
constexpr std::string_view kGunRoutine = "GenerateGun";
constexpr std::string_view kKnifeRoutine = "GenerateKnife";

std::string GunModel(int gunID) {
  return std::string(MyString::GunName.at(GunLoader::GetGunOriData(gunID).gun_src_index));
}

std::string KnifeModel(int knifeID) {
  return std::string(MyString::KnifeName.at(KnifeLoader::GetKnifeOriData(knifeID).knife_src_index));
}

GunType TypeOf(int gunID) { return static_cast<GunType>(GunLoader::GetGunOriData(gunID).gun_type); }

// The gun in hand comes last, since the last one fitted becomes the body's current type.
std::vector<int> CarriedGuns() {
  // With long gun 7 and pistol 3, holding 3 gives {7, 3} and holding 7 gives {3, 7}. With 7 in
  // hand and a pistol ID of -1, the result is just {7}.
  const int inHand = Loadout().gun_kind_ID;
  for (const int other : {Loadout().long_gun_ID, Loadout().pistol_ID}) {
    if (other >= 0 && other != inHand) return {other, inHand};
  }
  return {inHand};
}

// Goes by the nodes on the body and not by IDs, so one long gun answers for another. A pair needs
// both hands filled, while a single pistol needs only the right.
bool Carries(const Player& body, GunType type) {
  if (IsLongGun(type)) return body.gunM;
  return body.gunR && (type != GunType::DoubleGun || body.gunL);
}

void HangUpGuns(Player& body) {
  if (body.gunR || body.gunL) body.SetGunMount(Player::GunMountPos::DoubleFoots);
  if (body.gunM) body.SetGunMount(Player::GunMountPos::MiddleBack);
}

}  // namespace

void Armoury::OrderWeapons() {
  for (const int gunID : CarriedGuns()) {
    // Started without waiting, so the loads overlap with each other and with those of the cowboy
    // and the horse.
    game_.StartRoutine(CharacterGenerate::GenerateGuns(GunModel(gunID)));
  }
  if (Loadout().knife_ID < 0) return;
  game_.StartRoutine(CharacterGenerate::GenerateKnifes(KnifeModel(Loadout().knife_ID)));
}

Routine Armoury::FitWeapons() {
  for (const int gunID : CarriedGuns()) {
    co_await CharacterGenerate::GenerateGuns(GunModel(gunID));
    InitGuns(gunID);
  }
  const int knifeID = Loadout().knife_ID;
  if (knifeID < 0) co_return;
  co_await CharacterGenerate::GenerateKnifes(KnifeModel(knifeID));
  InitKnifes(knifeID);
}

void Armoury::InitGuns(int gunID) {
  Player& body = *game_.myPlayer;
  Node& model = CharacterGenerate::GetGunGO(GunModel(gunID));
  Prepare(model, PlayState::PlayerLayer);

  const GunType type = TypeOf(gunID);
  (IsLongGun(type) ? body.gunM : body.gunR) = model;
  // A pair is loaded as one model: the right hand gets the original and the left a clone.
  if (type == GunType::DoubleGun) body.gunL = model.Clone();
  body.SetCurrentGunType(type);
  body.MountGunToFoot();
  body.UpdateBullets();
}

// The knife shows only while it strikes.
void Armoury::InitKnifes(int knifeID) {
  Player& body = *game_.myPlayer;
  body.knife = CharacterGenerate::GetKnifeGO(KnifeModel(knifeID));
  Prepare(*body.knife, PlayState::PlayerLayer);
  body.MountKnifeToRightHand();
  body.knife->SetActive(false);
}

void Armoury::GenerateWeapon(int weaponID, bool isGun) {
  // This changes at once, but gun_kind_ID only when the gun has loaded. A second request for a
  // knife that is still loading therefore returns early in TakeUpKnife and does not start the load
  // again.
  Loadout().isUsingGun = isGun;
  const std::string_view name = isGun ? kGunRoutine : kKnifeRoutine;
  game_.StopRoutines(name);
  game_.StartRoutine(isGun ? GenerateGun(weaponID) : GenerateKnife(weaponID), name);
}

Routine Armoury::GenerateGun(int gunID) {
  // The body is not touched until the load is done, so the old gun stays in place meanwhile, and
  // also if the routine is stopped while it waits.
  co_await CharacterGenerate::GenerateGuns(GunModel(gunID));
  Player& body = *game_.myPlayer;
  if (IsLongGun(TypeOf(gunID))) {
    Destroy(body.gunM);
  } else {
    Destroy(body.gunR);
    Destroy(body.gunL);
  }
  if (body.PlayerHasGun()) body.MountGunToFoot();
  // First, so that the HUD is told the new gun's rounds.
  Loadout().gun_kind_ID = gunID;
  InitGuns(gunID);
  AnnounceChange();
}

Routine Armoury::GenerateKnife(int knifeID) {
  co_await CharacterGenerate::GenerateKnifes(KnifeModel(knifeID));
  Player& body = *game_.myPlayer;
  Destroy(body.knife);
  HangUpGuns(body);
  InitKnifes(knifeID);
  AnnounceChange();
}

void Armoury::ChangedWeapon(int weaponID, bool isGun) {
  isGun ? TakeUpGun(weaponID) : TakeUpKnife(weaponID);
}

void Armoury::TakeUpGun(int gunID) {
  Player& body = *game_.myPlayer;
  if (body.knife) body.knife->SetActive(false);
  // The ID alone is not enough, since gun_kind_ID keeps the last gun while the knife is in use.
  // Going from gun 4 to the knife and back to 4 must get past this line to mount the gun again.
  if (Loadout().isUsingGun && Loadout().gun_kind_ID == gunID) return;
  if (!Carries(body, TypeOf(gunID))) return GenerateWeapon(gunID, true);

  body.MountGunToFoot();
  body.SetCurrentGunType(TypeOf(gunID));
  Loadout().isUsingGun = true;
  Loadout().gun_kind_ID = gunID;
  body.UpdateBullets();
  AnnounceChange();
}

void Armoury::TakeUpKnife(int knifeID) {
  Player& body = *game_.myPlayer;
  if (!Loadout().isUsingGun) return;
  if (!body.knife) return GenerateWeapon(knifeID, false);

  HangUpGuns(body);
  body.SetCurrentGunType(GunType::Knife);
  body.MountKnifeToRightHand();
  Loadout().isUsingGun = false;
  body.knife->SetActive(false);
  AnnounceChange();
}

void Armoury::AnnounceChange() const {
  game_.TellPlayer(FSMMessageType::MyCtrl_ChangedWeapon);
  services::Hud().CheckShootAndReloadButton();
}

void Armoury::BuyedBullets() { Player::UpdateBullets(); }

}  // namespace dw
