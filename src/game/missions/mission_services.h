#pragma once

namespace dw {

// Lets bodies, zones, the player and the game controller reach the scene's MissionCtrl.
void ProvideMissionServices();

}  // namespace dw
