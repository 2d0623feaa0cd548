/*
 * Registers the riding component and provides the service that passes calls on to the player's
 * controller. The controller is looked up on every call, so the service follows whichever one is
 * current.
 */
#include "game/player/components.h"

#include "engine/scene/template.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/riding/liner_horse.h"
#include "game/services/player_control.h"

namespace dw {
namespace {

class CurrentPlayerControl final : public services::PlayerControlService {
  void SubPlayerBlood(int subBlood, Vec3 attackerPosition) override {
    // Needs a live controller; only the camera's query below allows for none.
    MyCtrlPlayer::GetInstance()->SubPlayerBlood(subBlood, attackerPosition);
  }

  bool CanMaxRun() override {
    return MyCtrlPlayer::GetInstance()->Data().m_tHorseTimeCtrl.CanMaxRunning();
  }

  // The camera runs from before the controller is built.
  Node* GetAimTargetForCamera() override {
    const MyCtrlPlayer* ctrl = MyCtrlPlayer::GetInstance();
    return ctrl ? ctrl->AimTargetForCamera.Get() : nullptr;
  }
};

}  // namespace

void RegisterPlayerComponents() { RegisterComponents<LinerHorse>(); }

void ProvidePlayerControl() {
  // Static, so the service object outlives this call.
  static CurrentPlayerControl control;
  control.Provide();
}

}  // namespace dw
