#pragma once

#include <string>

#include "engine/base/maths.h"

namespace dw {

class MyCtrlPlayer;
class Node;
class Player;

// From which side he mounts; OutFromBack is a horse that has to be called first.
enum class GetOnHorseType { OutFromBack, Horseleft, HorseRight, HorseBack };

// Getting on and off the horse. While he rides, only the cowboy's model hangs in the saddle: his
// body stays where he mounted, and is fetched when he gets off.
class Mounting {
 public:
  // Answers the horse button on foot with a mount or a refusal. False when it was not pressed.
  bool TakeMountRequest();
  // The same button in the saddle.
  bool TakeDismountRequest();
  // Whether the horse can be called to where the cowboy stands. `str` takes the refusal.
  bool CanRideHorse() const;
  bool CanRideHorse(std::string& str) const;

  // One frame of a procedure whose sub-step was reset; true in the frame that completes it. He
  // cannot be hit meanwhile.
  bool GetOnHorse();
  bool GetOffHorse();

  GetOnHorseType JudgePlayerGetOnHorseType() const;
  // The side with the better footing.
  GetOnHorseType JudgePlayerGetOffHorseType() const;
  // The nearest of the horse's mounting points that has ground under it.
  Vec3 GetGetOnHorsePos() const;

  // At once, without clips. The caller sets the riding flag.
  void SetPlayerOnHorse();
  void SetPlayerOffHorse();
  // Seats him, unless he rides already, and stands the horse there with his weapons put away.
  void InitPlayerHorseRide(const Node& start);
  void RecoverPlayerHorseRide();
  // These two end a procedure wherever it has got to, and leave him in control and open to hits.
  void SettleInSaddle();
  void SettleOnGround();

  // His horse takes over the model and the place of another, which is removed.
  void ChangeMyHorse(Player* newHorse);

 protected:
  explicit Mounting(MyCtrlPlayer& ctrl) : ctrl_(ctrl) {}

 private:
  void BeginMount();
  void CallHorse();
  void SwingUp();
  void BeginDismount();
  void StepDown();
  void CastRiderShadow(bool withRider);

  MyCtrlPlayer& ctrl_;
};

}  // namespace dw
