/*
 * Starts a body's movement with nothing left to turn, and converts headings into destination yaws.
 */
#include "game/characters/movement/player_data.h"

#include "game/characters/body/player.h"
#include "game/core/mathf_vec.h"

namespace dw {

PlayerData::PlayerData(Player& body) : steering(body), m_pPlayerMoveMachine(body) {
  m_dMoveParam.destAngle = body.Yaw();
}

void MoveParam::SetDestRotation(Vec3 heading, const Player& body) {
  // The sum is not wrapped: a yaw of 350 and a turn of 20 give 370.
  destAngle = body.Yaw() + MathfVec::GetAngleBetweenVec3(body.Heading(), heading);
}

}  // namespace dw
