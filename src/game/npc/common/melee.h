// What monsters and beasts of prey have in common: closing in on the user, and striking him.
#pragma once

#include "engine/base/maths.h"
#include "game/characters/logic/player_base.h"

namespace dw {

// A lone attacker runs straight at the user. A pack spreads around him, and plans less often.
struct ChaseTuning {
  // By how many of that rig the mission's fight has left.
  static ChaseTuning For(ModelBonesType rig);

  // A walkable spot around the user, or else his own.
  Vec3 ChooseGoal(Vec3 playerPos) const;

  float bestRange = 0;       // how far from him a goal may lie, in x and in z
  float maxDistance = 0;     // farther off than this, it plans again
  float bestUpdateTime = 0;  // seconds between two such checks
};

// On the ground plane, the end included.
bool IsWithinReach(Vec3 from, Vec3 to, float reach);

// Near enough to stop and strike: `margin` well within its reach, or anywhere within it once it can
// come no nearer, held up against a wall or at the end of its way.
bool HasClosedIn(const Player& attacker, Vec3 playerPos, float reach, float margin);

// A blow, which lands if the user can be hit and is still within reach.
void StrikeUser(const PlayerBase& attacker, float reach);

}  // namespace dw
