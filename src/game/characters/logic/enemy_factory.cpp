/*
 * Runs the registered bodies once per pass and lets the list change while it does so. Leaving only
 * nulls an entry, and the next pass squeezes the nulls out before it starts, so indices hold still
 * while bodies run. Hidden characters wait in tempListEnemy and return through RegisterPlayerBase.
 */
#include "game/characters/logic/enemy_factory.h"

#include <utility>

#include "game/characters/body/player.h"
#include "game/core/device_tier.h"
#include "game/data/texts/param_data.h"

namespace dw {

void EnemyFactory::Describe(Fields& fields) {
  fields.Optional("ShadowParent", ShadowParent).Optional("NoShadowParent", NoShadowParent);
  fields.Optional("shadow", shadow);
}

void EnemyFactory::MyUpdate() {
  std::erase(listBase, nullptr);
  // Goes by index and asks for the size each turn, because a body may register another one, and
  // the growing vector would invalidate iterators.
  for (size_t index = 0; index < listBase.size(); ++index) {
    const PlayerBase* logic = listBase[index];
    if (!logic) continue;
    // One character's fault must not freeze all who come after it.
    Player& body = logic->m_dPlayer;
    Guarded([&] { return body.Description(); }, [&] { body.MyUpdate(); });
  }
}

void EnemyFactory::RegisterPlayerBase(PlayerBase& logic) {
  // A second entry would run the same body twice in a pass.
  if (!ContainPlayerBase(logic)) listBase.emplace_back(logic);
}

bool EnemyFactory::ContainPlayerBase(const PlayerBase& logic) const {
  return std::ranges::find(listBase, &logic, &Ref<PlayerBase>::Get) != listBase.end();
}

void EnemyFactory::DeletePlayerBase(const PlayerBase& logic) {
  const auto entry = std::ranges::find(listBase, &logic, &Ref<PlayerBase>::Get);
  // Erasing would shift the rest: if the first of three left during its own turn, the second would
  // slide into its place and be skipped.
  if (entry != listBase.end()) *entry = nullptr;
  // Without this, a character deleted while hidden would be registered again by EnableEnemy.
  std::erase_if(tempListEnemy, [&](const PlayerBase* hidden) { return hidden == &logic; });
}

std::vector<Ref<PlayerBase>> EnemyFactory::GetActivePlayer() const {
  std::vector<Ref<PlayerBase>> active = listBase;
  std::erase(active, nullptr);
  return active;
}

Player* EnemyFactory::GetHeadLookTarget(const Player& me) const {
  constexpr float kReachSquared = ParamData::HeadLookMaxLength * ParamData::HeadLookMaxLength;
  Player* nearest = nullptr;
  float nearestSquared = kInfinity;
  for (const PlayerBase* logic : listBase) {
    if (!logic) continue;
    const Vec3 offset = logic->m_dPlayer.GetPosition() - me.GetPosition();
    const float squared = SquaredLength(offset);
    if (squared > kReachSquared || squared >= nearestSquared || !me.IsInFront(offset)) continue;
    nearest = &logic->m_dPlayer;
    nearestSquared = squared;
  }
  return nearest;
}

void EnemyFactory::DisableEnemy() {
  isDisableEnemy = true;
  for (Ref<PlayerBase>& logic : listBase) {
    if (!logic || logic->AI().animalType == AnimalType::Null) continue;
    logic->m_dPlayer.SetActive(false);
    // The slot is emptied in place, so a pass under way keeps its indices, and a second call finds
    // nobody to hide twice.
    tempListEnemy.push_back(std::exchange(logic, nullptr));
  }
}

void EnemyFactory::EnableEnemy() {
  isDisableEnemy = false;
  for (PlayerBase* logic : std::exchange(tempListEnemy, {})) {
    if (!logic) continue;
    logic->m_dPlayer.SetActive(true);
    RegisterPlayerBase(*logic);
  }
}

void EnemyFactory::SetEnemyParent(Node& child, bool needShadow) {
  const bool casts = needShadow && DeviceTier::ShouldShowRealtimeShadow();
  child.SetParent(casts ? ShadowParent : NoShadowParent);
  if (!casts || !shadow) return;
  // It takes note of its casters when it is switched on.
  shadow->SetEnabled(false);
  shadow->SetEnabled(true);
}

void EnemyFactory::DeleteEnemyShadow(Node& child) {
  // The child moves out first, so that the count below covers only the casters that remain.
  child.SetParent(NoShadowParent);
  if (shadow && ShadowParent->ChildCount() == 0) shadow->SetEnabled(false);
}

}  // namespace dw
