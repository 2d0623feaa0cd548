/*
 * Fills a scene with animals, job holders, townsfolk and bottles, and answers when the player
 * harms them. The Init methods read the data tables, keep the entries that suit the scene and the
 * device, and start routines on MissionCtrl that bring the bodies. The lists of bodies drive the
 * rest: KilledAI finds out from them who has died, and a dead townsperson calls the police. Hiding
 * and recovering go through the same lists but leave the job holders out, and use EnemyFactory's
 * registry to tell who is hidden.
 */
#include "game/missions/population/population.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/core/model_type_convert.h"
#include "game/core/scene_status.h"
#include "game/data/population.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/spawning/bodies.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/world/spawn_points.h"
#include "game/world/zones/pickups.h"

namespace dw {
namespace {

constexpr const char* kBottleShelf = "CollectableBox";

bool Applies(const PopulationOriData& group) {
  return group.appearScene == SceneStatus::currentScene &&
         (group.appearWhenTasking || !RunningMission::IsInMission());
}

// Everybody on the optional list comes once before anybody comes twice.
std::vector<int> DrawTownsfolk(const NonTaskNonPermanentNpcOriData& group) {
  Random& random = Random::Shared();
  std::vector<int> rows = group.npc_must_IDs;
  // A negative first ID stands for a list with nobody on it, so the whole list is dropped.
  if (!rows.empty() && rows.front() < 0) rows.clear();
  if (group.npc_optional_IDs.empty()) return rows;

  // The device's limit applies to the optional draws alone, and the required rows come on top.
  // With 2 required rows, a draw of 4 and a limit of 3, the result has 2 + 3 = 5 rows.
  const int count =
      std::min(random.Between(group.min_num, group.max_num), DeviceTier::NoPermanentNpcMaxNumber());
  std::vector<int> undrawn;
  for (int drawn = 0; drawn < count; ++drawn) {
    // The pool is refilled only when it is empty. With three optional IDs and a count of 5, the
    // first three draws take each ID once, and the last two take two different ones from a fresh
    // pool.
    if (undrawn.empty()) undrawn = group.npc_optional_IDs;
    const auto chosen = undrawn.begin() + random.Below(static_cast<int>(undrawn.size()));
    rows.push_back(*chosen);
    undrawn.erase(chosen);
  }
  return rows;
}

Node& PlaceBottle(const CollectableOriData& row, Node& shelf) {
  // The table says where it stands, and the model's origin is its middle.
  constexpr float kHalfHeight = 0.2f;
  Node& bottle = Template::Load("Prefabs/DJ_shouJi").Instantiate(&shelf);
  bottle.SetPosition(row.Position() + kUp * kHalfHeight);
  bottle.Require<ColliderCollectable>().ID = row.ID;
  return bottle;
}

bool Remove(std::vector<Ref<Player>>& bodies, const Player& body) {
  return std::erase_if(bodies, [&](const Player* listed) { return listed == &body; }) > 0;
}

}  // namespace

void Population::InitNoTaskingAnimal() {
  for (const int ID : NonTaskAnimalLoader::GetNonTaskAnimalKindIDs()) {
    const NonTaskAnimalOriData& group = NonTaskAnimalLoader::GetNonTaskAnimalOriData(ID);
    if (!Applies(group)) continue;
    if (!MathfVec::IsTimeValid(group.earliest_time_hour, group.latest_time_hour)) continue;

    // The length of animal_IDs is a limit too, so that the loop below asks for no member beyond
    // the list. A draw of 5 with a device limit of 4 and three IDs gives 3.
    const int count =
        std::min({Random::Shared().Between(group.min_num, group.max_num),
                  DeviceTier::GetAnimalMaxNum(), static_cast<int>(group.animal_IDs.size())});
    std::vector<ModelBonesType> rigs;
    for (int member = 0; member < count; ++member) {
      const AnimalOriData& row = AnimalLoader::GetAnimalOriData(group.AnimalID(member));
      rigs.push_back(ModelTypeConvert::ConvertAnimal2ModelBoneType(row.animalType));
    }
    // The count travels only as the length of rigs; animal_IDs is passed whole and may be longer.
    ctrl_.StartRoutine(
        ctrl_.GenerateEnemyModel(rigs, group.animal_IDs, group.appearPosType, false));
  }
}

void Population::InitNoTaskingNpc() {
  if (!DeviceTier::ShouldShowPermanentNPC()) return;
  // This is the list that Offers fills, not a copy, so a post claimed by a mission giver is left
  // to him.
  std::vector<ScenePosType>& taken = ctrl_.AllMissionPoss;
  const auto isTaken = [&](ScenePosType post) { return std::ranges::count(taken, post) > 0; };
  for (const int ID : NonTaskPermanentNpcLoader::GetNonTaskPermanentNpcKindIDs()) {
    const auto& job = NonTaskPermanentNpcLoader::GetNonTaskPermanentNpcOriData(ID);
    const ScenePosType post = job.appearPosType;
    if (!Applies(job) || isTaken(post)) continue;
    // The groom is the giver at the stable, and cannot be in two places.
    if (post == ScenePosType::NV_StableGroom && isTaken(ScenePosType::NV_StableMission)) continue;
    // The post is claimed before the routine starts, because the body may take time to come and a
    // later job in this loop must already find the post taken.
    taken.push_back(post);
    ctrl_.StartRoutine(ctrl_.GenerateMissionPerson(job.animal_ID, post, false, job.animal_ID,
                                                   MissionNpcType::PermanentNPC, job.animalType));
  }
}

void Population::InitNoPermanentNpc() {
  for (const int ID : NonTaskNonPermanentNpcLoader::GetNPCenemyKindIDs()) {
    const auto& group = NonTaskNonPermanentNpcLoader::GetNPCenemyOriData(ID);
    if (Applies(group)) ctrl_.StartRoutine(ctrl_.GenerateNonPermanentNpc(DrawTownsfolk(group)));
  }
}

void Population::InitCollectableBox() {
  // During this step no ordinary bottles are put out; the one to be found comes from
  // GenerateCollectableBottle.
  if (RunningMission::GetCurMissionType() == MissionType::FindGoods) return;
  Node& shelf = Node::Create(kBottleShelf, &ctrl_.GetNode());
  for (const int ID : CollectableLoader::GetCollectableKindIDs()) {
    // The limit counts bottles that have been placed, so rows that are skipped as destroyed,
    // hidden or set in another scene do not use it up.
    if (shelf.ChildCount() >= DeviceTier::GetMaxShowCollectableBox()) break;
    if (CollectableLoader::GetCollectableRealtimeData(ID).destroy) continue;
    const CollectableOriData& row = CollectableLoader::GetCollectableOriData(ID);
    if (row.hidden != 1 && row.gameScene == SceneStatus::currentScene) PlaceBottle(row, shelf);
  }
}

// The bottle of a search hangs under a node with another name and is not affected.
void Population::DestroyAllNonTaskBox() { Destroy(ctrl_.GetNode().Find(kBottleShelf)); }

void Population::GenerateCollectableBottle(const CollectableOriData& row) {
  Node& bottle = PlaceBottle(row, Node::Create("CollectableBoxForTask", &ctrl_.GetNode()));
  ctrl_.Entity().SetTargetObject(&bottle);
  MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::ArrivePos, &bottle});
}

// Returns a fresh list without nulls, so callers can walk it whatever happens to the member lists
// meanwhile. Job holders are not among the bystanders.
std::vector<Ref<Player>> Population::Bystanders() const {
  std::vector<Ref<Player>> all = nonTaskNonPerNpcPlayers;
  all.insert(all.end(), policePlayers.begin(), policePlayers.end());
  all.insert(all.end(), noneMissionAnimalPlayers.begin(), noneMissionAnimalPlayers.end());
  std::erase(all, nullptr);
  return all;
}

void Population::HideNonNpcAndPolice() {
  for (Player* body : Bystanders()) HideNonNpcAndPolice(*body);
}

void Population::HideNonNpcAndPolice(Player& body) {
  // Leaving the registry is also the mark of a hidden body, by which RecoverNonNpcAndPolice knows
  // whom to bring back.
  EnemyFactory::GetInstance()->DeletePlayerBase(*body.m_player);
  // Hiding it twice would forget the clips that it was playing.
  if (body.IsActive()) body.SetActive(false);
}

void Population::RecoverNonNpcAndPolice() {
  const EnemyFactory& registry = *EnemyFactory::GetInstance();
  if (registry.GetIsHidingPLayer()) return;
  for (Player* body : Bystanders()) {
    // Whoever is still registered was not hidden and needs nothing, so this method can be called
    // repeatedly, as the end of each step does.
    if (registry.ContainPlayerBase(*body->m_player)) continue;
    Register(*body);
    body->SetActive(true);
  }
}

bool Population::IsMissionKillingEnemyOrAnimal() {
  switch (RunningMission::GetCurMissionType()) {
    case MissionType::KillEnemy:
      return true;
    case MissionType::FindNpc:
    case MissionType::FindGoods:
      // A search counts only if it takes place in this scene and its row has an enemy. A delivery
      // below counts only if it has a fight here.
      return step_row::IsHere(step_row::Find()) && step_row::Find().hasEnemy;
    case MissionType::BringNpcBack:
      return step_row::FightHere(step_row::Delivery()) != nullptr;
    default:
      return false;
  }
}

void Population::PlayerAttackedNpc(Vec3 position) {
  // Walks a copy, so that a body which leaves the list because of the order cannot disturb the
  // loop.
  for (const Player* body : std::vector(nonTaskNonPerNpcPlayers)) {
    if (body) Order(*body, FSMMessageType::PlayerAttackNpc, position);
  }
}

void Population::KilledAI(Player& victim) {
  const bool wasTownsperson = Remove(nonTaskNonPerNpcPlayers, victim);
  if (wasTownsperson) GeneratePolice();
  // Remove erases as well as tests, so the order of these conditions matters. Townsfolk and job
  // holders both count towards a mission to kill everybody, but only townsfolk bring the police. A
  // victim on neither list is taken off the animals and the police and counts for nothing here.
  if (!wasTownsperson && !Remove(nonTaskPerNpcPlayers, victim)) {
    Remove(noneMissionAnimalPlayers, victim);
    Remove(policePlayers, victim);
  } else if (RunningMission::IsInMissionKillAllPeople()) {
    ctrl_.Entity().Command(FSMMessageType::Mission_KilledOneEnemy);
  }
}

void Population::GeneratePolice() {
  constexpr int kLargestWave = 2;
  // Each level draws from three rows, the last of which is the first of the next level.
  constexpr int kRowsPerLevel = 2;
  constexpr int kTopLevel = 3;
  // Officers who are still coming take up room as well. With a maximum of 3, one on duty and one
  // on his way, there is room for 1, and a wave drawn as 2 is cut to that.
  const int room = MAX_POLICE_NUM - static_cast<int>(policePlayers.size()) - officersOnTheirWay_;
  if (RunningMission::IsInMission()) return;
  if (room <= 0) {
    LogInfo("no police wave: {} officers on duty or on their way, the most this device allows",
            MAX_POLICE_NUM);
    return;
  }
  EnemyPosCtrl::GetInstance()->ClearHasEnemy();

  Random& random = Random::Shared();
  // The first wave has level 0 and draws from rows 0 to 2, the second from 2 to 4, and from the
  // fourth on it stays at 6 to 8. The table therefore needs at least nine rows, or at() throws.
  // The level rises only here, so a wave that is refused above does not count.
  const int weakest = kRowsPerLevel * std::min(CurPoliceLevel++, kTopLevel);
  std::vector<int> rowIDs(std::min(random.Between(1, kLargestWave), room));
  for (int& ID : rowIDs) {
    ID = PoliceLoader::GetNPCenemyKindIDs().at(random.Between(weakest, weakest + kRowsPerLevel));
  }
  LogInfo("police wave {} sends {} officers (rows {}), {} already on duty", CurPoliceLevel,
          rowIDs.size(), fmt::join(rowIDs, " "), policePlayers.size());
  ctrl_.StartRoutine(SendOfficers(std::move(rowIDs)));
}

// The rows are taken by value because they must survive the waits in this coroutine. The whole
// wave is counted before the first wait and each officer is taken off once his routine is done, so
// a killing in between does not send too many.
Routine Population::SendOfficers(std::vector<int> rowIDs) {
  officersOnTheirWay_ += static_cast<int>(rowIDs.size());
  for (const int ID : rowIDs) {
    co_await ctrl_.GeneratePoliceModel(ID);
    --officersOnTheirWay_;
  }
}

Player* Population::GetNonTaskPerNpc(ModelBonesType rig) const {
  for (Player* body : nonTaskPerNpcPlayers) {
    if (body && body->Rig() == rig) return body;
  }
  return nullptr;
}

}  // namespace dw
