#pragma once

#include "game/player/riding/mounting.h"

namespace dw {

// The clips that horse and rider play together, and the rein between them. A `time` is a fraction
// of the clip's length.
class RidingClips {
 public:
  // These two also hang the cowboy's model on the point of the horse that the clip starts from.
  void PlayGetOnHorseAnmation(GetOnHorseType type);
  void PlayGetOffHorseAnmation(GetOnHorseType type);
  bool GetOnHorseAnmationFinished(float time, GetOnHorseType type) const;
  bool GetOffHorseAnmationFinished(float time, GetOnHorseType type) const;

  // Every frame: leans into a turn, and out of it again. With a gun out only the horse does.
  void PlayPlayHorseTurnAni(bool withGun);
  bool IsHorsePlayingTurning() const;

  void PlayStopAnimationNoGun();
  bool IsHorseSpeedFinished(float time) const;
  // The fidget of a horse that has stood for a while.
  void PlayPlayHorseIdle();
  bool IsIdleFinished() const;

  // Either way the rein starts slack.
  void ShowReins(bool show);

  float crossTime = 0.4f;  // into and out of a turn

 protected:
  explicit RidingClips(MyCtrlPlayer& ctrl) : ctrl_(ctrl) {}

 private:
  void LeanIntoTurn(bool withGun);

  MyCtrlPlayer& ctrl_;
};

}  // namespace dw
