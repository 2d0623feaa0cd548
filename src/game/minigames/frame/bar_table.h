// The two games at the Bar's tables, darts and twenty-one, are seen through a camera of their own:
// the player sits out of sight and the room falls quiet while one is played.
#pragma once

namespace dw {

class MyCtrlPlayer;

// Off the horse, the horse and he hidden, his guns holstered and the knife away, standing idle.
void InitPlayerDart(MyCtrlPlayer& ctrl);
// Seen again, idle and back on the joystick, guns holstered and the knife away.
void RecoverPlayerDart(MyCtrlPlayer& ctrl);
// The Bar's murmur, which stops while a game is played at its tables.
void SetBarAmbience(bool on);

}  // namespace dw
