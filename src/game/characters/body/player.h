// The body of every person, horse and creature, the user's included. Each of its bases does one job
// and documents it; the body itself binds them to a model and to its logic, and steps them.
//
//   Player& body = model.Add<Player>();      // beside an AnimationCtrl and a NavAgent
//   body.InitPlayer(PlayerBaseType::Animal);
//   body.SetUpModel(model, AnimalType::Deer);
//   EnemyFactory::GetInstance()->RegisterPlayerBase(*body.m_player);
//
// Any bone, weapon or companion component may be missing; what needs it then does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider.h"
#include "game/characters/animation/animation_ctrl.h"
#include "game/characters/body/acting.h"
#include "game/characters/body/ammunition.h"
#include "game/characters/body/gaze.h"
#include "game/characters/body/gunman.h"
#include "game/characters/body/user_gunplay.h"
#include "game/characters/body/weapon_mounts.h"
#include "game/characters/logic/player_base.h"
#include "game/characters/movement/gait.h"
#include "game/characters/movement/locomotion.h"
#include "game/characters/movement/player_data.h"
#include "game/characters/movement/turning.h"
#include "game/core/body_bones.h"

namespace dw {

class CharacterShadowTest;
class InCameraVisable;

class Player final : public Component,
                     public BodyBones,
                     public Locomotion,
                     public Turning,
                     public Gait,
                     public Gaze,
                     public WeaponMounts,
                     public Ammunition,
                     public UserGunplay,
                     public Gunman,
                     public Acting {
 public:
  Player();
  void Describe(Fields& fields) override;

  // The user's cowboy; null outside fighting scenes.
  static Player* User();
  bool IsUser() const;

  // Begins a use of the body, new or from the pool: fresh logic and movement, and nothing left over
  // from its last life. Its companions must be on its node by now.
  void InitPlayer(PlayerBaseType type);
  // Finds the model's bones, prepares its clips and builds its hit boxes. It tells the logic the
  // rig, and leaves AIdata to the spawner.
  void SetUpModel(Node& model, AnimalType kind);
  // Logic, movement, then turning. The game's frame step calls it, and not the engine.
  void MyUpdate();

  // These three throw before InitPlayer.
  PlayerData& Data() const;
  MoveParam& Move() const { return Data().m_dMoveParam; }
  SteeringBehaviorsBase& Steering() const { return Data().steering; }

  // What the logic says of it; nothing in particular without one.
  ModelBonesType Rig() const;
  AnimalType Kind() const;
  bool IsCrawling() const;

  bool IsActive() const { return GetNode().IsActive(); }
  // Keeps its clips and its errand. Showing shows every child too, a sheathed knife included, but
  // not the blood bar.
  void SetActive(bool active);
  // The true shadow or the blob, as the device can afford.
  void SetShadowEnable(bool enable);
  void FindSkinMeshRenders();

  // Those of the head, the body and the neck that it has; and with them, the move collider.
  std::vector<BoxCollider*> HitBoxes() const;
  std::vector<BoxCollider*> Colliders() const;
  void DisableAllCollider() { SetAllColliders(false); }
  void EnableAllCollider() { SetAllColliders(true); }
  void DisableMoveCollider();
  void EnableMoveCollider();

  Ref<PlayerBase> m_player;

  Ref<AnimationCtrl> animationCtrl;
  Ref<NavAgent> navMeshAgent;
  Ref<CharacterShadowTest> shadowTest;
  Ref<InCameraVisable> inCameraVisable;

  Ref<BoxCollider> bodyBoxCollider;  // see GameRegion
  Ref<BoxCollider> headBoxCollider;
  Ref<BoxCollider> neckBoxCollider;  // a horse's, part of its body
  Ref<BoxCollider> MoveCollider;     // only the user's bodies have one
  Ref<Node> Shadow;                  // the blob
  Ref<Node> bridgeRenderer;          // carries the reins of the user's horse

 private:
  void OnDestroy() override { logics_.clear(); }
  void SetAllColliders(bool enable);
  // One who stands, or walks his way, and is stepping out of a long body's way as well, walks the
  // step and turns into it, rather than gliding over the ground.
  void WalkTheStepAside();

  std::unique_ptr<PlayerData> m_dPlayerData;
  bool steppingAside_ = false;  // in the last frame
  bool backingAside_ = false;
  // The last is m_player. Missions may still hold the earlier ones, and count them as dead.
  std::vector<EntityPtr<PlayerBase>> logics_;
};

}  // namespace dw
