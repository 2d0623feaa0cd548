// The shooting range of a scene: the post, where the player stands, the camera's start and the
// point it turns about, and the field of targets, which shows only during a game.
#pragma once

#include "game/minigames/frame/mini_game_ctrl.h"

namespace dw {

class ShootPracticePosCtrl final : public MiniGamePosCtrl {
 public:
  ShootPracticePosCtrl() : MiniGamePosCtrl(MiniGameType::ShootPractice) {}
  void Describe(Fields& fields) override;

  static ShootPracticePosCtrl* GetInstance() {
    return static_cast<ShootPracticePosCtrl*>(Of(MiniGameType::ShootPractice));
  }

  Node* GetCamPos() const override { return SpCamPos; }
  Node* GetCamLookPoint() const override { return SpCamLookPoint; }
  Node* GetShootPracticePos() const { return ShootPracticePos; }

  // Shows the field and hides the idle targets of the town, and the other way round.
  void InitShootPos() const { ShowField(true); }
  void FinishShootPractice() const { ShowField(false); }

 private:
  void ShowField(bool show) const;

  Ref<Node> ShootPracticePos, SpCamPos, SpCamLookPoint, ShootTargets;
};

}  // namespace dw
