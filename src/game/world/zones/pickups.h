// Things that lie about in a scene for the player to take or to shoot.
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/render/particles.h"

namespace dw {

// On the top node of "Prefabs/DropGoods0". Whoever creates the drop sets all three.
class DropItemCtrl final : public Component {
 public:
  int GoodIDs = -1;  // a row of the goods table
  int GoodNum = 0;
  int ID = -1;  // the entity that dropped it
};

// The whisky bottle, "Prefabs/DJ_shouJi".
class ColliderCollectable final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shatters it, and removes what is left `time` seconds later.
  void ToDestroy(float time);

  int ID = -1;  // a row of the collectables table

 private:
  void OnStart() override { brokenParticle->GetNode().SetActive(false); }
  Routine Shatter(float time);

  Ref<BoxCollider> boxCollider;
  Ref<ParticleSystem> brokenParticle;  // the flash
  Ref<ParticleSystem> normalParticle;  // the glint of a whole bottle
  Ref<Node> shards;                    // fly on after the flash
};

}  // namespace dw
