#pragma once

#include "engine/scene/node.h"

namespace dw {

class GameCtrl;

// The model and the figures of the player's horse. Its body is hidden until it is called.
class Stable {
 public:
  // Gives the body that row's speeds and wind, and full blood.
  void SetHorseParam(int horseID);
  // The shop's choice. A mission's horse that is being ridden home stays as it is.
  void ChangeHorse(int horseID);
  // Seats him at once where he stands, ready to ride off.
  void SetPlayerOnHorse();
  // Leaves the model to fall where it is, and gives the body a fresh one.
  void MyHorseDie();

 protected:
  explicit Stable(GameCtrl& game) : game_(game) {}
  // Starts loading what FitHorse will need.
  void OrderHorse();
  // Also puts a player who was riding back into the saddle.
  Routine FitHorse();
  bool IsHorseSettled() const { return isSettled_; }

 private:
  void InitHorse(Node& horse);
  static Routine GCMyhorse(float seconds, Ref<Node> deadHorse);

  GameCtrl& game_;
  bool isSettled_ = false;
};

}  // namespace dw
