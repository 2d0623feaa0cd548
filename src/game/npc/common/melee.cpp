/*
 * Decides how attackers spread around the user and whether a blow lands. ChaseTuning takes its row
 * from the number of enemies left, and ChooseGoal samples the ground within that row's range.
 * StrikeUser measures the distance afresh at the blow, so a user who has got away by then is not
 * hurt.
 */
#include "game/npc/common/melee.h"

#include <array>

#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/npc/common/pursuit.h"
#include "game/services/missions.h"
#include "game/services/player_control.h"

namespace dw {

ChaseTuning ChaseTuning::For(ModelBonesType rig) {
  constexpr std::array<ChaseTuning, 5> kByPackSize{{
      {0, 1, 0.3f},
      {1, 1.5f, 0.5f},
      {1.5f, 2, 0.6f},
      {1.7f, 2.5f, 0.8f},
      {2, 3, 1},
  }};
  const int left = services::Missions().GetEnemyLeft(rig);
  // A count that makes no sense gets the widest spread.
  const int packSize = left < 0 ? kByPackSize.size() : Clamp<int>(left, 1, kByPackSize.size());
  // A count of 0 or 1 takes the first row, 3 takes the third with a range of 1.5, and 9 is clamped
  // to the fifth.
  return kByPackSize[packSize - 1];
}

Vec3 ChaseTuning::ChooseGoal(Vec3 playerPos) const {
  Vec3 goal{0};
  const bool found =
      MathfVec::SampleRangeNavMesh(playerPos, bestRange, goal, PlayState::NavMeshAllMask);
  return found ? goal : playerPos;
}

bool IsWithinReach(Vec3 from, Vec3 to, float reach) {
  // Both sides are squared, which spares a root and needs a reach of zero or more.
  return SquaredLength(Flattened(to - from)) <= reach * reach;
}

bool HasClosedIn(const Player& attacker, Vec3 playerPos, float reach, float margin) {
  const Vec3 position = attacker.GetPosition();
  if (IsWithinReach(position, playerPos, reach + margin)) return true;
  return IsWithinReach(position, playerPos, reach) && ComesNoNearer(attacker);
}

void StrikeUser(const PlayerBase& attacker, float reach) {
  const Vec3 position = attacker.m_dPlayer.GetPosition();
  if (!CanHitUser() || !IsWithinReach(position, UserPosition(), reach)) return;
  services::PlayerControl().SubPlayerBlood(attacker.GetAttackBlood(), position);
}

}  // namespace dw
