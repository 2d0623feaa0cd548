/*
 * Binds a body to its logic and its model, then steps them. InitPlayer comes first, since it makes
 * the movement data and the logic; SetUpModel then finds the bones and writes the rig into that
 * logic, where Rig reads it back. MyUpdate runs logic, movement, stepping aside and turning in
 * that order, and clears the frame's tags at the end.
 */
#include "game/characters/body/player.h"

#include "game/characters/body/game_region.h"
#include "game/characters/rigs/character_shadow.h"
#include "game/characters/rigs/in_camera_visible.h"
#include "game/core/device_tier.h"
#include "game/core/model_type_convert.h"
#include "game/core/play_state.h"
#include "game/services/blood_bars.h"
#include "game/services/map_icons.h"

namespace dw {
namespace {

// Takes null, so callers can pass a companion that the body lacks.
void Switch(Component* component, bool enable) {
  if (component) component->SetEnabled(enable);
}

}  // namespace

// The bases receive the body before it is fully built, so their constructors should do no more
// than keep the reference. The cast makes WeaponMounts take the bones; a bare *this is itself a
// WeaponMounts and would bring its copy constructor into play.
Player::Player()
    : Locomotion(*this),
      Turning(*this),
      Gait(*this),
      Gaze(*this),
      WeaponMounts(static_cast<const BodyBones&>(*this)),
      Ammunition(*this),
      UserGunplay(*this),
      Gunman(*this),
      Acting(*this) {}

void Player::Describe(Fields& fields) {
  fields("EnableIdleTurnRate", EnableIdleTurnRate)("m_dMaxIdleTurnRate", m_dMaxIdleTurnRate);
  fields("m_dMaxTurnRate", m_dMaxTurnRate);
  fields.Optional("Root", Root).Optional("Shadow", Shadow);
  fields.Optional("MoveCollider", MoveCollider).Optional("bridgeRenderer", bridgeRenderer);
}

Player* Player::User() {
  const PlayState* play = PlayState::GetInstance();
  return play && play->playerNode ? play->playerNode->Get<Player>() : nullptr;
}

bool Player::IsUser() const {
  const PlayState* play = PlayState::GetInstance();
  return play && play->playerNode == &GetNode();
}

void Player::InitPlayer(PlayerBaseType type) {
  const Node& node = GetNode();
  animationCtrl = node.Get<AnimationCtrl>();
  navMeshAgent = node.Get<NavAgent>();
  shadowTest = node.Get<CharacterShadowTest>();
  inCameraVisable = node.Get<InCameraVisable>();
  FindLookRigs();

  enableTimeRotate = true;
  isHoldingGunIdle = false;
  ResetLocomotion();
  ResetGunState();
  // Made before the logic, so that Data no longer throws by the time MakeLogic is handed the body.
  m_dPlayerData = std::make_unique<PlayerData>(*this);
  steppingAside_ = backingAside_ = false;

  if (EntityPtr<PlayerBase> logic = MakeLogic(type, *this)) {
    // logics_ owns the logic, and m_player only refers to it.
    m_player = logics_.emplace_back(std::move(logic)).get();
  }
}

void Player::SetUpModel(Node& model, AnimalType kind) {
  const ModelBonesType rig = ModelTypeConvert::ConvertAnimal2ModelBoneType(kind);
  // Comes first because the hit boxes go on the trunk and head found here.
  SetPlayerBones(model, rig);
  if (animationCtrl) animationCtrl->InitAnmation(*this, model, rig, kind);
  if (m_player) m_player->Property().modelType = rig;
  GameRegion::SetColliderRegion(rig, *this);
}

void Player::MyUpdate() {
  if (m_player) m_player->MyUpdate();
  // The logic may have retired the body.
  if (!Exists() || !m_dPlayerData) return;
  m_dPlayerData->m_pPlayerMoveMachine.Update();
  WalkTheStepAside();
  if (enableTimeRotate) RotateDeltaTime(GameCtrlData::updateTime);
  ClearUpdateTags();
}

void Player::WalkTheStepAside() {
  const MoveType type = GetMoveType();
  const NavAgent* agent = navMeshAgent;
  const Vec3 aside = agent ? agent->SteppingAside() : Vec3(0);
  // Compared with the square of idleSpeed, since the length is squared as well.
  const bool stepping = (type == MoveType::Idle || type == MoveType::NavAgentMove) &&
                        SquaredLength(aside) > idleSpeed * idleSpeed;
  if (stepping) {
    const Vec3 velocity = agent->Velocity() + aside;
    // A man steps back from what is on top of him rather than turn his back on it; between the
    // two the last choice stands, so that he does not spin about.
    constexpr float kBackFrom = 100, kForwardFrom = 80;  // degrees from the way he faces
    const bool canBack = Rig() == ModelBonesType::Cowboy || Rig() == ModelBonesType::NPC;
    const float off = Angle(Flattened(GetNode().Forward()), velocity);
    // Example: at 110 degrees he starts to back away, at 90 he goes on backing, and at 75 he turns
    // to walk forwards. Back at 90 he still walks forwards, until he passes 100.
    backingAside_ = canBack && (off > kBackFrom || (backingAside_ && off > kForwardFrom));
    // Set anew in each frame that he backs away, since MyUpdate ends by clearing the tags.
    if (backingAside_) tagRunBack = true;
    PlayRunAnimationWithVel(velocity);
    SetCurrentRotation(velocity);
  } else if (steppingAside_ && type == MoveType::Idle) {
    // Runs once, in the first frame after a step ends, to bring a standing body's walk to a stop.
    // One on an errand is left out, since his walk goes on.
    PlayRunAnimationWithVel(Vec3(0));
  }
  steppingAside_ = stepping;
  if (!stepping) backingAside_ = false;
}

PlayerData& Player::Data() const {
  if (!m_dPlayerData) throw Error("{} is used before InitPlayer", Description());
  return *m_dPlayerData;
}

ModelBonesType Player::Rig() const {
  return m_player ? m_player->Property().modelType : ModelBonesType::Null;
}

AnimalType Player::Kind() const { return m_player ? m_player->AI().animalType : AnimalType::Null; }

// Rig is Null without logic, so m_player is set whenever the right-hand side is reached.
bool Player::IsCrawling() const {
  return Rig() == ModelBonesType::Zombies && m_player->AI().zombiesIsCrawl;
}

// The order mirrors itself: clips are stored before the node is switched off, and recovered after
// it is on again. The destination is also given to the agent afresh once the node is active, but
// only if the body was walking to one.
void Player::SetActive(bool active) {
  if (active) {
    GetNode().SetActiveWithChildren(true);
    if (navMeshAgent && GetMoveType() == MoveType::NavAgentMove) {
      navMeshAgent->SetDestination(Move().destPos);
    }
    if (animationCtrl) animationCtrl->RecoverAnimation();
  } else {
    if (animationCtrl) animationCtrl->StoreAnimationState();
    GetNode().SetActiveWithChildren(false);
    services::BloodBars().SetCurrentBloodEnable(Neck, false);
  }
  services::MapIcons().SetHintsActive(MiniMapHintsType::EnemyPos, Root, active);
}

// Only the kind of shadow that the device uses is switched; the other is left as it was.
void Player::SetShadowEnable(bool enable) {
  if (DeviceTier::ShouldShowRealtimeShadow()) {
    Switch(shadowTest, enable);
  } else if (Shadow) {
    Shadow->SetActive(enable);
  }
}

void Player::FindSkinMeshRenders() {
  if (inCameraVisable) inCameraVisable->FindSkinMeshRenders();
}

void Player::DisableMoveCollider() { Switch(MoveCollider, false); }
void Player::EnableMoveCollider() { Switch(MoveCollider, true); }

// Missing boxes are left out, so the result holds no nulls and may be empty.
std::vector<BoxCollider*> Player::HitBoxes() const {
  std::vector<BoxCollider*> boxes;
  for (BoxCollider* box : {headBoxCollider.Get(), bodyBoxCollider.Get(), neckBoxCollider.Get()}) {
    if (box) boxes.push_back(box);
  }
  return boxes;
}

std::vector<BoxCollider*> Player::Colliders() const {
  std::vector<BoxCollider*> boxes = HitBoxes();
  if (MoveCollider) boxes.push_back(MoveCollider);
  return boxes;
}

void Player::SetAllColliders(bool enable) {
  for (BoxCollider* box : Colliders()) Switch(box, enable);
}

}  // namespace dw
