/*
 * Keeps a map of post controllers by game, and places, hides and recovers the markers at their
 * posts. Controllers enter the map as they are created, so InitMiniGame must run after that: it
 * skips a game without an entry. A placed marker is in listEffects, which the calls around a game
 * act on, or in tempEffect, where it is parked out of their reach.
 */
#include "game/minigames/frame/mini_game_ctrl.h"

#include <algorithm>
#include <map>

#include "game/minigames/frame/mini_game_info.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/ui_manage.h"
#include "game/world/effects/effect_pool.h"

namespace dw {
namespace {

std::map<MiniGameType, Ref<MiniGamePosCtrl>>& PostControllers() {
  static std::map<MiniGameType, Ref<MiniGamePosCtrl>> controllers;
  return controllers;
}

bool Contains(const std::vector<Effects>& list, Effects effect) {
  return std::ranges::find(list, effect) != list.end();
}

// The effect must be in the list, because erasing at end() is undefined; both callers check with
// Contains first.
void Remove(std::vector<Effects>& list, Effects effect) {
  list.erase(std::ranges::find(list, effect));
}

}  // namespace

void MiniGamePosCtrl::Describe(Fields& fields) {
  fields.Optional("MissionReceivePos", MissionReceivePos);
}

MiniGamePosCtrl* MiniGamePosCtrl::Of(MiniGameType game) {
  const auto found = PostControllers().find(game);
  return found == PostControllers().end() ? nullptr : found->second.Get();
}

void MiniGamePosCtrl::OnCreate() {
  Ref<MiniGamePosCtrl>& slot = PostControllers()[game_];
  // The first controller of a game keeps the slot, and a duplicate stays unregistered.
  if (!slot) slot = *this;
}

void MiniGamePosCtrl::OnDestroy() {
  const auto found = PostControllers().find(game_);
  // A duplicate that never held the slot must not erase the entry of the one that does.
  if (found != PostControllers().end() && found->second.Get() == this)
    PostControllers().erase(found);
}

void MiniGameCtrl::InitMiniGame() {
  GunParticalEffectsCtrl* effects = GunParticalEffectsCtrl::GetInstance();
  for (const MiniGameInfo& info : AllMiniGames()) {
    const MiniGamePosCtrl* posts = MiniGamePosCtrl::Of(info.game);
    const Node* post = posts ? posts->GetMissionReceivePos() : nullptr;
    if (!post) continue;
    // Listed even when there is no effects controller to play it, so the list records the posts
    // found.
    listEffects.push_back(info.marker);
    if (effects) {
      effects->PlayEffect(info.marker, {.pos = post->Position(),
                                        .duration = EffectParam::kUntilDeleted,
                                        .enableBoxCollider = true});
    }
    if (UI_Manage::GetInstance())
      MiniMapIcons().GenerateMiniMapHints({info.icon, post->Position(), -1});
  }
}

void MiniGameCtrl::DisableEffect() {
  GunParticalEffectsCtrl* effects = GunParticalEffectsCtrl::GetInstance();
  if (!effects) return;
  for (const Effects effect : std::vector(listEffects)) effects->HideEffect(effect);
}

void MiniGameCtrl::EnableEffect() {
  GunParticalEffectsCtrl* effects = GunParticalEffectsCtrl::GetInstance();
  if (!effects) return;
  for (const Effects effect : std::vector(listEffects)) effects->RecoverEffect(effect);
}

void MiniGameCtrl::DisableEffect(Effects effect) {
  if (!Contains(listEffects, effect)) return;
  if (GunParticalEffectsCtrl* effects = GunParticalEffectsCtrl::GetInstance())
    effects->HideEffect(effect);
  // The marker changes lists even without an effects controller, so a later EnableEffect(effect)
  // still finds it parked.
  tempEffect.push_back(effect);
  Remove(listEffects, effect);
}

void MiniGameCtrl::EnableEffect(Effects effect) {
  if (!Contains(tempEffect, effect)) return;
  if (GunParticalEffectsCtrl* effects = GunParticalEffectsCtrl::GetInstance())
    effects->RecoverEffect(effect);
  Remove(tempEffect, effect);
  listEffects.push_back(effect);
}

}  // namespace dw
