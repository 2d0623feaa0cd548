/*
 * Turns a node with a model into a character, in steps that the spawning code puts together.
 * SetUpBody comes first, with navigation, logic and bones; stats, a place, hit boxes and a shadow
 * follow, as the sort of character requires. Callers register a body before they send it orders,
 * since those are addressed by the id of its logic. A rider needs his place before he mounts,
 * because the horse is brought to him.
 */
#include "game/missions/spawning/bodies.h"

#include "engine/scene/template.h"
#include "game/characters/body/game_region.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/core/model_type_convert.h"
#include "game/missions/spawning/stats.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"
#include "game/world/posts.h"

namespace dw {
namespace {

constexpr float kAgentRadius = 0.3f;
constexpr Vec3 ShadowOffset{0, 0.03f, 0};

// How far out the others keep from a body that is broader or longer than a man: its belly, its
// flanks, its muzzle and its rump, standing or on the move, tails left out.
struct Build {
  float girth = 0;
  float ahead = 0;
  float behind = 0;
};

Build BuildOf(ModelBonesType rig) {
  switch (rig) {
    case ModelBonesType::Ogre:
      // The values left out stay 0, so an ogre is given a girth but no length ahead or behind.
      return {0.6f};
    case ModelBonesType::OgreBoss:
      return {0.7f};
    case ModelBonesType::Bear:
      // Others keep 1.25 from a bear's position in front, 1 behind and 0.5 at the flanks.
      return {0.5f, 1.25f, 1};
    case ModelBonesType::Wolf:
      return {0, 0.9f, 0.65f};
    case ModelBonesType::Cheetah:
      return {0, 0.9f, 0.75f};
    case ModelBonesType::Deer:
      return {0, 1.1f, 0.75f};
    case ModelBonesType::Fox:
      return {0, 0.55f, 0.4f};
    default:
      return {};
  }
}

template <class T>
T& GetOrAdd(Node& node) {
  // A body from the pool may still carry the component, and adding blindly would give it a second
  // one.
  T* found = node.Get<T>();
  return found ? *found : node.Add<T>();
}

}  // namespace

Player& SetUpBody(Node& root, Node& model, PlayerBaseType type, AnimalType kind, int layer) {
  EnemyFactory::GetInstance()->SetEnemyParent(root, false);
  root.SetLayerWithChildren(layer);
  SetFigureLighting(model, DeviceTier::ShouldAIUseLightProbe());

  GetOrAdd<AnimationCtrl>(root);
  const ModelBonesType rig = ModelTypeConvert::ConvertAnimal2ModelBoneType(kind);
  NavAgent& agent = GetOrAdd<NavAgent>(root);
  agent.radius = kAgentRadius;
  // All three values are written even when they are 0, so that a reused agent keeps none from its
  // last use.
  const Build build = BuildOf(rig);
  agent.girth = build.girth;
  agent.bodyAhead = build.ahead;
  agent.bodyBehind = build.behind;
  agent.avoidsOthers = true;
  agent.Resume();

  Player& body = GetOrAdd<Player>(root);
  // Has to come before the lines below that reach the logic through m_player.
  body.InitPlayer(type);
  body.m_player->Property().modelType = rig;
  body.m_player->AI().animalType = kind;
  body.SetPlayerBones(model, rig);
  body.animationCtrl->InitAnmation(body, model, rig, kind);
  // Only a first place: callers that know a better one teleport the body again.
  Teleport(body, ModelInitPos::GetInstance()->GetNode());
  return body;
}

Player& SetUpAnimal(Node& root, Node& model, const AnimalOriData& row, ScenePosType post) {
  const bool isHorse =
      ModelTypeConvert::ConvertAnimal2ModelBoneType(row.animalType) == ModelBonesType::Horse;
  Player& body = SetUpBody(root, model, isHorse ? PlayerBaseType::Horse : PlayerBaseType::Cowboy,
                           row.animalType, PlayState::AnimalLayer);
  if (!isHorse) StandAtEase(body);
  ApplyBasicStats(body, row, post);
  // Without the post the body stays where SetUpBody put it.
  if (const Node* place = ScenePosCtrl::GetInstance()->GetScenePos(post)) Teleport(body, *place);
  AddHitBoxes(body);
  AddBlobShadow(body);
  return body;
}

Player& SetUpSolidAnimal(std::string name, Node& model, const AnimalOriData& row,
                         ScenePosType post) {
  Node& root = Node::Create(std::move(name));
  model.SetParent(&root);
  // Puts the model exactly on the new root, so that moving the root moves both; the model's own
  // scale is kept.
  model.SetLocalPose(Vec3(0), kNoRotation, model.LocalScale());
  Player& body = SetUpAnimal(root, model, row, post);
  // The boxes exist by now, because SetUpAnimal has added them.
  for (BoxCollider* box : body.HitBoxes()) box->isTrigger = false;
  return body;
}

void StandAtEase(Player& body) {
  body.animationCtrl->PlayAnimation(1, AnimationType::Idle_01, true);
  body.animationCtrl->PlayAnimation(1, AnimationType::bothHandsIdle_01_ForTransition, true);
}

void AddHitBoxes(Player& body) { GameRegion::SetColliderRegion(body.Rig(), body); }

void AddBlobShadow(Player& body) {
  body.Shadow = Template::Load("Prefabs/Shadow").Instantiate(&body.GetNode());
  body.Shadow->SetLocalPosition(ShadowOffset);
}

void MountOnHorse(Player& rider, Player& horse) {
  // The horse comes to the rider, so his position and yaw decide where the pair stands.
  Teleport(horse, rider.GetPosition(), rider.Yaw());
  for (Player* body : {&rider, &horse}) {
    body->SetCurrentMoveStates(Player::MoveType::Idle);
    StopAction(*body);
  }
  // From here on the horse carries him, so his own navigation is switched off before he becomes
  // its child.
  rider.SetNavMesEnable(false);
  Node& seated = rider.GetNode();
  seated.SetParent(horse.HumanHangParent);
  seated.SetLocalPose(Vec3(0), kNoRotation, seated.LocalScale());
  CutTo(rider, AnimationType::horseRideIdle01);
  CutTo(horse, AnimationType::horseRideIdle01_horse);
  rider.MountGunToFoot();

  // Both are linked before either gets its order, so each can find the other when it acts on it.
  rider.m_player->SetMyHorseOrRider(&horse);
  horse.m_player->SetMyHorseOrRider(&rider);
  Order(horse, FSMMessageType::BeingRide);
  Order(rider, FSMMessageType::RideAttack);
}

void Register(const Player& body) {
  EnemyFactory::GetInstance()->RegisterPlayerBase(*body.m_player);
}

void Order(const Player& body, FSMMessageType message, std::any extraInfo) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, body.m_player->ID(),
                                 message, std::move(extraInfo));
}

void AddBloodBar(const Player& body) {
  UI_PlayingUI_BloodFactory& bars = *UI_Manage::GetInstance()->uiPlayingUIBloods;
  const PlayerBaseProperty& health = body.m_player->Property();
  // The neck node identifies the bar: it is created for that node first, then filled through the
  // same node.
  bars.GenerateEnemyBlood(body.Neck);
  bars.SetCurrentBlood(body.Neck, health.m_dCurrentBlood, health.m_dMaxBlood);
}

void AddEnemyIcon(const Player& body) {
  MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::EnemyPos, body.Root});
}

void MakeFairGame(Player& body) {
  // Persons who come straight from SetUpBody have no hit boxes yet, so shots need these. The enemy
  // layer then replaces whichever layer their role gave them.
  AddHitBoxes(body);
  body.GetNode().SetLayerWithChildren(PlayState::EnemyLayer);
  AddEnemyIcon(body);
  AddBloodBar(body);
}

}  // namespace dw
