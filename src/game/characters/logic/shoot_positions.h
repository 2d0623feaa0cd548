// The spots from which gunmen fight, and their lines of sight. In the names here the "enemy" is the
// gunman, and "my" is the user.
#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "game/core/singleton.h"

namespace dw {

class Player;

NAMED_ENUM(ShootPosType, Null, WithShelter);
NAMED_ENUM(ShelterType, Null, Tree, Stone);

class ShootPos final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 Position() const { return GetNode().Position(); }

  ShootPosType posType = ShootPosType::Null;  // a note for designers: rays decide what is cover
  bool hasEnemy = false;                      // stays set when its holder dies
};

// Groups the positions around one piece of cover, for designers.
class Shelter final : public Component {
 public:
  void Describe(Fields& fields) override;

  ShelterType shelterType = ShelterType::Null;
  float radio = 1;
  std::vector<Ref<ShootPos>> listPoss;
  bool hasEnemy = false;
};

// Sits above the positions. A child with no children and no ShootPos becomes one by itself.
class ShootPosCtrl final : public ComponentSingleton<ShootPosCtrl> {
 public:
  void Describe(Fields& fields) override;

  // Only the positions that this finds near the user are weighed by the next two.
  void UpdateCanShootPos(Vec3 playerPos);
  // Takes the free position that sees the user and best combines cover, a short run, the gunman's
  // own side and a good range. Failing that it gives the first candidate, and null if there is
  // none.
  ShootPos* GetBestShootPos(Vec3 enemyPosition, Vec3 myPosition);
  // Exchanges the held position for the nearest free one that the user cannot see, if there is one.
  bool GetEscapePos(Vec3 enemyPosition, Ref<ShootPos>& shootPosRef);

  // Too far off, or out of sight.
  bool NeedChanggeShootPos(Vec3 neckPos, Vec3 enemyPos, const Player& myPlayer) const;
  bool CanEnemyShootPlayerWhenRunning(const Player& enemyPlayer, const Player& myPlayer) const;
  // Whether something would shield him if he crouched.
  static bool CanSquattDown(const Player& enemyPlayer, const Player& myPlayer);

  // Squared distances from the user: the band of candidates, and within which a rider may stop.
  float MinDisSqr = 1;
  float MaxDisSqr = 900;
  float flexMaxDisSqr = 400;
  // The weights of a position's merits.
  float distToEnemy = 0.3f;
  float distToMy = 0.4f;
  float betweenEnemyAndMy = 0.3f;
  float canAvoidScore = 0.3f;
  // Squared ground distances: the run that is worth nothing, and the range that is worth most.
  float toEnemyMaxDis = 900;
  float toMyBestDis = 225;

 private:
  void OnCreate() override;

  const std::vector<Ref<ShootPos>>& Candidates();
  float ClosenessScore(Vec3 spot, Vec3 enemyPosition) const;
  float PlacementScore(Vec3 spot, Vec3 enemyPosition, Vec3 myPosition) const;

  std::vector<Ref<ShootPos>> listShootPos;
  std::vector<Ref<ShootPos>> listCanShootPos;
};

}  // namespace dw
