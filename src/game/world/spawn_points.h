// Where enemies appear.
#pragma once

#include <optional>
#include <vector>

#include "game/core/scenes.h"
#include "game/core/singleton.h"

namespace dw {

class EnemyPos final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool HasScenePosType(ScenePosType type) const;

  bool hasEnemy = false;
  std::vector<ScenePosType> scenePosTypes;  // the named positions that it serves
};

// Sits above the points. The children of a child that is named after a ScenePosType become points
// of that position by themselves. In a scene with no points there is no answer, and a line is
// logged.
class EnemyPosCtrl final : public ComponentSingleton<EnemyPosCtrl> {
 public:
  // Takes any free point of that position. When all are taken it gives the scene's first point.
  std::optional<Vec3> GetEnemyBurnPos(ScenePosType posType);
  // Takes the first free point within those squared distances of the player, or else any at all.
  std::optional<Vec3> GetPoliceBurnPos(Vec3 playerPos, float minSqr, float maxSqr);
  void ClearHasEnemy();

 private:
  void OnCreate() override;
  bool HasPoints() const;

  std::vector<Ref<EnemyPos>> listPosition;
};

}  // namespace dw
