/*
 * Gathers the renderers below a node that are on the caster layers, and reports the box around
 * those that still run. Enabling fills the list and disabling empties it, so a renderer added in
 * between is left out until GetAllRender runs again. Late updates clamp the strength and pass it
 * on as the darkness.
 */
#include "game/characters/rigs/character_shadow.h"

#include "engine/base/log.h"

namespace dw {

void CharacterShadowTest::Describe(Fields& fields) {
  fields.Optional("lightTrans", lightTrans)("shadowCasterLayer", shadowCasterLayer);
  fields("lightNess", lightNess)("castingDistance", castingDistance);
}

void CharacterShadowTest::OnEnable() {
  if (!lightTrans || shadowCasterLayer == LayerMask{}) {
    LogWarning("No shadow caster layer assigned! Disabling CharacterShadow script");
    return SetEnabled(false);
  }
  GetAllRender();
}

void CharacterShadowTest::OnDisable() { mRenderList.clear(); }

void CharacterShadowTest::OnLateUpdate() { darkness = lightNess = Clamp01(lightNess); }

void CharacterShadowTest::GetAllRender() {
  casterLayers = shadowCasterLayer;
  mRenderList.clear();
  for (Renderer* renderer : GetNode().GetAllInSubtree<Renderer>()) {
    if (casterLayers.Has(renderer->GetNode().Layer())) mRenderList.emplace_back(renderer);
  }
}

bool CharacterShadowTest::GetAllRendereBounds(Vec3& center, Vec3& size) const {
  Bounds box;
  for (const Ref<Renderer>& renderer : mRenderList) {
    // An entry can turn null after the list was filled, so each is checked again here.
    if (renderer && renderer->IsRunning()) box.Include(renderer->WorldBounds());
  }
  if (box.IsEmpty()) return false;
  center = box.Centre();
  size = box.Size();
  return true;
}

}  // namespace dw
