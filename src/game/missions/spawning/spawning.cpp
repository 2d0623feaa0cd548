// Enemies, wild animals, townsfolk and police.
#include "game/missions/spawning/spawning.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/core/model_type_convert.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/spawning/bodies.h"
#include "game/missions/spawning/models.h"
#include "game/missions/spawning/stats.h"
#include "game/player/staging.h"
#include "game/world/posts.h"
#include "game/world/spawn_points.h"

namespace dw {
namespace {

using Rig = ModelBonesType;
using ModelTypeConvert::ConvertAnimal2ModelBoneType;

// Rows use ids below 0 for no weapon and no horse, and this value stands for both.
constexpr int kNone = -1;

template <class Row>
Player& BuildFighter(const Row& row, PlayerBaseType type, ScenePosType post) {
  // The model serves as its own root. It may come from the pool, so stats are applied afresh for
  // each new life.
  Node& model = TakeModel(row.animalType);
  Player& body = SetUpBody(model, model, type, row.animalType, PlayState::EnemyLayer);
  ApplyStats(body, row, post);
  AddHitBoxes(body);
  return body;
}

// Loads all that BuildOutlaw, GiveGun and Launch will need, so that they can run without a wait.
// The row is a copy, which stays valid through the waits. The knife id comes separately because
// some callers give no knife.
Routine LoadGunman(GunmanOriData row, int knifeID) {
  co_await GenerateGun(row.gun_ID);
  co_await GenerateKnife(knifeID);
  // Launch builds the horse later without waiting, so its model has to be loaded here.
  if (row.horse_ID >= 0) {
    co_await GenerateModel(AnimalLoader::GetAnimalOriData(row.horse_ID).animalType);
  }
  co_await GenerateModel(row.animalType);
}

Player& BuildOutlaw(const GunmanOriData& row, int knifeID, ScenePosType post) {
  Player& body = BuildFighter(row, PlayerBaseType::EnemyNPC, post);
  StandAtEase(body);
  GiveGun(body, row.gun_ID);
  GiveKnife(body, knifeID);
  return body;
}

void Place(Player& body, std::optional<Vec3> position) {
  // Without a position the body stays where it is.
  if (position) Teleport(body, *position, body.Yaw());
}

// Puts a body that has been placed into play, on foot or on the horse of that row.
void Launch(Player& body, FSMMessageType firstOrder, int horseID = kNone) {
  Register(body);
  AddBloodBar(body);
  Order(body, firstOrder);
  // A rider gets no shadow of his own, since SetUpSolidAnimal gives one to the horse.
  if (horseID < 0) return AddBlobShadow(body);

  const AnimalOriData& row = AnimalLoader::GetAnimalOriData(horseID);
  Player& horse =
      SetUpSolidAnimal("Horse", NewModel(row.animalType), row, body.m_player->AI().scenePosType);
  // Registered before mounting, because MountOnHorse sends the horse an order at once.
  Register(horse);
  MountOnHorse(body, horse);
}

// Always on the side of growing x and z, unless there is no ground there.
std::optional<Vec3> PoliceArrivalPoint() {
  constexpr int kTries = 4;
  constexpr float kNearest = 15, kFarthest = 30, kSearchRadius = 5;
  constexpr float kNearestSpawnPoint = 10;
  constexpr float kTooShort = 0.00001f;
  Random& random = Random::Shared();
  const Vec3 user = Play().ControlledNode().Position();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Vec3 draw{random.Value(), 0, random.Value()};
    // A draw close to zero has no direction, and normalizing it would divide by almost nothing.
    const Vec3 direction = glm::length(draw) > kTooShort ? glm::normalize(draw) : Vec3(0);
    // For example, a draw of (0.6, 0, 0.8) has length 1, and with a distance of 20 the wanted
    // point is the user's position plus (12, 0, 16).
    const Vec3 wanted = user + direction * random.Range(kNearest, kFarthest);
    Vec3 ground{0};
    // The ground may be found up to 5 away from the wanted point, so the result can lie between 10
    // and 35 from the user.
    if (MathfVec::SampleNavMesh(wanted, PlayState::NavMeshAllMask, ground, kSearchRadius)) {
      return ground;
    }
  }
  // After four failed tries a fixed spawn point is asked for, between 10 and 30 from the user. The
  // limits are passed as squares, 100 and 900.
  return EnemyPosCtrl::GetInstance()->GetPoliceBurnPos(
      user, kNearestSpawnPoint * kNearestSpawnPoint, kFarthest * kFarthest);
}

}  // namespace

Routine Spawning::GenerateEnemyModel(std::vector<ModelBonesType> modelTypes,
                                     std::vector<int> modelIDs, ScenePosType posType,
                                     bool isMission) {
  // The limit holds for this one wave and keeps its front part: of 12 enemies on a device that
  // allows 8, the first 8 come and the rest are dropped.
  const size_t count = std::min<size_t>(modelTypes.size(), DeviceTier::GetMaxEnemyNumer());
  if (count < modelTypes.size()) {
    LogInfo("enemy wave: {} of its {} enemies, the most this device allows", count,
            modelTypes.size());
  }
  for (size_t index = 0; index < count; ++index) {
    // Awaited one by one, so an enemy is in play before the next starts to load. The ids pair with
    // the rigs by index, and at() throws if there are fewer ids.
    co_await AddEnemyComponent(modelTypes[index], modelIDs.at(index), posType, isMission);
  }
}

Routine Spawning::AddEnemyComponent(ModelBonesType rig, int ID, ScenePosType post, bool isMission) {
  Player* body = nullptr;
  // Stays at none for all rigs but NPC, so only gunmen can arrive mounted.
  int horseID = kNone;
  switch (rig) {
    case Rig::NPC: {
      const EnemyNpcOriData& row = EnemyNpcLoader::GetNPCenemyOriData(ID);
      co_await LoadGunman(row, row.knife_ID);
      body = &BuildOutlaw(row, row.knife_ID, post);
      horseID = row.horse_ID;
      break;
    }
    case Rig::Zombies: {
      const EnemyZombiesOriData& row = EnemyZombiesLoader::GetZombiesEnemyOriData(ID);
      co_await GenerateModel(row.animalType);
      body = &BuildFighter(row, PlayerBaseType::Zombies, post);
      break;
    }
    case Rig::Ogre:
    case Rig::OgreBoss: {
      const MeleeOriData* row = nullptr;
      if (rig == Rig::Ogre) {
        row = &EnemyOgreLoader::GetOgreOriData(ID);
      } else {
        row = &EnemyOgreBossLoader::GetOgreBossOriData(ID);
      }
      co_await GenerateModel(row->animalType);
      body = &BuildFighter(*row, PlayerBaseType::Ogre, post);
      break;
    }
    case Rig::Cheetah:
    case Rig::Bear:
    case Rig::Wolf:
    case Rig::Deer:
    case Rig::Fox: {
      const AnimalOriData& row = AnimalLoader::GetAnimalOriData(ID);
      co_await GenerateModel(row.animalType);
      body = &BuildFighter(row, PlayerBaseType::Animal, post);
      // Animals that belong to no mission are kept in a list of their own, while mission animals
      // go to the mission entity below.
      if (!isMission) ctrl_.noneMissionAnimalPlayers.emplace_back(body);
      break;
    }
    default:
      // Leaves before any body exists, so the pointer is set for everything after the switch.
      co_return;
  }

  // The place must be settled before Launch, which brings a horse to wherever the rider stands.
  // With a Null post the body stays where SetUpBody put it.
  if (post != ScenePosType::Null) Place(*body, EnemyPosCtrl::GetInstance()->GetEnemyBurnPos(post));
  if (isMission) {
    // The mission counts the enemy among its own before Launch gives it the first order.
    ctrl_.Entity().AddEnemy(*body->m_player);
    AddEnemyIcon(*body);
  }
  Launch(*body, isMission ? FSMMessageType::ModelGenerate : FSMMessageType::WalkRondom, horseID);
}

Routine Spawning::GenerateNonPermanentNpc(std::vector<int> modelIDs) {
  for (const int ID : modelIDs) {
    const GunmanOriData& row = NonTaskNpcLoader::GetNPCenemyOriData(ID);
    const Rig rig = ConvertAnimal2ModelBoneType(row.animalType);
    // A row with another rig is passed over and the rest of the list still comes.
    if (rig != Rig::NPC && rig != Rig::Lady) continue;
    co_await LoadGunman(row, kNone);

    // Unlike outlaws, townsfolk are not put into the gunman's stance and carry no knife.
    Player& body = BuildFighter(row, PlayerBaseType::NonPermanentNpc, ScenePosType::Null);
    GiveGun(body, row.gun_ID);
    ctrl_.nonTaskNonPerNpcPlayers.emplace_back(body);
    if (RunningMission::IsInMissionKillAllPeople()) AddEnemyIcon(body);
    Launch(body, FSMMessageType::ModelGenerate, row.horse_ID);
    // Comes after Launch, when the blood bar and any horse are there as well.
    if (Population::IsMissionKillingEnemyOrAnimal()) Population::HideNonNpcAndPolice(body);
  }
}

Routine Spawning::GeneratePoliceModel(int modelID) {
  const PoliceOriData& row = PoliceLoader::GetNPCenemyOriData(modelID);
  if (ConvertAnimal2ModelBoneType(row.animalType) != Rig::NPC) co_return;
  co_await LoadGunman(row, kNone);

  Player& body = BuildOutlaw(row, kNone, ScenePosType::Null);
  ctrl_.policePlayers.emplace_back(body);
  // Has to precede Launch, since a mounted officer's horse is placed by his position.
  Place(body, PoliceArrivalPoint());
  Launch(body, FSMMessageType::ModelGenerate, row.horse_ID);
}

Routine Spawning::GenerateTutorialEnemyModel() {
  constexpr int kGunmanID = 36;
  constexpr ScenePosType kPost = ScenePosType::NV_TutorialEnemyBurnPos1;
  // Held in a Ref because it is used again after the load. Without the post nothing is loaded at
  // all.
  const Ref<Node> place = ScenePosCtrl::GetInstance()->GetScenePos(kPost);
  if (!place) co_return;
  const std::vector<int>& IDs = EnemyNpcLoader::GetNPCenemyKindIDs();
  // Row 36 is used only if the table has more than 36 ids; with 20 ids, for instance, the last id
  // in the list is taken.
  const EnemyNpcOriData& row =
      EnemyNpcLoader::GetNPCenemyOriData(std::ssize(IDs) > kGunmanID ? kGunmanID : IDs.back());
  co_await LoadGunman(row, kNone);

  Player& body = BuildOutlaw(row, kNone, kPost);
  // Replaces the lighting that SetUpBody chose by the setting for AI figures with the one for the
  // player.
  SetFigureLighting(body.GetNode(), DeviceTier::ShouldPlayerUseLightProbe());
  // SetUpBody switched this on, so it can only be switched off after the build.
  body.navMeshAgent->avoidsOthers = false;
  // Set before Launch sends the tutorial order, so the body can be found through it from then on.
  TutorialEnemyPlayer = body;
  Place(body, place->Position());
  Launch(body, FSMMessageType::Npc_Tutorial);
}

}  // namespace dw
