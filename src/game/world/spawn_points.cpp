/*
 * Hands out places for enemies to appear. EnemyPosCtrl lists the points once at creation; a query
 * then picks one and marks it through Take, and it stays taken until ClearHasEnemy frees them all.
 */
#include "game/world/spawn_points.h"

#include "engine/base/random.h"

namespace dw {
namespace {

Vec3 Take(EnemyPos& point) {
  point.hasEnemy = true;
  return point.GetNode().Position();
}

}  // namespace

void EnemyPos::Describe(Fields& fields) { fields("ScenePosType", scenePosTypes); }

bool EnemyPos::HasScenePosType(ScenePosType type) const {
  return std::ranges::find(scenePosTypes, type) != scenePosTypes.end();
}

void EnemyPosCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  for (const Node* area : GetNode().Children()) {
    const std::optional<ScenePosType> type = ParseEnum<ScenePosType>(area->Name());
    if (!type) continue;
    for (Node* point : area->Children()) {
      if (!point->Get<EnemyPos>()) point->Add<EnemyPos>().scenePosTypes = {*type};
    }
  }
  // Runs after the loop so that the points just added are listed, along with those placed by hand
  // at any depth.
  for (EnemyPos* point : GetNode().GetAllInSubtree<EnemyPos>()) listPosition.emplace_back(point);
}

bool EnemyPosCtrl::HasPoints() const {
  if (listPosition.empty()) LogWarning("{} holds no spawn point", GetNode().Path());
  return !listPosition.empty();
}

std::optional<Vec3> EnemyPosCtrl::GetEnemyBurnPos(ScenePosType posType) {
  if (!HasPoints()) return std::nullopt;
  std::vector<EnemyPos*> free;
  for (EnemyPos* point : listPosition) {
    if (!point->hasEnemy && point->HasScenePosType(posType)) free.push_back(point);
  }
  // Also reached when no point serves this position. The point is not marked, so several enemies
  // may get the same place.
  if (free.empty()) return listPosition.front()->GetNode().Position();
  return Take(*Random::Shared().OneOf(free));
}

// The limits are squared and inclusive: for 10 to 20 units away, pass 100 and 400. The fallback
// ignores both distance and hasEnemy, so it may pick a taken point.
std::optional<Vec3> EnemyPosCtrl::GetPoliceBurnPos(Vec3 playerPos, float minSqr, float maxSqr) {
  if (!HasPoints()) return std::nullopt;
  for (EnemyPos* point : listPosition) {
    const float squared = SquaredLength(point->GetNode().Position() - playerPos);
    if (!point->hasEnemy && squared >= minSqr && squared <= maxSqr) return Take(*point);
  }
  return Take(*Random::Shared().OneOf(listPosition));
}

void EnemyPosCtrl::ClearHasEnemy() {
  for (EnemyPos* point : listPosition) point->hasEnemy = false;
}

}  // namespace dw
