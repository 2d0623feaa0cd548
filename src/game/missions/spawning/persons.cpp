// Those who stand at posts, and the horses and persons that missions are about.
#include "engine/base/log.h"
#include "game/characters/models/character_generate.h"
#include "game/core/mathf_vec.h"
#include "game/core/model_type_convert.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/spawning/bodies.h"
#include "game/missions/spawning/models.h"
#include "game/missions/spawning/stats.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/player/staging.h"
#include "game/services/outfit.h"
#include "game/world/posts.h"

namespace dw {
namespace {

using Rig = ModelBonesType;
using Message = FSMMessageType;
using ModelTypeConvert::ConvertAnimal2ModelBoneType;

// Null for a kind that has no job.
Message JobOf(AnimalType kind) {
  // Horses are told by their rig, so all horse kinds share one job and the switch deals with
  // persons only.
  if (ConvertAnimal2ModelBoneType(kind) == Rig::Horse) return Message::Mission_NpcHorse;
  switch (kind) {
    case AnimalType::Groom:
      return Message::Mission_NpcGroom;
    case AnimalType::Shopowner:
      return Message::Mission_NpcShopowner;
    case AnimalType::Sheriff:
      return Message::Mission_NpcSheriff;
    case AnimalType::Blacksmith:
      return Message::Mission_NpcBlacksmith;
    case AnimalType::BountyHunter:
      return Message::Mission_NpcBountyHunter;
    case AnimalType::Pro01:
    case AnimalType::Pro02:
      return Message::Mission_NpcDancer;
    case AnimalType::Bid01:
    case AnimalType::Bid02:
      return Message::Mission_NpcWaiter;
    default:
      return Message::Null;
  }
}

// He stops shots, and takes no harm from them.
Player& BuildStepTarget(MissionEntity& mission, std::string name, const AnimalOriData& row,
                        ScenePosType post) {
  Player& body = SetUpSolidAnimal(std::move(name), NewModel(row.animalType), row, post);
  // Replaces the animal layer that SetUpAnimal gave the node.
  body.GetNode().SetLayerWithChildren(PlayState::DefaultLayer);
  // The mission entity knows its target before the body gets an order, and before a caller sends
  // the entity a command about it.
  mission.SetTargetPlayer(&body);
  Register(body);
  return body;
}

}  // namespace

Player& Spawning::AddAnimalComponent(Node& root, Node& model, const AnimalOriData& row,
                                     ScenePosType post) {
  return SetUpAnimal(root, model, row, post);
}

// The rig of the kind passed in selects the table in which npcID is looked up: animals for a
// horse, townsfolk for the person rigs. Any other rig ends the routine without a body. After the
// model is loaded the person is built, put at the post in place of whoever held it, and given a
// role.
Routine Spawning::GenerateMissionPerson(int npcID, ScenePosType scenePosType, bool setMissionTarget,
                                        int missionID, MissionNpcType missionNpcType,
                                        AnimalType animalType) {
  const Rig rig = ConvertAnimal2ModelBoneType(animalType);
  const CreatureOriData* row = nullptr;
  if (rig == Rig::Horse) {
    row = &AnimalLoader::GetAnimalOriData(npcID);
  } else if (rig == Rig::Cowboy || rig == Rig::NPC || rig == Rig::Lady) {
    row = &NonTaskNpcLoader::GetNPCenemyOriData(npcID);
    // For a person the row has the last word on the kind: if a sheriff is asked for and the row
    // says blacksmith, a blacksmith appears. A horse keeps the kind that was passed in, and its
    // row supplies the speeds.
    animalType = row->animalType;
  } else {
    co_return;
  }
  co_await GenerateModel(animalType);

  // Looked up after the load, so that no node pointer is held across the wait. If the post is
  // missing, no model has been taken yet.
  const Node* post = ScenePosCtrl::GetInstance()->GetScenePos(scenePosType);
  if (!post) {
    LogWarning("Mission pos: {} can not find", scenePosType);
    co_return;
  }
  Node& model = NewModel(animalType);
  Player& body =
      SetUpBody(model, model, PlayerBaseType::MissionPerson, animalType, PlayState::DefaultLayer);
  // This is the id of the mission, not npcID.
  body.m_player->AI().ID = missionID;
  body.m_player->AI().scenePosType = scenePosType;
  ApplySpeeds(body, *row);
  Teleport(body, *post);
  AddBlobShadow(body);

  // Clears the post before the new body is registered or enters a list. That body already carries
  // the same scenePosType, so a later search by post could match it too.
  ctrl_.DestroyNPCPlayer(scenePosType);
  Register(body);
  TakeUpRole(body, missionNpcType, missionID);
  if (setMissionTarget) ctrl_.Entity().SetMissionPlayer(&body);
  // Must follow TakeUpRole, which may put the body on the mission layer; MakeFairGame then moves
  // it to the enemy layer.
  if (RunningMission::IsInMissionKillAllPeople() && rig != Rig::Horse) MakeFairGame(body);
}

void Spawning::TakeUpRole(Player& body, MissionNpcType role, int missionID) {
  if (role == MissionNpcType::Null) return;
  // Such a person enters no list here and keeps the default layer.
  if (role == MissionNpcType::NonPermanentNPC) return Order(body, Message::ModelGenerate);

  body.GetNode().SetLayerWithChildren(PlayState::missionPlayerLayer);
  if (role == MissionNpcType::PermanentNPC) {
    ctrl_.nonTaskPerNpcPlayers.emplace_back(body);
    // A kind without a job gets no order at all.
    if (const Message job = JobOf(body.Kind()); job != Message::Null) Order(body, job);
    return;
  }
  // Every role not dealt with above counts as a branch mission. A second person for the same
  // mission id takes the first one's entry.
  const bool isMain = role == MissionNpcType::MainMissionNPC;
  (isMain ? ctrl_.missionMainPlayer : ctrl_.missionBranchPlayers)[missionID] = body;
  Order(body, Message::Idle);
}

// The row is taken by value, so the coroutine has its own copy after the wait, whatever the caller
// has done with its row.
Routine Spawning::GenerateMissionFindAnimals(MissionFindGoodsOriData row,
                                             ScenePosType scenePosType) {
  const AnimalOriData& animal = AnimalLoader::GetAnimalOriData(row.goods_ID);
  const Rig rig = ConvertAnimal2ModelBoneType(animal.animalType);
  if (rig != Rig::Cowboy && rig != Rig::Horse) co_return;
  co_await GenerateModel(animal.animalType);

  const bool isHorse = rig == Rig::Horse;
  Player& body = BuildStepTarget(ctrl_.Entity(), isHorse ? "Horse" : "Npc", animal, scenePosType);
  Order(body, Message::Idle);
  // This icon follows the node, so it has to be taken down through RemoveArrivalIcon with that
  // node.
  if (!isHorse) MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::ArrivePos, body.Root});
  // Sent last, when BuildStepTarget has already given the entity its target.
  ctrl_.Entity().Command(isHorse ? Message::Mission_FindHorse : Message::Mission_SaveNpc);
}

Routine Spawning::GenerateMissionBringBackAnimals(MissionFindGoodsOriData row,
                                                  ScenePosType scenePosType) {
  constexpr float kQuarterTurn = 90;
  const AnimalOriData& person = AnimalLoader::GetAnimalOriData(row.goods_ID);
  if (ConvertAnimal2ModelBoneType(person.animalType) != Rig::Cowboy) co_return;
  co_await GenerateModel(person.animalType);

  Player& body = BuildStepTarget(ctrl_.Entity(), "Cowboy", person, scenePosType);
  // The post was only a first stand. The person is now moved next to the user, on the side found
  // by turning the user's heading a quarter turn about the vertical axis.
  const Player& user = Play().ControlledNode().Require<Player>();
  Vec3 beside = user.GetPosition() +
                MathfVec::TurnVec3WithAngle(user.Heading(), kQuarterTurn, RotatePlane::Y);
  MathfVec::SampleNavMesh(beside, PlayState::NavMeshAllMask);
  Teleport(body, beside, body.Yaw());
  body.PlayIdle();
  Order(body, Message::FollowPlayerToDest);
}

Routine Spawning::ChangeHorseClothes(AnimalType animalType) {
  Player& horse = Play().horseNode->Require<Player>();
  // Waits at least one frame, then for as long as the horse still has no model root, which the
  // lines below dereference.
  do {
    co_await NextFrame();
  } while (!horse.Root);

  for (BoxCollider* box : horse.Colliders()) box->GetNode().SetLayer(PlayState::DefaultLayer);
  // Kept because dressing the horse may move it; the pose is put back right after
  // SetPlayerOnHorse.
  const Vec3 position = horse.GetPosition();
  const float yaw = horse.Yaw();
  services::Outfit().SetPlayerOnHorse();
  Teleport(horse, position, yaw);
  // Applied after the outfit call, so that the mission's coat is the one that stays.
  CharacterGenerate::GetInstance()->ChangeHorseMaterial(
      *horse.Root, CharacterGenerate::GetHorseConfig(animalType));
  // No body is built for this step: the user's own horse plays the mission's horse.
  ctrl_.Entity().Command(Message::Mission_BringHorseBack);
}

}  // namespace dw
