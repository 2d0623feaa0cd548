/*
 * Shatters a collectable in timed steps, from the flash to the removal of its node.
 */
#include "game/world/zones/pickups.h"

namespace dw {

void ColliderCollectable::Describe(Fields& fields) {
  fields.Required("brokenParticle", brokenParticle).Required("normalParticle", normalParticle);
  fields.Optional("boxCollider", boxCollider).Optional("shards", shards);
}

void ColliderCollectable::ToDestroy(float time) {
  if (!boxCollider) boxCollider = GetNode().Require<BoxCollider>();
  // Done before the routine starts, so the broken bottle stops colliding at once.
  boxCollider->SetEnabled(false);
  StartRoutine(Shatter(time));
}

Routine ColliderCollectable::Shatter(float time) {
  constexpr float kFlashSeconds = 0.1f;
  normalParticle->GetNode().SetActive(false);
  brokenParticle->GetNode().SetActive(true);
  brokenParticle->Play();
  if (shards) shards->SetActive(true);

  co_await GameSeconds(kFlashSeconds);
  GetNode().Require<MeshRenderer>().SetEnabled(false);
  brokenParticle->GetNode().SetActive(false);

  // Counted from the end of the flash: a `time` of 2 removes the node after about 2.1 seconds.
  co_await GameSeconds(time);
  Destroy(GetNode());
}

}  // namespace dw
